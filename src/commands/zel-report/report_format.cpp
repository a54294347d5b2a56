#include "report_format.h"

#include <cstdio>

namespace zel::class_report {

namespace {

std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool is_continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::string fixed(float value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, static_cast<double>(value));
    // A share rounded to zero from below would show as "-0.00".
    std::string s = text;
    if (s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
    return s;
}

const char* choice_label(int choice) {
    static const char* const labels[] = {"?", "A/F", "B/G", "C/H", "D/J"};
    return choice >= 1 && choice <= choice_count ? labels[choice] : labels[0];
}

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

std::vector<std::string> flag_descriptions(const QuestionAnalysis& q) {
    std::vector<std::string> flags;
    if (q.very_easy) flags.push_back("very easy");
    if (q.very_hard) flags.push_back("very hard");
    if (q.negative_discrimination) flags.push_back("negative discrimination");
    for (int c : q.upper_prefers) flags.push_back(std::string("upper group prefers ") + choice_label(c));
    return flags;
}

std::string flag_letters(const QuestionAnalysis& q) {
    std::string letters;
    auto add = [&letters](const std::string& flag) { letters += (letters.empty() ? "" : " ") + flag; };
    if (q.very_easy) add("E");
    if (q.very_hard) add("H");
    if (q.negative_discrimination) add("N");
    for (int c : q.upper_prefers) add(std::string("U:") + choice_label(c));
    return letters;
}

int text_width(const std::string& utf8) {
    int width = 0;
    for (char c : utf8)
        if (!is_continuation(c)) ++width;
    return width;
}

std::string keep_end(const std::string& utf8, int width) {
    if (text_width(utf8) <= width) return utf8;
    std::size_t start = utf8.size();
    for (int kept = 0; kept < width - 3 && start > 0;) {
        --start;
        if (!is_continuation(utf8[start])) ++kept;
    }
    return "..." + utf8.substr(start);
}

}  // namespace zel::class_report
