#include "text_table.h"

#include <algorithm>

#include "report_format.h"

namespace zel::class_report {

namespace {

// A header's lines ("Usage /\nMechanics" stands on two).
std::vector<std::string> header_lines(const std::string& header) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = header.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(header.substr(start, end - start));
    lines.push_back(header.substr(start));
    return lines;
}

std::vector<int> column_widths(const TextTable& table) {
    std::vector<int> widths;
    for (const TextColumn& column : table.columns) {
        int widest = 0;
        for (const std::string& line : header_lines(column.header)) widest = std::max(widest, text_width(line));
        widths.push_back(widest);
    }
    for (const auto& row : table.rows)
        for (std::size_t c = 0; c < row.size() && c < widths.size(); ++c)
            widths[c] = std::max(widths[c], text_width(row[c]));
    return widths;
}

// The columns of each page: the key columns, then as many others as fit.
std::vector<std::vector<std::size_t>> pages_of(const TextTable& table, const std::vector<int>& widths, int width) {
    std::vector<std::size_t> keys, others;
    for (std::size_t c = 0; c < table.columns.size(); ++c) (table.columns[c].key ? keys : others).push_back(c);
    int key_width = 0;
    for (std::size_t c : keys) key_width += widths[c] + table.gap;

    std::vector<std::vector<std::size_t>> pages;
    std::size_t next = 0;
    do {
        std::vector<std::size_t> page = keys;
        int used = key_width;
        // Every page takes at least one column of its own, so the table always ends.
        while (next < others.size() && (page.size() == keys.size() || used + widths[others[next]] <= width)) {
            used += widths[others[next]] + table.gap;
            page.push_back(others[next++]);
        }
        pages.push_back(std::move(page));
    } while (next < others.size());
    return pages;
}

std::string padded(const std::string& cell, int width, bool right) {
    const std::string blanks(static_cast<std::size_t>(std::max(0, width - text_width(cell))), ' ');
    return right ? blanks + cell : cell + blanks;
}

void write_line(std::ostream& out, const std::vector<std::string>& cells, const std::vector<std::size_t>& page,
                const TextTable& table, const std::vector<int>& widths) {
    std::string line;
    for (std::size_t i = 0; i < page.size(); ++i) {
        const std::size_t c = page[i];
        if (i > 0) line += std::string(static_cast<std::size_t>(table.gap), ' ');
        line += padded(c < cells.size() ? cells[c] : "", widths[c], table.columns[c].right_aligned);
    }
    line.erase(line.find_last_not_of(' ') + 1);
    out << line << '\n';
}

}  // namespace

void write_table(std::ostream& out, const std::string& title, const TextTable& table, int width) {
    const std::vector<int> widths = column_widths(table);
    const auto pages = pages_of(table, widths, width);
    // The header rows, bottom-aligned: a one-line header stands on the last row.
    std::size_t header_rows = 1;
    for (const TextColumn& column : table.columns) header_rows = std::max(header_rows, header_lines(column.header).size());
    std::vector<std::vector<std::string>> headers(header_rows, std::vector<std::string>(table.columns.size()));
    for (std::size_t c = 0; c < table.columns.size(); ++c) {
        const auto lines = header_lines(table.columns[c].header);
        for (std::size_t l = 0; l < lines.size(); ++l) headers[header_rows - lines.size() + l][c] = lines[l];
    }
    for (std::size_t p = 0; p < pages.size(); ++p) {
        out << (p == 0 ? title : title + " (continued)") << "\n\n";
        for (const auto& header : headers) write_line(out, header, pages[p], table, widths);
        std::vector<std::string> rule;
        for (int w : widths) rule.push_back(std::string(static_cast<std::size_t>(w), '-'));
        write_line(out, rule, pages[p], table, widths);
        for (const auto& row : table.rows) write_line(out, row, pages[p], table, widths);
        out << '\n';
    }
}

}  // namespace zel::class_report
