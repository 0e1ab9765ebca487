/*
 * The running processes, read through a snapshot as CreateToolhelp32Snapshot
 * (TH32CS_SNAPPROCESS), Process32FirstW, Process32NextW and CloseHandle do,
 * and the process behind a window (GetWindowThreadProcessId, and
 * QueryFullProcessImageNameW of the process opened for limited queries).
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/PlatformTypes.h"

namespace q5 {

// An open process snapshot; 0 is no snapshot.
struct ProcessSnapshot {
    std::uintptr_t value = 0;
    explicit operator bool() const { return value != 0; }
};

// The file name of an executable's path: what follows its last folder
// separator, the whole path when it has none.
inline std::u16string_view FileNameOfPath(std::u16string_view path) {
    const std::size_t folderEnd = path.find_last_of(u"\\/");
    return folderEnd == std::u16string_view::npos ? path : path.substr(folderEnd + 1);
}

class Processes {
public:
    virtual ~Processes() = default;

    // No snapshot when it cannot be taken.
    virtual ProcessSnapshot CreateProcessSnapshot() = 0;
    // The executable name of the first or the next process; false when there
    // is none left or the entry cannot be read.
    virtual bool Process32FirstW(ProcessSnapshot snapshot, std::u16string& exeName) = 0;
    virtual bool Process32NextW(ProcessSnapshot snapshot, std::u16string& exeName) = 0;
    virtual void CloseSnapshot(ProcessSnapshot snapshot) = 0;

    // The identifier of the process that owns `window`; 0 when none does.
    virtual std::uint32_t GetWindowThreadProcessId(WindowHandle window) = 0;
    // The executable's file name (without its folder) of that process; empty
    // when it cannot be read.
    virtual std::u16string ExeNameOfProcess(std::uint32_t processId) = 0;
    // The full path of that process's executable; empty when it cannot be
    // read.
    virtual std::u16string ImagePathOfProcess(std::uint32_t processId) = 0;
};

}  // namespace q5
