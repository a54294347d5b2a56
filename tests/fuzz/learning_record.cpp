// The learning record "learning-record.jsonl", read as the class report and
// the spaced review read it: whatever the lines hold, every statement read
// back writes out as JSON that reads back the same, and the item ids give
// a file and a question or nothing.
#include <cstdlib>

#include "fuzz_inputs.h"
#include "fuzz_support.h"
#include "json.h"
#include "learning_record.h"

using namespace zel;

void zel::fuzz::learning_record(const uint8_t* data, size_t size) {
    fuzz::write_input(learning_record_file_name, data, size);
    for (const JsonValue& statement : read_learning_record(learning_record_file_name)) {
        const std::string line = to_json(statement);
        std::optional<JsonValue> again = parse_json(line);
        if (!again || to_json(*again) != line) std::abort();
        if (line.find('\n') != std::string::npos) std::abort();
        if (std::optional<ItemRef> item = item_of(statement["object"]["id"].text()))
            if (item->question <= 0 || item->file.empty()) std::abort();
    }
}
