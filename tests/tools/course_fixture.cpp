/*
 * Builds a complete course source in a folder, and reads, edits and writes course files for the
 * tests. The generators make each YAML text purely from file and question numbers, so every run
 * gives the same bytes; write_course_source takes the file names and layouts from the shared
 * course tables and stores the texts through write_bytes. Apart from that, a test can change a
 * compiled question file by calling read_lines, editing the lines, then reindex, then write_lines.
 * Reindex must come after the edit, since it rebuilds the index line from the record headers.
 */
#include "course_fixture.h"

#include <deque>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "course_format.h"
#include "temp_folder.h"
#include "text.h"

namespace zel::tools::testing {

namespace fs = std::filesystem;

// The name is ignored: each call makes a new folder, even when two tests pass the same one.
fs::path temp_folder(const std::string&) {
    // The folders live until the test program ends, and go then.
    static std::deque<zel::testing::TempFolder> folders;
    // A deque leaves its existing elements in place when it grows at the end, so folders handed
    // out earlier are neither moved nor copied.
    return folders.emplace_back().path();
}

// Binary mode keeps the line ends as they are. A file that cannot be opened gives an empty string,
// not an error.
std::string read_bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void write_bytes(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::vector<std::string> read_lines(const fs::path& file, bool* final_newline) {
    std::string text = read_bytes(file);
    std::vector<std::string> lines;
    std::string cur;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A carriage return is dropped only in front of a newline; a lone one stays in the line as
        // text.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        if (text[i] == '\n') {
            lines.push_back(cur);
            cur.clear();
        } else {
            cur += text[i];
        }
    }
    // Nothing left over means that the text ended in a newline. An empty file also counts as such
    // and gives no lines. Callers that do not need the flag pass null.
    if (final_newline) *final_newline = cur.empty();
    if (!cur.empty()) lines.push_back(cur);
    return lines;
}

// Passing on the flag from read_lines restores a CR LF file exactly. Lines that ended in a bare
// newline come back with CR LF.
void write_lines(const fs::path& file, const std::vector<std::string>& lines, bool final_newline) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        text += lines[i];
        if (i + 1 < lines.size() || final_newline) text += "\r\n";
    }
    write_bytes(file, text);
}

void reindex(std::vector<std::string>& lines, const QuestionLayout& layout) {
    std::vector<int> count_offsets;  // stem, blocks and hint: the fields that sum to a length
    // The offsets come from the layout, so a layout with fewer blocks simply adds fewer terms to
    // the sum.
    for (const HeaderField& f : layout.fields)
        if (f.field == Field::stem_count || f.field == Field::block1 || f.field == Field::block2 ||
            f.field == Field::block3 || f.field == Field::block4 || f.field == Field::hint_count)
            count_offsets.push_back(f.offset);
    std::vector<int> lengths;
    std::size_t L = 3;
    while (L <= lines.size()) {
        const std::string& h = lines[L - 1];
        int len = 1;
        for (int off : count_offsets) len += read_field(h, static_cast<std::size_t>(off)).value;
        lengths.push_back(len);
        L += static_cast<std::size_t>(len);
    }
    // The first field, the passage number, is kept. Of the 14 fields after it, those for the last
    // record and beyond become 0: lengths 11, 12, 11 are written as 11, 12, 0 and so on.
    std::string index = lines[0].substr(0, 3);
    for (std::size_t j = 0; j < 14; ++j) index += field3(j + 1 < lengths.size() ? lengths[j] : 0);
    lines[0] = index;
}

namespace {

const char* const filler =
    "The town kept its old bridge because people who crossed it every day cared about it";

// Every question's text has words of its own, so that no two questions of
// the fixture read alike to the content rules: each word of four letters or
// more ends in two letters that stand for the question (`id`). The lengths,
// and so the wrapped lines, stay those of the plain text.
std::string own_words(const std::string& text, int id) {
    // The two letters are the id in base 26, distinct for ids below 676. Id 30 gives "be", so
    // "something else to ask" becomes "somethibe elbe to ask".
    const char code[2] = {static_cast<char>('a' + id / 26 % 26), static_cast<char>('a' + id % 26)};
    std::string out = text;
    auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    for (std::size_t i = 0; i < out.size();) {
        std::size_t j = i;
        while (j < out.size() && letter(out[j])) ++j;
        // Digits and signs end a word, so portion marks such as "<3|" and paragraph numbers come
        // through unchanged.
        if (j - i >= 4) {
            out[j - 2] = code[0];
            out[j - 1] = code[1];
        }
        // On a character that is no letter the word is empty, and the loop has to step over it or
        // it would never move on.
        i = j == i ? i + 1 : j;
    }
    return out;
}
int test_id(int n) { return n; }                                // 1..75
// The 30 numbers reserved for each file keep the ids apart: file 1 starts at 101, file 12 ends at
// 460. None falls into the range of the test questions.
int drill_id(int file, int n) { return 100 + 30 * (file - 1) + n; }  // 101..460

// Right answers by position: one balanced sequence with no run of three,
// which every file starts at another place (the drill files forwards, the
// test files backwards), so that no two files open alike.
const int answer_cycle[15] = {2, 4, 1, 3, 3, 1, 4, 2, 1, 2, 3, 4, 4, 2, 1};
int drill_answer(int file, int i) { return answer_cycle[(file - 1 + i) % 15]; }
// For k = 1 the first two positions read entries 14 and 13, answers 1 and 2; k = 2 starts at entry
// 13. Fifteen questions go round the cycle once, so every test file has the same mix of answers.
int test_answer(int k, int pos) { return answer_cycle[14 - (k - 1 + pos - 1) % 15]; }

std::string passage_yaml(int k) {
    std::ostringstream y;
    y << "title: \"FIXTURE PASSAGE " << k << "\"\n"
      << "paragraphs:\n";
    // The number runs on across the paragraphs, 3 times 5 sentences, so there is one portion for
    // each of the 15 questions.
    int portion = 1;
    for (int para = 0; para < 3; ++para) {
        y << "  - >-\n    ";
        for (int s = 0; s < 5; ++s, ++portion) {
            // Portion 3 of passage 2 gets id 18, the id of the question that asks about it, so the
            // two share their word endings.
            const int id = test_id((k - 1) * 15 + portion);
            y << own_words("Sentence " + std::to_string(portion) + " of the passage says <" +
                               std::to_string(portion) + "|something worth asking about> and goes on a little. ",
                           id);
        }
        y << "\n";
    }
    return y.str();
}

std::string questions_yaml(int k) {
    std::ostringstream y;
    y << "questions:\n";
    for (int pos = 1; pos <= 15; ++pos) {
        int n = (k - 1) * 15 + pos;
        auto own = [&](const std::string& t) { return own_words(t, test_id(n)); };
        y << "  - number: " << n << "\n"
          << "    topic: " << (n % 6) + 1 << "\n"
          << "    portion: " << pos << "\n";
        // Every third question has a prompt and the others have choices only, so both forms are
        // compiled.
        if (pos % 3 == 0)
            y << "    prompt: >-\n      " << own(std::string("Which choice makes the sentence clearest? ") + filler)
              << ".\n";
        y << "    choices:\n"
          << "      - \"NO CHANGE\"\n"
          << "      - \"" << own("something else to ask") << "\"\n"
          << "      - \"" << own("a third way of putting it") << "\"\n"
          << "      - \"" << own("one more choice") << "\"\n"
          << "    answer: " << test_answer(k, pos) << "\n"
          << "    explanations:\n";
        // The explanations do not go through own_words: the test of the file limit searches for
        // the literal word "Explanation ". The question number is what tells them apart.
        for (int c = 1; c <= 4; ++c)
            y << "      - >-\n        Explanation " << c << " of question " << n << ": " << filler
              << ".\n";
        y << "    hint: >-\n      A hint for question " << n << " that points at the rule.\n";
    }
    return y.str();
}

std::string drill_yaml(const SkillFile& file) {
    const QuestionLayout& layout = *file.layout;
    std::ostringstream y;
    y << "topic: " << file.topic << "\n"
      << "questions:\n";
    for (int i = 0; i < file.questions; ++i) {
        const int n = file.first_number + i;
        auto own = [&](const std::string& t) { return own_words(t, drill_id(file.index, n)); };
        y << "  - number: " << n << "\n"
          << "    rule: \"fixture rule " << n << "\"\n";
        // With four blocks the items go in threes: sentence only, sentence and prompt, prompt
        // only. The prompt condition further down leaves out i % 3 == 0, so no item is without
        // both.
        if (layout.blocks == 4 && i % 3 != 2)  // a portion item
            y << "    sentence: >-\n      " << own("When the storm passed<,> the ferry crossed again.") << "\n";
        if (layout.blocks == 1 && !layout.has_passage)  // a short numbered paragraph
            y << "    sentence: >-\n      "
              << own("[1] The ferry left at noon. [2] It came back late. [3] Nobody on board minded the delay.")
              << "\n";
        if (layout.blocks == 1 || i % 3 != 0)
            y << "    prompt: >-\n      "
              << own("Which choice makes question " + std::to_string(n) + " read most clearly? " + filler)
              << ".\n";
        y << "    choices:\n"
          << "      - \"NO CHANGE\"\n"
          << "      - \"" << own("passed") << "\"\n"
          << "      - \"" << own("passed; and then the ferry waited for the next storm to pass") << "\"\n"
          << "      - \"" << own("passed:") << "\"\n"
          << "    answer: " << drill_answer(file.index, i) << "\n";
        // Four blocks take one explanation per choice and a hint; the other layouts take a single
        // explanation and no hint.
        if (layout.blocks == 4) {
            y << "    explanations:\n";
            for (int c = 1; c <= 4; ++c)
                y << "      - >-\n        Explanation " << c << " of question " << n << ": " << filler
                  << ".\n";
            y << "    hint: >-\n      A hint for question " << n << " that points at the rule.\n";
        } else {
            y << "    explanation: >-\n      The one explanation of question " << n << ": "
              << filler << ", and it says why.\n";
        }
        // Integer division spreads the questions over the passages: questions 1 to 3 get passage
        // 1, question 4 gets 27 / 25 + 1 = 2, and question 25 gets 216 / 25 + 1 = 9.
        if (layout.has_passage)
            y << "    passage: " << (9 * (n - 1)) / 25 + 1 << "\n";  // all nine, in turn
    }
    return y.str();
}

std::string drill_passage_yaml(int k) {
    std::ostringstream y;
    y << "title: \"DRILL PASSAGE " << k << "\"\n"
      << "paragraphs:\n";
    for (int para = 1; para <= 3; ++para) {
        y << "  - >-\n    [" << para << "]";
        for (int s = 0; s < 3; ++s) y << " Sentence " << s << " of passage " << k << ": " << filler << ".";
        y << "\n";
    }
    return y.str();
}

}  // namespace

void write_course_source(const fs::path& src) {
    for (const SkillFile& f : skill_files())
        write_bytes(src / "skills" / (skill_stem(f.index) + ".yaml"), drill_yaml(f));
    for (int k = 1; k <= skill_passages; ++k)
        write_bytes(src / "skills" / "passages" / (skill_stem(k) + ".yaml"), drill_passage_yaml(k));
    for (int k = 1; k <= test_files; ++k) {
        write_bytes(src / "passages" / (test_stem(k) + ".yaml"), passage_yaml(k));
        write_bytes(src / "questions" / (test_stem(k) + ".yaml"), questions_yaml(k));
    }
    // Every help file gets pages 0 and 1, whether or not its window shows both, because a page
    // that is shown but absent is an error.
    for (const HelpFile& h : help_files())
        write_bytes(src / "help" / (std::string(h.name) + ".txt"),
                    std::string("Notes before the first page are not part of the file.\n"
                                "=== page 0\n  @") +
                        h.name + "} page zero\n\n  Press the SPACE BAR.\n=== page 1\n  Page one.\n");
    // The last line has no line end, so a copy that added one would differ from the source.
    write_bytes(src / "se_zel.dat",
                "none\r\n2700\r\n2700\r\n0\r\n99\r\n" + std::string(75, '0'));
}

}  // namespace zel::tools::testing
