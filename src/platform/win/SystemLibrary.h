#pragma once

#include <windows.h>

#include <string>

namespace q5::win {

// The program runs elevated: a system library is loaded from the system
// folder by its full path, never found by name in the program's own folder,
// where anybody who can write there could plant one. Empty when the system
// folder cannot be told.
std::wstring SystemLibraryPath(const wchar_t* name);

// The entry `name` of the system library `module`: the loaded one, or else
// loaded from the system folder and kept for the life of the process. Null
// where the system lacks either. Libraries the program needs only now and
// then are reached this way instead of being imported: each imported
// library is loaded, and costs, at every start.
FARPROC SystemEntry(const wchar_t* module, const char* name);

template <typename Function>
Function SystemFunction(const wchar_t* module, const char* name) {
    return reinterpret_cast<Function>(reinterpret_cast<void*>(SystemEntry(module, name)));
}

}  // namespace q5::win
