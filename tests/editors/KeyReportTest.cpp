#include <gtest/gtest.h>

#include "editors/KeyReport.h"

namespace q5 {
namespace {

// Every virtual-key code reports itself, except the three that are the mouse
// buttons' key codes: on some layouts keyboard keys have them (a Brazilian
// ABNT2 keyboard's "/?" is 0xC1), and reported they would play back as
// clicks.
TEST(KeyboardKeyCode, EveryKeyButTheButtonsCodesReportsItself) {
    int refused = 0;
    for (std::uint32_t vk = 0; vk < 0x100; ++vk) {
        const std::optional<std::uint8_t> code = KeyboardKeyCode(vk);
        if (vk >= kKeyCodeLeftButton && vk <= kKeyCodeMiddleButton) {
            EXPECT_FALSE(code) << vk;
            ++refused;
        } else {
            ASSERT_TRUE(code) << vk;
            EXPECT_EQ(*code, vk);
        }
    }
    EXPECT_EQ(refused, 3);
    // Only the low byte counts, as for the reports' wParam.
    EXPECT_EQ(KeyboardKeyCode(0x1'41), std::optional<std::uint8_t>(0x41));
    EXPECT_FALSE(KeyboardKeyCode(0x3'C1));
}

}  // namespace
}  // namespace q5
