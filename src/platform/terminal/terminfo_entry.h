// The terminfo entry that tigetstr(), tigetflag() and tigetnum() read, kept
// apart because term.h names every capability as a macro.
#pragma once

namespace zel::terminfo_entry {

// Makes `term`'s entry the current one; false when the database has none.
bool open(const char* term);
// Frees the current entry.
void close();

}  // namespace zel::terminfo_entry
