/*
 * Builds an unused course's score file: five CRLF-ended lines, then 75 zeros.
 */
#include "course_folder.h"

namespace zel::testing {

std::string fresh_score_file(const std::string& name) {
    return name + "\r\n2700\r\n2700\r\n0\r\n99\r\n" + std::string(75, '0');
}

}  // namespace zel::testing
