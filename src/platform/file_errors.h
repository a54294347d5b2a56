// The reasons a write is refused that the system has no errno for. They
// compare equal to std::errc::permission_denied, as the kernel's own refusal
// of such a link would.
#pragma once

#include <system_error>

namespace zel {

enum class FileError {
    link_in_shared_folder = 1,   // a link another account made in a folder others may write in
    link_to_others_file,         // a link another account made, to a file or folder not theirs
};

const std::error_category& file_error_category();
std::error_code make_error_code(FileError error);

// An errno as an error code (0: none).
std::error_code system_error_code(int error);

}  // namespace zel

template <>
struct std::is_error_code_enum<zel::FileError> : std::true_type {};
