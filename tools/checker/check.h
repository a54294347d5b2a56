// The course checker: validates a folder of data files (made by zelc or by
// hand) against the formats the programs read and the windows that show them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "course_format.h"
#include "findings.h"
#include "item_rules.h"

namespace zel::tools {

// A data file read the way the programs read it: CR LF or a lone LF end a
// line, Ctrl-Z ends the file. The last line may lack its newline.
struct DataFile {
    bool found = false;
    std::string unreadable;          // when not found: why, if the file is there
    std::vector<std::string> lines;  // without their newlines
    bool lone_lf = false;            // some line ends in LF without CR
    std::string text;                // the text as a text-mode reader sees it
};
// Only regular files are read (a FIFO or a device is refused, never waited
// on or read without end), and no more than data_file_limit bytes.
DataFile read_data_file(const std::string& path);
constexpr std::size_t data_file_limit = 1 << 20;   // far beyond any file of a course

// What the key file has to agree with: per question number, the right choice
// and the topic of its record.
struct RecordFacts {
    int correct_choice = 0;
    int topic_number = 0;
    int passage_number = 0;
    int line = 0;  // header line of the record
};

struct QuestionFileRules {
    const QuestionLayout* layout = nullptr;
    int expected_records = 15;
    bool fewer_ok = false;     // the last file of a skill range may hold fewer
    int first_number = 0;      // question number of the first record; 0 = not fixed
    int own_passage = 0;       // the passage the records should name; 0 = none
    bool letters_by_parity = false;  // odd questions A B C D, even F G H J
    int topic = 0;             // the topic every record has; 0 = any of 1..6
};

// Checks a question file; returns the text of every record whose choices
// could be found, for the content rules.
std::vector<ItemText> check_question_file(const std::string& path, const QuestionFileRules& rules,
                                          std::map<int, RecordFacts>& facts, Findings& out);
void check_passage_file(const std::string& path, Findings& out);
void check_help_file(const std::string& path, const HelpFile& help, Findings& out);
void check_key_file(const std::string& path, const std::map<int, RecordFacts>& facts,
                    Findings& out);
void check_logo_file(const std::string& path, Findings& out);
void check_score_file(const std::string& path, Findings& out);

// The skill builder's files: every question file a topic of the menu starts,
// each against the program that reads it, and the passage files the STRATEGY
// questions name. Returns the questions of the question files, in file order.
std::vector<QuestionFileItems> check_skill_files(const std::string& dir, Findings& out);

// Every file of a course folder: the test's ten files, ze_zel.dat, the help
// files, the logo, the score file and the skill builder's files; then the
// content rules (item_rules.h) over the test's and the drills' questions.
void check_course(const std::string& dir, Findings& out);

}  // namespace zel::tools
