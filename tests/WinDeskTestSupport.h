// The desktops that scripts/wine-run gives a Windows test besides the usual
// single screen with a US keyboard: two monitors side by side
// (Q5_WINE_MONITORS=2) and another X keyboard layout (Q5_WINE_KEYBOARD, e.g.
// br-abnt2). A test written for such a desktop is skipped on the others, and
// asserts that the run got the desktop it asked for.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace q5::win::test {

// Whether this run asked scripts/wine-run for a desktop with `variable` set
// to `value` (Wine hands the Unix environment to Windows programs).
inline bool DeskAsked(const char* variable, std::string_view value) {
    const char* set = std::getenv(variable);
    return set && value == set;
}

struct Monitor {
    RECT area;
    RECT work;
};

// The desktop's monitors from left to right.
inline std::vector<Monitor> MonitorsLeftToRight() {
    std::vector<Monitor> monitors;
    auto add = [](HMONITOR monitor, HDC, LPRECT, LPARAM found) -> BOOL {
        MONITORINFO info{};
        info.cbSize = sizeof info;
        ::GetMonitorInfoW(monitor, &info);
        reinterpret_cast<std::vector<Monitor>*>(found)->push_back({info.rcMonitor, info.rcWork});
        return TRUE;
    };
    ::EnumDisplayMonitors(nullptr, nullptr, add, reinterpret_cast<LPARAM>(&monitors));
    std::sort(monitors.begin(), monitors.end(),
              [](const Monitor& a, const Monitor& b) { return a.area.left < b.area.left; });
    return monitors;
}

// Whether `inner` lies wholly inside `outer`.
inline bool Inside(const RECT& inner, const RECT& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

}  // namespace q5::win::test

// Opens a test of the two-monitor desktop: skipped elsewhere; there, the two
// monitors side by side must be what the desktop has.
#define Q5_ON_TWO_MONITORS(monitors)                                                               \
    if (!::q5::win::test::DeskAsked("Q5_WINE_MONITORS", "2")) {                                    \
        GTEST_SKIP() << "for the desktop of two monitors (Q5_WINE_MONITORS=2)";                    \
    }                                                                                              \
    const std::vector<::q5::win::test::Monitor> monitors = ::q5::win::test::MonitorsLeftToRight(); \
    ASSERT_EQ(2u, monitors.size());                                                                \
    ASSERT_EQ(monitors[0].area.right, monitors[1].area.left)
