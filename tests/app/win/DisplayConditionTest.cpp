// The display that the tests of this executable run on is the one asked
// for: Q5_WINE_DPI sets the prefix's dots per inch (the display scale of a
// real PC), so a run at 144 really is at 150 %, on a monitor's pixels at that scale.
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
    // The plain runs' 1280x1024, or a 1920x1080 desk at another scale.
    const bool plain = expected == 96;
    EXPECT_EQ(::GetSystemMetrics(SM_CXSCREEN), plain ? 1280 : 1920 * expected / 96);
    EXPECT_EQ(::GetSystemMetrics(SM_CYSCREEN), plain ? 1024 : 1080 * expected / 96);
}

}  // namespace
}  // namespace q5::win
