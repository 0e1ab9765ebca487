#include <gtest/gtest.h>

#include "ui/DialogPlacement.h"

namespace q5 {
namespace {

TEST(DialogPlacement, CentresOverItsWindowRoundingTowardZero) {
    // Over 100 wide, dialog 304: left = 10 - (304 - 100) / 2.
    EXPECT_EQ((Point{10 - 102, 20 - 77}), CentredOver({10, 20, 110, 20}, 304, 154));
    // Odd differences: -(303 - 100) / 2 truncates to -101, and 154 - 1 = 153 to 76.
    EXPECT_EQ((Point{-91, -56}), CentredOver({10, 20, 110, 21}, 303, 154));
    // A wider window: (304 - 1024) / 2 = -360, the dialog moves right.
    EXPECT_EQ((Point{360, 307}), CentredOver({0, 0, 1024, 768}, 304, 154));
    // Toward zero, not down: (304 - 1023) / 2 is -359, not -360.
    EXPECT_EQ((Point{359, 307}), CentredOver({0, 0, 1023, 768}, 304, 154));
}

// A desk of two monitors: the primary at the origin with a taskbar at its
// foot, and a second one left of it and higher, so its coordinates are
// negative.
constexpr Rect kPrimaryWork{0, 0, 1920, 1040};
constexpr Rect kLeftWork{-1280, -300, 0, 724};

TEST(DialogPlacement, AWindowWellInsideItsMonitorHasItsDialogCentredOverIt) {
    const Rect mainWindow{-1100, -100, -422, 369};  // 678 x 469 on the left monitor
    EXPECT_EQ(PlaceDialog(mainWindow, 360, 200, kLeftWork), CentredOver(mainWindow, 360, 200));
    EXPECT_EQ(PlaceDialog(mainWindow, 360, 200, kLeftWork), (Point{-941, 34}));
}

TEST(DialogPlacement, ADialogStaysWholeOnTheMonitorOfItsWindow) {
    // The main window pushed against the left monitor's top-left corner:
    // centred over it, the wider editor would reach past that monitor.
    const Rect cornered{-1280, -300, -1180, -250};
    EXPECT_EQ(PlaceDialog(cornered, 360, 200, kLeftWork), (Point{-1280, -300}));
    // Against the right edge of the left monitor: it must not spill over
    // onto the primary one.
    const Rect atTheSeam{-100, 600, 0, 700};
    EXPECT_EQ(PlaceDialog(atTheSeam, 360, 200, kLeftWork), (Point{-360, 524}));
    // Above the primary's taskbar.
    const Rect low{900, 1000, 1000, 1040};
    EXPECT_EQ(PlaceDialog(low, 304, 154, kPrimaryWork), (Point{798, 886}));
}

// A second monitor right of a 1920-wide primary, at positive coordinates.
constexpr Rect kRightWork{1920, 0, 3200, 1024};

TEST(DialogPlacement, OnAMonitorRightOfThePrimaryItKeepsOffTheSeamAndTheEdge) {
    // Against the seam: it must not spill back onto the primary.
    EXPECT_EQ(PlaceDialog({1920, 400, 2020, 450}, 304, 154, kRightWork), (Point{1920, 348}));
    // Against the desktop's right edge.
    EXPECT_EQ(PlaceDialog({3100, 400, 3200, 450}, 304, 154, kRightWork), (Point{2896, 348}));
}

TEST(DialogPlacement, ALargerDialogKeepsItsCornerOnTheMonitor) {
    const Rect small{0, 0, 300, 200};
    EXPECT_EQ(KeptInside({-50, -40}, 400, 300, small), (Point{0, 0}));
    EXPECT_EQ(KeptInside({120, 90}, 400, 300, small), (Point{0, 0}));
    // What fits stays as it is.
    EXPECT_EQ(KeptInside({10, 20}, 100, 100, small), (Point{10, 20}));
}

}  // namespace
}  // namespace q5
