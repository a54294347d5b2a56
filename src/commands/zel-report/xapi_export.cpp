/*
 * Streams a JSON array piece by piece, so the output is complete only after one final close(),
 * with no add() after it.
 */
#include "xapi_export.h"

#include "printable_text.h"

namespace zel::class_report {

StatementArray::StatementArray(std::ostream& out) : out_(out) { out_ << "["; }

void StatementArray::add(std::string_view statement) {
    while (!statement.empty() && (statement.back() == '\r' || statement.back() == ' ' || statement.back() == '\t'))
        statement.remove_suffix(1);
    if (!is_utf8(statement)) {
        ++left_out_;
        return;
    }
    // Putting the separator before each statement leaves no comma after the last one.
    out_ << (written_ == 0 ? "\n" : ",\n") << statement;
    ++written_;
}

void StatementArray::close() { out_ << (written_ == 0 ? "]\n" : "\n]\n"); }

}  // namespace zel::class_report
