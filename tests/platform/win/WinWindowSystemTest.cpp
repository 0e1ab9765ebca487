// Top-level windows as the programs with open windows are found.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/win/WinHandles.h"
#include "platform/win/WinWindowSystem.h"

namespace q5::win {
namespace {

// Creates a top-level STATIC popup, hidden unless style adds WS_VISIBLE, optionally owned by
// owner.
HWND Popup(DWORD style, HWND owner = nullptr) {
    return ::CreateWindowExW(0, L"STATIC", L"probe", WS_POPUP | style, 0, 0, 10, 10, owner, nullptr,
                             ::GetModuleHandleW(nullptr), nullptr);
}

TEST(WinWindowSystem, TopLevelWindowsTheirVisibilityAndOwner) {
    // Shown without activation: a destroyed active window costs Wine seconds.
    HWND shown = Popup(0);
    ::ShowWindow(shown, SW_SHOWNA);
    // Owned by shown, not a child of it, so it stays top-level and is enumerated while hidden.
    HWND hidden = Popup(0, shown);
    HWND child = ::CreateWindowExW(0, L"STATIC", L"child", WS_CHILD | WS_VISIBLE, 0, 0, 5, 5, shown,
                                   nullptr, ::GetModuleHandleW(nullptr), nullptr);
    ASSERT_TRUE(shown && hidden && child);
    WinWindowSystem windows;
    std::vector<WindowHandle> seen;
    windows.EnumWindows([&](WindowHandle window) {
        seen.push_back(window);
        return true;
    });
    const auto has = [&](HWND window) {
        return std::find(seen.begin(), seen.end(), FromHwnd(window)) != seen.end();
    };
    EXPECT_TRUE(has(shown));
    EXPECT_TRUE(has(hidden));
    // A WS_CHILD window is not top-level, so EnumWindows leaves it out.
    EXPECT_FALSE(has(child));
    EXPECT_TRUE(windows.IsWindowVisible(FromHwnd(shown)));
    // The child is visible because both it and its parent are shown.
    EXPECT_TRUE(windows.IsWindowVisible(FromHwnd(child)));
    EXPECT_FALSE(windows.IsWindowVisible(FromHwnd(hidden)));
    EXPECT_FALSE(windows.IsWindowCloaked(FromHwnd(shown)));
    EXPECT_EQ(windows.GetWindow(FromHwnd(hidden), kGwOwner), FromHwnd(shown));
    EXPECT_EQ(windows.GetWindow(FromHwnd(shown), kGwOwner), WindowHandle{});
    ::SetWindowLongW(hidden, GWL_EXSTYLE, WS_EX_TOOLWINDOW);
    // Only the tool-window bit is compared, so any other extended bits the window holds do not
    // matter.
    EXPECT_EQ(windows.GetWindowLongW(FromHwnd(hidden), kGwlExStyle) & kWsExToolWindow,
              static_cast<std::int32_t>(kWsExToolWindow));
    ::DestroyWindow(child);
    ::DestroyWindow(hidden);
    ::DestroyWindow(shown);
}

}  // namespace
}  // namespace q5::win
