#include <cstdio>

#include "drill_program.h"
#include "question_file.h"

namespace zel {

namespace drill_table {

int every_position(int) { return questions_per_file - 1; }

std::string format_counts(const char* format, const TopicCounts& c, int t, bool two_tries) {
    const bool known = t >= 0 && t < topic_count;
    const auto i = static_cast<std::size_t>(known ? t : 0);
    const int questions = known ? c.questions[i] : 0, try1 = known ? c.try1[i] : 0, try2 = known ? c.try2[i] : 0;
    char line[80];
    if (two_tries) std::snprintf(line, sizeof line, format, topic_name(t), questions, try1, try2);
    else std::snprintf(line, sizeof line, format, topic_name(t), questions, try1);
    return line;
}

}  // namespace drill_table

std::string drill_question_file(int index) {
    char name[32];
    std::snprintf(name, sizeof name, "zeles%02d.dat", index);
    return name;
}

std::string drill_passage_file(int number) {
    char name[32];
    std::snprintf(name, sizeof name, "zeles%02d.pas", number);
    return number >= 1 && number <= 9 ? name : "        ";
}

}  // namespace zel
