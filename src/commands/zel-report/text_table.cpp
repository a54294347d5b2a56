/*
 * Lays out a table of text within a given width and writes it as one or more pages of columns.
 * write_table measures the columns over all the rows, shares them out among pages, and then goes
 * through all the rows again for each page. A table that makes its rows on request is therefore
 * asked for the same row several times and must give the same cells each time. Widths are counted
 * with text_width and not in bytes, so UTF-8 text lines up.
 */
#include "text_table.h"

#include <algorithm>

#include "report_format.h"

namespace zel::class_report {

namespace {

// With less room than this left on a page, a column that can shrink moves to the next page
// instead.
constexpr int narrowest_overflow = 12;

// A header's lines ("Usage /\nMechanics" stands on two).
std::vector<std::string> header_lines(const std::string& header) {
    // Gives at least one line, even for an empty header, which the bottom alignment in write_table
    // counts on.
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = header.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(header.substr(start, end - start));
    lines.push_back(header.substr(start));
    return lines;
}

// Calls `each` with the cells of every row, whichever way the table holds
// them; of a table made row by row, only the `wanted` columns are filled.
template <typename Each>
void for_each_row(const TextTable& table, const std::vector<bool>& wanted, Each each) {
    // When a table has both a source and rows, the source is used.
    if (table.source) {
        std::vector<std::string> cells(table.columns.size());
        for (std::size_t r = 0; r < table.source_rows; ++r) {
            // The same strings serve every row; without clearing, a cell the source skips would
            // still show the row before.
            for (std::string& cell : cells) cell.clear();
            table.source(r, wanted, cells);
            each(cells);
        }
    } else {
        for (const auto& row : table.rows) each(row);
    }
}

// A width given beforehand is a minimum that a longer header line can raise. The columns without
// one are also the only ones asked of the source here.
std::vector<int> column_widths(const TextTable& table) {
    std::vector<int> widths;
    std::vector<bool> unknown;
    for (const TextColumn& column : table.columns) {
        int widest = column.width;
        for (const std::string& line : header_lines(column.header)) widest = std::max(widest, text_width(line));
        widths.push_back(widest);
        unknown.push_back(column.width == 0);
    }
    for_each_row(table, unknown, [&](const std::vector<std::string>& row) {
        // Both bounds are checked, so a row may have fewer or more cells than there are columns.
        for (std::size_t c = 0; c < row.size() && c < widths.size(); ++c)
            if (unknown[c]) widths[c] = std::max(widths[c], text_width(row[c]));
    });
    return widths;
}

struct Page {
    // Positions in the table's list of columns, the key columns first.
    std::vector<std::size_t> columns;
    std::vector<int> widths;   // per column of the table, as this page shows them
};

// The columns of each page: the key columns, then as many others as fit; a
// column that can shrink is given what is left when it does not fit whole.
std::vector<Page> pages_of(const TextTable& table, const std::vector<int>& widths, int width) {
    // Key columns move to the front of the page wherever they stand in the table.
    std::vector<std::size_t> keys, others;
    for (std::size_t c = 0; c < table.columns.size(); ++c) (table.columns[c].key ? keys : others).push_back(c);
    int key_width = 0;
    for (std::size_t c : keys) key_width += widths[c] + table.gap;

    std::vector<Page> pages;
    std::size_t next = 0;
    // Runs once even with no other columns, so a table of key columns alone still gets its page.
    do {
        Page page{keys, widths};
        int used = key_width;
        while (next < others.size()) {
            const std::size_t c = others[next];
            const bool first = page.columns.size() == keys.size();
            const bool can_shrink = table.columns[c].overflow != Overflow::none;
            const int left = width - used;
            // With 20 characters left, a shrinkable column 35 wide gets 20; with 10 left it waits
            // for the next page. A first column that cannot shrink is placed at full width, though
            // the line then runs over.
            if (widths[c] > left) {
                // Every page takes at least one column of its own, so the table always ends.
                if (can_shrink && (first || left >= narrowest_overflow)) page.widths[c] = std::max(narrowest_overflow, left);
                else if (!first) break;
            }
            used += page.widths[c] + table.gap;
            page.columns.push_back(c);
            ++next;
        }
        pages.push_back(std::move(page));
    } while (next < others.size());
    return pages;
}

std::string padded(const std::string& cell, int width, bool right) {
    // A cell wider than its column gets no blanks and is not cut; a negative count would turn into
    // a huge size.
    const std::string blanks(static_cast<std::size_t>(std::max(0, width - text_width(cell))), ' ');
    return right ? blanks + cell : cell + blanks;
}

// How many bytes the next `characters` characters of UTF-8 text take from `from` on.
std::size_t bytes_of_characters(const std::string& text, std::size_t from, int characters) {
    std::size_t i = from;
    // Bytes of the form 10xxxxxx continue a character, so they are taken along with the byte
    // before them: "é" counts as one character and two bytes.
    for (int n = 0; i < text.size() && n < characters; ++n) {
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
    }
    return i - from;
}

// A header or a rule (`as_is`) is never wrapped or cut.
void write_row(std::ostream& out, const std::vector<std::string>& cells, const Page& page, const TextTable& table,
               bool as_is = false) {
    // Each cell is first broken into its own lines; the row is then as tall as its tallest cell,
    // and shorter cells are filled with blanks.
    std::vector<std::vector<std::string>> lines(page.columns.size());
    std::size_t height = 1;
    for (std::size_t i = 0; i < page.columns.size(); ++i) {
        const std::size_t c = page.columns[i];
        const std::string& cell = c < cells.size() ? cells[c] : std::string();
        const int w = page.widths[c];
        switch (as_is ? Overflow::none : table.columns[c].overflow) {
        case Overflow::none: lines[i] = {cell}; break;
        case Overflow::wrap: lines[i] = wrapped(cell, w); break;
        case Overflow::keep_end: lines[i] = {keep_end(cell, w)}; break;
        }
        height = std::max(height, lines[i].size());
    }
    for (std::size_t l = 0; l < height; ++l) {
        std::string line;
        for (std::size_t i = 0; i < page.columns.size(); ++i) {
            const std::size_t c = page.columns[i];
            if (i > 0) line += std::string(static_cast<std::size_t>(table.gap), ' ');
            line += padded(l < lines[i].size() ? lines[i][l] : "", page.widths[c], table.columns[c].right_aligned);
        }
        // Drops trailing blanks. On a line of blanks only, nothing is found, npos + 1 is 0, and
        // the whole line is emptied.
        line.erase(line.find_last_not_of(' ') + 1);
        out << line << '\n';
    }
}

}  // namespace

// The width must be at least 1, or cutting a long word would never shorten it. Runs of blanks
// become one, and empty text gives one empty line.
std::vector<std::string> wrapped(const std::string& text, int width) {
    std::vector<std::string> lines;
    std::string line;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ') ++i;
        std::size_t end = text.find(' ', i);
        if (end == std::string::npos) end = text.size();
        std::string word = text.substr(i, end - i);
        i = end;
        // At width 12, a word of 30 characters gives two full lines and a rest of 6, which the
        // next words may join. The line begun before it is written out first, to keep the order.
        while (text_width(word) > width) {   // a word longer than a line is cut
            if (!line.empty()) lines.push_back(std::move(line)), line.clear();
            const std::size_t cut = bytes_of_characters(word, 0, width);
            lines.push_back(word.substr(0, cut));
            word.erase(0, cut);
        }
        // Happens when only blanks were left at the end of the text.
        if (word.empty()) continue;
        if (line.empty()) line = word;
        else if (text_width(line) + 1 + text_width(word) <= width) line += " " + word;
        else lines.push_back(std::move(line)), line = word;
    }
    if (!line.empty() || lines.empty()) lines.push_back(line);
    return lines;
}

void write_table(std::ostream& out, const std::string& title, const TextTable& table, int width) {
    const std::vector<int> widths = column_widths(table);
    const auto pages = pages_of(table, widths, width);
    // The header rows, bottom-aligned: a one-line header stands on the last row.
    std::size_t header_rows = 1;
    for (const TextColumn& column : table.columns) header_rows = std::max(header_rows, header_lines(column.header).size());
    std::vector<std::vector<std::string>> headers(header_rows, std::vector<std::string>(table.columns.size()));
    for (std::size_t c = 0; c < table.columns.size(); ++c) {
        const auto lines = header_lines(table.columns[c].header);
        // With two header rows, "Q" goes to the second, while "Alpha" and "w/o" take one each.
        for (std::size_t l = 0; l < lines.size(); ++l) headers[header_rows - lines.size() + l][c] = lines[l];
    }
    for (std::size_t p = 0; p < pages.size(); ++p) {
        out << (p == 0 ? title : title + " (continued)") << "\n\n";
        for (const auto& header : headers) write_row(out, header, pages[p], table, true);
        std::vector<std::string> rule;
        // One rule per column of the table, not of the page, because write_row looks cells up by
        // their position in the table.
        for (int w : pages[p].widths) rule.push_back(std::string(static_cast<std::size_t>(w), '-'));
        write_row(out, rule, pages[p], table, true);
        // Lets a source make only the cells this page shows.
        std::vector<bool> on_page(table.columns.size(), false);
        for (std::size_t c : pages[p].columns) on_page[c] = true;
        for_each_row(table, on_page, [&](const std::vector<std::string>& row) { write_row(out, row, pages[p], table); });
        out << '\n';
    }
}

}  // namespace zel::class_report
