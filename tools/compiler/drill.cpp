/*
 * Turns the YAML sources of the skill builder drills and their passages into the lines of data
 * files, and reports the authors' mistakes on the way. compile_drills drives it: a question file
 * is read, parsed, checked as a whole, rendered record by record and written, and the passages
 * follow. The steps pass problems to one shared Findings and mostly carry on after an error, so
 * that one run shows as many as possible. A data file is written only if its own processing added
 * no error; warnings do not hold it back. The question files must come first, because they fill
 * the set of passage numbers that the passage step checks against.
 */
#include "drill.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <set>

#include "sources.h"

namespace zel::tools {

namespace fs = std::filesystem;

namespace {

std::string n2s(long v) { return std::to_string(v); }

// "<" and ">" mark portions in a sentence and nowhere else.
bool check_no_portion_marks(const std::string& text, const std::string& what,
                            const std::string& file, int line, Findings& out) {
    if (text.find_first_of("<>") == std::string::npos) return true;
    out.error(file, line, what + ": \"<\" and \">\" mark the portion of a sentence and may not "
                                 "be used here");
    return false;
}

// Plain text of a drill: the text rules, no portion marks.
bool check_plain(const std::string& text, const std::string& what, const std::string& file,
                 int line, Findings& out) {
    // The && stops at the first failing check, so portion marks are looked for only in text that
    // has passed check_text.
    return check_text(text, what, file, line, out) &&
           check_no_portion_marks(text, what, file, line, out);
}

// What each layout's records hold, for the authors' messages.
struct LayoutKeys {
    // True when a layout has four explanation blocks, one for each choice; otherwise a question
    // has a single block shown after right and wrong answers alike.
    bool per_choice_explanations;
    bool hint;
    bool passage;
};
// Derives the keys from the layout itself instead of from the topic, so a hint counts as present
// exactly when the hint window has columns.
LayoutKeys keys_of(const QuestionLayout& layout) {
    return {layout.blocks == 4, layout.limits.hint_cols > 0, layout.has_passage};
}

// Used only in the wording of messages; which topics take \"explanations\" is decided by keys_of,
// so the two have to agree when a layout changes.
const char* per_choice_topics = "PUNCTUATION, GRAMMAR / USAGE, SENTENCE STRUCTURE and STYLE";

// Keys that belong to another program's questions.
void check_keys_for(const DrillQuestionSource& q, const SkillFile& target,
                    const std::string& what, const std::string& file, Findings& out) {
    // Reports a key only if the author wrote it. Keys that are missing are reported later, where
    // drill_blocks and render_drill_question need them.
    const LayoutKeys k = keys_of(*target.layout);
    const std::string topic = topic_name(target.topic);
    // The finding is placed on the line of the offending key, not on the first line of the
    // question.
    auto wrong = [&](const char* key, const std::string& why) {
        if (q.has(key))
            out.error(file, q.line_of(key), what + ": \"" + key + "\" " + why);
    };
    // Exactly one of the two explanation keys is wrong for a given layout, so one of these
    // branches applies to each question.
    if (k.per_choice_explanations) {
        wrong("explanation", std::string("is for ORGANIZATION and STRATEGY; ") + topic +
                                 " questions have \"explanations\", one per choice");
    } else {
        wrong("explanations", std::string("is for ") + per_choice_topics + "; " + topic +
                                  " questions have one \"explanation\"");
    }
    if (!k.hint) wrong("hint", "is never shown: " + topic + " questions have no hint");
    if (!k.passage) wrong("passage", "is for STRATEGY questions only");
}

// Wraps one choice behind its label. A label such as \"A. \" and the blank string given for the
// following lines are both three characters long, so the text stays aligned under itself.
std::vector<std::string> wrap_choice(const std::string& text, const std::string& label, int width,
                                     const std::string& what, const std::string& file, int line,
                                     Findings& out) {
    WrapResult w = wrap_words(split_words(text), width, question_line_chars, label, "   ");
    // Overlong words are reported but the lines are returned all the same, so the rows of the
    // later choices can still be worked out.
    for (const std::string& word : w.too_long)
        out.error(file, line, what + ": the word \"" + word + "\" is longer than a line (" +
                                  n2s(width) + " columns)");
    return w.lines;
}

// A block of explanation or hint text, wrapped to its window.
std::vector<std::string> wrap_block(const std::string& text, int cols, int max_rows,
                                    const std::string& what, const std::string& window,
                                    const std::string& file, int line, Findings& out) {
    // Stays empty when the text is blank or breaks the text rules; callers can store the result
    // either way, since the error already keeps the file from being written.
    std::vector<std::string> block;
    if (trim(text).empty()) {
        out.error(file, line, what + " is empty");
        return block;
    }
    if (!check_plain(text, what, file, line, out)) return block;
    block = wrap_paragraphs(text, line_room(cols), question_line_chars, what, file, line, out);
    // A block that is too tall is reported and still returned whole, so record_length later counts
    // its real size.
    if (static_cast<int>(block.size()) > max_rows)
        out.error(file, line, what + " takes " + n2s(static_cast<long>(block.size())) +
                                  " lines of " + n2s(line_room(cols)) + " columns; the " + window +
                                  " holds " + n2s(max_rows));
    return block;
}

}  // namespace

// Gives the best line known for a message: the key's own line, or the line of the question when
// the key was not written or has no positive line. Callers may therefore ask for keys that are
// absent.
int DrillQuestionSource::line_of(const std::string& key) const {
    auto it = lines.find(key);
    return it != lines.end() && it->second > 0 ? it->second : line;
}

// ---------------------------------------------------------------- sources

std::optional<DrillSource> parse_drill(const std::string& yaml, const std::string& file,
                                       Findings& out) {
    // Only YAML that cannot be loaded gives nullopt. Other mistakes are reported and leave default
    // values behind, so the later checks can still run on what was read.
    auto root = load_yaml(yaml, file, out);
    if (!root) return std::nullopt;
    check_keys(*root, {"topic", "questions"}, file, out);
    DrillSource d;
    d.topic = integer(*root, "topic", file, out, true).value_or(0);
    // The lines of the two top-level keys are kept for check_drill_file, whose findings concern
    // the topic or the whole list and not a single question.
    for (auto it = root->begin(); it != root->end(); ++it) {
        const std::string key = it->first.as<std::string>();
        if (key == "topic") d.topic_line = zel::tools::line_of(it->first);
        if (key == "questions") d.questions_line = zel::tools::line_of(it->first);
    }
    YAML::Node list = (*root)["questions"];
    // The result still carries the topic, so the topic check runs; with no questions, the count
    // check reports as well.
    if (!list || !list.IsSequence()) {
        out.error(file, zel::tools::line_of(*root), "\"questions\" must be a list");
        return d;
    }
    for (const YAML::Node& n : list) {
        DrillQuestionSource q;
        q.line = zel::tools::line_of(n);
        // An entry that is not a mapping is left out of d.questions, so it also lowers the count
        // that check_drill_file compares with the target.
        if (!n.IsMap()) {
            out.error(file, q.line, "a question must be a mapping of its fields");
            continue;
        }
        check_keys(n,
                   {"number", "rule", "sentence", "prompt", "choices", "answer", "explanations",
                    "explanation", "hint", "passage"},
                   file, out);
        for (auto it = n.begin(); it != n.end(); ++it) {
            const std::string key = it->first.as<std::string>();
            // Records where each key stands, because the plain values copied below no longer know
            // their source line.
            q.lines[key] = zel::tools::line_of(it->first);
            // List items get keys of their own counted from 1, as in the messages: the second
            // choice is found under \"choices.2\". drill_stem and drill_blocks build the same
            // keys, so the two spellings must stay alike.
            if (it->second.IsSequence())  // "choices.1", "explanations.2", ...
                for (std::size_t i = 0; i < it->second.size(); ++i)
                    q.lines[key + "." + n2s(static_cast<long>(i) + 1)] =
                        zel::tools::line_of(it->second[i]);
        }
        // A missing number or answer is reported here and becomes 0; 0 is outside 1..4, so the
        // answer check in render_drill_question fails too. The passage is optional at this point,
        // since only some layouts have one.
        q.number = integer(n, "number", file, out, true).value_or(0);
        q.answer = integer(n, "answer", file, out, true).value_or(0);
        q.passage = integer(n, "passage", file, out, false).value_or(0);
        q.rule = trim(scalar(n, "rule", file, out, false).value_or(""));
        q.sentence = trim(scalar(n, "sentence", file, out, false).value_or(""));
        q.prompt = trim(scalar(n, "prompt", file, out, false).value_or(""));
        q.explanation = trim(scalar(n, "explanation", file, out, false).value_or(""));
        q.hint = trim(scalar(n, "hint", file, out, false).value_or(""));
        q.choices = string_list(n, "choices", file, out);
        // Read only when written, because layouts with a single explanation have no such list;
        // drill_blocks reports its absence where it is needed.
        if (q.has("explanations")) q.explanations = string_list(n, "explanations", file, out);
        d.questions.push_back(std::move(q));
    }
    return d;
}

// Reads one paragraph and gives every character the number of the portion it lies in, leaving out
// the marks themselves. For \"He <go> home\" the letters of \"go\" carry 1, the rest carry 0, and
// \"go\" is appended to portions. Numbers start again at 1 in each call, while portions keeps what
// earlier paragraphs added.
std::vector<Word> sentence_words(const std::string& sentence, const std::string& file, int line,
                                 std::vector<std::string>& portions, Findings& out) {
    std::vector<MarkedChar> chars;
    int open = 0;  // number of the portion being read, 0 outside
    int count = 0;
    std::string text;
    for (char c : sentence) {
        if (c == '<') {
            // A nested \"<\" is reported and dropped; the portion already open goes on with its
            // number and the text gathered so far.
            if (open) {
                out.error(file, line, "sentence: \"<\" inside a portion (portions do not nest)");
                continue;
            }
            // Counting before use makes the first portion 1, which leaves 0 free to mean
            // \"outside\".
            open = ++count;
            text.clear();
            continue;
        }
        if (c == '>') {
            if (!open) {
                out.error(file, line, "sentence: \">\" with no portion open");
                continue;
            }
            // An empty portion is reported but still appended below, so it counts as a portion
            // when drill_stem decides whether a prompt is needed.
            if (trim(text).empty())
                out.error(file, line, "sentence: an empty portion <> shows nothing; mark the "
                                      "words (or the mark) it is about");
            portions.push_back(trim(text));
            open = 0;
            continue;
        }
        // Tabs and line breaks become plain blanks in both the marked characters and the portion's
        // text, so a portion that runs over a source line can still be compared with a choice.
        bool blank = c == ' ' || c == '\t' || c == '\n';
        if (open) text += blank ? ' ' : c;
        chars.push_back({blank ? ' ' : c, open, false, 0});
    }
    // The text of an unclosed portion never reaches portions, although its characters already
    // carry the portion's number.
    if (open)
        out.error(file, line, "sentence: a portion is not closed with \">\" in its paragraph");
    return marked_words(chars);
}

// ---------------------------------------------------------------- records

const DrillAuthorLimits& drill_author_limits(const QuestionLayout& layout) {
    // A limit of 0 means there is none: the callers test for a nonzero value before they compare.
    // These limits lead to warnings only; the hard ones are in layout.limits.
    static const DrillAuthorLimits prepsk1{9, 0, 21}, prepsk2{14, 6, 21}, prepsk3{11, 6, 0};
    // Layouts are told apart by address, not by content, so the caller must pass the very object
    // that skill2_layout or skill3_layout returns. A copy would get the limits of the last line.
    if (&layout == &skill2_layout()) return prepsk2;
    if (&layout == &skill3_layout()) return prepsk3;
    return prepsk1;
}

namespace {

// The stem into r.stem and r.choice_rows; returns the sentence's portions.
std::vector<std::string> drill_stem(const DrillQuestionSource& q, int width, Record& r,
                                    const std::string& what, const std::string& file,
                                    Findings& out) {
    // Builds the stem in screen order: sentence, prompt, then the choices, with one blank line
    // between the parts. r.answer_set must be set before the call, because the choice labels
    // depend on it.
    std::vector<std::string>& stem = r.stem;
    auto add_part = [&](const std::vector<std::string>& part) {
        // An empty part adds nothing, not even its separating blank line, so a stem without a
        // sentence begins directly with the prompt.
        if (part.empty()) return;
        if (!stem.empty()) stem.push_back("");
        stem.insert(stem.end(), part.begin(), part.end());
    };
    std::vector<std::string> portions;
    const int sentence_line = q.line_of("sentence");
    // The sentence goes through check_text alone, since check_plain would reject the portion marks
    // that are allowed here.
    if (!q.sentence.empty() && check_text(q.sentence, what + " sentence", file, sentence_line, out)) {
        std::vector<std::string> part;
        for (const std::string& para : paragraphs_of(q.sentence)) {
            if (!part.empty()) part.push_back("");
            std::vector<Word> words = sentence_words(para, file, sentence_line, portions, out);
            // Has to come before wrap_words, because it works on the words and the lines are fixed
            // after wrapping.
            keep_numbers_with_sentences(words);
            WrapResult w = wrap_words(words, width, question_line_chars);
            for (const std::string& word : w.too_long)
                out.error(file, sentence_line, what + " sentence: the word \"" + word +
                                                   "\" is longer than a line");
            part.insert(part.end(), w.lines.begin(), w.lines.end());
        }
        add_part(part);
    }
    // A sentence with a portion can stand as the question by itself. A sentence that failed
    // check_text has given no portions, so it can lead to this error too.
    if (portions.empty() && q.prompt.empty())
        out.error(file, q.line, what + ": a question without a <portion> in its sentence needs "
                                       "a \"prompt\"");
    if (!q.prompt.empty() && check_plain(q.prompt, what + " prompt", file, q.line_of("prompt"), out))
        add_part(wrap_paragraphs(q.prompt, width, question_line_chars, what + " prompt", file,
                                 q.line_of("prompt"), out));
    if (!stem.empty()) stem.push_back("");
    // Stops at four because choice_rows has four entries; a fifth choice is left to the count
    // check in render_drill_question.
    for (std::size_t i = 0; i < q.choices.size() && i < 4; ++i) {
        const std::string text = trim(q.choices[i]);
        const std::string cw = what + " choice " + n2s(static_cast<long>(i) + 1);
        const int line = q.line_of("choices." + n2s(static_cast<long>(i) + 1));
        // The row is the index from 0 of the choice's first line in the stem, so it must be taken
        // before the lines are added. After two sentence lines and a blank one, choice 1 gets row
        // 3; if it wraps to two lines, choice 2 gets row 5.
        r.choice_rows[i] = static_cast<int>(stem.size());
        if (text.empty()) out.error(file, line, cw + " is empty");
        if (text.find('\n') != std::string::npos)
            out.error(file, line, cw + ": a choice is a single paragraph");
        // A rejected choice adds no lines but keeps the row set above, which is then also the row
        // of the choice after it.
        if (!check_plain(text, cw, file, line, out)) continue;
        std::string label = std::string(1, choice_letter(r.answer_set, static_cast<int>(i) + 1)) + ". ";
        std::vector<std::string> lines = wrap_choice(text, label, width, cw, file, line, out);
        stem.insert(stem.end(), lines.begin(), lines.end());
    }
    return portions;
}

// The explanation blocks into r.blocks: one per choice, or one for both outcomes.
void drill_blocks(const DrillQuestionSource& q, const QuestionLayout& layout, Record& r,
                  const std::string& what, const std::string& file, Findings& out) {
    // The window sizes are hard limits, enforced as errors inside wrap_block; soft below is the
    // authors' tighter limit and gives only a warning.
    const DisplayLimits& lim = layout.limits;
    const int soft = drill_author_limits(layout).explanation_lines;
    const std::string window = "explanation window";
    // A missing list and a list of the wrong length are separate errors, so only one of them is
    // reported. The explanations that exist are wrapped in both cases, to show their own mistakes
    // as well.
    if (keys_of(layout).per_choice_explanations) {
        if (!q.has("explanations"))
            out.error(file, q.line, what + ": \"explanations\" is missing (one per choice)");
        else if (q.explanations.size() != q.choices.size())
            out.error(file, q.line_of("explanations"),
                      what + ": one explanation per choice is needed (" +
                          n2s(static_cast<long>(q.choices.size())) + " choices, " +
                          n2s(static_cast<long>(q.explanations.size())) + " explanations)");
        for (std::size_t i = 0; i < q.explanations.size() && i < 4; ++i) {
            // The number counted from 1 serves both the message and the key for line_of, so the
            // finding points at the right list item.
            const std::string n = n2s(static_cast<long>(i) + 1);
            r.blocks.push_back(wrap_block(q.explanations[i], lim.block_cols, lim.block_max_rows,
                                          what + " explanation " + n, window, file,
                                          q.line_of("explanations." + n), out));
        }
        while (r.blocks.size() < 4) r.blocks.emplace_back();
        return;
    }
    std::vector<std::string> block;
    if (!q.has("explanation"))
        out.error(file, q.line, what + ": \"explanation\" is missing (one block, shown after "
                                       "a right and after a wrong answer)");
    else
        block = wrap_block(q.explanation, lim.block_cols, lim.block_max_rows,
                           what + " explanation", window, file, q.line_of("explanation"), out);
    const int e = static_cast<int>(block.size());
    // Warns only between the soft and the hard limit; above the hard one wrap_block has already
    // reported an error, and a second finding would say the same.
    if (soft && e > soft && e <= lim.block_max_rows)
        out.warning(file, q.line_of("explanation"),
                    what + ": the explanation takes " + n2s(e) + " lines (keep it to " +
                        n2s(soft) + ")");
    // Added even when empty, so a record of this layout has one block whatever went wrong.
    r.blocks.push_back(block);
}

}  // namespace

// Lays out one question for its target program. It returns a record even after errors, possibly
// with an answer out of range or empty parts; compile_drill_file keeps such a record from being
// written by comparing error counts.
Record render_drill_question(const DrillQuestionSource& q, const SkillFile& target,
                             const std::string& file, Findings& out) {
    const QuestionLayout& layout = *target.layout;
    const DisplayLimits& lim = layout.limits;
    const DrillAuthorLimits& soft = drill_author_limits(layout);
    const bool has_hint = keys_of(layout).hint;
    const std::string what = "question " + n2s(q.number);
    Record r;
    r.question_number = q.number;
    r.correct_choice = q.answer;
    // Odd questions use answer set 0 and even ones set 1: question 7 gets 0, question 8 gets 1. It
    // is set here because drill_stem needs it for the choice letters.
    r.answer_set = q.number % 2 == 1 ? 0 : 1;
    r.topic_number = target.topic;
    // For layouts without passages the record holds 0, even if the author wrote a passage;
    // check_keys_for reports the stray key.
    r.passage_number = layout.has_passage ? q.passage : 0;

    check_keys_for(q, target, what, file, out);
    if (q.answer < 1 || q.answer > 4)
        out.error(file, q.line_of("answer"), what + ": answer must be 1..4");
    if (q.choices.size() != 4)
        out.error(file, q.line_of("choices"), what + ": exactly four choices are needed, not " +
                                                  n2s(static_cast<long>(q.choices.size())));
    if (q.rule.empty()) out.warning(file, q.line, what + ": no \"rule\" says what the item drills");
    if (layout.has_passage && (q.passage < 1 || q.passage > skill_passages))
        out.error(file, q.line_of("passage"),
                  what + ": \"passage\" must name one of the passages 1.." + n2s(skill_passages));

    // A line has to fit both the stem window and a line of the question file, so the smaller width
    // counts.
    const int width = std::min(line_room(lim.stem_cols), question_line_chars);
    std::vector<std::string> portions = drill_stem(q, width, r, what, file, out);
    // Applies only with exactly one portion, where the first choice can be compared with it. For
    // the portion \"go\", a first choice of \"go\" or \"NO CHANGE\" passes and anything else gives
    // a warning.
    if (portions.size() == 1 && !q.choices.empty()) {
        const std::string first = trim(q.choices[0]);
        if (first != "NO CHANGE" && first != portions[0])
            out.warning(file, q.line_of("choices.1"),
                        what + ": the first choice of a portion item keeps the text as it stands "
                               "(\"NO CHANGE\")");
    }
    const int s = static_cast<int>(r.stem.size());
    // The stem's rows include the blank lines and the wrapped choices. Going over the window is an
    // error and going over the soft limit a warning, never both for one stem.
    if (s > lim.stem_rows)
        out.error(file, q.line, what + ": the stem takes " + n2s(s) +
                                    " lines; the question window shows " + n2s(lim.stem_rows));
    else if (soft.stem_lines && s > soft.stem_lines)
        out.warning(file, q.line, what + ": the stem takes " + n2s(s) + " lines (keep it to " +
                                      n2s(soft.stem_lines) + ")");

    drill_blocks(q, layout, r, what, file, out);
    if (has_hint) {
        // The hint was trimmed while parsing, so one made of blanks counts as missing here.
        if (!q.has("hint") || q.hint.empty())
            out.error(file, q.line, what + ": the hint is missing");
        else
            r.hint = wrap_block(q.hint, lim.hint_cols, lim.hint_max_rows, what + " hint",
                                "hint window", file, q.line_of("hint"), out);
    }
    // Must come last, because record_length measures the record and needs its stem, blocks and
    // hint in place.
    if (soft.question_lines && record_length(r) > soft.question_lines)
        out.warning(file, q.line, what + " takes " + n2s(record_length(r)) +
                                      " lines of the file (keep it to " + n2s(soft.question_lines) +
                                      ": header, stem, explanations" + (has_hint ? ", hint" : "") +
                                      ")");
    return r;
}

// Checks what can only be judged over the whole file: the topic, the number and order of the
// questions, and the spread of right answers. The first three give errors, the spread only
// warnings.
void check_drill_file(const DrillSource& src, const SkillFile& target, const std::string& file,
                      Findings& out) {
    if (src.topic != target.topic)
        out.error(file, src.topic_line, "topic " + n2s(src.topic) + ", but " +
                                            skill_stem(target.index) + " belongs to " +
                                            topic_name(target.topic) + " (topic " +
                                            n2s(target.topic) + ")");
    const int n = static_cast<int>(src.questions.size());
    // Both ends are included: a first number of 11 with 10 questions gives 11..20.
    const int first = target.first_number, last = target.first_number + target.questions - 1;
    if (n != target.questions)
        out.error(file, src.questions_line, "the file holds " + n2s(n) +
                                                (n == 1 ? " question" : " questions") + " (exactly " +
                                                n2s(target.questions) + " are needed: " +
                                                n2s(first) + ".." + n2s(last) + ")");
    for (int i = 0; i < n; ++i) {
        const DrillQuestionSource& q = src.questions[static_cast<std::size_t>(i)];
        // The expected number comes from the position, so one question left out shifts all that
        // follow. If question 3 is missing from a file starting at 1, question 4 is reported where
        // 3 belongs, and so on to the end.
        if (q.number != first + i)
            out.error(file, q.line_of("number"),
                      "question number " + n2s(q.number) + " where question " + n2s(first + i) +
                          " belongs (questions in order, " + n2s(first) + ".." + n2s(last) + ")");
    }

    // Right answers: every position about as often as the others, and no
    // short cycle a student could learn.
    std::array<int, 4> count{};
    // Answers outside 1..4 are skipped, as render_drill_question reports them; the checks below
    // therefore work with m, which can be smaller than the number of questions.
    std::vector<int> answers;
    for (const DrillQuestionSource& q : src.questions)
        if (q.answer >= 1 && q.answer <= 4) {
            ++count[static_cast<std::size_t>(q.answer - 1)];
            answers.push_back(q.answer);
        }
    const int m = static_cast<int>(answers.size());
    if (m == 0) return;
    // m / 4 rounded down and up. With 10 answers each position must occur 2 or 3 times; with 12
    // both bounds are 3, so exactly 3 times.
    const int low = m / 4, high = (m + 3) / 4;
    if (std::any_of(count.begin(), count.end(), [&](int c) { return c < low || c > high; }))
        out.warning(file, src.questions_line,
                    "right answers by position " + n2s(count[0]) + "/" + n2s(count[1]) + "/" +
                        n2s(count[2]) + "/" + n2s(count[3]) + ": spread them evenly (" +
                        n2s(m) + " questions: each position " +
                        (low == high ? n2s(low) : n2s(low) + " or " + n2s(high)) + " times)");
    // The bound asks for more than two full rounds before a pattern counts: 8 answers are tested
    // for periods 1 to 3 only. The answers 1 2 3 1 2 3 1 2 fail at periods 1 and 2 and are
    // reported with period 3.
    for (int period = 1; period <= 4 && period < m / 2; ++period) {
        bool cyclic = true;
        for (int i = period; i < m && cyclic; ++i)
            cyclic = answers[static_cast<std::size_t>(i)] == answers[static_cast<std::size_t>(i - period)];
        if (cyclic) {
            out.warning(file, src.questions_line,
                        "the right answers repeat every " + n2s(period) +
                            " questions: a student can guess them");
            // Stops at the shortest period, since its multiples would match as well: a cycle of 2
            // also repeats every 4.
            break;
        }
    }
}

// ---------------------------------------------------------------- passages

std::vector<std::string> render_drill_passage(const PassageSource& src, int number,
                                              const std::string& file, Findings& out) {
    // Gathers the wrapped text without the title line, which can be built only when the number of
    // body lines is known.
    std::vector<std::string> body;
    int words = 0;
    for (std::size_t i = 0; i < src.paragraphs.size(); ++i) {
        // paragraph_lines runs parallel to paragraphs and must be at least as long, as it is
        // indexed without a check.
        const int line = src.paragraph_lines[i];
        if (!check_plain(src.paragraphs[i], "paragraph", file, line, out)) continue;
        for (const std::string& para : paragraphs_of(src.paragraphs[i])) {
            std::vector<Word> ws = split_words(para);
            // Counted before keep_numbers_with_sentences works on the list, so the total is that
            // of the words as split.
            words += static_cast<int>(ws.size());
            keep_numbers_with_sentences(ws);
            WrapResult w = wrap_words(ws, passage_line_chars, passage_line_chars);
            for (const std::string& word : w.too_long)
                out.error(file, line, "the word \"" + word + "\" is longer than a passage line (" +
                                          n2s(passage_line_chars) + " columns)");
            // The blank line between paragraphs is part of the body, so it counts towards
            // passage_max_lines and towards the number in the title line.
            if (!body.empty()) body.push_back("");
            body.insert(body.end(), w.lines.begin(), w.lines.end());
        }
    }
    if (static_cast<int>(body.size()) > passage_max_lines)
        out.error(file, 0, "the passage takes " + n2s(static_cast<long>(body.size())) +
                               " lines after wrapping (at most " + n2s(passage_max_lines) + ")");
    if (words < passage_min_words || words > passage_max_words)
        out.warning(file, src.paragraph_lines.empty() ? 0 : src.paragraph_lines[0], "the passage has " + n2s(words) + " words (write " +
                                 n2s(passage_min_words) + "-" + n2s(passage_max_words) + ")");
    if (src.title.empty()) out.error(file, 1, "the title is empty");
    if (static_cast<int>(src.title.size()) > passage_title_chars)
        out.warning(file, 1, "the title has " + n2s(static_cast<long>(src.title.size())) +
                                 " characters (at most " + n2s(passage_title_chars) + ")");
    // Only the letters a to z are looked for, so digits and punctuation in a title pass.
    if (std::any_of(src.title.begin(), src.title.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
        out.warning(file, 1, "the title is written in upper case");
    check_no_portion_marks(src.title, "title", file, 1, out);
    // The line starts with the count of the lines below it, not counting itself: 40 body lines of
    // passage 2 give \"40  PASSAGE 2: \" and then the title. The count has to match the body
    // exactly as it is appended below.
    std::string first = n2s(static_cast<long>(body.size())) + "  PASSAGE " + n2s(number) + ": " +
                        src.title;
    // The title's own limit gives a warning, but the whole first line must fit a passage line, so
    // this one is an error.
    if (static_cast<int>(first.size()) > passage_line_chars)
        out.error(file, 1, "the title line \"" + first + "\" is " +
                               n2s(static_cast<long>(first.size())) + " characters (at most " +
                               n2s(passage_line_chars) + "): shorten the title");
    std::vector<std::string> lines{first};
    lines.insert(lines.end(), body.begin(), body.end());
    return lines;
}

// ---------------------------------------------------------------- the drills

namespace {

// "zeles05.dat would have 330 lines, ...; longest questions, in lines: ..."
std::string too_long_message(const std::string& name, int lines, int max_lines,
                             const std::vector<Record>& records) {
    // Sorts pointers, so the records are neither copied nor moved out of file order; they stay
    // valid because records outlives this call.
    std::vector<const Record*> by_length;
    for (const Record& r : records) by_length.push_back(&r);
    // The stable sort keeps questions of equal length in file order, which makes the message the
    // same on every run.
    std::stable_sort(by_length.begin(), by_length.end(), [](const Record* a, const Record* b) {
        return record_length(*a) > record_length(*b);
    });
    std::string longest;
    for (std::size_t i = 0; i < by_length.size() && i < 3; ++i)
        longest += (i ? ", " : "") + n2s(by_length[i]->question_number) + " (" +
                   n2s(record_length(*by_length[i])) + ")";
    // Meant for lines above max_lines: 330 lines with room for 320 are \"10 too many\".
    return name + " would have " + n2s(lines) + " lines, " + n2s(lines - max_lines) +
           " too many (the program holds " + n2s(max_lines) + "); longest questions, in lines: " +
           longest;
}

// One question file; the passages its questions name go to `named`.
void compile_drill_file(const fs::path& src, const fs::path& dst, const SkillFile& target,
                        std::set<int>& named, Findings& out, std::ostream* summary) {
    const std::string stem = skill_stem(target.index);
    const std::string path = (src / "skills" / (stem + ".yaml")).string();
    auto text = read_source_file(path);
    if (!text) {
        out.error(path, 0, "missing source: the skill builder menu starts " +
                               std::string(target.program->name) + " on " + stem + ".dat (" +
                               topic_name(target.topic) + ")");
        return;
    }
    // The error count is compared before writing, so mistakes in this source hold back this file
    // alone, and errors found earlier in other sources do not.
    const int errors_before = out.errors();
    std::optional<DrillSource> drill = parse_drill(*text, path, out);
    if (!drill) return;
    check_drill_file(*drill, target, path, out);
    std::vector<Record> records;
    for (const DrillQuestionSource& q : drill->questions) {
        // Every question is rendered even after errors, so the author sees the problems of the
        // whole file in one run.
        records.push_back(render_drill_question(q, target, path, out));
        // Only valid passage numbers are noted, and they are noted even if the file is not written
        // in the end.
        if (target.layout->has_passage && q.passage >= 1 && q.passage <= skill_passages)
            named.insert(q.passage);
    }
    const int first = target.first_number;
    std::string free_line = "ZEL ENGLISH SKILL BUILDER: " + std::string(topic_name(target.topic)) +
                            " " + n2s(first) + "-" + n2s(first + target.questions - 1);
    std::vector<std::string> lines =
        question_file_lines(*target.layout, target.index, free_line, records);
    const int max_lines = target.layout->max_file_lines;
    // The summary line comes before the decision to write, so it also appears for a file that is
    // held back.
    if (summary)
        *summary << stem << ".dat: " << lines.size() << " lines (at most " << max_lines << "), "
                 << records.size() << " questions\n";
    // Has to come before the comparison of error counts below, because this error is what keeps a
    // file that is too long from being written.
    if (static_cast<int>(lines.size()) > max_lines)
        out.error(path, 0, too_long_message(stem + ".dat", static_cast<int>(lines.size()),
                                            max_lines, records));
    if (out.errors() == errors_before) write_data_lines((dst / (stem + ".dat")).string(), lines, out);
}

void compile_drill_passage(const fs::path& src, const fs::path& dst, int number,
                           const std::set<int>& named, bool strategy_complete,
                           Findings& out, std::ostream* summary) {
    const std::string stem = skill_stem(number);
    const std::string path = (src / "skills" / "passages" / (stem + ".yaml")).string();
    auto text = read_source_file(path);
    if (!text) {
        out.error(path, 0, "missing source: every passage of the STRATEGY drill is needed");
        return;
    }
    const int errors_before = out.errors();
    std::optional<PassageSource> p = parse_passage(*text, path, out);
    if (!p) return;
    std::vector<std::string> lines = render_drill_passage(*p, number, path, out);
    // With the question file missing, named would lack its passages and the warning would accuse
    // passages that may well be used, so it is given only when strategy_complete is true.
    if (strategy_complete && !named.count(number))
        out.warning(path, 0, "no STRATEGY question names passage " + n2s(number));
    // One is taken off for the title line, so the figure can be compared with passage_max_lines.
    if (summary)
        *summary << stem << ".pas: " << lines.size() - 1 << " passage lines (at most "
                 << passage_max_lines << ")\n";
    if (out.errors() == errors_before) write_data_lines((dst / (stem + ".pas")).string(), lines, out);
}

}  // namespace

void compile_drills(const std::string& src_dir, const std::string& out_dir, Findings& out,
                    std::ostream* summary) {
    const fs::path src(src_dir), dst(out_dir);
    std::set<int> named;  // passages the STRATEGY questions name
    bool strategy_complete = true;
    for (const SkillFile& target : skill_files()) {
        // A missing question file for a layout with passages turns off the warning about unnamed
        // passages; the missing source itself is reported by compile_drill_file.
        if (target.layout->has_passage &&
            !fs::exists(src / "skills" / (skill_stem(target.index) + ".yaml")))
            strategy_complete = false;
        compile_drill_file(src, dst, target, named, out, summary);
    }
    // Runs after all question files, when named is filled. Passages are numbered from 1, and each
    // one is compiled whether or not a question names it.
    for (int p = 1; p <= skill_passages; ++p)
        compile_drill_passage(src, dst, p, named, strategy_complete, out, summary);
}

}  // namespace zel::tools
