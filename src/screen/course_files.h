// The course's files as the programs read and write them: the readers of
// src/course/ report a problem, and here it ends the program with the label
// of the file's role (READ_FILE, PAR_FILE, HELP_FILE, READ_SCORES,
// WRITE_SCORES), as every program's start and save do.
#pragma once

#include "help_file.h"
#include "passage_file.h"
#include "question_file.h"
#include "score_file.h"
#include "screen.h"

namespace zel {

void load_question_file(Screen& screen, QuestionFile& file, const char* name);
void load_passage_file(Screen& screen, PassageBuffer& buffer, const char* name);
void load_help_file(Screen& screen, HelpBuffer& help, const char* file_name);
// The score file over `record`: number lines that are missing keep its values.
ScoreRecord read_scores(Screen& screen, ScoreRecord record = {});
void write_scores(Screen& screen, const ScoreRecord& record, int answer_count);

}  // namespace zel
