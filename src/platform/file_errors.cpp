/*
 * Gives the FileError reasons their own std::error_code category, with a message for each, and
 * builds codes either from that category or from a plain errno.
 */
#include "file_errors.h"

#include <string>

namespace zel {

namespace {

class FileErrorCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "zel-file"; }
    std::string message(int error) const override {
        switch (static_cast<FileError>(error)) {
        case FileError::link_in_shared_folder:
            return "it is a symbolic link that another account made in a shared folder (not followed)";
        case FileError::link_to_others_file:
            return "it is a symbolic link that another account made to a place not theirs (not followed)";
        }
        return "unknown error";
    }
    // The number is ignored, so each code of this category matches that one condition and callers
    // need not know the category.
    std::error_condition default_error_condition(int) const noexcept override {
        return std::errc::permission_denied;
    }
};

}  // namespace

const std::error_category& file_error_category() {
    // Categories are compared by address, so all codes must refer to this one object.
    static const FileErrorCategory category;
    return category;
}

std::error_code make_error_code(FileError error) { return {static_cast<int>(error), file_error_category()}; }

std::error_code system_error_code(int error) { return {error, std::generic_category()}; }

}  // namespace zel
