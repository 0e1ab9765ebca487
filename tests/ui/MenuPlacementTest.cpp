/*
 * Checks the pixel arithmetic of popup menus as plain values, with no window involved. It covers
 * the window size for an item geometry and count, item rectangles and hit-testing inside the
 * border, and reading the geometry back from a window's size. It also covers placing menus and
 * submenus inside a work area, flipping them at its edges, and scaling lengths, metrics, images
 * and the submenu arrow with DisplayScale.
 */
#include <gtest/gtest.h>

#include <utility>

#include "ui/MenuPlacement.h"

namespace q5 {
namespace {

// Items 160 by 24 pixels with a one-pixel border, the same values ScaledMenuGeometry gives at 96
// DPI.
const MenuGeometry kGeometry{160, 24, 1};
const Rect kScreen{0, 0, 1024, 768};

TEST(MenuPlacement, WindowHoldsItemsInsideItsFrame) {
    // The width is 160 plus a border on each side, and the height is nine items of 24 plus the top
    // and bottom borders.
    EXPECT_EQ((MenuSize{162, 9 * 24 + 2}), MenuWindowSize(kGeometry, 9));
    // Item rectangles start inside the border, so item 2 begins at 1 + 2 × 24 = 49, and right and
    // bottom edges are exclusive.
    EXPECT_EQ((Rect{1, 1, 161, 25}), MenuItemRect(kGeometry, 0));
    EXPECT_EQ((Rect{1, 49, 161, 73}), MenuItemRect(kGeometry, 2));
}

TEST(MenuPlacement, GeometryIsReadBackFromAShownWindow) {
    const MenuGeometry wide{233, 31, 1};
    // MenuWindowSize followed by MenuGeometryOfWindow with the same count gives back the item
    // size.
    const MenuGeometry read = MenuGeometryOfWindow(MenuWindowSize(wide, 7), 7);
    EXPECT_EQ(233, read.itemWidth);
    EXPECT_EQ(31, read.itemHeight);
    // Sizes no menu of that many items has give the default geometry.
    for (const auto& [size, count] : {std::pair{MenuSize{162, 9 * 24 + 3}, std::size_t{9}},
                                      std::pair{MenuSize{162, 218}, std::size_t{0}},
                                      std::pair{MenuSize{2, 218}, std::size_t{9}},
                                      std::pair{MenuSize{162, 2}, std::size_t{9}}}) {
        // The cases are a height whose 217 pixels inside the border are not a multiple of 9, a
        // count of zero, a width leaving no room for an item, and a height leaving no room for an
        // item.
        const MenuGeometry fallback = MenuGeometryOfWindow(size, count);
        EXPECT_EQ(MenuGeometry{}.itemWidth, fallback.itemWidth);
        EXPECT_EQ(MenuGeometry{}.itemHeight, fallback.itemHeight);
    }
}

TEST(MenuPlacement, HitTestFindsItemsAndMissesTheFrame) {
    EXPECT_EQ(0, MenuItemAt(kGeometry, 9, {1, 1}));
    // 160,24 is the last pixel of item 0, because its exclusive right and bottom edges are 161 and
    // 25.
    EXPECT_EQ(0, MenuItemAt(kGeometry, 9, {160, 24}));
    EXPECT_EQ(1, MenuItemAt(kGeometry, 9, {80, 25}));
    EXPECT_EQ(8, MenuItemAt(kGeometry, 9, {80, 9 * 24}));
    // 9 × 24 + 1 = 217 is the bottom border row, which belongs to no item.
    EXPECT_EQ(-1, MenuItemAt(kGeometry, 9, {80, 9 * 24 + 1}));
    EXPECT_EQ(-1, MenuItemAt(kGeometry, 9, {0, 10}));
    EXPECT_EQ(-1, MenuItemAt(kGeometry, 9, {161, 10}));
    EXPECT_EQ(-1, MenuItemAt(kGeometry, 9, {10, 0}));
    EXPECT_EQ(-1, MenuItemAt(kGeometry, 9, {-5, -30}));
    // A geometry with zero item height finds no item.
    EXPECT_EQ(-1, MenuItemAt(MenuGeometry{160, 0, 1}, 9, {10, 10}));
}

TEST(MenuPlacement, MenuOpensAtItsAnchor) {
    // The anchor becomes the top-left corner, and the size is added to it.
    EXPECT_EQ((Rect{100, 200, 262, 418}), PlaceMenu({100, 200}, {162, 218}, kScreen));
}

TEST(MenuPlacement, MenuFlipsLeftAndUpAtTheScreenEdges) {
    // 1000 + 162 would pass 1024, so the right edge goes to the anchor instead (838 = 1000 − 162).
    // Likewise 700 + 218 passes 768, so the bottom goes to the anchor (482 = 700 − 218).
    EXPECT_EQ((Rect{838, 200, 1000, 418}), PlaceMenu({1000, 200}, {162, 218}, kScreen));
    EXPECT_EQ((Rect{100, 482, 262, 700}), PlaceMenu({100, 700}, {162, 218}, kScreen));
}

TEST(MenuPlacement, MenuIsKeptInsideTheWorkArea) {
    const Rect work{0, 0, 1024, 740};
    // Flipping up from near the top would leave the area: it starts at the top.
    EXPECT_EQ((Rect{10, 0, 172, 740}), PlaceMenu({10, 50}, {162, 740}, work));
    // An anchor left of and above the area moves the menu to the area's corner.
    EXPECT_EQ((Rect{0, 0, 162, 218}), PlaceMenu({-40, -10}, {162, 218}, work));
    // Taller than the area: starts at its top.
    EXPECT_EQ(0, PlaceMenu({10, 50}, {162, 900}, work).top);
}

TEST(MenuPlacement, SubMenuOpensRightOfItsItemLevelWithIt) {
    const Rect item{101, 150, 261, 174};
    // The submenu's left edge is one border past the item (261 + 1 = 262), and its top is one
    // border above the item (150 − 1 = 149), so its first item lines up with the item that opened
    // it.
    EXPECT_EQ((Rect{262, 149, 424, 343}), PlaceSubMenu(item, {162, 194}, kScreen, 1));
}

TEST(MenuPlacement, SubMenuFlipsLeftAtTheRightEdge) {
    const Rect item{801, 150, 961, 174};
    // 962 + 162 would pass 1024, so the submenu ends one border left of the item (800) and starts
    // at 800 − 162 = 638.
    EXPECT_EQ((Rect{638, 149, 800, 343}), PlaceSubMenu(item, {162, 194}, kScreen, 1));
}

TEST(MenuPlacement, SubMenuFlipsUpAtTheBottomEdge) {
    const Rect item{101, 700, 261, 724};
    // 149 + 194 would pass 768, so the bottom goes one border below the item (725) and the top to
    // 725 − 194 = 531.
    EXPECT_EQ((Rect{262, 531, 424, 725}), PlaceSubMenu(item, {162, 194}, kScreen, 1));
}

TEST(MenuPlacement, SubMenuOnASecondMonitorUsesItsWorkArea) {
    const Rect second{1024, 0, 2048, 768};
    const Rect item{1900, 100, 2040, 124};
    // The flip is judged against the second monitor's right edge at 2048, and the result (1737)
    // stays inside that area's left edge of 1024.
    EXPECT_EQ((Rect{1737, 99, 1899, 293}), PlaceSubMenu(item, {162, 194}, second, 1));
}

TEST(MenuPlacement, AtAnotherScaleEveryLengthIsThe96DpiOneScaled) {
    EXPECT_EQ(160, ScaledMenuGeometry(DisplayScale()).itemWidth);
    EXPECT_EQ(24, ScaledMenuGeometry(DisplayScale()).itemHeight);
    EXPECT_EQ(1, ScaledMenuGeometry(DisplayScale()).border);
    const MenuGeometry at144 = ScaledMenuGeometry(DisplayScale(144));
    EXPECT_EQ(240, at144.itemWidth);
    EXPECT_EQ(36, at144.itemHeight);
    EXPECT_EQ(2, at144.border);  // 1.5 rounds away from zero
    EXPECT_EQ((MenuMetrics{26, 24, 8, 12, 1}), ScaledMenuMetrics(0, DisplayScale()));
    EXPECT_EQ((MenuMetrics{39, 36, 12, 18, 2}), ScaledMenuMetrics(0, DisplayScale(144)));
    // At 120 DPI the fixed 96-DPI values 24, 8 and 12 scale to 30, 10 and 15, while the one-pixel
    // border gives 1.25, which rounds to 1.
    EXPECT_EQ((MenuMetrics{25, 30, 10, 15, 1}), ScaledMenuMetrics(20, DisplayScale(120)));
    // The caller's indent is one of 96 DPI, kept within 0..100 before scaling.
    EXPECT_EQ(200, ScaledMenuMetrics(150, DisplayScale(192)).textIndent);
    EXPECT_EQ(0, ScaledMenuMetrics(-5, DisplayScale(192)).textIndent);
}

TEST(MenuPlacement, ItemsTakeTheImageSizeWidenedForTheWidestLabel) {
    const DisplayScale scale(144);
    const MenuMetrics metrics = ScaledMenuMetrics(0, scale);
    // 39 + 150 + 12 + 36 = 237 fits within the image's 240, so the image width is kept.
    EXPECT_EQ((MenuGeometry{240, 36, 2}.itemWidth),
              MeasureMenu(metrics, MenuSize{240, 36}, 150, scale).itemWidth);
    const MenuGeometry wide = MeasureMenu(metrics, MenuSize{240, 36}, 200, scale);
    // 39 + 200 + 12 + 36 = 287 exceeds 240, so the item widens to fit the label.
    EXPECT_EQ(39 + 200 + 12 + 36, wide.itemWidth);
    EXPECT_EQ(36, wide.itemHeight);
    EXPECT_EQ(2, wide.border);
    // Without images: the plain item size at that scale.
    const MenuGeometry plain = MeasureMenu(metrics, std::nullopt, 10, scale);
    EXPECT_EQ(240, plain.itemWidth);
    EXPECT_EQ(36, plain.itemHeight);
    const MenuGeometry base =
        MeasureMenu(ScaledMenuMetrics(30, DisplayScale()), MenuSize{160, 24}, 110, DisplayScale());
    // At 96 DPI the indent of 30 enters the sum unscaled: 30 + 110 + 8 + 24 = 172.
    EXPECT_EQ(30 + 110 + 8 + 24, base.itemWidth);
    EXPECT_EQ(24, base.itemHeight);
}

TEST(MenuPlacement, AnImageIsShownAtItsBaseSizeScaled) {
    // Drawn for the scale: as it is.
    EXPECT_EQ((MenuSize{240, 36}), ImageSizeAt({240, 36}, 144, DisplayScale(144)));
    // Only the 96-DPI image there: stretched.
    EXPECT_EQ((MenuSize{240, 36}), ImageSizeAt({160, 24}, 96, DisplayScale(144)));
    // Drawn for the next larger set (132 DPI takes the pictures of 144).
    EXPECT_EQ((MenuSize{220, 33}), ImageSizeAt({240, 36}, 144, DisplayScale(132)));
    EXPECT_EQ((MenuSize{160, 24}), ImageSizeAt({160, 24}, 96, DisplayScale()));
}

TEST(MenuPlacement, GeometryIsReadBackAtTheWindowsScale) {
    const DisplayScale scale(144);
    const MenuGeometry shown{287, 36, 2};
    // At 144 DPI the border is 2, so the window is 287 + 4 = 291 wide and 9 × 36 + 4 high.
    const MenuGeometry read = MenuGeometryOfWindow(MenuWindowSize(shown, 9), 9, scale);
    EXPECT_EQ(287, read.itemWidth);
    EXPECT_EQ(36, read.itemHeight);
    EXPECT_EQ(2, read.border);
    EXPECT_EQ((MenuSize{291, 9 * 36 + 4}), MenuWindowSize(shown, 9));
    EXPECT_EQ((Rect{2, 2 + 4 * 36, 289, 2 + 5 * 36}), MenuItemRect(read, 4));
    EXPECT_EQ(4, MenuItemAt(read, 9, {144, 2 + 4 * 36}));
    // x = 1 lies in the two-pixel border.
    EXPECT_EQ(-1, MenuItemAt(read, 9, {1, 20}));
    // An impossible size gives the default geometry of that scale.
    const MenuGeometry fallback = MenuGeometryOfWindow({291, 9 * 36 + 5}, 9, scale);
    EXPECT_EQ(240, fallback.itemWidth);
    EXPECT_EQ(36, fallback.itemHeight);
    EXPECT_EQ(2, fallback.border);
}

TEST(MenuPlacement, HeadingArrowIsScaledWithTheItem) {
    const Rect item{1, 25, 161, 49};
    // At 96 DPI the arrow's back is 12 pixels in from the item's right edge (149 = 161 − 12). Its
    // tip is 7 pixels in (154) at the vertical centre (25 + 49) / 2 = 37, and it spans 4 pixels
    // above and below that centre.
    EXPECT_EQ((std::array<Point, 3>{Point{149, 33}, Point{154, 37}, Point{149, 41}}),
              SubMenuArrow(item, DisplayScale()));
    const Rect big{2, 38, 242, 74};
    // At 144 DPI these lengths scale to 18, 10.5 rounded to 11, and 6, around the centre (38 + 74)
    // / 2 = 56.
    EXPECT_EQ((std::array<Point, 3>{Point{224, 50}, Point{231, 56}, Point{224, 62}}),
              SubMenuArrow(big, DisplayScale(144)));
}

}  // namespace
}  // namespace q5
