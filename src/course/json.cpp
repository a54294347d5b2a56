/*
 * Converts between JSON text and JsonValue trees, and lets callers look into a tree without
 * checking types first. Writing appends to one string while write_value walks the tree, calling
 * itself for nested arrays and objects. Parsing moves one index forward through the text: value()
 * chooses a form by the next character, and a failure in a nested value or string ends the whole
 * parse. The accessors answer a wrong type or a missing key with a fallback or a shared empty
 * value.
 */
#include "json.h"

#include "cp437.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace zel {

namespace {

// operator[] and items() return references, so their "nothing there" answers must be objects that
// outlive the call.
const JsonValue null_value;
const JsonArray no_items;

void write_string(std::string& out, const std::string& s) {
    out += '"';
    // Taken as unsigned so that bytes from 0x80 up, the parts of UTF-8 characters, pass through
    // unchanged instead of comparing as negative and being escaped.
    for (unsigned char c : s) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20 || c == 0x7F) {
                    char esc[8];
                    std::snprintf(esc, sizeof esc, "\\u%04x", c);
                    out += esc;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    out += '"';
}

void write_number(std::string& out, double n) {
    // JSON has no notation for infinity or NaN, so both are written as null and do not come back
    // as numbers.
    if (!std::isfinite(n)) {
        out += "null";
        return;
    }
    char text[32];
    // Whole numbers below 1e15 are written in full, at most 15 digits and a sign, which fits the
    // buffer. Others keep six significant digits: 0.1234567 becomes 0.123457.
    if (n == std::floor(n) && std::fabs(n) < 1e15) std::snprintf(text, sizeof text, "%.0f", n);
    else std::snprintf(text, sizeof text, "%.6g", n);
    out += text;
}

void write_value(std::string& out, const JsonValue& v) {
    struct Writer {
        std::string& out;
        void operator()(std::nullptr_t) const { out += "null"; }
        void operator()(bool b) const { out += b ? "true" : "false"; }
        void operator()(double n) const { write_number(out, n); }
        void operator()(const std::string& s) const { write_string(out, s); }
        void operator()(const JsonArray& a) const {
            out += '[';
            for (std::size_t i = 0; i < a.size(); ++i) {
                if (i) out += ',';
                write_value(out, a[i]);
            }
            out += ']';
        }
        void operator()(const JsonObject& o) const {
            out += '{';
            for (std::size_t i = 0; i < o.size(); ++i) {
                if (i) out += ',';
                write_string(out, o[i].first);
                out += ':';
                write_value(out, o[i].second);
            }
            out += '}';
        }
    };
    std::visit(Writer{out}, v.value);
}

// A recursive-descent reader over the text.
struct Reader {
    std::string_view s;
    // Never passes s.size(); word() depends on this, since substr throws for a start beyond the
    // end.
    std::size_t i = 0;
    int depth = 0;
    static constexpr int max_depth = 32;

    void blanks() {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\n' || s[i] == '\r')) ++i;
    }
    // Skips blanks even when c does not follow, so blanks are accepted around brackets, colons and
    // commas.
    bool take(char c) {
        blanks();
        if (i < s.size() && s[i] == c) {
            ++i;
            return true;
        }
        return false;
    }
    // Skips no blanks itself, because string() uses it in the middle of a text, where a blank is
    // content.
    bool word(std::string_view w) {
        if (s.substr(i, w.size()) != w) return false;
        i += w.size();
        return true;
    }
    bool hex4(unsigned& cp) {
        if (i + 4 > s.size()) return false;
        cp = 0;
        for (int k = 0; k < 4; ++k) {
            char c = s[i++];
            cp <<= 4;
            if (c >= '0' && c <= '9') cp |= static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f') cp |= static_cast<unsigned>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F') cp |= static_cast<unsigned>(c - 'A' + 10);
            else return false;
        }
        return true;
    }
    std::optional<std::string> string() {
        if (!take('"')) return std::nullopt;
        std::string out;
        while (i < s.size()) {
            // A run of plain characters is taken at once.
            std::size_t run = i;
            // The run stops at a quote, a backslash or a control character, which are the only
            // cases the code below has to tell apart.
            while (run < s.size() && s[run] != '"' && s[run] != '\\' && static_cast<unsigned char>(s[run]) >= 0x20)
                ++run;
            out.append(s.data() + i, run - i);
            i = run;
            if (i >= s.size()) break;
            char c = s[i++];
            if (c == '"') return out;
            // A raw control character is refused; past this test c can only be a backslash, and
            // the next character names the escape.
            if (static_cast<unsigned char>(c) < 0x20) return std::nullopt;
            if (i >= s.size()) return std::nullopt;
            char e = s[i++];
            switch (e) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u': {
                    unsigned cp;
                    if (!hex4(cp)) return std::nullopt;
                    if (cp >= 0xD800 && cp <= 0xDBFF && word("\\u")) {
                        unsigned low;
                        if (!hex4(low) || low < 0xDC00 || low > 0xDFFF) return std::nullopt;
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    }
                    out += utf8_encode(static_cast<char32_t>(cp));
                    break;
                }
                default: return std::nullopt;
            }
        }
        return std::nullopt;
    }
    std::optional<JsonValue> number() {
        std::size_t start = i;
        if (i < s.size() && s[i] == '-') ++i;
        while (i < s.size() && ((s[i] >= '0' && s[i] <= '9') || s[i] == '.' || s[i] == 'e' || s[i] == 'E' ||
                                s[i] == '+' || s[i] == '-'))
            ++i;
        // Copied because strtod needs a terminating zero, which a string_view does not promise.
        std::string digits(s.substr(start, i - start));
        if (digits.empty() || digits == "-") return std::nullopt;
        char* end = nullptr;
        double n = std::strtod(digits.c_str(), &end);
        // The loop above takes signs and points in any order, so strtod must use up the whole run:
        // "1-2" stops after the 1 and is refused.
        if (end != digits.c_str() + digits.size()) return std::nullopt;
        return JsonValue(n);
    }
    std::optional<JsonValue> value() {
        // Bounds the recursion, so deeply nested text fails instead of exhausting the stack.
        // Scalars count too: 32 nested arrays parse only when the innermost is empty.
        if (++depth > max_depth) return std::nullopt;
        blanks();
        if (i >= s.size()) return std::nullopt;
        std::optional<JsonValue> v;
        char c = s[i];
        if (c == '{') {
            ++i;
            JsonObject o;
            o.reserve(8);   // a statement's objects hold fewer: one allocation each
            // The empty object is settled before the loop, so after a comma another member must
            // follow and {"a":1,} is refused. Arrays work the same way.
            if (!take('}')) {
                do {
                    auto key = string();
                    if (!key || !take(':')) return std::nullopt;
                    auto member = value();
                    if (!member) return std::nullopt;
                    o.emplace_back(std::move(*key), std::move(*member));
                } while (take(','));
                if (!take('}')) return std::nullopt;
            }
            v = JsonValue(std::move(o));
        } else if (c == '[') {
            ++i;
            JsonArray a;
            if (!take(']')) {
                do {
                    auto element = value();
                    if (!element) return std::nullopt;
                    a.push_back(std::move(*element));
                } while (take(','));
                if (!take(']')) return std::nullopt;
            }
            v = JsonValue(std::move(a));
        } else if (c == '"') {
            auto text = string();
            if (text) v = JsonValue(std::move(*text));
        } else if (word("true")) {
            v = JsonValue(true);
        } else if (word("false")) {
            v = JsonValue(false);
        } else if (word("null")) {
            v = JsonValue(nullptr);
        } else {
            v = number();
        }
        // The early failure returns above skip this, which does no harm because their callers give
        // up as well.
        --depth;
        return v;
    }
};

}  // namespace

// Lookups can be chained, since a key missing from null_value gives null_value again. With
// duplicate keys, which the parser keeps, the first one wins.
const JsonValue& JsonValue::operator[](std::string_view key) const {
    if (const JsonObject* o = std::get_if<JsonObject>(&value))
        for (const auto& [k, v] : *o)
            if (k == key) return v;
    return null_value;
}

std::string JsonValue::text(const std::string& fallback) const {
    const std::string* s = std::get_if<std::string>(&value);
    return s ? *s : fallback;
}

// Nothing is converted: the string "5" gives the fallback, not 5.
double JsonValue::number(double fallback) const {
    const double* n = std::get_if<double>(&value);
    return n ? *n : fallback;
}

bool JsonValue::flag(bool fallback) const {
    const bool* b = std::get_if<bool>(&value);
    return b ? *b : fallback;
}

const JsonArray& JsonValue::items() const {
    const JsonArray* a = std::get_if<JsonArray>(&value);
    return a ? *a : no_items;
}

std::string to_json(const JsonValue& value) {
    std::string out;
    write_value(out, value);
    return out;
}

std::optional<JsonValue> parse_json(std::string_view text) {
    Reader r{text};
    auto v = r.value();
    if (!v) return std::nullopt;
    r.blanks();
    // Only blanks may follow the value, so "{} x" or "nullx" is refused as a whole.
    if (r.i != text.size()) return std::nullopt;
    return v;
}

}  // namespace zel
