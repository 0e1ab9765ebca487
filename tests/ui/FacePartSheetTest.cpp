/*
 * Checks how rectangles are packed into one sheet. Each distinct, non-empty part goes at x 0 below
 * the one before, the sheet is as wide as the widest part and as tall as all parts together, and
 * OriginOf finds a part by its exact rectangle.
 */
#include "ui/FacePartSheet.h"

#include <gtest/gtest.h>

namespace q5 {
namespace {

// Heights 10, 22 and 1 give origins 0, 10 and 32 and a total height of 33; widths 30, 80 and 3
// give a width of 80.
TEST(FacePartSheetTest, PartsGoOneUnderTheOtherInASheetAsWideAsTheWidest) {
    const FacePartSheet sheet({{10, 20, 40, 30}, {100, 5, 180, 27}, {0, 0, 3, 1}});
    EXPECT_EQ(sheet.size().width, 80);
    EXPECT_EQ(sheet.size().height, 10 + 22 + 1);
    EXPECT_EQ(sheet.OriginOf({10, 20, 40, 30}), (Point{0, 0}));
    EXPECT_EQ(sheet.OriginOf({100, 5, 180, 27}), (Point{0, 10}));
    EXPECT_EQ(sheet.OriginOf({0, 0, 3, 1}), (Point{0, 32}));
    ASSERT_EQ(sheet.placed().size(), 3u);
    EXPECT_EQ(sheet.placed()[1].part, (Rect{100, 5, 180, 27}));
}

// The repeated rectangle adds no height, so two parts of height 10 give 20.
TEST(FacePartSheetTest, ARectangleGivenTwiceIsKeptOnce) {
    // Two buttons at one place (a function button and what replaces it).
    const FacePartSheet sheet({{5, 5, 25, 15}, {30, 5, 50, 15}, {5, 5, 25, 15}});
    EXPECT_EQ(sheet.placed().size(), 2u);
    EXPECT_EQ(sheet.size().height, 20);
    EXPECT_EQ(sheet.OriginOf({30, 5, 50, 15}), (Point{0, 10}));
}

// Zero width, zero height and right-before-left are all dropped, and only {1, 2, 3, 4}, 2 by 2,
// remains.
TEST(FacePartSheetTest, EmptyAndInsideOutRectanglesAreLeftOut) {
    const FacePartSheet sheet({{5, 5, 5, 15}, {5, 5, 25, 5}, {25, 5, 5, 15}, {1, 2, 3, 4}});
    ASSERT_EQ(sheet.placed().size(), 1u);
    EXPECT_EQ(sheet.size().width, 2);
    EXPECT_EQ(sheet.size().height, 2);
    EXPECT_FALSE(sheet.OriginOf({5, 5, 5, 15}));
}

// Lookup needs all four edges to match, so one edge off by one finds no origin. A default-built
// sheet is 0 by 0 and holds nothing.
TEST(FacePartSheetTest, APartNotGivenHasNoPlace) {
    const FacePartSheet sheet({{10, 20, 40, 30}});
    EXPECT_FALSE(sheet.OriginOf({10, 20, 40, 31}));
    EXPECT_FALSE(sheet.OriginOf({11, 20, 40, 30}));
    const FacePartSheet empty;
    EXPECT_EQ(empty.size().width, 0);
    EXPECT_EQ(empty.size().height, 0);
    EXPECT_FALSE(empty.OriginOf({10, 20, 40, 30}));
}

}  // namespace
}  // namespace q5
