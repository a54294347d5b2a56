// The readers of outside data, each as one run of its fuzz target over an
// input: the file (or the terminal's bytes) is the input, and the reader is
// driven through what the programs do with what it read. The fuzz targets
// (make fuzz) and the fixture test (inputs that once failed) run the same.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zel::fuzz {

void question_file(const uint8_t* data, size_t size);
void passage_file(const uint8_t* data, size_t size);
void help_file(const uint8_t* data, size_t size);
void score_file(const uint8_t* data, size_t size);
void analysis_file(const uint8_t* data, size_t size);
void logo(const uint8_t* data, size_t size);
void checker(const uint8_t* data, size_t size);
void terminal_input(const uint8_t* data, size_t size);
void learning_record(const uint8_t* data, size_t size);

struct Reader {
    const char* target;              // fuzz target, and its folder of fixtures
    void (*run)(const uint8_t* data, size_t size);
};
constexpr Reader readers[] = {
    {"fuzz_question_file", question_file}, {"fuzz_passage_file", passage_file},
    {"fuzz_help_file", help_file},         {"fuzz_score_file", score_file},
    {"fuzz_analysis_file", analysis_file}, {"fuzz_logo", logo},
    {"fuzz_checker", checker},
    {"fuzz_terminal_input", terminal_input},
    {"fuzz_learning_record", learning_record},
};

}  // namespace zel::fuzz
