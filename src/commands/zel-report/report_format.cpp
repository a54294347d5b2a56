/*
 * Turns the numbers, times, choices and flags of the analysis into the text a report shows. A
 * question's flags come in three forms: letters, short descriptions, and full sentences with the
 * figures behind them, while flag_legend explains the letters. The three forms test the same
 * QuestionAnalysis fields one by one, so a new flag has to be added to each of them and to the
 * legend. The last two functions measure and shorten UTF-8 text by characters, not bytes.
 */
#include "report_format.h"

#include <algorithm>
#include <cstdio>

namespace zel::class_report {

namespace {

// Strips spaces only, not tabs or line ends. In "  ab " the first letter is at 2 and the last at
// 3, so 3 - 2 + 1 = 2 characters are taken.
std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// In UTF-8 the bytes after a character's first have 10 as their top bits. For é, bytes C3 A9, the
// mask gives C0 and then 80, so only the second is a continuation.
bool is_continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::string fixed(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    // A share rounded to zero from below would show as "-0.00".
    std::string s = text;
    // -0.004 at two decimals prints as "-0.00", which holds no other digit than 0, and loses its
    // sign; "-0.01" keeps it.
    if (s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
    return s;
}

std::string fixed(const std::optional<double>& value, int decimals, const std::string& missing) {
    return value ? fixed(*value, decimals) : missing;
}

std::string time_text(std::time_t when, bool seconds) {
    std::tm local {};
    // The time is shown in the machine's local zone; one that cannot be converted gives an empty
    // text.
    if (::localtime_r(&when, &local) == nullptr) return "";
    char text[32];
    std::strftime(text, sizeof text, seconds ? "%Y-%m-%d %H:%M:%S" : "%Y-%m-%d %H:%M", &local);
    return text;
}

const char* choice_label(int choice) {
    static const char* const labels[] = {"?", "A/F", "B/G", "C/H", "D/J"};
    // The table covers choices 1 to 4, so choice_count must not exceed 4; numbers out of range
    // show as "?".
    return choice >= 1 && choice <= choice_count ? labels[choice] : labels[0];
}

// Items and topics are numbered from 1; a number out of range yields an empty name.
std::string item_name(int item) { return item >= 1 && item <= item_count ? trimmed(item_names[item]) : ""; }
std::string topic_name(int topic) { return topic >= 1 && topic <= topic_count ? trimmed(topic_names[topic]) : ""; }

const char* group_title(Group group) {
    switch (group) {
    case Group::completed: return "Tests completed";
    case Group::in_progress: return "Tests in progress";
    case Group::not_counted: return "Not counted";
    }
    return "";
}

std::string choice_list(const std::vector<int>& choices, const char* separator) {
    std::string list;
    // The separator goes before each label but the first: 1 and 3 with " and " give "A/F and C/H".
    for (int c : choices) list += (list.empty() ? "" : separator) + std::string(choice_label(c));
    return list;
}

std::vector<std::string> flag_descriptions(const QuestionAnalysis& q) {
    std::vector<std::string> flags;
    if (q.very_easy) flags.push_back("very easy");
    if (q.very_hard) flags.push_back("very hard");
    if (q.negative_discrimination) flags.push_back("negative discrimination");
    if (!q.upper_prefers.empty())
        flags.push_back("possible miskey: the upper group prefers " + choice_list(q.upper_prefers, " and "));
    if (!q.rising_distractors.empty())
        flags.push_back("possible miskey: " + choice_list(q.rising_distractors, " and ") + " rises with the score");
    if (!q.hardly_chosen.empty()) flags.push_back("distractor hardly chosen: " + choice_list(q.hardly_chosen, " and "));
    if (q.weakens_test) flags.push_back("weakens the test");
    return flags;
}

std::string flag_letters(const QuestionAnalysis& q) {
    std::string letters;
    auto add = [&letters](const std::string& flag) { letters += (letters.empty() ? "" : " ") + flag; };
    if (q.very_easy) add("E");
    if (q.very_hard) add("H");
    if (q.negative_discrimination) add("N");
    // Both signs of a miskey share one M here, so a choice found by both must appear once: {3} and
    // {1, 3} merge to {3, 1}, are sorted to {1, 3} and show as "M:A/F,C/H".
    std::vector<int> miskeys = q.upper_prefers;
    for (int c : q.rising_distractors)
        if (std::find(miskeys.begin(), miskeys.end(), c) == miskeys.end()) miskeys.push_back(c);
    std::sort(miskeys.begin(), miskeys.end());
    if (!miskeys.empty()) add("M:" + choice_list(miskeys, ","));
    if (!q.hardly_chosen.empty()) add("L:" + choice_list(q.hardly_chosen, ","));
    if (q.weakens_test) add("W");
    return letters;
}

std::vector<std::string> flag_legend() {
    // The percentages come from analysis_limits, so the legend follows a change there.
    const AnalysisLimits& l = analysis_limits;
    return {
        "E  very easy: over " + std::to_string(l.very_easy_above) + " % right",
        "H  very hard: under " + std::to_string(l.very_hard_below) + " % right",
        "N  negative discrimination: D below 0",
        "M:X  possible miskey: the upper group chose X more often than the key, or",
        "     X is taken more by students with more right elsewhere (its r above 0)",
        "L:X  distractor hardly chosen: X drew under " + std::to_string(l.hardly_chosen_below) + " % of the students",
        "W  weakens the test: alpha would be higher without the question",
    };
}

std::vector<std::string> flag_sentences(const QuestionAnalysis& q, const GroupAnalysis& g) {
    const AnalysisLimits& l = analysis_limits;
    const std::string key = choice_label(q.key);
    std::vector<std::string> sentences;
    if (q.very_easy)
        sentences.push_back("Very easy: " + fixed(q.facility, 1) + " % got it right (over " +
                            std::to_string(l.very_easy_above) +
                            " %), so it tells the students little about each other. Keep it as a warm-up, or make "
                            "its wrong choices more tempting.");
    if (q.very_hard)
        sentences.push_back("Very hard: only " + fixed(q.facility, 1) + " % got it right (under " +
                            std::to_string(l.very_hard_below) +
                            " %). Check that the key is right, that the question can be understood, and that its "
                            "topic was taught.");
    if (q.negative_discrimination)
        sentences.push_back("Negative discrimination: the weaker students got it right more often than the stronger "
                            "ones (D " + fixed(q.discrimination, 2, "-") +
                            "). Check the key, and look for a wording that misleads those who know more.");
    // One sentence per choice, unlike the joined lists of flag_descriptions; a choice in both
    // miskey lists gets two, as the evidence differs.
    for (int c : q.upper_prefers)
        sentences.push_back(std::string("Possible miskey: the strongest students (the upper ") +
                            std::to_string(l.group_percent) + " %) chose " + choice_label(c) +
                            " more often than the key " + key + ". Check that " + key + " is right, or whether " +
                            choice_label(c) + " can be defended too.");
    // choice_r is indexed by the choice number itself; an absent correlation shows as "-".
    for (int c : q.rising_distractors)
        sentences.push_back(std::string("Possible miskey: the students who did better on the rest of the test chose ") +
                            choice_label(c) + " more often (its correlation with the rest score is " +
                            fixed(q.choice_r[static_cast<std::size_t>(c)], 2, "-") +
                            ", where a wrong choice should be below 0). " + choice_label(c) +
                            " may be right too, or the key may be wrong.");
    for (int c : q.hardly_chosen)
        sentences.push_back(std::string("Distractor hardly chosen: ") + choice_label(c) + " drew " +
                            fixed(q.choice_percent[static_cast<std::size_t>(c)], 1) + " % of the students (under " +
                            std::to_string(l.hardly_chosen_below) +
                            " %). It distracts almost no one; a more plausible wrong answer would make the question "
                            "tell more.");
    // The first alpha belongs to the group and the second to the question, so `g` must be the
    // group `q` was analysed in.
    if (q.weakens_test)
        sentences.push_back("Weakens the test: without it the test's alpha would rise from " +
                            fixed(g.test.alpha, 3, "-") + " to " + fixed(q.alpha_if_dropped, 3, "-") +
                            ". It measures something other than the rest of the test; rewrite it or leave it out "
                            "of the score.");
    return sentences;
}

// Counts a character at its first byte: "né" is 3 bytes but 2 wide. A double-width character still
// counts as one.
int text_width(const std::string& utf8) {
    int width = 0;
    for (char c : utf8)
        if (!is_continuation(c)) ++width;
    return width;
}

std::string keep_end(const std::string& utf8, int width) {
    if (text_width(utf8) <= width) return utf8;
    std::size_t start = utf8.size();
    // Three places go to the dots. Walking back, a character is counted only at its first byte, so
    // the cut does not split one: "abcdefgh" at width 6 gives "...fgh". Below width 3 the result
    // is still the three dots.
    for (int kept = 0; kept < width - 3 && start > 0;) {
        --start;
        if (!is_continuation(utf8[start])) ++kept;
    }
    return "..." + utf8.substr(start);
}

}  // namespace zel::class_report
