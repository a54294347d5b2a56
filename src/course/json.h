// JSON, as much as the learning record needs: values built and written on
// one line, and lines read back (a line that is not one whole JSON value,
// such as one cut short by a power cut, reads as nothing).
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace zel {

struct JsonValue;
using JsonObject = std::vector<std::pair<std::string, JsonValue>>;   // members in the order written
using JsonArray = std::vector<JsonValue>;

struct JsonValue {
    std::variant<std::nullptr_t, bool, double, std::string, JsonArray, JsonObject> value = nullptr;

    JsonValue() = default;
    JsonValue(std::nullptr_t) {}
    JsonValue(bool b) : value(b) {}
    JsonValue(int n) : value(static_cast<double>(n)) {}
    JsonValue(long n) : value(static_cast<double>(n)) {}
    JsonValue(double n) : value(n) {}
    JsonValue(const char* s) : value(std::string(s)) {}
    JsonValue(std::string s) : value(std::move(s)) {}
    JsonValue(JsonArray a) : value(std::move(a)) {}
    JsonValue(JsonObject o) : value(std::move(o)) {}

    bool is_object() const { return std::holds_alternative<JsonObject>(value); }
    // The member `key` of an object; null for anything else or a missing member.
    const JsonValue& operator[](std::string_view key) const;
    // The text of a string, the number of a number, the flag of a bool; the
    // fallback for any other value.
    std::string text(const std::string& fallback = "") const;
    double number(double fallback = 0) const;
    bool flag(bool fallback = false) const;
    const JsonArray& items() const;      // the elements of an array; none for anything else
};

// The value on one line, without a newline; strings are escaped so that the
// line holds no control character, whatever they hold.
std::string to_json(const JsonValue& value);
// One whole JSON value (white space around it allowed); nothing when the
// text is not one, or nests deeper than a record ever does.
std::optional<JsonValue> parse_json(std::string_view text);

}  // namespace zel
