// A small course for the score report: an answer key and items, a score
// with 62 right answers and the report printed for it.
#pragma once

#include <array>
#include <string>

namespace zel::testing {

// Key 1 2 3 4 1 2 ...; items: 15 Punctuation, 15 Grammar / Usage, 10
// Sentence Structure, 12 Strategy, 12 Organization, 11 Style.
inline const std::string fixture_key = [] {
    std::string k;
    for (int q = 0; q < 75; ++q) k += static_cast<char>('1' + q % 4);
    return k;
}();
inline const std::string fixture_items = std::string(15, '1') + std::string(15, '2') + std::string(10, '3') +
                                         std::string(12, '4') + std::string(12, '5') + std::string(11, '6');

// "ze_zel.dat" as a text-mode reader sees it (newlines, no CR).
inline std::string key_file(const std::string& key = fixture_key, const std::string& items = fixture_items) {
    return "ZEL ENGLISH ANSWER KEY\n" + key + items;
}

// The answer line with these questions (1-based, inclusive ranges) answered
// right and every other one coded `other` (0 unseen, 9 skipped).
inline std::string answers_right_on(std::initializer_list<std::pair<int, int>> ranges, char other = '0') {
    std::string a(75, other);
    for (auto [first, last] : ranges)
        for (int q = first; q <= last; ++q) a[static_cast<std::size_t>(q - 1)] = fixture_key[static_cast<std::size_t>(q - 1)];
    return a;
}

// 62 right: 30 of the 40 Usage / Mechanics questions, 32 of the 35
// Rhetorical Skills ones (15/15, 10/15, 5/10, 12/12, 11/12, 9/11 by item);
// the others skipped, unseen or a wrong choice.
inline const std::string answers_62 = [] {
    std::string a = answers_right_on({{1, 15}, {16, 25}, {31, 35}, {41, 52}, {53, 63}, {65, 73}}, '9');
    for (int q : {26, 27, 36, 37}) {
        char right = fixture_key[static_cast<std::size_t>(q - 1)];
        a[static_cast<std::size_t>(q - 1)] = right == '4' ? '1' : static_cast<char>(right + 1);
    }
    a[63] = '0';
    return a;
}();

// A score file (DOS line ends) of a finished test with these answers.
inline std::string finished_score_file(const std::string& name, const std::string& answers = answers_62) {
    return name + "\r\n0815\r\n0815\r\n4\r\n99\r\n" + answers;
}

// The printed report of answers_62 for `name`: its 19 lines as they are
// written (a line may end in more than one line feed), and joined.
inline std::array<std::string, 19> report_62_lines(const std::string& name) {
    return {
        "      ZEL ENGLISH - [Score & Analysis]\n\n",
        "STUDENT: " + name + "\n\n\n",
        "   Total Questions      = 75\n",
        "   Questions Correct    = 62\n",
        "   Questions Incorrect  = 13\n",
        "   Percent Correct      = 82.7\n",
        "\n",
        "     TOPIC                         QUESTIONS   CORRECT  PERCENT\n",
        "  Usage / Mechanics                    40        30      75.0\n",
        "  Rhetorical Skills                    35        32      91.4\n",
        "\n",
        "     ITEM                          QUESTIONS   CORRECT  PERCENT\n",
        "  Punctuation                          15        15     100.0\n",
        "  Grammar / Usage                      15        10      66.7\n",
        "  Sentence Structure                   10         5      50.0\n",
        "  Strategy                             12        12     100.0\n",
        "  Organization                         12        11      91.7\n",
        "  Style                                11         9      81.8\n",
        "\n",
    };
}

inline std::string report_62(const std::string& name) {
    std::string text;
    for (const std::string& line : report_62_lines(name)) text += line;
    return text;
}

}  // namespace zel::testing
