/*
 * Fills a temporary folder with programs and generated course files, whose text goes through
 * dos_lines, and reads the menu's marks back from the screen.
 */
#include "course_on_disk.h"

#include "question_course_files.h"

namespace zel::e2e {

void copy_programs(const TempFolder& folder, const std::string& bin_dir, const std::vector<std::string>& programs) {
    for (const std::string& program : programs) folder.copy_program(bin_dir + "/" + program, program);
}

void write_question_course(const TempFolder& folder, const std::string& help_file) {
    for (int f = 1; f <= 5; ++f) {
        // The number is padded to two digits: f = 1 gives zelv06, f = 5 gives zelv10.
        std::string stem = "zelv" + std::string(f < 5 ? "0" : "") + std::to_string(5 + f);
        folder.write(stem + ".dat", dos_lines(testing::question_file_text(f)));
        folder.write(stem + ".p1", dos_lines(testing::passage_file_text(5 + f)));
    }
    folder.write(help_file, dos_lines(testing::test_help_text()));
}

void write_menu_help(const TempFolder& folder) {
    folder.write("menu1.hlp", dos_lines("  2" + std::string(24, ' ') + "  2\nMenu help\n"));
}

std::string offered_options(const PtyScreen& pty) {
    std::string letters;
    // Options stand on every second row from 6 to 16: a '[' in column 24 of row 10 (i = 2) adds
    // 'C'.
    for (int i = 0; i < 6; ++i)
        if (pty.char_at(6 + 2 * i, 24) == U'[') letters += static_cast<char>('A' + i);
    return letters;
}

PtyOptions in_folder(const TempFolder& folder) {
    PtyOptions o;
    o.cwd = folder.path().string();
    return o;
}

}  // namespace zel::e2e
