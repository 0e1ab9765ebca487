// Which route the shell requests take, told by the parent of the process
// they start: the desktop's shell (explorer.exe, at the user's level) or
// this process itself (at the program's level).
#include <gtest/gtest.h>
#include <windows.h>
// After <windows.h>, which it needs.
#include <tlhelp32.h>

#include <cstdio>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "actions/SystemFunctions.h"
#include "platform/win/WinPlatform.h"
#include "platform/win/WinShell.h"

namespace q5::win {
namespace {

constexpr DWORD kStartTimeoutMs = 15000;

struct ProcessEntry {
    DWORD id = 0;
    DWORD parent = 0;
    std::wstring exe;
};

std::vector<ProcessEntry> Processes() {
    std::vector<ProcessEntry> processes;
    HANDLE snapshot = ::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) {
        return processes;
    }
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = ::Process32FirstW(snapshot, &entry); more;
         more = ::Process32NextW(snapshot, &entry)) {
        processes.push_back({entry.th32ProcessID, entry.th32ParentProcessID, entry.szExeFile});
    }
    ::CloseHandle(snapshot);
    return processes;
}

std::wstring Lower(std::wstring text) {
    for (auto& c : text) {
        c = static_cast<wchar_t>(::towlower(c));
    }
    return text;
}

std::set<DWORD> IdsOf(const std::wstring& exe) {
    std::set<DWORD> ids;
    for (const auto& process : Processes()) {
        if (Lower(process.exe) == exe) {
            ids.insert(process.id);
        }
    }
    return ids;
}

std::wstring ExeOf(DWORD id) {
    for (const auto& process : Processes()) {
        if (process.id == id) {
            return Lower(process.exe);
        }
    }
    return L"";
}

// The process named `exe` that started after `before` was taken.
std::optional<ProcessEntry> Started(const std::wstring& exe, const std::set<DWORD>& before) {
    const DWORD start = ::GetTickCount();
    while (::GetTickCount() - start < kStartTimeoutMs) {
        for (const auto& process : Processes()) {
            if (Lower(process.exe) == exe && !before.contains(process.id)) {
                return process;
            }
        }
        ::Sleep(50);
    }
    return std::nullopt;
}

// Ends the process that the test started.
void End(const ProcessEntry& process) {
    HANDLE handle = ::OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, process.id);
    if (handle) {
        ::TerminateProcess(handle, 0);
        ::WaitForSingleObject(handle, 5000);
        ::CloseHandle(handle);
    }
}

// The parent's name of the notepad that `open` starts.
std::wstring ParentOfStartedNotepad(const auto& open) {
    const std::set<DWORD> before = IdsOf(L"notepad.exe");
    open();
    const auto started = Started(L"notepad.exe", before);
    if (!started) {
        return L"(none started)";
    }
    const std::wstring parent =
        started->parent == ::GetCurrentProcessId() ? L"(this process)" : ExeOf(started->parent);
    std::printf("notepad %lu started by %ls (%lu)\n", static_cast<unsigned long>(started->id),
                parent.c_str(), static_cast<unsigned long>(started->parent));
    End(*started);
    return parent;
}

TEST(WinShellTest, TheDesktopShellStartsWhatItIsAskedToOpen) {
    WinShell shell;
    bool taken = false;
    const std::wstring parent = ParentOfStartedNotepad(
        [&] { taken = shell.ShellExecuteFromDesktop(u"open", u"notepad.exe", kSwShowNormal); });
    EXPECT_TRUE(taken);
    EXPECT_EQ(parent, L"explorer.exe");
}

TEST(WinShellTest, ThisProcessStartsWhatItOpensItself) {
    WinShell shell;
    const std::wstring parent = ParentOfStartedNotepad(
        [&] { shell.ShellExecuteW({}, u"open", u"notepad.exe", {}, {}, kSwShowNormal); });
    EXPECT_EQ(parent, L"(this process)");
}

// The executor's route for code 25, the Office programs and the web pages.
TEST(WinShellTest, AGestureOpensThroughTheDesktopShell) {
    WinPlatform os;
    SystemFunctions system(os.platform());
    const std::wstring parent =
        ParentOfStartedNotepad([&] { system.OpenWithShell(u"notepad.exe"); });
    EXPECT_EQ(parent, L"explorer.exe");
}

}  // namespace
}  // namespace q5::win
