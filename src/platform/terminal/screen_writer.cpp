#include "screen_writer.h"

#include <climits>
#include <map>
#include <vector>

#include "cp437.h"
#include "pen_change.h"

namespace zel {

namespace {

// Never the look of a real cell: what an unknown screen holds.
constexpr char32_t unknown_glyph = 0xFFFFFFFF;

// The single lines that the VT100 line-drawing set shows as the Unicode box
// characters show them.
struct LineGlyph {
    char32_t glyph;
    char vt100;
};
constexpr LineGlyph line_glyphs[] = {
    {0x2500, 'q'}, {0x2502, 'x'}, {0x250C, 'l'}, {0x2510, 'k'}, {0x2514, 'm'}, {0x2518, 'j'},
    {0x251C, 't'}, {0x2524, 'u'}, {0x2534, 'v'}, {0x252C, 'w'}, {0x253C, 'n'},
};

bool starts_with(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// Cells of a span that look alike and are written as one: one glyph, then
// repeated.
struct Unit {
    int start, length;
    TermCell cell;
    Pen pen;   // the pen it is written with
};

// How a unit is written.
enum class Way { text, line_drawing, erase_chars, erase_line };

}  // namespace

bool line_drawing_shows_lines(const TerminalCaps& caps) {
    if (caps.enter_line_drawing.empty() || caps.exit_line_drawing.empty()) return false;
    return !starts_with(caps.name, "linux") && !starts_with(caps.name, "screen");
}

ScreenWriter::ScreenWriter(const TerminalCaps& caps, int rows, int cols, WriterFeatures features)
    : caps_(caps), features_(features), rows_(rows), cols_(cols), term_rows_(rows), term_cols_(cols),
      shown_(rows, cols) {
    if (features_.repeat)
        for (int more = 1; more < static_cast<int>(repeat_len_.size()); ++more)
            repeat_len_[static_cast<std::size_t>(more)] = static_cast<int>(caps_.repeat_previous(more).size());
    if (!line_drawing_shows_lines(caps_)) features_.line_drawing = false;
    if (caps_.scroll_region.empty()) features_.scroll = false;
}

void ScreenWriter::set_terminal_size(int rows, int cols) {
    term_rows_ = rows;
    term_cols_ = cols;
}

void ScreenWriter::forget() {
    shown_valid_ = false;
    pen_.reset();
    line_drawing_ = -1;
    line_drawing_enabled_ = false;
    cursor_ = {};
    cursor_visible_ = -1;
}

std::string ScreenWriter::reset_pen() {
    out_.clear();
    if (line_drawing_ != 0) out_ += caps_.exit_line_drawing;
    if (!pen_ || *pen_ != Pen{}) out_ += caps_.attributes_off;
    pen_ = Pen{};
    line_drawing_ = 0;
    return out_;
}

std::string ScreenWriter::update(const TermGrid& wanted, int cursor_row, int cursor_col, bool cursor_visible) {
    out_.clear();
    if (!shown_valid_) {
        clear_screen(wanted);
    } else if (features_.scroll) {
        scroll_moved_lines(wanted);
    }
    if (!cursor_visible && cursor_visible_ != 0 && !caps_.cursor_hidden.empty()) {
        out_ += caps_.cursor_hidden;
        cursor_visible_ = 0;
    }
    for (int r = 0; r < rows_; ++r) write_row(wanted, r);
    if (cursor_visible) {
        move_to(cursor_row, cursor_col);
        if (cursor_visible_ != 1) {
            out_ += caps_.cursor_normal;
            cursor_visible_ = 1;
        }
    }
    return out_;
}

// --- costs ----------------------------------------------------------------

int ScreenWriter::glyph_bytes(char32_t glyph) const { return static_cast<int>(utf8_encode(glyph).size()); }

int ScreenWriter::repeat_cost(int more, int each, int end) const {
    int literal = more * each;
    if (more <= 0) return 0;
    // Some emulators (libvterm 0.1) take a REP that ends just before the
    // last column as ending on it and wrap the next character: the last cell
    // of such a run goes out as a character of its own.
    if (end == term_cols_ - 2) return repeat_cost(more - 1, each, -1) + each;
    if (more < static_cast<int>(repeat_len_.size())) {
        int rep = repeat_len_[static_cast<std::size_t>(more)];
        if (rep > 0 && rep < literal) return rep;
    }
    return literal;
}

char ScreenWriter::line_drawing_byte(char32_t glyph) const {
    if (!features_.line_drawing) return 0;
    for (const LineGlyph& g : line_glyphs)
        if (g.glyph == glyph) return caps_.line_drawing[static_cast<unsigned char>(g.vt100)];
    return 0;
}

bool ScreenWriter::erases_right(const Pen& pen) const {
    if (!features_.erase || pen.attrs != 0) return false;
    return caps_.back_colour_erase || pen.bg < 0;
}

int ScreenWriter::pen_cost(const std::optional<Pen>& from, const Pen& to) const {
    if (from && *from == to) return 0;
    return static_cast<int>(pen_change(caps_, from, to).bytes.size());
}

// --- the terminal's state as the bytes change it ----------------------------

void ScreenWriter::set_pen(const Pen& pen) {
    if (pen_ && *pen_ == pen) return;
    PenChange change = pen_change(caps_, pen_, pen);
    out_ += change.bytes;
    pen_ = pen;
    if (change.leaves_line_drawing) line_drawing_ = 0;
}

void ScreenWriter::set_line_drawing(bool on) {
    if (line_drawing_ == (on ? 1 : 0)) return;
    if (on && !line_drawing_enabled_) {
        out_ += caps_.enable_line_drawing;
        line_drawing_enabled_ = true;
    }
    out_ += on ? caps_.enter_line_drawing : caps_.exit_line_drawing;
    line_drawing_ = on ? 1 : 0;
}

void ScreenWriter::move_to(int row, int col) {
    if (cursor_.row == row && cursor_.col == col) return;
    if (!caps_.move_in_standout && pen_ && pen_->attrs) set_pen(Pen{pen_->fg, pen_->bg, 0});
    out_ += cursor_motion(caps_, cursor_, row, col);
    cursor_ = {row, col};
}

// Where the cursor is after n characters written from (row, col).
void ScreenWriter::advance(int row, int col, int n) {
    int end = col + n;
    if (end < term_cols_) {
        cursor_ = {row, end};
    } else if (!caps_.auto_margins) {
        cursor_ = {row, term_cols_ - 1};
    } else if (caps_.late_wrap) {
        cursor_ = {row, -1};
    } else {
        cursor_ = {};
    }
}

// --- clearing and scrolling -------------------------------------------------

void ScreenWriter::clear_screen(const TermGrid& wanted) {
    // When the terminal is just our screen and erases with the background
    // colour, clearing in the commonest blank colour leaves the fewest
    // blanks to write; otherwise the terminal's own colours stay around it.
    Pen base{};
    if (features_.erase && caps_.back_colour_erase && term_rows_ == rows_ && term_cols_ == cols_) {
        std::map<int, int> blanks_by_bg;
        for (const TermCell& c : wanted.cells)
            if (plain_blank(c)) ++blanks_by_bg[c.pen.bg];
        int best = 0;
        for (auto [bg, n] : blanks_by_bg)
            if (n > best) {
                best = n;
                base.bg = static_cast<int16_t>(bg);
            }
        for (const TermCell& c : wanted.cells)
            if (plain_blank(c) && c.pen.bg == base.bg) {
                base.fg = c.pen.fg;
                break;
            }
    }
    set_pen(base);
    // The character sets as this writer takes them (G0 the normal set, on
    // terminals that switch with SO and SI G1 the line-drawing set).
    if (!line_drawing_enabled_ && !caps_.enable_line_drawing.empty()) {
        out_ += caps_.enable_line_drawing;
        line_drawing_enabled_ = true;
    }
    if (line_drawing_ != 0) set_line_drawing(false);
    // Whatever scroll region another program left goes too.
    out_ += caps_.format(caps_.scroll_region, 0, term_rows_ - 1);
    cursor_ = {};
    shown_valid_ = true;
    if (caps_.clear.empty()) {
        for (TermCell& c : shown_.cells) c.glyph = unknown_glyph;
        cursor_ = {};
        return;
    }
    out_ += caps_.clear;
    cursor_ = {0, 0};
    for (TermCell& c : shown_.cells) c = TermCell{U' ', base};
}

// The line that comes in with a scroll is blank in the pen's colours: with
// back-colour erase the pen is first made the commonest blank of the line
// wanted there; otherwise it takes the terminal's default colours, whatever
// the pen, and the pen is made so first.
Pen ScreenWriter::incoming_line_pen(const TermGrid& wanted, int row) const {
    Pen pen{};
    if (!caps_.back_colour_erase) return pen;
    std::map<std::pair<int, int>, int> blanks;
    int most = 0;
    for (int c = 0; c < cols_; ++c) {
        const TermCell& cell = wanted.at(row, c);
        if (!plain_blank(cell)) continue;
        int n = ++blanks[{cell.pen.fg, cell.pen.bg}];
        if (n > most) {
            most = n;
            pen = cell.pen;
        }
    }
    if (most == 0 && pen_) pen = Pen{pen_->fg, pen_->bg, 0};
    return pen;
}

// Rows r..: how many more cells are right when row r shows the old row
// r + direction than when it stays.
ScreenWriter::ScrollPlan ScreenWriter::plan_scroll(const TermGrid& wanted, int direction) const {
    std::vector<int> score(static_cast<std::size_t>(rows_), INT_MIN / 4);
    for (int r = 0; r < rows_; ++r) {
        int from = r + direction;
        if (from < 0 || from >= rows_) continue;
        int moved = 0, stayed = 0;
        for (int c = 0; c < cols_; ++c) {
            moved += wanted.at(r, c) == shown_.at(from, c);
            stayed += wanted.at(r, c) == shown_.at(r, c);
        }
        score[static_cast<std::size_t>(r)] = moved - stayed;
    }
    // The run of rows with the largest total.
    ScrollPlan best;
    int sum = 0, start = 0;
    for (int r = 0; r < rows_; ++r) {
        if (sum <= 0) {
            sum = 0;
            start = r;
        }
        sum += score[static_cast<std::size_t>(r)];
        if (sum > best.gain) best = {start, r, direction, sum};
    }
    if (best.gain <= 0) return {};
    // The region also holds the row the moved lines come from; the line that
    // comes in there is blank.
    int incoming = direction > 0 ? best.bottom + 1 : best.top - 1;
    Pen blank = incoming_line_pen(wanted, incoming);
    int right_now = 0, blank_right = 0;
    for (int c = 0; c < cols_; ++c) {
        right_now += wanted.at(incoming, c) == shown_.at(incoming, c);
        blank_right += wanted.at(incoming, c) == TermCell{U' ', blank};
    }
    best.gain += blank_right - right_now;
    if (direction > 0) {
        best.bottom = incoming;
    } else {
        best.top = incoming;
    }
    return best;
}

std::string ScreenWriter::scroll_bytes(const ScrollPlan& plan) const {
    std::string s = caps_.format(caps_.scroll_region, plan.top, plan.bottom);
    if (plan.direction > 0) {
        if (!caps_.scroll_forward_n.empty()) {
            s += caps_.format(caps_.scroll_forward_n, 1);
        } else if (!caps_.scroll_forward.empty()) {
            s += cursor_motion(caps_, {}, plan.bottom, 0) + caps_.scroll_forward;
        } else {
            return {};
        }
    } else {
        if (!caps_.scroll_reverse_n.empty()) {
            s += caps_.format(caps_.scroll_reverse_n, 1);
        } else if (!caps_.scroll_reverse.empty()) {
            s += cursor_motion(caps_, {}, plan.top, 0) + caps_.scroll_reverse;
        } else {
            return {};
        }
    }
    return s + caps_.format(caps_.scroll_region, 0, term_rows_ - 1);
}

void ScreenWriter::scroll_moved_lines(const TermGrid& wanted) {
    ScrollPlan up = plan_scroll(wanted, 1), down = plan_scroll(wanted, -1);
    ScrollPlan plan = up.gain >= down.gain ? up : down;
    if (plan.direction == 0) return;
    std::string bytes = scroll_bytes(plan);
    Pen incoming_pen = incoming_line_pen(wanted, plan.direction > 0 ? plan.bottom : plan.top);
    int extra = pen_cost(pen_, incoming_pen);
    // Every cell put right saves at least a byte.
    if (bytes.empty() || plan.gain <= static_cast<int>(bytes.size()) + extra) return;
    set_pen(incoming_pen);
    out_ += bytes;
    cursor_ = {};   // setting the region homes the cursor on most terminals, not all
    Pen blank = pen_ ? *pen_ : Pen{};
    if (plan.direction > 0) {
        for (int r = plan.top; r < plan.bottom; ++r)
            for (int c = 0; c < cols_; ++c) shown_.at(r, c) = shown_.at(r + 1, c);
        for (int c = 0; c < cols_; ++c) shown_.at(plan.bottom, c) = TermCell{U' ', blank};
    } else {
        for (int r = plan.bottom; r > plan.top; --r)
            for (int c = 0; c < cols_; ++c) shown_.at(r, c) = shown_.at(r - 1, c);
        for (int c = 0; c < cols_; ++c) shown_.at(plan.top, c) = TermCell{U' ', blank};
    }
}

// --- writing the changed cells -----------------------------------------------

void ScreenWriter::write_row(const TermGrid& wanted, int row) {
    auto changed = [&](int c) { return wanted.at(row, c) != shown_.at(row, c); };
    int c = 0;
    while (c < cols_ && !changed(c)) ++c;
    while (c < cols_) {
        int first = c, last = c;
        for (;;) {
            while (last + 1 < cols_ && changed(last + 1)) ++last;
            int next = last + 1;
            while (next < cols_ && !changed(next)) ++next;
            if (next >= cols_) break;
            // Writing the unchanged cells between again may cost less than
            // moving over them.
            int rewrite = 0;
            std::optional<Pen> pen = wanted.at(row, last).pen;
            for (int g = last + 1; g < next; ++g) {
                const TermCell& cell = wanted.at(row, g);
                rewrite += pen_cost(pen, cell.pen) + glyph_bytes(cell.glyph);
                pen = cell.pen;
            }
            rewrite += pen_cost(pen, wanted.at(row, next).pen);
            int jump = static_cast<int>(cursor_motion(caps_, {row, last + 1}, row, next).size()) +
                       pen_cost(wanted.at(row, last).pen, wanted.at(row, next).pen);
            if (rewrite > jump) break;
            last = next;
        }
        write_span(wanted, row, first, last);
        c = last + 1;
        while (c < cols_ && !changed(c)) ++c;
    }
}

void ScreenWriter::write_span(const TermGrid& wanted, int row, int first, int last) {
    // A terminal that wraps at once would scroll on its last cell: that one
    // goes out with the margins off, or not at all.
    bool guard_corner = caps_.auto_margins && !caps_.late_wrap && row == term_rows_ - 1 && last == term_cols_ - 1;
    if (guard_corner) {
        if (first < last) write_span(wanted, row, first, last - 1);
        if (!caps_.margins_off.empty() && !caps_.margins_on.empty()) {
            move_to(row, last);
            set_pen(wanted.at(row, last).pen);
            set_line_drawing(false);
            out_ += caps_.margins_off + utf8_encode(wanted.at(row, last).glyph) + caps_.margins_on;
            cursor_ = {};
        }
        shown_.at(row, last) = wanted.at(row, last);
        return;
    }

    move_to(row, first);
    std::vector<Unit> units;
    for (int c = first; c <= last;) {
        const TermCell& cell = wanted.at(row, c);
        int n = 1;
        while (c + n <= last && wanted.at(row, c + n) == cell) ++n;
        units.push_back({c, n, cell, cell.pen});
        c += n;
    }

    // Cheapest way through the units, with the character set (normal or line
    // drawing) as the state carried from one to the next.
    const int n = static_cast<int>(units.size());
    const int big = INT_MAX / 4;
    std::vector<std::array<int, 2>> cost(static_cast<std::size_t>(n + 1), {big, big});
    std::vector<std::array<std::pair<Way, int>, 2>> how(static_cast<std::size_t>(n + 1));
    const int enter_cost = static_cast<int>(caps_.enter_line_drawing.size()) +
                           (line_drawing_enabled_ ? 0 : static_cast<int>(caps_.enable_line_drawing.size()));
    const int exit_cost = static_cast<int>(caps_.exit_line_drawing.size());
    if (line_drawing_ == 1) {
        cost[0][1] = 0;
    } else if (line_drawing_ == 0) {
        cost[0][0] = 0;
    } else {
        cost[0][0] = exit_cost;
        cost[0][1] = enter_cost;
    }
    std::optional<Pen> before = pen_;
    for (int i = 0; i < n; ++i) {
        const Unit& u = units[static_cast<std::size_t>(i)];
        PenChange change = before && *before == u.pen ? PenChange{} : pen_change(caps_, before, u.pen);
        int pen_bytes = static_cast<int>(change.bytes.size());
        before = u.pen;
        for (int s = 0; s < 2; ++s) {
            int in = cost[static_cast<std::size_t>(i)][static_cast<std::size_t>(s)];
            if (in >= big) continue;
            int state = change.leaves_line_drawing ? 0 : s;
            auto offer = [&](int to_state, int c, Way way) {
                int switch_cost = state == to_state ? 0 : (to_state ? enter_cost : exit_cost);
                int total = in + pen_bytes + switch_cost + c;
                auto& slot = cost[static_cast<std::size_t>(i + 1)][static_cast<std::size_t>(to_state)];
                if (total < slot) {
                    slot = total;
                    how[static_cast<std::size_t>(i + 1)][static_cast<std::size_t>(to_state)] = {way, s};
                }
            };
            int each = glyph_bytes(u.cell.glyph);
            int end = u.start + u.length - 1;
            // terminfo's REP takes its character as one byte, and terminals
            // repeat no more than that (tmux, for one, no UTF-8 character).
            int repeated = each == 1 ? repeat_cost(u.length - 1, each, end) : (u.length - 1) * each;
            offer(0, each + repeated, Way::text);
            if (line_drawing_byte(u.cell.glyph)) offer(1, 1 + repeat_cost(u.length - 1, 1, end), Way::line_drawing);
            if (plain_blank(u.cell) && erases_right(u.pen)) {
                bool at_end = u.start + u.length == cols_;
                if (at_end && !caps_.clear_to_eol.empty() && (term_cols_ == cols_ || u.pen.bg < 0))
                    offer(state, static_cast<int>(caps_.clear_to_eol.size()), Way::erase_line);
                if (!caps_.erase_chars.empty()) {
                    int past = i + 1 < n ? static_cast<int>(cursor_motion(caps_, {row, u.start}, row,
                                                                           u.start + u.length).size())
                                         : 0;
                    offer(state, static_cast<int>(caps_.format(caps_.erase_chars, u.length).size()) + past,
                          Way::erase_chars);
                }
            }
        }
    }
    // Back from the end: the way each unit is written.
    std::vector<Way> ways(static_cast<std::size_t>(n));
    int s = cost[static_cast<std::size_t>(n)][0] <= cost[static_cast<std::size_t>(n)][1] ? 0 : 1;
    for (int i = n; i > 0; --i) {
        auto [way, from_state] = how[static_cast<std::size_t>(i)][static_cast<std::size_t>(s)];
        ways[static_cast<std::size_t>(i - 1)] = way;
        s = from_state;
    }

    for (int i = 0; i < n; ++i) {
        const Unit& u = units[static_cast<std::size_t>(i)];
        move_to(row, u.start);
        set_pen(u.pen);
        Way way = ways[static_cast<std::size_t>(i)];
        if (way == Way::erase_line || way == Way::erase_chars) {
            out_ += way == Way::erase_line ? caps_.clear_to_eol : caps_.format(caps_.erase_chars, u.length);
            int end = way == Way::erase_line ? cols_ : u.start + u.length;
            for (int c = u.start; c < end; ++c) shown_.at(row, c) = TermCell{U' ', Pen{u.pen.fg, u.pen.bg, 0}};
            continue;
        }
        bool drawing = way == Way::line_drawing;
        set_line_drawing(drawing);
        std::string one = drawing ? std::string(1, line_drawing_byte(u.cell.glyph)) : utf8_encode(u.cell.glyph);
        out_ += one;
        int more = u.length - 1;
        int last_alone = more > 0 && u.start + u.length - 1 == term_cols_ - 2 ? 1 : 0;   // see repeat_cost()
        more -= last_alone;
        if (more > 0) {
            int each = static_cast<int>(one.size());
            std::string rep = each == 1 && more < static_cast<int>(repeat_len_.size()) &&
                                      repeat_len_[static_cast<std::size_t>(more)] > 0
                                  ? caps_.repeat_previous(more)
                                  : std::string();
            if (!rep.empty() && static_cast<int>(rep.size()) < more * each) {
                out_ += rep;
            } else {
                for (int k = 0; k < more; ++k) out_ += one;
            }
        }
        if (last_alone) out_ += one;
        for (int c = u.start; c < u.start + u.length; ++c) shown_.at(row, c) = TermCell{u.cell.glyph, u.pen};
        advance(row, u.start, u.length);
    }
}

}  // namespace zel
