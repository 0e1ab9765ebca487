/*
 * Finds and caches icons for programs. Icon first looks in its cache by name, path and size. On a
 * miss it tries, in turn, the given path, the path of a running process of that executable, the
 * App Paths registry entry, a search where Windows looks for executables, and finally the shell's
 * generic program icon. It stores whatever non-null icon it gets, and the destructor destroys
 * every stored icon.
 */
#include "app/win/ProgramIcons.h"

#include <shellapi.h>
#include <shlobj.h>
// After <windows.h>, which it needs.
#include <tlhelp32.h>

#include <vector>

#include "model/AppFunctions.h"
#include "platform/win/WinHandles.h"
#include "platform/win/WinProcesses.h"

namespace q5::win {
namespace {

// The executable name is appended to this key, so for notepad.exe the subkey read ends in App
// Paths\notepad.exe.
constexpr std::wstring_view kAppPathsKey =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\";
// Registry values and found paths may be long (\\?\ paths).
constexpr DWORD kMaxPath = 32768;

// The first icon of the file at `size` pixels, taken from the image drawn
// nearest that size; null when the file has none.
HICON ExtractAtSize(std::u16string_view path, int size) {
    // An empty path skips the shell call, which is the case whenever the caller knows no path.
    if (path.empty()) {
        return nullptr;
    }
    HICON icon = nullptr;
    // SHDefExtractIconW takes the large icon size in the low word and the small one in the high
    // word; since no small icon is asked for, only the low word matters, and 24 gives both words
    // 24.
    const auto sizes = static_cast<UINT>(MAKELONG(size, size));
    // Any result other than S_OK, including a file with no icon, yields null so that the caller
    // moves on to its next source.
    if (::SHDefExtractIconW(ToWide(path).c_str(), 0, 0, &icon, nullptr, sizes) != S_OK) {
        return nullptr;
    }
    return icon;
}

std::u16string FromBuffer(const std::vector<wchar_t>& buffer) {
    // The buffer is zero-filled, so the text ends at its first NUL rather than at the buffer's
    // end.
    std::u16string text(reinterpret_cast<const char16_t*>(buffer.data()));
    // App Paths values are sometimes quoted.
    if (text.size() >= 2 && text.front() == u'"' && text.back() == u'"') {
        // Only a matching pair of quotes is removed: a quoted C:\a b\x.exe becomes C:\a b\x.exe,
        // while a lone quote character is kept.
        text = text.substr(1, text.size() - 2);
    }
    return text;
}

std::u16string SearchedPath(std::u16string_view exeName) {
    std::vector<wchar_t> found(kMaxPath);
    const DWORD length =
        ::SearchPathW(nullptr, ToWide(exeName).c_str(), nullptr, kMaxPath, found.data(), nullptr);
    // SearchPathW returns the length without the NUL on success, 0 on failure, or the size it
    // needs when the buffer is too small; only the first case gives a path.
    return length > 0 && length < kMaxPath ? FromBuffer(found) : std::u16string();
}

// The generic icon of programs, as the shell shows an .exe without one of
// its own.
HICON GenericProgramIcon(std::u16string_view exeName, int size) {
    SHFILEINFOW info{};
    // Sizes at or under the system's small icon width get the shell's small image; larger sizes
    // get its large image.
    const UINT which = size <= ::GetSystemMetrics(SM_CXSMICON) ? SHGFI_SMALLICON : SHGFI_LARGEICON;
    // With SHGFI_USEFILEATTRIBUTES the file need not exist and the shell answers by the name's
    // extension, so an empty name is replaced by one ending in .exe.
    if (::SHGetFileInfoW(ToWide(exeName.empty() ? u"program.exe" : exeName).c_str(),
                         FILE_ATTRIBUTE_NORMAL, &info, sizeof info,
                         SHGFI_ICON | SHGFI_USEFILEATTRIBUTES | which) &&
        info.hIcon) {
        return info.hIcon;
    }
    // The system's application icon, copied so that it can be destroyed.
    return static_cast<HICON>(
        ::CopyImage(::LoadIconW(nullptr, IDI_APPLICATION), IMAGE_ICON, size, size, 0));
}

}  // namespace

bool ProgramIcons::Key::operator<(const Key& other) const {
    // Names are compared with ExeNameLess, so two names that it holds neither less than the other
    // count as one name; path and size then decide exactly.
    if (ExeNameLess(name, other.name)) {
        return true;
    }
    if (ExeNameLess(other.name, name)) {
        return false;
    }
    return std::tie(path, size) < std::tie(other.path, other.size);
}

ProgramIcons::~ProgramIcons() {
    for (const auto& [key, icon] : m_icons) {
        ::DestroyIcon(icon);
    }
}

HICON ProgramIcons::Icon(std::u16string_view exeName, std::u16string_view path, int size) {
    // The key is built once and, on a miss, moved into the map, so the lookup and the store use
    // the same value.
    Key key{std::u16string(exeName), std::u16string(path), size};
    if (const auto found = m_icons.find(key); found != m_icons.end()) {
        return found->second;
    }
    HICON icon = ExtractAtSize(path, size);
    // Each fallback runs only while no icon has been found, and only when there is a name to look
    // for.
    if (!icon && !exeName.empty()) {
        icon = ExtractAtSize(PathOfRunningProgram(exeName), size);
    }
    if (!icon && !exeName.empty()) {
        icon = ExtractAtSize(PathFromAppPaths(exeName), size);
    }
    if (!icon && !exeName.empty()) {
        icon = ExtractAtSize(SearchedPath(exeName), size);
    }
    // If the generic icon also fails, the result stays null, nothing is stored, and a later call
    // tries every source again.
    if (!icon) {
        icon = GenericProgramIcon(exeName, size);
    }
    if (icon) {
        // Stored icons belong to the map and are destroyed by the destructor; later calls with an
        // equal key get the same handle back.
        m_icons.emplace(std::move(key), icon);
    }
    return icon;
}

std::u16string PathOfRunningProgram(std::u16string_view exeName) {
    const HANDLE snapshot = ::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) {
        return {};
    }
    std::u16string path;
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    // The loop stops at the first process of that name whose image path can be read; a process
    // whose path comes back empty lets the search go on to later processes with the same name.
    for (BOOL more = ::Process32FirstW(snapshot, &entry); more && path.empty();
         more = ::Process32NextW(snapshot, &entry)) {
        if (SameExeName(reinterpret_cast<const char16_t*>(entry.szExeFile), exeName)) {
            path = WinProcesses().ImagePathOfProcess(entry.th32ProcessID);
        }
    }
    ::CloseHandle(snapshot);
    return path;
}

std::u16string PathFromAppPaths(std::u16string_view exeName) {
    const std::wstring subKey = std::wstring(kAppPathsKey) + ToWide(exeName);
    // The user's entry is tried before the machine's; a fresh buffer and byte count are made for
    // each root because RegGetValueW overwrites the count.
    for (HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE}) {
        std::vector<wchar_t> value(kMaxPath);
        DWORD bytes = kMaxPath * sizeof(wchar_t);
        // The default value; RRF_RT_REG_SZ takes an expandable string too,
        // expanded.
        if (::RegGetValueW(root, subKey.c_str(), nullptr, RRF_RT_REG_SZ, nullptr, value.data(),
                           &bytes) == ERROR_SUCCESS) {
            std::u16string path = FromBuffer(value);
            // A value that is empty, or only a pair of quotes, falls through to the next root.
            if (!path.empty()) {
                return path;
            }
        }
    }
    return {};
}

}  // namespace q5::win
