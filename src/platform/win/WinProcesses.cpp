/*
 * Reads the executable names of running processes through a tool-help snapshot, and finds a
 * window's process and the full path of its image. A caller creates a snapshot, reads the first
 * entry with Process32FirstW and the rest with Process32NextW until it returns false, then closes
 * it with CloseSnapshot. The snapshot travels as an integer that holds the handle's bits.
 */
#include "platform/win/WinProcesses.h"

#include <string>
#include <vector>

#include <windows.h>
// After <windows.h>, which it needs.
#include <tlhelp32.h>

namespace q5::win {
namespace {

// Image paths may be long (\\?\ paths); 32767 units hold any.
constexpr std::size_t kMaxImagePath = 32768;

static_assert(sizeof(PROCESSENTRY32W) == 568 || sizeof(PROCESSENTRY32W) == 556,
              "the process entry is 556 bytes (568 in a 64-bit program)");

// Undoes the cast made in CreateProcessSnapshot; an empty snapshot gives a null handle.
HANDLE ToHandle(ProcessSnapshot snapshot) {
    return reinterpret_cast<HANDLE>(snapshot.value);
}

std::u16string ExeName(const PROCESSENTRY32W& entry) {
    std::size_t length = 0;
    // szExeFile holds MAX_PATH units, so a name without a terminator ends at the array's end
    // instead of reading past it.
    while (length < MAX_PATH && entry.szExeFile[length] != L'\0') {
        ++length;
    }
    return std::u16string(reinterpret_cast<const char16_t*>(entry.szExeFile), length);
}

}  // namespace

ProcessSnapshot WinProcesses::CreateProcessSnapshot() {
    const HANDLE snapshot = ::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    // Failure is INVALID_HANDLE_VALUE, but null is refused too, so that an empty ProcessSnapshot
    // always means no snapshot.
    if (snapshot == INVALID_HANDLE_VALUE || snapshot == nullptr) {
        return {};
    }
    return ProcessSnapshot{reinterpret_cast<std::uintptr_t>(snapshot)};
}

bool WinProcesses::Process32FirstW(ProcessSnapshot snapshot, std::u16string& exeName) {
    PROCESSENTRY32W entry{};
    // The tool-help calls refuse an entry whose dwSize is not set to the structure's size.
    entry.dwSize = sizeof entry;
    if (!::Process32FirstW(ToHandle(snapshot), &entry)) {
        return false;
    }
    exeName = ExeName(entry);
    return true;
}

// Continues from the entry the snapshot reached last; Process32FirstW must come first.
bool WinProcesses::Process32NextW(ProcessSnapshot snapshot, std::u16string& exeName) {
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    if (!::Process32NextW(ToHandle(snapshot), &entry)) {
        return false;
    }
    exeName = ExeName(entry);
    return true;
}

void WinProcesses::CloseSnapshot(ProcessSnapshot snapshot) {
    ::CloseHandle(ToHandle(snapshot));
}

std::uint32_t WinProcesses::GetWindowThreadProcessId(WindowHandle window) {
    DWORD processId = 0;
    ::GetWindowThreadProcessId(reinterpret_cast<HWND>(window.value), &processId);
    return processId;
}

std::u16string WinProcesses::ExeNameOfProcess(std::uint32_t processId) {
    return std::u16string(FileNameOfPath(ImagePathOfProcess(processId)));
}

std::u16string WinProcesses::ImagePathOfProcess(std::uint32_t processId) {
    // Limited queries are granted for processes of other users and of higher
    // integrity too, where a full query would be refused.
    const HANDLE process = ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
    if (process == nullptr) {
        return {};
    }
    // On entry, length is the buffer's capacity in units; on success it is the path's length
    // without the terminator, which is why the string is built from it.
    std::vector<wchar_t> path(kMaxImagePath);
    DWORD length = static_cast<DWORD>(path.size());
    const BOOL read = ::QueryFullProcessImageNameW(process, 0, path.data(), &length);
    ::CloseHandle(process);
    if (!read) {
        return {};
    }
    return std::u16string(reinterpret_cast<const char16_t*>(path.data()), length);
}

}  // namespace q5::win
