// Findings of the compiler and the checker, printed as "file:line: message".
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace zel::tools {

struct Finding {
    std::string file;  // as given (a source path or a data file name)
    int line = 0;      // 1-based; 0 = the file as a whole
    std::string message;
    bool warning = false;
};

class Findings {
public:
    void error(const std::string& file, int line, const std::string& message) {
        items_.push_back({file, line, message, false});
    }
    void warning(const std::string& file, int line, const std::string& message) {
        items_.push_back({file, line, message, true});
    }
    const std::vector<Finding>& items() const { return items_; }
    int errors() const {
        int n = 0;
        for (const Finding& f : items_) n += f.warning ? 0 : 1;
        return n;
    }
    int warnings() const { return static_cast<int>(items_.size()) - errors(); }
    void print(std::ostream& out) const {
        for (const Finding& f : items_) {
            out << f.file;
            if (f.line > 0) out << ':' << f.line;
            out << ": " << (f.warning ? "warning: " : "") << f.message << '\n';
        }
    }

private:
    std::vector<Finding> items_;
};

}  // namespace zel::tools
