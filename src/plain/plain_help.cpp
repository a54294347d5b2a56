/*
 * Loads the course's help pages and says them through PlainIo; load_help comes first, since the
 * other functions read the rows it filled and check nothing themselves.
 */
#include "plain_help.h"

#include "command.h"

namespace zel {

void load_help(HelpBuffer& help, const char* file_name) { check(load_help_file(help, file_name), file_label::help); }

std::vector<std::string> help_page_text(const HelpBuffer& help, int page, TextRenderer renderer) {
    const HelpRows rows = help_page_rows(help, page);
    std::vector<std::string> lines;
    for (int row = rows.first; row <= rows.last; ++row)
        lines.push_back(renderer.course_line(help.rows[static_cast<std::size_t>(row)]));
    return paragraphs(lines);
}

void say_help(PlainIo& io, const HelpBuffer& help, int page, const std::vector<std::string>& commands) {
    io.say(commands);
    io.say("The course's help page, written for the full-screen course:");
    io.say(help_page_text(help, page, io.renderer()));
}

bool say_instructions(PlainIo& io, const HelpBuffer& help, int page, const std::string& go_on) {
    io.say(help_page_text(help, page, io.renderer()));
    io.say(go_on);
    // An empty line or an unknown word also goes on; at the end of the input ask throws
    // InputEnded, so no answer is returned.
    return read_command(io.ask()).verb != Typed::leave;
}

}  // namespace zel
