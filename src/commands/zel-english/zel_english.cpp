// zel-english: the student's one command. Sets up the student's own course
// folder from the installed course, locks it for this run and starts the
// course's first program in that folder (or the review with --review), then
// ends as the course did, with a line on the questions due for review. The
// first program is the menu of the full-screen course, or the line mode
// (--plain, or a terminal that cannot place the cursor).
#include <cctype>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "course_run.h"
#include "file_facts.h"
#include "folder_lock.h"
#include "installation.h"
#include "launcher_options.h"
#include "learning_record.h"
#include "printable_text.h"
#include "review_notice.h"
#include "review_schedule.h"
#include "student_folder.h"
#include "terminal_type.h"

namespace zel::launcher {

namespace {

fs::path chosen_folder(const LauncherOptions& options) {
    if (!options.folder.empty()) return fs::absolute(options.folder).lexically_normal();
    const char* home = std::getenv("HOME");
    std::string account_home;
    if (home == nullptr || home[0] == '\0') {
        account_home = account_home_folder();
        home = account_home.c_str();
    }
    return default_course_folder(std::getenv("XDG_DATA_HOME"), home);
}

// A yes/no question on the shell; only "y" or "yes" is yes.
bool confirm(const std::string& question) {
    std::cout << question << std::flush;
    std::string answer;
    if (!std::getline(std::cin, answer)) {
        std::cout << "\n";
        return false;
    }
    for (char& c : answer) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    while (!answer.empty() && (answer.back() == ' ' || answer.back() == '\r')) answer.pop_back();
    while (!answer.empty() && answer.front() == ' ') answer.erase(0, 1);
    return answer == "y" || answer == "yes";
}

bool confirm_reset(const fs::path& folder) {
    return confirm("Clear the score file in " + printable_text(folder.string()) +
                   "?\nThe name, the test clock and every answer start again. [y/N] ");
}

// --review --forget: the queue emptied after asking.
int forget_review(const fs::path& folder, const ReviewQueue& queue) {
    if (queue.items().empty()) {
        std::cout << "The review queue is empty.\n";
        return 0;
    }
    if (!confirm(forget_question(queue, folder))) {
        std::cout << "The review queue is left as it was.\n";
        return 0;
    }
    if (!record_forgotten_review(folder)) {
        std::cout << "The review queue is left as it was.\n";
        return 1;
    }
    std::cout << "The review queue is empty now.\n";
    return 0;
}

// Leaving the course, the student hears of the questions due for review.
void tell_due(const fs::path& record, const std::string& folder_option) {
    const std::string notice = due_notice(read_review_queue(record.string()), local_day(std::time(nullptr)), folder_option);
    if (!notice.empty()) std::cout << notice << "\n";
}

int run(const LauncherOptions& options) {
    Installation installation = this_installation();
    // The line mode when asked for, or when the terminal cannot show the
    // screen (the review has none: it is the full-screen course's).
    const bool line_mode = options.action != Action::review && (options.plain || !terminal_places_cursor());
    check_installation(installation, line_mode);
    fs::path folder = chosen_folder(options);
    prepare_folder(folder);

    const std::string lock_file = (folder / lock_file_name).string();
    FolderLock lock(lock_file);
    if (lock.busy()) {
        std::string who = lock.holder() > 0 ? ", process " + std::to_string(lock.holder()) : "";
        throw LauncherError("the course is already running for this folder (" + folder.string() +
                            who + ")");
    }
    if (lock.untrusted())
        throw LauncherError("will not use the lock file " + lock_file +
                            ": it is a link, or not a plain file of this account (remove it and start again)");
    if (!lock.held())
        throw LauncherError("cannot lock the course folder " + folder.string() + ": " +
                            std::generic_category().message(lock.error()));

    update_course_files(installation.course_folder, folder);
    ensure_score_file(folder);

    if (options.action == Action::reset) {
        if (confirm_reset(folder)) {
            reset_score_file(folder);
            record_new_attempt(folder);
            std::cout << "The score file is cleared.\n";
        } else {
            std::cout << "The score file is left as it was.\n";
        }
        return 0;
    }

    const fs::path record = folder / learning_record_file_name;
    const bool review = options.action == Action::review;
    if (review) {
        const ReviewQueue queue = read_review_queue(record.string());
        if (options.forget) return forget_review(folder, queue);
        const long today = local_day(std::time(nullptr));
        if (queue.due(today).empty()) {
            std::cout << nothing_due_notice(queue, today) << "\n";
            return 0;
        }
    }

    std::error_code ec;
    fs::current_path(folder, ec);
    if (ec) throw LauncherError("cannot enter " + folder.string() + ": " + ec.message());
    // The course inherits the open lock file: the lock lasts while it runs.
    const fs::path program = review      ? installation.review_program()
                             : line_mode ? installation.line_mode_program()
                                         : installation.start_program();
    const std::vector<std::string> args = review ? std::vector<std::string>{"preprevw", std::to_string(options.review_count)}
                                                 : std::vector<std::string>{program.filename().string()};
    CourseEnd end = run_course(program.string(), args);
    if (end.error != 0)
        throw LauncherError("cannot start " + program.string() + ": " + std::generic_category().message(end.error));
    if (end.status == 0) tell_due(record, options.folder);
    return end.status;
}

}  // namespace

}  // namespace zel::launcher

int main(int argc, char** argv) {
    using namespace zel::launcher;
    using zel::printable_text;
    ParsedOptions parsed = parse_options(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::cerr << "zel-english: " << printable_text(parsed.error) << " (see zel-english --help)\n";
        return 1;
    }
    switch (parsed.options.action) {
    case Action::help:
        std::cout << usage_text();
        return 0;
    case Action::version:
        std::cout << "zel-english " << ZEL_VERSION << "\n";
        return 0;
    default:
        break;
    }
    try {
        return run(parsed.options);
    } catch (const LauncherError& e) {
        std::cerr << "zel-english: " << printable_text(e.what()) << "\n";
    } catch (const fs::filesystem_error& e) {
        std::cerr << "zel-english: " << printable_text(e.what()) << "\n";
    }
    return 1;
}
