/*
 * Works out the bytes that take the terminal from one pen to another. pen_change keeps in a local
 * pen what the terminal would show after the bytes so far, adds only what still differs from the
 * target, and lets merge_sgr join the result.
 */
#include "pen_change.h"

#include <vector>

namespace zel {

std::string merge_sgr(const std::string& bytes) {
    std::string others;
    std::vector<std::string> params;
    for (std::size_t i = 0; i < bytes.size();) {
        if (bytes.compare(i, 2, "\x1b[") == 0) {
            std::size_t end = i + 2;
            while (end < bytes.size() && ((bytes[end] >= '0' && bytes[end] <= '9') || bytes[end] == ';')) ++end;
            if (end < bytes.size() && bytes[end] == 'm') {
                std::string p = bytes.substr(i + 2, end - i - 2);
                // An empty list means reset; it is spelled out as 0 so that it stays a parameter
                // of its own once joined, as in "0;1".
                params.push_back(p.empty() ? "0" : p);
                i = end + 1;
                continue;
            }
        }
        others += bytes[i++];
    }
    // With fewer than two sequences there is nothing to join, and the bytes keep their order and
    // their shorter form.
    if (params.size() < 2) return bytes;
    std::string merged = others + "\x1b[";
    for (std::size_t i = 0; i < params.size(); ++i) {
        if (i) merged += ';';
        merged += params[i];
    }
    return merged + 'm';
}

PenChange pen_change(const TerminalCaps& caps, const std::optional<Pen>& from, const Pen& to) {
    PenChange change;
    if (from && *from == to) return change;
    Pen now = from.value_or(Pen{});
    std::string bytes;
    // Attributes are only ever added below, so dropping one, or starting from an unknown pen,
    // needs a full reset.
    bool reset = !from || (now.attrs & ~to.attrs) != 0;
    if (!reset && ((to.fg < 0 && now.fg >= 0) || (to.bg < 0 && now.bg >= 0))) {
        // Back to a default colour: op resets both, sgr0 everything.
        if (!caps.colours_off.empty()) {
            bytes += caps.colours_off;
            now.fg = now.bg = -1;
        } else {
            reset = true;
        }
    }
    if (reset) {
        bytes = caps.attributes_off;
        // The reset also loses what should stay: going from bold on colour 3 to plain on colour 3
        // sends the colour again, because the foreground now counts as -1.
        now = Pen{};
        change.leaves_line_drawing = !caps.exit_line_drawing.empty() &&
                                     caps.attributes_off.find(caps.exit_line_drawing) != std::string::npos;
    }
    if ((to.attrs & look::bold) && !(now.attrs & look::bold)) bytes += caps.bold;
    if ((to.attrs & look::reverse) && !(now.attrs & look::reverse)) bytes += caps.reverse;
    if ((to.attrs & look::underline) && !(now.attrs & look::underline)) bytes += caps.underline;
    if (to.fg >= 0 && to.fg != now.fg) bytes += caps.format(caps.foreground, to.fg);
    if (to.bg >= 0 && to.bg != now.bg) bytes += caps.format(caps.background, to.bg);
    change.bytes = merge_sgr(bytes);
    return change;
}

}  // namespace zel
