// What every fuzz target shares: a scratch folder to stand in for the
// course folder (the readers open files by name), and the way a program
// piece is run until it ends, fails or waits for a key.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace zel::fuzz {

// Makes a scratch folder (in /dev/shm where there is one) and enters it.
void enter_scratch_folder();

// Writes the input as the file `name` in the current folder.
void write_input(const char* name, const uint8_t* data, std::size_t size);

// Runs `piece`; a fatal error or an exit (ProgramExit) and a key script that
// runs out (ScriptExhausted) are ends a program may take, not faults.
void run_piece(const std::function<void()>& piece);

}  // namespace zel::fuzz
