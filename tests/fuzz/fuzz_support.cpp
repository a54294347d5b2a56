/*
 * Lets a fuzz target feed bytes to readers that open files by name: the scratch folder is entered
 * once, then each input overwrites its file there before the reader runs.
 */
#include "fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "console.h"
#include "memory_console.h"

namespace zel::fuzz {

void enter_scratch_folder() {
    std::string base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path().string();
    std::string pattern = base + "/zel-fuzz-XXXXXX";
    // mkdtemp replaces the X's in the string itself, so chdir gets the name of the folder just
    // made.
    if (::mkdtemp(pattern.data()) == nullptr || ::chdir(pattern.c_str()) != 0) {
        std::perror("zel fuzz: scratch folder");
        std::abort();
    }
}

void write_input(const char* name, const uint8_t* data, std::size_t size) {
    std::FILE* f = std::fopen(name, "wb");
    if (f == nullptr) std::abort();
    // An empty input skips the write and leaves an empty file, which the readers must cope with
    // too.
    if (size > 0 && std::fwrite(data, 1, size, f) != size) std::abort();
    std::fclose(f);
}

// Any other exception passes through and stops the fuzzer as a finding.
void run_piece(const std::function<void()>& piece) {
    try {
        piece();
    } catch (const ProgramExit&) {
    } catch (const ScriptExhausted&) {
    }
}

}  // namespace zel::fuzz
