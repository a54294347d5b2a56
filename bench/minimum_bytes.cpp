#include "minimum_bytes.h"

#include <algorithm>
#include <array>
#include <climits>
#include <map>
#include <tuple>
#include <string>

namespace zel::bench {

namespace {

int digits(int n) { return n < 10 ? 1 : n < 100 ? 2 : 3; }

// --- xterm's byte costs ------------------------------------------------------

int cup(int r, int c) { return r == 0 && c == 0 ? 3 : 4 + digits(r + 1) + digits(c + 1); }   // CSI r;c H

int right_by(int n) { return n == 1 ? 3 : 3 + digits(n); }                  // CSI n C
int left_by(int n) { return std::min(n <= 8 ? n : INT_MAX / 4, 3 + digits(n)); }   // BS.. or CSI n D
int down_by(int n) { return std::min(n <= 8 ? n : INT_MAX / 4, 3 + digits(n)); }   // LF.. or CSI n B
int up_by(int n) { return n == 1 ? 3 : 3 + digits(n); }                     // CSI n A

// Along a row; `from` < 0: a wrap is pending (only CR or HPA).
int horizontal(int from, int to) {
    if (from == to) return 0;
    int best = 3 + digits(to + 1);                                   // HPA
    best = std::min(best, to == 0 ? 1 : 1 + right_by(to));          // CR, then right
    if (from >= 0 && to > from) best = std::min(best, right_by(to - from));
    if (from >= 0 && to < from) best = std::min(best, left_by(from - to));
    return best;
}

int vertical(int from, int to) {
    if (from == to) return 0;
    int best = 3 + digits(to + 1);                                   // VPA
    if (to > from) best = std::min(best, down_by(to - from));
    if (to < from) best = std::min(best, up_by(from - to));
    return best;
}

int motion(int r0, int c0, int r, int c) {
    if (r0 == r && c0 == c) return 0;
    if (r0 < 0) return cup(r, c);
    return std::min(cup(r, c), vertical(r0, r) + horizontal(c0, c));
}

int colour_param(int colour, bool fg) {
    if (colour < 0) return 2;                    // 39 / 49
    if (colour < 8) return 2;                    // 3n / 4n
    if (colour < 16) return fg ? 2 : 3;          // 9n / 10n
    return 5 + digits(colour);                   // 38;5;n / 48;5;n
}

// One SGR sequence: attributes off one by one (22, 27, 24) or a reset (0)
// followed by what is on.
int sgr(const ScreenCell& from, const ScreenCell& to) {
    std::vector<int> relative, reset{1};
    auto attr = [&](bool was, bool now) {
        if (was != now) relative.push_back(2);
        if (now) reset.push_back(1);
    };
    attr(from.bold, to.bold);
    attr(from.reverse, to.reverse);
    attr(from.underline, to.underline);
    if (from.fg != to.fg) relative.push_back(colour_param(to.fg, true));
    if (from.bg != to.bg) relative.push_back(colour_param(to.bg, false));
    if (to.fg >= 0) reset.push_back(colour_param(to.fg, true));
    if (to.bg >= 0) reset.push_back(colour_param(to.bg, false));
    auto cost = [](const std::vector<int>& params) {
        int n = 2 + 1;
        for (std::size_t i = 0; i < params.size(); ++i) n += params[i] + (i ? 1 : 0);
        return n;
    };
    if (relative.empty()) return 0;
    return std::min(cost(relative), cost(reset));
}

int utf8_bytes(char32_t ch) { return ch < 0x80 ? 1 : ch < 0x800 ? 2 : ch < 0x10000 ? 3 : 4; }

bool single_line(char32_t ch) {
    static const char32_t lines[] = {0x2500, 0x2502, 0x250C, 0x2510, 0x2514, 0x2518, 0x251C, 0x2524, 0x2534, 0x252C, 0x253C};
    return std::find(std::begin(lines), std::end(lines), ch) != std::end(lines);
}

int repeat(int more, int each) { return more <= 0 ? 0 : std::min(more * each, more == 1 ? 3 : 3 + digits(more)); }

constexpr int charset_switch = 3;   // ESC ( 0 and ESC ( B

// --- the model ---------------------------------------------------------------

struct State {
    int row = -1, col = -1;
    ScreenCell pen;
    bool pen_known = false;
};

// Cells a..b of row r of `after`, written from the cursor at (r, a).
int span_cost(const ScreenShot& after, int r, int a, int b, State& st) {
    struct Unit {
        int start, length;
        ScreenCell cell;
    };
    std::vector<Unit> units;
    for (int c = a; c <= b;) {
        int n = 1;
        while (c + n <= b && after.at(r, c + n) == after.at(r, c)) ++n;
        units.push_back({c, n, after.at(r, c)});
        c += n;
    }
    const int big = INT_MAX / 4;
    std::array<int, 2> cost{0, big};   // normal set, line drawing
    ScreenCell pen = st.pen;
    bool known = st.pen_known;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const Unit& u = units[i];
        int pen_bytes = known ? sgr(pen, u.cell) : 0;
        pen = u.cell;
        known = true;
        std::array<int, 2> next{big, big};
        int each = utf8_bytes(u.cell.ch);
        for (int s = 0; s < 2; ++s) {
            if (cost[s] >= big) continue;
            int in = cost[s] + pen_bytes;
            // REP repeats a character of one byte (terminfo passes it as one).
            int repeated = each == 1 ? repeat(u.length - 1, each) : (u.length - 1) * each;
            next[0] = std::min(next[0], in + (s == 1 ? charset_switch : 0) + each + repeated);
            if (single_line(u.cell.ch))
                next[1] = std::min(next[1], in + (s == 0 ? charset_switch : 0) + 1 + repeat(u.length - 1, 1));
            if (u.cell.ch == U' ' && !u.cell.bold && !u.cell.reverse && !u.cell.underline) {
                int erase = u.start + u.length == after.cols ? 3 : 3 + digits(u.length) +
                                                                  (i + 1 < units.size() ? right_by(u.length) : 0);
                next[s] = std::min(next[s], in + erase);
            }
        }
        cost = next;
    }
    st.pen = pen;
    st.pen_known = true;
    st.row = r;
    st.col = b + 1 < after.cols ? b + 1 : -1;
    return std::min(cost[0], cost[1]);
}

// Every changed cell of `after` over `shown`: row by row, the runs of
// changed cells, and between two runs the cheaper of moving over the cells
// between and writing them again.
long diff_cost(const ScreenShot& shown, const ScreenShot& after, State st) {
    long total = 0;
    for (int r = 0; r < after.rows; ++r) {
        std::vector<std::pair<int, int>> runs;
        for (int c = 0; c < after.cols;) {
            if (after.at(r, c) == shown.at(r, c)) {
                ++c;
                continue;
            }
            int start = c;
            while (c < after.cols && !(after.at(r, c) == shown.at(r, c))) ++c;
            runs.push_back({start, c - 1});
        }
        if (runs.empty()) continue;
        // best[j]: runs 0..j-1 written, the last span ending with run j-1.
        std::size_t m = runs.size();
        std::vector<long> best(m + 1, LONG_MAX / 4);
        std::vector<State> state(m + 1);
        best[0] = 0;
        state[0] = st;
        for (std::size_t j = 1; j <= m; ++j)
            for (std::size_t i = 1; i <= j; ++i) {
                if (best[i - 1] >= LONG_MAX / 4) continue;
                State s = state[i - 1];
                long c = best[i - 1] + motion(s.row, s.col, r, runs[i - 1].first);
                c += span_cost(after, r, runs[i - 1].first, runs[j - 1].second, s);
                if (c < best[j]) {
                    best[j] = c;
                    state[j] = s;
                }
            }
        total += best[m];
        st = state[m];
    }
    if (after.cursor_visible) total += motion(st.row, st.col, after.cursor_row, after.cursor_col);
    return total;
}

ScreenCell commonest_blank(const ScreenShot& s, int row_from, int row_to) {
    std::map<std::tuple<int, int>, int> counts;
    for (int r = row_from; r <= row_to; ++r)
        for (int c = 0; c < s.cols; ++c) {
            const ScreenCell& cell = s.at(r, c);
            if (cell.ch == U' ' && !cell.bold && !cell.reverse && !cell.underline) ++counts[{cell.fg, cell.bg}];
        }
    ScreenCell blank;
    int most = 0;
    for (auto& [pen, n] : counts)
        if (n > most) {
            most = n;
            blank.fg = std::get<0>(pen);
            blank.bg = std::get<1>(pen);
        }
    return blank;
}

// Rows [top, bottom] moved by one line (up for direction 1): the cost of the
// region, the scroll and the reset, and the screen it leaves.
ScreenShot scrolled(const ScreenShot& shown, const ScreenShot& after, int top, int bottom, int direction) {
    ScreenShot s = shown;
    int incoming = direction > 0 ? bottom : top;
    ScreenCell blank = commonest_blank(after, incoming, incoming);
    if (direction > 0) {
        for (int r = top; r < bottom; ++r)
            for (int c = 0; c < s.cols; ++c) s.cells[static_cast<std::size_t>(r * s.cols + c)] = shown.at(r + 1, c);
    } else {
        for (int r = bottom; r > top; --r)
            for (int c = 0; c < s.cols; ++c) s.cells[static_cast<std::size_t>(r * s.cols + c)] = shown.at(r - 1, c);
    }
    for (int c = 0; c < s.cols; ++c) s.cells[static_cast<std::size_t>(incoming * s.cols + c)] = blank;
    return s;
}

}  // namespace

ScreenShot blank_screen(int rows, int cols) {
    ScreenShot s;
    s.rows = rows;
    s.cols = cols;
    s.cells.assign(static_cast<std::size_t>(rows * cols), ScreenCell{});
    return s;
}

long minimum_bytes(const ScreenShot& before, const ScreenShot& after) {
    State start;
    start.row = before.cursor_row;
    start.col = before.cursor_col;
    // The pen in effect is not on the screen: it is taken to be that of the
    // cell just left of the cursor (the last one written), or the default
    // pen on an empty screen.
    if (start.col > 0 && start.row >= 0 && start.row < before.rows) {
        start.pen = before.at(start.row, start.col - 1);
    }
    start.pen_known = true;
    long cursor_switch = before.cursor_visible != after.cursor_visible ? 6 : 0;   // CSI ? 25 h / l
    long best = diff_cost(before, after, start);

    // Clearing first, in the commonest blank colour (erasing takes the
    // background colour).
    {
        ScreenCell blank = commonest_blank(after, 0, after.rows - 1);
        ScreenShot cleared = blank_screen(after.rows, after.cols);
        for (ScreenCell& c : cleared.cells) c = blank;
        State s = start;
        long c = sgr(ScreenCell{}, blank) + 4 + diff_cost(cleared, after, s);   // CSI 2 J
        best = std::min(best, c);
    }

    // A band of lines that moved by one, up or down.
    for (int direction : {1, -1}) {
        int sum = 0, from = 0, best_gain = 0, best_top = 0, best_bottom = -1;
        for (int r = 0; r < after.rows; ++r) {
            int src = r + direction;
            int gain = INT_MIN / 4;
            if (src >= 0 && src < after.rows) {
                gain = 0;
                for (int c = 0; c < after.cols; ++c)
                    gain += (after.at(r, c) == before.at(src, c)) - (after.at(r, c) == before.at(r, c));
            }
            if (sum <= 0) {
                sum = 0;
                from = r;
            }
            sum += gain;
            if (sum > best_gain) {
                best_gain = sum;
                best_top = from;
                best_bottom = r;
            }
        }
        if (best_bottom < 0) continue;
        int top = direction > 0 ? best_top : best_top - 1;
        int bottom = direction > 0 ? best_bottom + 1 : best_bottom;
        if (top < 0 || bottom >= after.rows) continue;
        ScreenShot s = scrolled(before, after, top, bottom, direction);
        long region = 4 + digits(top + 1) + digits(bottom + 1) + 3 + 3;   // CSI t;b r, CSI S or T, CSI r
        best = std::min(best, region + diff_cost(s, after, State{}));
    }
    return best + cursor_switch;
}

}  // namespace zel::bench
