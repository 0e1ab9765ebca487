// The display that the tests of this executable run on is the one asked
// for: Q5_WINE_DPI sets the prefix's dots per inch (the display scale of a
// real PC), so a run at 144 really is at 150 %, on a screen as much larger.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <string>

namespace q5::win {
namespace {

TEST(DisplayCondition, TheScreenHasTheDotsPerInchAskedFor) {
    const char* asked = std::getenv("Q5_WINE_DPI");
    const int expected = asked && *asked ? std::atoi(asked) : 96;
    HDC screen = ::GetDC(nullptr);
    const int dpi = ::GetDeviceCaps(screen, LOGPIXELSX);
    ::ReleaseDC(nullptr, screen);
    EXPECT_EQ(dpi, expected);
    // The desk of the plain runs at that scale.
    EXPECT_EQ(::GetSystemMetrics(SM_CXSCREEN), 1280 * expected / 96);
    EXPECT_EQ(::GetSystemMetrics(SM_CYSCREEN), 1024 * expected / 96);
}

}  // namespace
}  // namespace q5::win
