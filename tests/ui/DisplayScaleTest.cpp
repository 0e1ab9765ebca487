/*
 * Checks the conversions between base pixels and a display's DPI, the choice of a fixed picture
 * set for a DPI, and the resource ids and folders of those sets. DisplayScale is called like a
 * function on ints, points and rectangles, and ToBase undoes it. PictureDpiFor, ScaledPictureId
 * and ScaledSkinPath are free functions, each tested on its own.
 */
#include <gtest/gtest.h>

#include "ui/DisplayScale.h"
#include "ui/PictureSets.h"
#include "ui/SkinLayout.h"

namespace q5 {
namespace {

// Each value is multiplied by dpi over 96 and halves round away from zero: 2 at 120 dpi is 2.5 and
// gives 3, and -3 at 144 is -4.5 and gives -5, so negatives mirror positives.
TEST(DisplayScaleTest, RoundsHalvesAwayFromZeroAtEveryCommonScale) {
    EXPECT_EQ(DisplayScale(120)(1), 1);      // 1.25
    EXPECT_EQ(DisplayScale(120)(2), 3);      // 2.5
    EXPECT_EQ(DisplayScale(144)(1), 2);      // 1.5
    EXPECT_EQ(DisplayScale(144)(469), 704);  // 703.5
    EXPECT_EQ(DisplayScale(144)(-1), -2);
    EXPECT_EQ(DisplayScale(144)(-3), -5);  // -4.5
    EXPECT_EQ(DisplayScale(168)(7), 12);   // 12.25
    EXPECT_EQ(DisplayScale(192)(-7), -14);
    EXPECT_EQ(DisplayScale(96)(-7), -7);
}

// Zero and negative DPIs compare equal to the default scale, while 97, one above the base, already
// counts as scaled.
TEST(DisplayScaleTest, AnUnknownDpiIsTakenAsTheBase) {
    EXPECT_EQ(DisplayScale(0), DisplayScale());
    EXPECT_EQ(DisplayScale(-144).dpi(), kBaseDpi);
    EXPECT_TRUE(DisplayScale(-1).IsBase());
    EXPECT_FALSE(DisplayScale(97).IsBase());
}

// Each edge is scaled on its own rather than as a width, so a rectangle that starts where another
// ends still starts where the scaled one ends. At 120 the right edge 287 gives 358.75, which
// rounds to 359.
TEST(DisplayScaleTest, RectanglesScaleEdgeByEdgeSoNeighboursStayNeighbours) {
    // The first two slot buttons' edges and a 1-pixel frame at 125 %.
    const Rect first = skin::kMainSlotButtons[0];
    const Rect right{first.right, first.top, first.right + 7, first.bottom};
    for (const int dpi : {110, 120, 144, 168, 192, 240}) {
        const DisplayScale scale(dpi);
        EXPECT_EQ(scale(first).right, scale(right).left) << dpi;
        // A negative edge scales to exactly minus the scaled magnitude, so a frame around the
        // origin stays symmetric.
        EXPECT_EQ(scale(Rect{-3, -3, 5, 5}).left, -scale(3)) << dpi;
    }
    EXPECT_EQ(DisplayScale(120)(Rect{21, 65, 287, 255}), (Rect{26, 81, 359, 319}));
    EXPECT_EQ(DisplayScale(144)(Point{-5, 7}), (Point{-8, 11}));
}

// For 96 dpi and above the round trip must be exact for every v from -700 to 700, since scaling up
// spreads base pixels apart and no two land on one scaled value.
TEST(DisplayScaleTest, ToBaseGivesEveryScaledValueBackAtOrAboveTheBase) {
    for (const int dpi : {96, 120, 144, 168, 192, 288}) {
        const DisplayScale scale(dpi);
        for (int v = -700; v <= 700; ++v) {
            ASSERT_EQ(scale.ToBase(scale(v)), v) << dpi;
        }
    }
    // Below the base two pixels may meet in one; the nearest is taken.
    EXPECT_EQ(DisplayScale(72).ToBase(3), 4);
    // At 144, 1 / 1.5 is about 0.67 and rounds to 1, and -1 likewise goes to -1, component by
    // component.
    EXPECT_EQ(DisplayScale(144).ToBase(Point{1, -1}), (Point{1, -1}));
}

// A DPI takes the smallest set at or above it, so 97 takes 120 and 150 takes 168. Anything at or
// below 96, including 0, takes 96.
TEST(PictureSetsTest, APictureIsNeverStretchedUpFromASmallerSet) {
    EXPECT_EQ(PictureDpiFor(96), 96);
    EXPECT_EQ(PictureDpiFor(72), 96);
    EXPECT_EQ(PictureDpiFor(0), 96);
    EXPECT_EQ(PictureDpiFor(97), 120);
    EXPECT_EQ(PictureDpiFor(120), 120);
    EXPECT_EQ(PictureDpiFor(121), 144);
    EXPECT_EQ(PictureDpiFor(150), 168);
    EXPECT_EQ(PictureDpiFor(192), 192);
    // Above the largest set only the largest remains.
    EXPECT_EQ(PictureDpiFor(240), 192);
}

// Each set above 96 adds a multiple of 1000 to the base id, from 1000 for 120 up to 4000 for 192.
// A DPI that is no set, such as 150, leaves the id as it is.
TEST(PictureSetsTest, EachSetHasResourceIdsOfItsOwn) {
    EXPECT_EQ(ScaledPictureId(127, 96), 127);
    EXPECT_EQ(ScaledPictureId(127, 120), 1127);
    EXPECT_EQ(ScaledPictureId(163, 144), 2163);
    EXPECT_EQ(ScaledPictureId(150, 168), 3150);
    EXPECT_EQ(ScaledPictureId(151, 192), 4151);
    EXPECT_EQ(ScaledPictureId(151, 150), 151);  // not a set
}

// The DPI folder goes between the last separator and the file name, and either kind of slash is
// kept. Without a separator the folder and a backslash come first. 96, or a DPI that is no set
// such as 100, leaves the path unchanged.
TEST(PictureSetsTest, ScaledSkinFilesLieInAFolderNamedByTheDpi) {
    EXPECT_EQ(ScaledSkinPath(u"C:\\Q5\\skins\\Menu\\MenuNor.BMP", 144),
              u"C:\\Q5\\skins\\Menu\\144\\MenuNor.BMP");
    EXPECT_EQ(ScaledSkinPath(u"skins/macro/up_normal.png", 120), u"skins/macro/120/up_normal.png");
    EXPECT_EQ(ScaledSkinPath(u"MenuNor.BMP", 192), u"192\\MenuNor.BMP");
    EXPECT_EQ(ScaledSkinPath(u"C:\\Q5\\skins\\Menu\\MenuNor.BMP", 96),
              u"C:\\Q5\\skins\\Menu\\MenuNor.BMP");
    EXPECT_EQ(ScaledSkinPath(u"C:\\a\\b.bmp", 100), u"C:\\a\\b.bmp");
    EXPECT_EQ(ScaledSkinPath(u"", 144), u"144\\");
}

}  // namespace
}  // namespace q5
