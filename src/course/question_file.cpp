/*
 * Reads a question file into numbered slots and turns its first line into a table of where each
 * question starts. load_question_file fills the slots, then question_starts_from adds up the
 * record lengths; header_field picks the numbers out of index and header lines alike. An offset,
 * slot or choice out of range gives 0, an empty line or a blank instead of an error.
 */
#include "question_file.h"

#include <string>

#include "dos_file.h"

namespace zel {

namespace {

constexpr std::size_t question_line_buffer = 75;   // 74 characters and the terminating zero

// Lives as long as the program, so that line() can return a reference to it.
const std::string no_line;

}  // namespace

QuestionFile::QuestionFile(int capacity) : lines(static_cast<std::size_t>(capacity)) {}

const std::string& QuestionFile::line(int i) const {
    if (i < 0 || i >= static_cast<int>(lines.size())) return no_line;
    return lines[static_cast<std::size_t>(i)];
}

int header_field(const std::string& line, int offset) {
    if (offset < 0 || offset >= static_cast<int>(line.size())) return 0;
    // The width of three is not enforced here: a number runs on to the first non-digit, so the
    // blank padding of the next field is what ends it.
    return atoi_prefix(line.c_str() + offset);
}

int answer_set_of(const std::string& header) {
    return header_field(header, field::answer_set) == letters_fghj ? letters_fghj : letters_abcd;
}

namespace {

const char* letters_of(int answer_set) { return answer_set == letters_fghj ? "FGHJ" : "ABCD"; }

}  // namespace

char choice_letter(int answer_set, int choice) {
    return choice >= 1 && choice <= 4 ? letters_of(answer_set)[choice - 1] : ' ';
}

int choice_of_letter(int answer_set, int letter) {
    const char* letters = letters_of(answer_set);
    // With F G H J, 'H' and 'h' both give 3; with A B C D they give 0.
    for (int c = 1; c <= 4; ++c)
        if (letter == letters[c - 1] || letter == letters[c - 1] - 'A' + 'a') return c;
    return 0;
}

std::array<int, questions_per_file> question_starts_from(const std::string& index_line,
                                                         int last_line) {
    std::array<int, questions_per_file> starts{};
    // Fifteen lengths of any int size add up without overflow in 64 bits.
    long long running = 3;
    auto entry = [&](long long start) {
        return start >= 1 && start <= last_line ? static_cast<int>(start) : 0;
    };
    starts[0] = entry(running);
    for (int j = 0; j < questions_per_file - 1; ++j) {
        // The first length stands at offset 3. Lengths 20 and 22 give the starts 3, 23 and 45. An
        // entry past last_line is zeroed in the table only; the running sum goes on.
        int length = header_field(index_line, 3 + 3 * j);
        running = length != 0 ? running + length : 0;
        starts[static_cast<std::size_t>(j) + 1] = entry(running);
    }
    return starts;
}

FileProblem load_question_file(QuestionFile& file, const char* name) {
    // Every slot takes at most 74 characters of the file and a CR: a file
    // longer than its buffer's slots can hold is refused from this much.
    const std::size_t bound = file.lines.size() * question_line_buffer;
    TextFile text(name, bound);
    if (FileProblem problem = problem_of(text)) return problem;
    const int last_slot = static_cast<int>(file.lines.size()) - 1;
    std::string line;
    int slot = 1;
    while (text.read_line(line, question_line_buffer)) {
        // The file must end before the buffer's last slot is needed.
        if (slot >= last_slot)
            return {FileFault::io_error, std::string(name) + ": more than " + std::to_string(last_slot - 1) + " lines"};
        file.lines[static_cast<std::size_t>(slot++)] = line;
    }
    file.line_count = slot - 1;
    // Wipes what a longer file loaded earlier left in the later slots.
    for (int i = slot; i <= last_slot; ++i) file.lines[static_cast<std::size_t>(i)].clear();
    file.index_line = file.line(1);
    file.question_starts = question_starts_from(file.index_line, file.line_count);
    return {};
}

const char* test_question_file(int index) {
    static const char* const names[] = {"zelv06.dat", "zelv07.dat", "zelv08.dat", "zelv09.dat",
                                        "zelv10.dat"};
    if (index < 1 || index > test_file_count) return "        ";
    return names[index - 1];
}

const char* test_passage_file(int number) {
    static const char* const names[] = {"zelv06.p1", "zelv07.p1", "zelv08.p1", "zelv09.p1",
                                        "zelv10.p1"};
    if (number < 6 || number > 10) return number == 0 ? "        " : "         ";
    return names[number - 6];
}

}  // namespace zel
