// Source -> zelc -> data files -> the programs' own loaders: every field and
// every word comes back as the author wrote it, for the test and for the
// drills in each exercise program's layout.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <set>

#include "course_files.h"
#include "compile.h"
#include "drill.h"
#include "course_fixture.h"
#include "help_viewer.h"
#include "memory_console.h"
#include "passage_file.h"
#include "question_file.h"

namespace zel::tools {
namespace {

namespace fs = std::filesystem;

// Reduces text to its words with one space between them, so that two texts compare equal however
// they were wrapped or indented. The space added to the end flushes the last word; without it "a
// b" would come back as "a" rather than "a b". Blank or empty text gives "".
std::string words_of(const std::string& text) {
    std::string out, cur;
    for (char c : text + " ") {
        if (c == ' ' || c == '\n' || c == '\t' || c == '\r') {
            if (!cur.empty()) out += (out.empty() ? "" : " ") + cur;
            cur.clear();
        } else {
            cur += c;
        }
    }
    return out;
}

// Takes off one line feed at most, and leaves a line that has none as it is.
std::string without_newline(std::string s) {
    if (!s.empty() && s.back() == '\n') s.pop_back();
    return s;
}

std::string without_markup(const std::string& s) {
    std::string out;
    for (char c : s)
        if (!is_markup(c)) out += c;
    return out;
}

// The lines first..last (slots) joined, with `strip` characters cut from the
// front of each (a choice label or its hanging indent).
std::string joined(const zel::QuestionFile& f, int first, int last, std::size_t strip = 0) {
    // A range with last before first gives "", which equals words_of of an empty source text. Each
    // line needs at least `strip` characters before its line feed, since substr throws when it
    // starts past the end.
    std::string text;
    for (int i = first; i <= last; ++i) text += " " + without_newline(f.line(i)).substr(strip);
    return words_of(text);
}

// Makes a folder current for as long as the object lives, because the loaders are given bare file
// names such as "zel_e.hlp". The current folder belongs to the whole process, so the destructor
// has to put the old one back for the tests that follow.
class CurrentFolder {
public:
    // previous_ is initialised before the body runs, so it holds the folder from before the
    // change.
    explicit CurrentFolder(const fs::path& p) : previous_(fs::current_path()) { fs::current_path(p); }
    ~CurrentFolder() { fs::current_path(previous_); }

private:
    fs::path previous_;
};

TEST(RoundTrip, LoadersReadBackWhatTheSourcesSay) {
    fs::path root = testing::temp_folder("round_trip");
    testing::write_course_source(root / "src");
    Findings findings;
    compile_course((root / "src").string(), (root / "out").string(), findings);
    // ASSERT leaves the test here, so the loaders never run on the output of a compile that
    // reported errors.
    ASSERT_EQ(findings.errors(), 0);

    CurrentFolder here(root / "out");
    zel::MemoryConsole console;
    zel::Screen screen(console);
    for (int k = 1; k <= test_files; ++k) {
        Findings f;
        std::vector<QuestionSource> qs = parse_questions(
            testing::read_bytes(root / "src" / "questions" / (test_stem(k) + ".yaml")), "q", f);
        ASSERT_EQ(qs.size(), 15u);
        zel::QuestionFile file;
        zel::load_question_file(screen, file, zel::test_question_file(k));
        for (int pos = 0; pos < 15; ++pos) {
            const QuestionSource& q = qs[static_cast<std::size_t>(pos)];
            SCOPED_TRACE("question " + std::to_string(q.number));
            // question_starts gives the slot of each question's header line, by position. Every
            // other line of the record is found relative to L, so the test stops if the position
            // holds no question.
            const int L = file.question_starts[static_cast<std::size_t>(pos)];
            ASSERT_GT(L, 0);
            const std::string& h = file.line(L);
            EXPECT_EQ(zel::header_field(h, zel::field::question_number), q.number);
            EXPECT_EQ(zel::header_field(h, zel::field::correct_choice), q.answer);
            EXPECT_EQ(zel::header_field(h, zel::field::topic_number), q.topic);
            // Each test has one passage, and passages are numbered on from first_passage: test 1
            // uses first_passage itself, test 2 the one after it.
            EXPECT_EQ(zel::header_field(h, zel::field::passage_number), first_passage + k - 1);
            // Odd questions are lettered A to D and even ones F, G, H, J; choice_letter takes 0 or
            // 1 for the same two sets below.
            EXPECT_EQ(zel::answer_set_of(h), q.number % 2 == 1 ? zel::letters_abcd : zel::letters_fghj);

            // The s stem lines follow the header at L + 1 to L + s, and a choice row counts from 0
            // within them. With rows 3, 5, 6, 8 and s = 10, choice 1 fills L + 4 to L + 5 and
            // choice 4 fills L + 9 to L + 10.
            const int s = zel::header_field(h, zel::field::stem_count);
            int rows[5];
            for (int c = 1; c <= 4; ++c) rows[c - 1] = zel::header_field(h, zel::field::choice_row(c));
            // The stem count stands in as the row of a fifth choice, so the fourth ends on the
            // last stem line without a special case.
            rows[4] = s;
            if (!q.prompt.empty()) {
                // The range stops two lines before the first choice's line; the line between, at L
                // + rows[0], is not compared.
                EXPECT_EQ(joined(file, L + 1, L + rows[0] - 1), words_of(q.prompt));
            }
            for (int c = 1; c <= 4; ++c) {
                std::string label = std::string(1, choice_letter(q.number % 2 == 1 ? 0 : 1, c)) + ". ";
                EXPECT_EQ(file.line(L + 1 + rows[c - 1]).substr(0, 3), label);
                // Cutting three characters removes the label from the first line and the indent of
                // the same width from the lines that continue it.
                EXPECT_EQ(joined(file, L + 1 + rows[c - 1], L + rows[c], 3),
                          words_of(q.choices[static_cast<std::size_t>(c - 1)]));
            }
            // Four explanation blocks and the hint follow the stem with nothing between them. With
            // s = 10, blocks of 2, 3, 2, 2 lines and a hint of 1, the blocks start at L + 11, L +
            // 13, L + 16 and L + 18, and the hint is at L + 20.
            int line = L + 1 + s;
            for (int c = 1; c <= 4; ++c) {
                int e = zel::header_field(h, zel::field::block_count(c));
                EXPECT_EQ(joined(file, line, line + e - 1),
                          words_of(q.explanations[static_cast<std::size_t>(c - 1)]));
                line += e;
            }
            int hint = zel::header_field(h, zel::field::hint_count);
            EXPECT_EQ(joined(file, line, line + hint - 1), words_of(q.hint));
            int next = pos < 14 ? file.question_starts[static_cast<std::size_t>(pos) + 1] : file.line_count + 1;
            // The record must end exactly where the next header starts, or just past the last line
            // of the file. A wrong count in the header shows up here even when the words happen to
            // match.
            EXPECT_EQ(line + hint, next);
        }

        // The passage: every word of the source, portions as "n" + text.
        auto src = parse_passage(testing::read_bytes(root / "src" / "passages" / (test_stem(k) + ".yaml")), "p", f);
        ASSERT_TRUE(src.has_value());
        std::string expected;
        for (const std::string& p : src->paragraphs) {
            std::string t;
            for (std::size_t i = 0; i < p.size(); ++i) {
                if (p[i] == '<') {
                    // The portion shows the number of the question that asks about it.
                    int n = 0;
                    while (p[++i] != '|') n = n * 10 + (p[i] - '0');
                    // The source numbers a portion within its own test, while the passage shows
                    // the number counted through all tests of 15. In test 2, <3|abc> becomes 15 *
                    // 1 + 3 = 18 and reads "18abc". The inner loop stops on the bar, which the
                    // outer loop's ++i then passes.
                    t += std::to_string(15 * (k - 1) + n);
                } else if (p[i] != '>') {
                    t += p[i];
                }
            }
            expected += " " + t;
        }
        zel::PassageBuffer passage;
        zel::load_passage_file(screen, passage, zel::test_passage_file(first_passage + k - 1));
        // Slot 1 holds the heading, which begins with the line count n, and the text fills slots 2
        // to n + 1.
        const int n = zel::passage_line_count(passage);
        std::string got;
        for (int i = 2; i <= n + 1; ++i) got += " " + without_markup(without_newline(passage.lines[static_cast<std::size_t>(i)]));
        EXPECT_EQ(words_of(got), words_of(expected));
        // Ten is the length of "  PASSAGE ", so with n = 24 the first 12 characters are compared.
        // The rest of the heading is left out.
        EXPECT_EQ(without_newline(passage.lines[1]).substr(0, std::to_string(n).size() + 10),
                  std::to_string(n) + "  PASSAGE ");
    }

    // A help file's pages as the viewer finds them.
    zel::HelpBuffer help;
    zel::load_help_file(screen, help, "zel_e.hlp");
    for (int page = 0; page < 2; ++page) {
        Findings f;
        auto pages = parse_help(testing::read_bytes(root / "src" / "help" / "zel_e.hlp.txt"), "h", f);
        std::vector<std::string> shown;
        for (int r = zel::help_page_first(help, page); r <= zel::help_page_last(help, page); ++r)
            shown.push_back(without_newline(help.rows[static_cast<std::size_t>(r)]));
        // Help pages are compared line by line with their blanks, not as words, so a moved or
        // rewrapped line fails.
        EXPECT_EQ(shown, pages[static_cast<std::size_t>(page)]);
    }
    fs::remove_all(root);
}

// Header offsets of the three exercise programs, as each reads its records.
struct ExerciseLayout {
    // The int members from `hint` on, `blocks` and `rows` are character offsets into the header
    // line, for header_field. The fields are three characters wide, hence the steps of 3; the stem
    // count is at offset 0 in every layout and has no member.
    const char* program;
    int file;               // a question file of the program
    int capacity;           // its question buffer, slot 0 included
    // One offset for each explanation block's line count: four entries mean one explanation per
    // choice, a single entry means one for the whole question.
    std::vector<int> blocks;
    int hint;               // -1: no hint field
    int question_number, correct_choice;
    std::array<int, 4> rows;
    int passage;            // -1: no passage field
    int answer_set, topic;
};

// Drops only the angle brackets and keeps what they enclose. The compiled line has its own markup
// there, which without_markup removes before the two are compared.
std::string without_portion_marks(const std::string& s) {
    std::string out;
    for (char c : s)
        if (c != '<' && c != '>') out += c;
    return out;
}

TEST(RoundTrip, DrillFilesReadBackThroughTheExerciseLoaders) {
    fs::path root = testing::temp_folder("round_trip_drills");
    testing::write_course_source(root / "src");
    Findings findings;
    compile_course((root / "src").string(), (root / "out").string(), findings);
    ASSERT_EQ(findings.errors(), 0);

    // A wrong offset reads a neighbouring field, so these numbers must match the order the
    // compiler writes. The field after the last choice row, at 36 for prepsk1 and 27 for prepsk2,
    // is not compared; in prepsk3 that place, 24, holds the passage number.
    const ExerciseLayout layouts[] = {
        {"prepsk1", 3, zel::skill_question_capacity, {3, 6, 9, 12}, 15, 18, 21, {24, 27, 30, 33}, -1, 39, 42},
        {"prepsk2", 12, zel::skill_question_capacity, {3}, 6, 9, 12, {15, 18, 21, 24}, -1, 30, 33},
        {"prepsk3", 1, zel::test_question_capacity, {3}, -1, 6, 9, {12, 15, 18, 21}, 24, 27, 30},
        {"prepsk3", 2, zel::test_question_capacity, {3}, -1, 6, 9, {12, 15, 18, 21}, 24, 27, 30},
    };
    CurrentFolder here(root / "out");
    zel::MemoryConsole console;
    zel::Screen screen(console);
    for (const ExerciseLayout& x : layouts) {
        const std::string stem = skill_stem(x.file);
        SCOPED_TRACE(stem + " (" + x.program + ")");
        Findings f;
        auto src = parse_drill(testing::read_bytes(root / "src" / "skills" / (stem + ".yaml")), "d", f);
        ASSERT_TRUE(src.has_value());
        zel::QuestionFile file(x.capacity);
        zel::load_question_file(screen, file, (stem + ".dat").c_str());
        // Several questions may name the same passage; the set has each one loaded and compared
        // once.
        std::set<int> passages;
        const int count = static_cast<int>(src->questions.size());
        for (int pos = 0; pos < count; ++pos) {
            const DrillQuestionSource& q = src->questions[static_cast<std::size_t>(pos)];
            SCOPED_TRACE("question " + std::to_string(q.number));
            const int L = file.question_starts[static_cast<std::size_t>(pos)];
            ASSERT_GT(L, 0);
            const std::string& h = file.line(L);
            EXPECT_EQ(zel::header_field(h, x.question_number), q.number);
            EXPECT_EQ(zel::header_field(h, x.correct_choice), q.answer);
            // The topic is given once for the whole drill, and every question's header repeats it.
            EXPECT_EQ(zel::header_field(h, x.topic), src->topic);
            EXPECT_EQ(zel::header_field(h, x.answer_set), q.number % 2 == 1 ? 0 : 1);
            if (x.passage >= 0) {
                EXPECT_EQ(zel::header_field(h, x.passage), q.passage);
                passages.insert(q.passage);
            }

            // Stem: sentence and prompt, then the choices on their rows.
            const int s = zel::header_field(h, 0);
            int rows[5];
            for (int c = 0; c < 4; ++c) rows[c] = zel::header_field(h, x.rows[static_cast<std::size_t>(c)]);
            rows[4] = s;
            // The stem, choices included, may take 11 lines where the question names a passage and
            // 17 where it does not.
            ASSERT_LE(s, x.passage >= 0 ? 11 : 17);
            // This range runs up to the line just before the first choice. words_of also absorbs
            // the joining space when the sentence or the prompt is empty.
            EXPECT_EQ(without_markup(joined(file, L + 1, L + rows[0])),
                      words_of(without_portion_marks(q.sentence) + " " + q.prompt));
            for (int c = 1; c <= 4; ++c) {
                std::string label = std::string(1, choice_letter(q.number % 2 == 1 ? 0 : 1, c)) + ". ";
                EXPECT_EQ(file.line(L + 1 + rows[c - 1]).substr(0, 3), label);
                EXPECT_EQ(joined(file, L + 1 + rows[c - 1], L + rows[c], 3),
                          words_of(q.choices[static_cast<std::size_t>(c - 1)]));
            }

            // Explanation blocks, then prepsk1's hint.
            int line = L + 1 + s;
            for (std::size_t b = 0; b < x.blocks.size(); ++b) {
                int e = zel::header_field(h, x.blocks[b]);
                // With four blocks, block b explains choice b + 1; a single block holds the
                // question's one explanation.
                EXPECT_EQ(joined(file, line, line + e - 1),
                          words_of(x.blocks.size() == 4 ? q.explanations[b] : q.explanation));
                line += e;
            }
            if (x.hint >= 0) {
                int hint = zel::header_field(h, x.hint);
                EXPECT_EQ(joined(file, line, line + hint - 1), words_of(q.hint));
                line += hint;
            }
            int next = pos + 1 < count ? file.question_starts[static_cast<std::size_t>(pos) + 1]
                                       : file.line_count + 1;
            EXPECT_EQ(line, next);
        }
        // A drill may have fewer than 15 questions. The positions after the last must stay 0, the
        // value that means no question.
        for (int pos = count; pos < 15; ++pos)
            EXPECT_EQ(file.question_starts[static_cast<std::size_t>(pos)], 0) << pos;

        // The passages the questions name, as prepsk3's passage loader reads them.
        for (int p : passages) {
            SCOPED_TRACE("passage " + std::to_string(p));
            auto psrc = parse_passage(
                testing::read_bytes(root / "src" / "skills" / "passages" / (skill_stem(p) + ".yaml")), "p", f);
            ASSERT_TRUE(psrc.has_value());
            zel::PassageBuffer passage;
            zel::load_passage_file(screen, passage, (skill_stem(p) + ".pas").c_str());
            const int n = zel::passage_line_count(passage);
            std::string got, expected;
            // Markup is not removed here as it is for the test passages, so the paragraphs must
            // come back with the very characters of the source.
            for (int i = 2; i <= n + 1; ++i) got += " " + without_newline(passage.lines[static_cast<std::size_t>(i)]);
            for (const std::string& para : psrc->paragraphs) expected += " " + para;
            EXPECT_EQ(words_of(got), words_of(expected));
            // The whole heading counts here: passage 16 with 20 lines and the title "Bees" reads
            // "20  PASSAGE 16: Bees".
            EXPECT_EQ(without_newline(passage.lines[1]),
                      std::to_string(n) + "  PASSAGE " + std::to_string(p) + ": " + psrc->title);
            // The slot after the last text line must be empty. The buffer is new for each passage,
            // so nothing from an earlier one can stand there.
            EXPECT_EQ(passage.lines[static_cast<std::size_t>(n) + 2], "");
        }
    }
    fs::remove_all(root);
}

}  // namespace
}  // namespace zel::tools
