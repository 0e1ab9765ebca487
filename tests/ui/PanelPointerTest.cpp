/*
 * Drives PanelPointer, the hover and press state of a panel of pictures numbered by slot, through
 * moves, leaving the panel, presses, releases and loss of mouse capture. Each call returns a
 * Change holding a set of slots to repaint, whether to take or release capture, and an optional
 * clicked slot. The tests compare whole Change values, so an unexpected repaint or capture request
 * fails them as surely as a missing one.
 */
#include <gtest/gtest.h>

#include "ui/PanelPointer.h"

namespace q5 {
namespace {

using Change = PanelPointer::Change;

// Builds the expected Change with only the repaint bits of the given slots set and every other
// field at its default.
Change Repaint(std::initializer_list<int> slots) {
    Change change;
    for (const int slot : slots) {
        change.repaint.set(static_cast<std::size_t>(slot));
    }
    return change;
}

// Moves over an active program with the button up.
Change MoveTo(PanelPointer& pointer, int slot) {
    return pointer.Move(slot, true, false);
}

TEST(PanelPointer, MovingFromPictureToPictureRepaintsBothAndHoversTheNew) {
    PanelPointer pointer;
    EXPECT_EQ(Repaint({2}), MoveTo(pointer, 2));
    EXPECT_TRUE(pointer.LooksHovered(2));
    // Moving again onto the slot already hovered changes nothing.
    EXPECT_EQ(Change{}, MoveTo(pointer, 2));
    // Both the old and the new picture need repainting: one loses its hover and the other gains
    // it.
    EXPECT_EQ(Repaint({2, 3}), MoveTo(pointer, 3));
    EXPECT_FALSE(pointer.LooksHovered(2));
    EXPECT_TRUE(pointer.LooksHovered(3));
    // Moving onto kNone ends the hover, so only the old picture is repainted.
    EXPECT_EQ(Repaint({3}), MoveTo(pointer, PanelPointer::kNone));
    EXPECT_EQ(PanelPointer::kNone, pointer.Hovered());
}

TEST(PanelPointer, LeavingThePanelEndsTheHover) {
    PanelPointer pointer;
    MoveTo(pointer, 12);
    EXPECT_EQ(Repaint({12}), pointer.Leave());
    EXPECT_FALSE(pointer.LooksHovered(12));
    // A second Leave finds nothing hovered and asks for nothing.
    EXPECT_EQ(Change{}, pointer.Leave());
}

TEST(PanelPointer, AnInactiveProgramOrAButtonDraggedInStartsNoHoverButEndsOne) {
    PanelPointer pointer;
    // Neither an inactive program nor a move with the button already held starts a hover.
    EXPECT_EQ(Change{}, pointer.Move(4, false, false));
    EXPECT_EQ(Change{}, pointer.Move(4, true, true));
    EXPECT_EQ(PanelPointer::kNone, pointer.Hovered());
    MoveTo(pointer, 4);
    EXPECT_EQ(Change{}, pointer.Move(4, false, false));  // stays on the same picture
    EXPECT_TRUE(pointer.LooksHovered(4));
    // Moving inactive to another slot ends the hover on 4 and repaints it, but 5 is not hovered.
    EXPECT_EQ(Repaint({4}), pointer.Move(5, false, false));
    EXPECT_EQ(PanelPointer::kNone, pointer.Hovered());
}

TEST(PanelPointer, PressAndReleaseOnTheSamePictureClicks) {
    PanelPointer pointer;
    MoveTo(pointer, 6);
    Change press = Repaint({6});
    press.takeCapture = true;
    // A press repaints its picture to show it pressed and takes capture, so that the release comes
    // back to the panel.
    EXPECT_EQ(press, pointer.Press(6));
    EXPECT_TRUE(pointer.LooksPressed(6));
    EXPECT_EQ(6, pointer.Pressed());

    Change release = Repaint({6});
    release.releaseCapture = true;
    release.click = 6;
    // Releasing over the pressed slot reports it as the click, hands back capture, and leaves the
    // picture hovered.
    EXPECT_EQ(release, pointer.Release(6));
    EXPECT_FALSE(pointer.LooksPressed(6));
    EXPECT_TRUE(pointer.LooksHovered(6));
    EXPECT_EQ(PanelPointer::kNone, pointer.Pressed());
}

TEST(PanelPointer, APressThatLeavesThePictureLosesItsLookAndEndsWithoutAClick) {
    PanelPointer pointer;
    MoveTo(pointer, 1);
    pointer.Press(1);
    // Off its picture the press stays held but is drawn neither pressed nor hovered.
    EXPECT_EQ(Repaint({1}), MoveTo(pointer, PanelPointer::kNone));
    EXPECT_FALSE(pointer.LooksPressed(1));
    EXPECT_FALSE(pointer.LooksHovered(1));
    // Over another picture while pressed: no hover there.
    EXPECT_EQ(Change{}, MoveTo(pointer, 2));
    EXPECT_FALSE(pointer.LooksHovered(2));

    // Releasing over 2 repaints 1, whose press ends, and 2, which now becomes hovered, but gives
    // no click because 2 is not the pressed slot.
    Change release = Repaint({1, 2});
    release.releaseCapture = true;
    EXPECT_EQ(release, pointer.Release(2));
    EXPECT_FALSE(release.click.has_value());
    EXPECT_TRUE(pointer.LooksHovered(2));
}

TEST(PanelPointer, ComingBackOntoThePressedPictureShowsThePressAgainAndClicks) {
    PanelPointer pointer;
    MoveTo(pointer, 9);
    pointer.Press(9);
    MoveTo(pointer, 10);
    // Returning onto the pressed picture repaints it to show the press again.
    EXPECT_EQ(Repaint({9}), MoveTo(pointer, 9));
    EXPECT_TRUE(pointer.LooksPressed(9));
    EXPECT_EQ(std::optional<int>(9), pointer.Release(9).click);
}

TEST(PanelPointer, LeavingThePanelWhilePressedKeepsThePress) {
    PanelPointer pointer;
    MoveTo(pointer, 3);
    pointer.Press(3);
    // While pressed, leaving asks for nothing and the press is kept.
    EXPECT_EQ(Change{}, pointer.Leave());
    EXPECT_TRUE(pointer.LooksPressed(3));
}

TEST(PanelPointer, LosingTheCaptureEndsThePressWithoutAClick) {
    PanelPointer pointer;
    MoveTo(pointer, 0);
    pointer.Press(0);
    // Loss of capture drops the press and repaints its picture. A later Release or a second loss
    // then has no press to end and asks for nothing.
    EXPECT_EQ(Repaint({0}), pointer.CaptureLost());
    EXPECT_FALSE(pointer.LooksPressed(0));
    EXPECT_EQ(Change{}, pointer.Release(0));
    EXPECT_EQ(Change{}, pointer.CaptureLost());
}

TEST(PanelPointer, APressBesideThePicturesOrASecondPressDoesNothing) {
    PanelPointer pointer;
    EXPECT_EQ(Change{}, pointer.Press(PanelPointer::kNone));
    EXPECT_EQ(Change{}, pointer.Release(PanelPointer::kNone));
    pointer.Press(5);
    // A second press while one is held is ignored.
    EXPECT_EQ(Change{}, pointer.Press(6));
    EXPECT_TRUE(pointer.LooksPressed(5));
    EXPECT_FALSE(pointer.LooksPressed(6));
    // kNone never looks pressed or hovered.
    EXPECT_FALSE(pointer.LooksPressed(PanelPointer::kNone));
    EXPECT_FALSE(pointer.LooksHovered(PanelPointer::kNone));
}

}  // namespace
}  // namespace q5
