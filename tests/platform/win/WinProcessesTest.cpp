// The process behind a window, as the program in front is found for the
// functions of single applications.
#include <windows.h>

#include <gtest/gtest.h>

#include "model/AppFunctions.h"
#include "platform/win/WinProcesses.h"

namespace q5::win {
namespace {

// The popup belongs to this test process, so the id behind it must be our own, and its exe name
// must be this test binary's.
TEST(WinProcesses, AWindowsProcessAndItsExecutableName) {
    HWND window = ::CreateWindowExW(0, L"STATIC", L"probe", WS_POPUP, 0, 0, 10, 10, nullptr,
                                    nullptr, ::GetModuleHandleW(nullptr), nullptr);
    // Without a window there is nothing to look up, so the test stops here.
    ASSERT_NE(window, nullptr);
    WinProcesses processes;
    const std::uint32_t processId =
        processes.GetWindowThreadProcessId(WindowHandle{reinterpret_cast<std::uintptr_t>(window)});
    EXPECT_EQ(processId, ::GetCurrentProcessId());
    const std::u16string name = processes.ExeNameOfProcess(processId);
    EXPECT_TRUE(SameExeName(name, u"q5_platform_wintests.exe"))
        << std::string(name.begin(), name.end());
    ::DestroyWindow(window);
}

// The path must equal what GetModuleFileNameW reports for this process, length included.
TEST(WinProcesses, TheFullPathOfAProcesssExecutable) {
    wchar_t module[MAX_PATH]{};
    const DWORD length = ::GetModuleFileNameW(nullptr, module, MAX_PATH);
    ASSERT_GT(length, 0u);
    WinProcesses processes;
    EXPECT_EQ(processes.ImagePathOfProcess(::GetCurrentProcessId()),
              std::u16string(reinterpret_cast<const char16_t*>(module), length));
}

// A null window maps to process 0, and process 0 yields an empty name and path.
TEST(WinProcesses, NoWindowAndNoProcessGiveNothing) {
    WinProcesses processes;
    EXPECT_EQ(processes.GetWindowThreadProcessId(WindowHandle{}), 0u);
    EXPECT_EQ(processes.ExeNameOfProcess(0), u"");
    EXPECT_EQ(processes.ImagePathOfProcess(0), u"");
}

}  // namespace
}  // namespace q5::win
