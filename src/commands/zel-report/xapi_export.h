// The class's learning records as one JSON array of xAPI statements, the
// body a learning record store's statements resource takes in one POST
// (POST .../statements). Statements are copied as they stand in the records,
// one a line, as they are read: the array is never held whole.
#pragma once

#include <ostream>
#include <string_view>

namespace zel::class_report {

class StatementArray {
public:
    explicit StatementArray(std::ostream& out);
    // One statement's JSON text. A text that is not UTF-8 is left out: a
    // store refuses the whole array for one such statement.
    void add(std::string_view statement);
    // Ends the array (an empty array when nothing was added).
    void close();
    long written() const { return written_; }
    long left_out() const { return left_out_; }

private:
    std::ostream& out_;
    long written_ = 0;
    long left_out_ = 0;
};

}  // namespace zel::class_report
