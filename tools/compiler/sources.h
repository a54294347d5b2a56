// Reading the course sources: YAML values with the source line of each, the
// text rules every source follows, and the data files written from them.
#pragma once

#include <yaml-cpp/yaml.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "findings.h"

namespace zel::tools {

// 1-based source line of a node (0 when unknown).
int line_of(const YAML::Node& n);

// Source text rules: printable ASCII, no screen markup. Tabs count as blanks.
bool check_text(const std::string& text, const std::string& what, const std::string& file,
                int line, Findings& out);

// A YAML block scalar keeps a blank line as "\n": each run of newlines starts
// a new paragraph.
std::vector<std::string> paragraphs_of(const std::string& text);

// Wraps paragraphs with one blank line between them.
std::vector<std::string> wrap_paragraphs(const std::string& text, int width, int max_chars,
                                         const std::string& what, const std::string& file,
                                         int line, Findings& out);

// A mapping's values by key; a missing required one, or one of the wrong
// kind, is an error.
std::optional<std::string> scalar(const YAML::Node& map, const char* key, const std::string& file,
                                  Findings& out, bool required);
std::optional<int> integer(const YAML::Node& map, const char* key, const std::string& file,
                           Findings& out, bool required);
std::vector<std::string> string_list(const YAML::Node& map, const char* key,
                                     const std::string& file, Findings& out);
void check_keys(const YAML::Node& map, const std::set<std::string>& allowed,
                const std::string& file, Findings& out);

// The source as a YAML mapping, or nothing (with the error) when it is not one.
std::optional<YAML::Node> load_yaml(const std::string& yaml, const std::string& file,
                                    Findings& out);

std::optional<std::string> read_source_file(const std::string& path);
// A data file: every line ends in CR LF; written whole or not at all.
void write_data_lines(const std::string& path, const std::vector<std::string>& lines,
                      Findings& out);

}  // namespace zel::tools
