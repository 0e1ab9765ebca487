/*
 * Checks PlanMenuItem, which turns an item rectangle, a highlighted flag and an optional
 * DisplayScale into a MenuItemLook: the colour fills, whether a frame is drawn and how wide, where
 * the icon goes and how big it is, and the rectangle left for the text. The tests pin the 96-DPI
 * layout in pixels and then check that at 120, 144, 192 and 240 DPI each length is that one
 * scaled, with halves rounding up.
 */
#include <gtest/gtest.h>

#include "ui/MenuItemLook.h"

namespace q5 {
namespace {

TEST(MenuItemLook, EveryItemMeasures75By22) {
    EXPECT_EQ(75, kMenuItemWidth);
    EXPECT_EQ(22, kMenuItemHeight);
}

TEST(MenuItemLook, NormalItemHasIconColumnAndTextArea) {
    // A normal item is split into an icon column 25 pixels wide (10 to 35) and a text area holding
    // the rest, and the icon sits 3 pixels in from the item's corner.
    const MenuItemLook look = PlanMenuItem({10, 22, 85, 44}, false);
    EXPECT_FALSE(look.framed);
    ASSERT_EQ(2u, look.fills.size());
    EXPECT_EQ((ColorFill{{10, 22, 35, 44}, 0xD1D8DB}), look.fills[0]);
    EXPECT_EQ((ColorFill{{35, 22, 85, 44}, 0xF7F8F9}), look.fills[1]);
    EXPECT_FALSE(look.highlightedIcon);
    EXPECT_EQ((Point{13, 25}), look.iconAt);
    EXPECT_EQ((Rect{35, 22, 85, 44}), look.textRect);
}

TEST(MenuItemLook, HighlightedItemIsFramedAndFilledInside) {
    // Highlighted, the single fill is inset by the one-pixel frame on every side, the icon moves
    // to 2,2 inside it, and the text still starts 25 pixels from the item's left edge.
    const MenuItemLook look = PlanMenuItem({0, 0, 75, 22}, true);
    EXPECT_TRUE(look.framed);
    ASSERT_EQ(1u, look.fills.size());
    EXPECT_EQ((ColorFill{{1, 1, 74, 21}, 0xCFB9B1}), look.fills[0]);
    EXPECT_TRUE(look.highlightedIcon);
    EXPECT_EQ((Point{2, 2}), look.iconAt);
    EXPECT_EQ((Rect{25, 0, 75, 22}), look.textRect);
}

TEST(MenuItemLook, AtAnotherScaleEveryLengthIsThe96DpiOneScaled) {
    EXPECT_EQ((MenuItemSize{75, 22}), ScaledMenuItemSize(DisplayScale()));
    // 75 × 1.5 = 112.5 rounds up to 113, and 22 × 1.5 = 33.
    EXPECT_EQ((MenuItemSize{113, 33}), ScaledMenuItemSize(DisplayScale(144)));
    EXPECT_EQ((MenuItemSize{150, 44}), ScaledMenuItemSize(DisplayScale(192)));
    EXPECT_EQ(12, ScaledMenuFontHeight(DisplayScale()));
    EXPECT_EQ(18, ScaledMenuFontHeight(DisplayScale(144)));

    const MenuItemLook normal = PlanMenuItem({10, 33, 123, 66}, false, DisplayScale(144));
    EXPECT_FALSE(normal.framed);
    ASSERT_EQ(2u, normal.fills.size());
    // The 25-pixel icon column becomes 37.5, rounded to 38, so it ends at 10 + 38 = 48.
    EXPECT_EQ((ColorFill{{10, 33, 48, 66}, 0xD1D8DB}), normal.fills[0]);
    EXPECT_EQ((ColorFill{{48, 33, 123, 66}, 0xF7F8F9}), normal.fills[1]);
    // The 3-pixel icon offset becomes 4.5, rounded to 5: 10 + 5 = 15 and 33 + 5 = 38.
    EXPECT_EQ((Point{15, 38}), normal.iconAt);
    EXPECT_EQ(24, normal.iconSize);
    EXPECT_EQ((Rect{48, 33, 123, 66}), normal.textRect);

    const MenuItemLook highlighted = PlanMenuItem({0, 0, 113, 33}, true, DisplayScale(144));
    EXPECT_TRUE(highlighted.framed);
    EXPECT_EQ(2, highlighted.frameWidth);
    ASSERT_EQ(1u, highlighted.fills.size());
    // The frame is 1.5 pixels rounded to 2, so the fill is inset by 2: 113 − 2 = 111 and 33 − 2 =
    // 31.
    EXPECT_EQ((ColorFill{{2, 2, 111, 31}, 0xCFB9B1}), highlighted.fills[0]);
    EXPECT_TRUE(highlighted.highlightedIcon);
    EXPECT_EQ((Point{3, 3}), highlighted.iconAt);
    EXPECT_EQ(24, highlighted.iconSize);
}

TEST(MenuItemLook, At96DpiTheFrameIsOnePixelAndTheIconSixteen) {
    const MenuItemLook look = PlanMenuItem({0, 0, 75, 22}, true);
    EXPECT_EQ(1, look.frameWidth);
    EXPECT_EQ(16, look.iconSize);
    // The 16-pixel icon becomes 16 × 1.25 = 20 at 120 DPI and 16 × 2.5 = 40 at 240 DPI.
    EXPECT_EQ(20, PlanMenuItem({0, 0, 94, 28}, false, DisplayScale(120)).iconSize);
    EXPECT_EQ(40, PlanMenuItem({0, 0, 188, 55}, false, DisplayScale(240)).iconSize);
}

}  // namespace
}  // namespace q5
