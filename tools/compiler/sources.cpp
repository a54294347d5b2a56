/*
 * Reads YAML sources into plain strings, numbers and lists, and reports problems with their source
 * lines in Findings, so that one run can show many mistakes. load_yaml comes first and yields the
 * root mapping; scalar, integer, string_list and check_keys then work on mappings. check_text and
 * wrap_paragraphs deal with the text so obtained, and write_data_lines stores finished lines. The
 * functions share no state beyond the Findings passed in.
 */
#include "sources.h"

#include <fstream>
#include <sstream>

#include "dos_file.h"
#include "text.h"

namespace zel::tools {

int line_of(const YAML::Node& n) { return n.Mark().line >= 0 ? n.Mark().line + 1 : 0; }

bool check_text(const std::string& text, const std::string& what, const std::string& file,
                int line, Findings& out) {
    // The unsigned type keeps bytes above 127 positive, so the first byte of a UTF-8 curly quote
    // is reported as 226. The first bad character ends the check, which gives at most one finding
    // per text.
    for (unsigned char c : text) {
        if (c == '\n' || c == '\t') continue;
        if (c < 32 || c > 126) {
            out.error(file, line, what + ": character code " + std::to_string(c) +
                                      " is not plain ASCII (write straight quotes and \"--\")");
            return false;
        }
        if (is_markup(static_cast<char>(c))) {
            out.error(file, line, what + ": \"" + std::string(1, static_cast<char>(c)) +
                                      "\" is a colour switch on screen and may not be used");
            return false;
        }
    }
    return true;
}

std::vector<std::string> paragraphs_of(const std::string& text) {
    std::vector<std::string> paras;
    std::string cur;
    for (char c : text) {
        if (c == '\n') {
            // The second of two newlines finds nothing in `cur` and adds no paragraph, so "a\n\nb"
            // gives two paragraphs, not three.
            if (!trim(cur).empty()) paras.push_back(trim(cur));
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!trim(cur).empty()) paras.push_back(trim(cur));
    return paras;
}

std::vector<std::string> wrap_paragraphs(const std::string& text, int width, int max_chars,
                                         const std::string& what, const std::string& file,
                                         int line, Findings& out) {
    std::vector<std::string> lines;
    for (const std::string& p : paragraphs_of(text)) {
        if (!lines.empty()) lines.push_back("");
        WrapResult w = wrap_words(split_words(p), width, max_chars);
        for (const std::string& word : w.too_long)
            out.error(file, line, what + ": the word \"" + word + "\" is longer than a line (" +
                                      std::to_string(width) + " columns)");
        lines.insert(lines.end(), w.lines.begin(), w.lines.end());
    }
    return lines;
}

std::optional<std::string> scalar(const YAML::Node& map, const char* key, const std::string& file,
                                  Findings& out, bool required) {
    YAML::Node n = map[key];
    // A key written without a value counts as missing. An optional key may be absent without an
    // error, but one of the wrong kind is reported either way.
    if (!n || n.IsNull()) {
        if (required) out.error(file, line_of(map), std::string("\"") + key + "\" is missing");
        return std::nullopt;
    }
    if (!n.IsScalar()) {
        out.error(file, line_of(n), std::string("\"") + key + "\" must be a single value");
        return std::nullopt;
    }
    return n.Scalar();
}

std::optional<int> integer(const YAML::Node& map, const char* key, const std::string& file,
                           Findings& out, bool required) {
    auto s = scalar(map, key, file, out, required);
    // scalar has already reported a missing or wrong value; a second finding here would only
    // repeat it.
    if (!s) return std::nullopt;
    try {
        // stoi stops quietly at the first character it cannot use, so the count is compared: "3.5"
        // uses 1 of its 3 characters and is refused. Text without digits, or a number too large
        // for int, throws and ends in the same error.
        std::size_t used = 0;
        int v = std::stoi(*s, &used);
        if (used == s->size()) return v;
    } catch (...) {
    }
    out.error(file, line_of(map[key]), std::string("\"") + key + "\" must be a whole number");
    return std::nullopt;
}

void check_keys(const YAML::Node& map, const std::set<std::string>& allowed,
                const std::string& file, Findings& out) {
    for (auto it = map.begin(); it != map.end(); ++it) {
        std::string k = it->first.as<std::string>();
        if (!allowed.count(k))
            out.error(file, line_of(it->first), "unknown key \"" + k + "\"");
    }
}

std::vector<std::string> string_list(const YAML::Node& map, const char* key,
                                     const std::string& file, Findings& out) {
    std::vector<std::string> items;
    YAML::Node n = map[key];
    if (!n || n.IsNull()) {
        out.error(file, line_of(map), std::string("\"") + key + "\" is missing");
        return items;
    }
    if (!n.IsSequence()) {
        out.error(file, line_of(n), std::string("\"") + key + "\" must be a list");
        return items;
    }
    for (const YAML::Node& item : n) {
        if (!item.IsScalar()) {
            out.error(file, line_of(item), std::string("an entry of \"") + key +
                                               "\" must be text");
            // The empty string holds the bad entry's place, so that later entries keep their
            // index.
            items.push_back("");
        } else {
            items.push_back(item.Scalar());
        }
    }
    return items;
}

std::optional<YAML::Node> load_yaml(const std::string& yaml, const std::string& file,
                                    Findings& out) {
    try {
        YAML::Node root = YAML::Load(yaml);
        // An empty source loads as a null node, not a mapping, and is refused here as well.
        if (!root.IsMap()) {
            out.error(file, 1, "the source must be a YAML mapping");
            return std::nullopt;
        }
        return root;
    } catch (const YAML::Exception& e) {
        out.error(file, e.mark.line >= 0 ? e.mark.line + 1 : 0, "YAML: " + e.msg);
        return std::nullopt;
    }
}

std::optional<std::string> read_source_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void write_data_lines(const std::string& path, const std::vector<std::string>& lines, Findings& out) {
    std::string text;
    for (const std::string& l : lines) text += l + "\n";
    if (std::error_code err = write_text_file_atomic(path, text))
        out.error(path, 0, "cannot write: " + err.message());
}

}  // namespace zel::tools
