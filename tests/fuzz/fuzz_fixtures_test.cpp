// The inputs that once crashed, froze or misled a reader, each run through
// the same piece as its fuzz target: it must come back, with no sanitizer
// report under make test-sanitize.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "course_folder.h"
#include "fuzz_inputs.h"

namespace zel::fuzz {
namespace {

namespace fs = std::filesystem;

TEST(FuzzFixtures, EveryInputThatOnceFailedRunsThroughItsReader) {
    int inputs = 0;
    for (const Reader& reader : readers) {
        const fs::path folder = fs::path(ZEL_FUZZ_FIXTURES) / reader.target;
        if (!fs::is_directory(folder)) continue;
        for (const auto& entry : fs::directory_iterator(folder)) {
            SCOPED_TRACE(entry.path().string());
            std::ifstream in(entry.path(), std::ios::binary);
            std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            testing::CourseFolder scratch;
            reader.run(bytes.data(), bytes.size());
            ++inputs;
        }
    }
    EXPECT_GT(inputs, 0) << "no fixtures under " << ZEL_FUZZ_FIXTURES;
}

}  // namespace
}  // namespace zel::fuzz
