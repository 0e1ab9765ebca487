/*
 * Resolves a system library by its full path in the system folder, and finds an entry point in a
 * module that is already loaded or is loaded from that folder.
 */
#include "platform/win/SystemLibrary.h"

namespace q5::win {

std::wstring SystemLibraryPath(const wchar_t* name) {
    wchar_t folder[MAX_PATH] = {};
    const UINT length = ::GetSystemDirectoryW(folder, MAX_PATH);
    // Zero is a failed call, and a result of MAX_PATH or more is the size needed, so in both cases
    // the folder name did not fit and no path is built.
    if (length == 0 || length >= MAX_PATH) {
        return {};
    }
    return std::wstring(folder, length) + L"\\" + name;
}

FARPROC SystemEntry(const wchar_t* module, const char* name) {
    HMODULE loaded = ::GetModuleHandleW(module);
    if (!loaded) {
        const std::wstring path = SystemLibraryPath(module);
        loaded = path.empty() ? nullptr : ::LoadLibraryW(path.c_str());
    }
    return loaded ? ::GetProcAddress(loaded, name) : nullptr;
}

}  // namespace q5::win
