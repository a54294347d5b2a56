/*
 * Reads the answer keys and shows what follows from them, for one try or for two. single_try() and
 * two_tries() take a choice from read_answer(), report it through the hooks, mark it, put up an
 * explanation and wait for the student to go on. Inside read_answer() choices count from 0 to 3;
 * in records, hooks and marks they count from 1 to 4. Esc at any of these waits makes the result
 * answer_esc, and the answer rows are restored on every way out.
 */
#include "answer_area.h"

#include <cctype>

#include "key_bindings.h"

namespace zel {

namespace {

const char* const letter_rows[] = {"  A      B      C      D", "  F      G      H      J"};
const char* const answer_keys_by_set[] = {"abcd", "fghj"};

// Padded with blanks to 74 characters, and a newline.
std::string padded(const std::string& text) { return text + std::string(74 - text.size(), ' ') + "\n"; }

// Texts given to padded() must not exceed 74 characters: it subtracts their length from 74 in
// unsigned arithmetic, which would wrap round for a longer one.
const std::string mark_row = padded(" [ ]    [ ]    [ ]    [ ] :");
const std::string after_answer_prompt = padded(" <SPACE BAR> CONTINUE :  <F5> EXPLANATION");
const std::string after_wrong_prompt = padded(" <SPACE BAR> CONTINUE : <F2> HINT :  <F5> EXPLANATION");
const std::string blank_row(63, ' ');

constexpr const char* hint_title = " HINT ";

}  // namespace

const AnswerLayout tutorial_answer_layout{
    .letter_row = 21,                        // letters on window-0 row 21, brackets on row 22
    .explanation = {2, 21, 32, 76, 2},       // bottom row 21, columns 32..76
    .hint = {3, 21, 31, 75, 4},              // a column further left
    .letters_after_answer = true,
};

void ShownText::show(Screen& screen) {
    show_text_window(screen, place, title, lines);
    up = true;
}

// The flag lets callers hide a text that was never shown or is already down; take_down() runs only
// for one that is up.
void ShownText::hide(Screen& screen) {
    if (up) take_down(screen, place);
    up = false;
}

// Keys are never echoed: a key the screen refuses must leave no mark on it,
// and one it takes changes the answer rows at once.
int AnswerArea::read_key() { return screen.window_getche(0); }

namespace {

const KeyBinding<AnswerArea> common_bindings[] = {
    {key::f1,
     [](AnswerArea& a) {
         show_help_page(a.screen, a.help, 1, question_help_window);
         return keep_waiting;
     }},
    {key::f8,
     [](AnswerArea& a) {
         if (a.show_status) a.show_status();
         return keep_waiting;
     }},
};

// Only where the program shows a passage.
const KeyBinding<AnswerArea> passage_bindings[] = {
    {key::home,
     [](AnswerArea& a) {
         show_full_passage(a.screen, *a.passage);
         return keep_waiting;
     }},
    {key::up,
     [](AnswerArea& a) {
         scroll_passage(a.screen, *a.passage, Scroll::forward);
         return keep_waiting;
     }},
    {key::down,
     [](AnswerArea& a) {
         scroll_passage(a.screen, *a.passage, Scroll::back);
         return keep_waiting;
     }},
};

}  // namespace

// True means the key has been dealt with and the caller should look no further. The passage keys
// are tried only when passage is set, because their actions dereference it.
bool AnswerArea::common_key(int k) {
    const KeyBinding<AnswerArea>* b = find_binding<AnswerArea>(common_bindings, k);
    if (!b && passage) b = find_binding<AnswerArea>(passage_bindings, k);
    if (!b) return false;
    b->action(*this);
    return true;
}

void AnswerArea::show_letters(int answer_set) {
    screen.window_xy(0, layout.letter_row, 0);
    screen.window_puts(0, letter_rows[answer_set == letters_fghj ? 1 : 0], attr::normal);
}

void AnswerArea::show_brackets() {
    screen.window_xy(0, layout.letter_row + 1, 0);
    screen.window_puts(0, mark_row, attr::normal);
}

void AnswerArea::blank_answer_rows() {
    for (int row : {layout.letter_row, layout.letter_row + 1}) {
        screen.window_xy(0, row, 0);
        screen.window_puts(0, blank_row, attr::normal);
    }
}

// The lower row may still hold a prompt, so both rows are blanked before the brackets return.
// Without letters_after_answer the upper row stays blank until show_letters() is called again.
void AnswerArea::restore_answer_rows(int answer_set) {
    blank_answer_rows();
    if (layout.letters_after_answer) show_letters(answer_set);
    show_brackets();
}

void AnswerArea::write_prompt(const char* prompt) {
    screen.window_xy(0, layout.letter_row + 1, 0);
    screen.window_puts(0, prompt, attr::normal);
}

// Returns the choice counted from 0, or answer_esc. A first_choice of 0 to 3 is the wrong first
// answer: its bracket holds a red star for the whole try. A negative one means that there is none.
int AnswerArea::read_answer(const std::string& keys, int first_choice) {
    const AnswerMarks marks{layout.letter_row + 1, {2, 9, 16, 23}};
    int cursor = 0;
    if (first_choice >= 0) {
        screen.window_xy(0, marks.row, marks.columns[static_cast<std::size_t>(first_choice)]);
        screen.window_puts(0, "*", attr::light_red);
        // The cursor starts on the first bracket without the star: a star on 0 puts it on 1, a
        // star on 2 leaves it on 0.
        cursor = first_choice == 0 ? 1 : 0;
    }
    auto on_first = [&] { return first_choice >= 0 && cursor == first_choice; };
    show_answer_mark(screen, marks, cursor);
    for (;;) {
        int k = read_key();
        // On the starred bracket the cursor is neither drawn nor erased, as either would destroy
        // the star.
        if (!on_first()) erase_answer_mark(screen, marks, cursor);
        int ch = key_char(k);
        if (ch != 0) {
            int position = char_position(keys, std::tolower(ch));
            // Positions count from 1, so J in "fghj" is 4 and gives choice 3; 0 means that the key
            // is no answer letter.
            if (position > 0) return position - 1;
            // Enter may give back the starred first choice; two_tries() turns it down.
            if (ch == character::enter) return cursor;
            if (ch == character::esc) return answer_esc;
            if (ch == character::space) ++cursor;
        } else if (!common_key(k)) {
            if (key_scan(k) == scan::left) --cursor;
            if (key_scan(k) == scan::right) ++cursor;
        }
        // A step from either end leaves the cursor at -1 or 4, so it must be wrapped before a mark
        // is drawn there.
        cursor = wrap_cursor(marks, cursor);
        if (!on_first()) show_answer_mark(screen, marks, cursor);
    }
}

// The attribute picks the title as well as the colour: light red gives the incorrect choice, any
// other the best answer.
ShownText AnswerArea::choice_explanation(const QuestionRecord& record, int choice, int attribute) const {
    std::string title = attribute == attr::light_red ? " INCORRECT CHOICE " : " BEST ANSWER ";
    title += choice_label(choice + record.letter_offset());
    return {layout.explanation, title, block_lines(questions, record.block_of(choice), attribute)};
}

// Space takes the explanation down before returning; Esc returns at once and leaves the window as
// it is. F5 hides or shows it.
int AnswerArea::after_answer_keys(ShownText& explanation) {
    blank_answer_rows();
    write_prompt(after_answer_prompt.c_str());
    for (;;) {
        int k = read_key();
        if (key_char(k) == character::esc) return answer_esc;
        if (key_char(k) == character::space) {
            explanation.hide(screen);
            return answer_done;
        }
        if (common_key(k)) continue;
        if (key_char(k) == 0 && key_scan(k) == scan::f5) {
            if (explanation.up) explanation.hide(screen);
            else explanation.show(screen);
        }
    }
}

// hint_shown becomes true when the hint is first opened and stays so after it is hidden, because
// the report of the second try tells whether the student had seen it.
int AnswerArea::first_wrong_keys(const QuestionRecord& record, ShownText& explanation, bool& hint_shown) {
    ShownText hint{layout.hint, hint_title, block_lines(questions, record.hint, attr::light_magenta)};
    hint_shown = false;
    for (;;) {
        int k = read_key();
        int ch = key_char(k);
        if (ch == character::esc) return answer_esc;
        if (ch == character::space) {
            hint.hide(screen);
            explanation.hide(screen);
            return answer_done;
        }
        // Past this point the key has no character and is not a common key, so its scan code can
        // be compared.
        if (ch != 0 || common_key(k)) continue;
        if (key_scan(k) == scan::f2) {
            if (hint.up) {
                hint.hide(screen);
            } else {
                hint.show(screen);
                hint_shown = true;
            }
        } else if (key_scan(k) == scan::f5) {
            hint.hide(screen);          // the hint lies over the explanation: it goes first
            if (explanation.up) explanation.hide(screen);
            else explanation.show(screen);
        }
    }
}

int AnswerArea::single_try(const QuestionRecord& record, const TryHooks& hooks) {
    const int offset = record.letter_offset();
    const long asked_at = screen.console.now();
    int r = read_answer(answer_keys_by_set[record.answer_set == letters_fghj ? 1 : 0]);
    int result = answer_esc;
    if (r != answer_esc) {
        const int c = r + 1, a = record.correct_choice;
        if (hooks.first_try) hooks.first_try(c);
        // The time is taken here, before any explanation appears, so reading that is not counted.
        if (hooks.tried) hooks.tried({1, c, c == a, false, screen.console.now() - asked_at});
        int attribute = attr::light_green;
        if (c == a) {
            if (hooks.right) hooks.right(1);
            mark_choice(screen, record, c, choice_label(c + offset), attr::reverse);
        } else {
            mark_choice(screen, record, c, "*", attr::light_red);
            mark_choice(screen, record, a, choice_label(a + offset), attr::reverse);
            attribute = attr::light_red;
        }
        std::string title = std::string(" MY CHOICE ") + choice_label(c + offset) + ":" + " BEST CHOICE " +
                            choice_label(a + offset);
        // Block 1 serves for every choice here, so the title has to name both the student's letter
        // and the best one.
        ShownText explanation{layout.explanation, title, block_lines(questions, record.block_of(1), attribute)};
        explanation.show(screen);
        result = after_answer_keys(explanation);
    }
    restore_answer_rows(record.answer_set);
    return result;
}

// With 3 as the correct choice, B gives r = 1 and c = 2: it is starred and explained, and try 2
// begins. C then gives r = 2 and c = 3, which calls right(2) and ends the loop.
int AnswerArea::two_tries(const QuestionRecord& record, const TryHooks& hooks) {
    const int offset = record.letter_offset();
    const std::string keys = answer_keys_by_set[record.answer_set == letters_fghj ? 1 : 0];
    const int a = record.correct_choice;
    int first_choice = -1;
    // Stays answer_esc until after_answer_keys() replaces it, so the loop can simply break on Esc.
    int result = answer_esc;
    bool hint_shown = false;
    long asked_at = screen.console.now();
    for (int try_number = 1; try_number <= 2;) {
        int r = read_answer(keys, first_choice);
        if (r == answer_esc) break;
        const int c = r + 1;
        if (try_number == 1) {
            first_choice = r;
            if (hooks.first_try) hooks.first_try(c);
        } else if (r == first_choice) {
            // try_number and asked_at stay as they are, so a refused key costs no try but its time
            // still counts.
            continue;                      // the first choice cannot be given again
        }
        if (hooks.tried) hooks.tried({try_number, c, c == a, hint_shown, screen.console.now() - asked_at});
        if (c == a) {
            if (hooks.right) hooks.right(try_number);
            mark_choice(screen, record, c, choice_label(c + offset), attr::reverse);
            ShownText explanation = choice_explanation(record, c, attr::light_green);
            explanation.show(screen);
            result = after_answer_keys(explanation);
            break;
        }
        mark_choice(screen, record, c, "*", attr::light_red);
        ShownText explanation = choice_explanation(record, c, attr::light_red);
        explanation.show(screen);
        if (try_number == 1) {
            blank_answer_rows();
            write_prompt(after_wrong_prompt.c_str());
            if (first_wrong_keys(record, explanation, hint_shown) == answer_esc) break;
            blank_answer_rows();
            show_letters(record.answer_set);
            show_brackets();
            try_number = 2;
            // The second try is timed from here, without the time spent on the explanation and the
            // hint.
            asked_at = screen.console.now();
            continue;
        }
        // After a second wrong answer the student first leaves its explanation, and only then is
        // the correct choice marked and explained.
        result = after_answer_keys(explanation);
        if (result == answer_esc) break;
        mark_choice(screen, record, a, choice_label(a + offset), attr::reverse);
        ShownText best = choice_explanation(record, a, attr::light_green);
        best.show(screen);
        result = after_answer_keys(best);
        break;
    }
    restore_answer_rows(record.answer_set);
    return result;
}

}  // namespace zel
