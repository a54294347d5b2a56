#include "student_labels.h"

#include <algorithm>
#include <filesystem>

namespace zel::class_report {

namespace {

std::vector<std::string> components(const std::string& folder) {
    std::vector<std::string> parts;
    for (const auto& part : std::filesystem::path(folder).lexically_normal())
        if (!part.empty()) parts.push_back(part.string());
    return parts;
}

std::string joined(const std::vector<std::string>& parts, std::size_t first, std::size_t end) {
    std::filesystem::path path;
    for (std::size_t i = first; i < end; ++i) path /= parts[i];
    return path.string();
}

}  // namespace

std::vector<std::string> distinguishing_labels(const std::vector<std::string>& folders) {
    std::vector<std::vector<std::string>> split;
    for (const std::string& folder : folders) split.push_back(components(folder));
    std::size_t shortest = SIZE_MAX;
    for (const auto& parts : split) shortest = std::min(shortest, parts.size());
    if (split.empty()) return {};

    auto shared_at = [&split](auto index_of) {
        const std::string& first = split[0][index_of(split[0])];
        return std::all_of(split.begin(), split.end(),
                           [&](const auto& parts) { return parts[index_of(parts)] == first; });
    };
    std::size_t lead = 0;
    while (lead < shortest && shared_at([lead](const auto&) { return lead; })) ++lead;
    // The trailing names shared are counted only within what the leading ones left.
    std::size_t tail = 0;
    while (lead + tail < shortest && shared_at([tail](const auto& parts) { return parts.size() - 1 - tail; }))
        ++tail;

    std::vector<std::string> labels;
    for (std::size_t i = 0; i < split.size(); ++i) {
        const std::string middle = joined(split[i], lead, split[i].size() - tail);
        labels.push_back(middle.empty() ? folders[i] : middle);
    }
    return labels;
}

}  // namespace zel::class_report
