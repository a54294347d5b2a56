// An output stream over the shared file writer's sink: what a writer puts
// in the stream goes to the file in pieces of 64 KiB, so a large report is
// never held whole.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <system_error>

namespace zel::class_report {

// Replaces `path` atomically with what `write` puts into the stream it is
// given. Returns no error, or the error of the step that failed.
std::error_code write_file_from_stream(const std::string& path, const std::function<void(std::ostream&)>& write);

}  // namespace zel::class_report
