// The skill builder menu's topics: each option starts one exercise program
// with its status topic and the first and last of its question files. The
// course tools check a course folder against this same table.
#pragma once

namespace zel {

// Exercise programs, by program number.
inline constexpr const char* exercise_files[] = {"prepsk1.exe", "prepsk2.exe", "prepsk3.exe"};

struct SkillTopic {
    const char* line;                 // menu line, brackets included
    int program;                      // index into exercise_files
    const char* topic;                // the exercise's arguments: status topic,
    const char* first_file;           // first and last skill question file
    const char* last_file;
};

inline constexpr SkillTopic skill_topics[] = {
    {" [ ] A.  PUNCTUATION        \n", 0, "1", "3", "4"},
    {" [ ] B.  GRAMMAR / USAGE    \n", 0, "2", "5", "6"},
    {" [ ] C.  SENTENCE STRUCTURE \n", 0, "3", "7", "8"},
    {" [ ] D.  STRATEGY           \n", 2, "4", "1", "2"},
    {" [ ] E.  ORGANIZATION       \n", 1, "5", "11", "12"},
    {" [ ] F.  STYLE              \n", 0, "6", "9", "10"},
};
inline constexpr int skill_topic_count = sizeof skill_topics / sizeof skill_topics[0];

}  // namespace zel
