/*
 * Checks PushPointer, which tracks the hovered slot and the pressed slot among numbered slots. It
 * answers each event (Move, Leave, Press, Release, CaptureLost, Forget) with a Change: the slots
 * to repaint, whether to take or release the mouse capture, and the slot clicked, if any. An empty
 * Change means the caller has nothing to do.
 */
#include <gtest/gtest.h>

#include "ui/PushPointer.h"

namespace q5 {
namespace {

using Change = PushPointer::Change;

// The expected Change, with only these slots marked for repaint and no capture or click.
Change Repaint(std::initializer_list<int> slots) {
    Change change;
    for (const int slot : slots) {
        change.repaint.set(static_cast<std::size_t>(slot));
    }
    return change;
}

// Moves over an active program with the button up.
Change MoveTo(PushPointer& pointer, int slot) {
    return pointer.Move(slot, true, false);
}

TEST(PushPointer, MovingFromPictureToPictureRepaintsBothAndHoversTheNew) {
    PushPointer pointer;
    EXPECT_EQ(Repaint({2}), MoveTo(pointer, 2));
    EXPECT_TRUE(pointer.LooksHovered(2));
    // A move that changes nothing yields an empty Change; moving to kNone repaints only the slot
    // that was left.
    EXPECT_EQ(Change{}, MoveTo(pointer, 2));
    EXPECT_EQ(Repaint({2, 3}), MoveTo(pointer, 3));
    EXPECT_FALSE(pointer.LooksHovered(2));
    EXPECT_TRUE(pointer.LooksHovered(3));
    EXPECT_EQ(Repaint({3}), MoveTo(pointer, PushPointer::kNone));
    EXPECT_EQ(PushPointer::kNone, pointer.Hovered());
}

TEST(PushPointer, LeavingThePanelEndsTheHover) {
    PushPointer pointer;
    MoveTo(pointer, 12);
    EXPECT_EQ(Repaint({12}), pointer.Leave());
    EXPECT_FALSE(pointer.LooksHovered(12));
    EXPECT_EQ(Change{}, pointer.Leave());
}

TEST(PushPointer, AnInactiveProgramOrAButtonDraggedInStartsNoHoverButEndsOne) {
    PushPointer pointer;
    EXPECT_EQ(Change{}, pointer.Move(4, false, false));
    EXPECT_EQ(Change{}, pointer.Move(4, true, true));
    EXPECT_EQ(PushPointer::kNone, pointer.Hovered());
    MoveTo(pointer, 4);
    EXPECT_EQ(Change{}, pointer.Move(4, false, false));  // stays on the same picture
    EXPECT_TRUE(pointer.LooksHovered(4));
    // A move to another slot ends the hover even when the program is inactive, repainting only the
    // old slot.
    EXPECT_EQ(Repaint({4}), pointer.Move(5, false, false));
    EXPECT_EQ(PushPointer::kNone, pointer.Hovered());
}

TEST(PushPointer, PressAndReleaseOnTheSamePictureClicks) {
    PushPointer pointer;
    MoveTo(pointer, 6);
    Change press = Repaint({6});
    press.takeCapture = true;
    // The press repaints the slot and asks to take the capture.
    EXPECT_EQ(press, pointer.Press(6));
    EXPECT_TRUE(pointer.LooksPressed(6));
    EXPECT_EQ(6, pointer.Pressed());

    Change release = Repaint({6});
    release.releaseCapture = true;
    release.click = 6;
    // A release over the same slot repaints it, frees the capture, reports a click and leaves the
    // slot hovered.
    EXPECT_EQ(release, pointer.Release(6));
    EXPECT_FALSE(pointer.LooksPressed(6));
    EXPECT_TRUE(pointer.LooksHovered(6));
    EXPECT_EQ(PushPointer::kNone, pointer.Pressed());
}

TEST(PushPointer, APressThatLeavesThePictureLosesItsLookAndEndsWithoutAClick) {
    PushPointer pointer;
    MoveTo(pointer, 1);
    pointer.Press(1);
    // Moving off drops both looks of slot 1 but keeps the press. So the release below still
    // repaints slot 1 and frees the capture, but gives no click because it ends over slot 2.
    EXPECT_EQ(Repaint({1}), MoveTo(pointer, PushPointer::kNone));
    EXPECT_FALSE(pointer.LooksPressed(1));
    EXPECT_FALSE(pointer.LooksHovered(1));
    // Over another picture while pressed: no hover there.
    EXPECT_EQ(Change{}, MoveTo(pointer, 2));
    EXPECT_FALSE(pointer.LooksHovered(2));

    Change release = Repaint({1, 2});
    release.releaseCapture = true;
    EXPECT_EQ(release, pointer.Release(2));
    EXPECT_FALSE(release.click.has_value());
    EXPECT_TRUE(pointer.LooksHovered(2));
}

TEST(PushPointer, ComingBackOntoThePressedPictureShowsThePressAgainAndClicks) {
    PushPointer pointer;
    MoveTo(pointer, 9);
    pointer.Press(9);
    MoveTo(pointer, 10);
    // Returning over slot 9 repaints it with the press look, and a release there clicks.
    EXPECT_EQ(Repaint({9}), MoveTo(pointer, 9));
    EXPECT_TRUE(pointer.LooksPressed(9));
    EXPECT_EQ(std::optional<int>(9), pointer.Release(9).click);
}

TEST(PushPointer, LeavingThePanelWhilePressedKeepsThePress) {
    PushPointer pointer;
    MoveTo(pointer, 3);
    pointer.Press(3);
    EXPECT_EQ(Change{}, pointer.Leave());
    EXPECT_TRUE(pointer.LooksPressed(3));
}

TEST(PushPointer, LosingTheCaptureEndsThePressWithoutAClick) {
    PushPointer pointer;
    MoveTo(pointer, 0);
    pointer.Press(0);
    // CaptureLost ends the press with a repaint and no capture to release. Afterwards, Release and
    // a second CaptureLost have nothing to do.
    EXPECT_EQ(Repaint({0}), pointer.CaptureLost());
    EXPECT_FALSE(pointer.LooksPressed(0));
    EXPECT_EQ(Change{}, pointer.Release(0));
    EXPECT_EQ(Change{}, pointer.CaptureLost());
}

TEST(PushPointer, APressBesideThePicturesOrASecondPressDoesNothing) {
    PushPointer pointer;
    EXPECT_EQ(Change{}, pointer.Press(PushPointer::kNone));
    EXPECT_EQ(Change{}, pointer.Release(PushPointer::kNone));
    pointer.Press(5);
    // A second press while slot 5 is held is ignored.
    EXPECT_EQ(Change{}, pointer.Press(6));
    EXPECT_TRUE(pointer.LooksPressed(5));
    EXPECT_FALSE(pointer.LooksPressed(6));
    EXPECT_FALSE(pointer.LooksPressed(PushPointer::kNone));
    EXPECT_FALSE(pointer.LooksHovered(PushPointer::kNone));
}

TEST(PushPointer, ButtonsBeyondTheThirteenSlotsHoverPressAndClick) {
    PushPointer pointer;
    // Slots 13 and up, to kMaxButtons - 1, take the same paths as the lower slots.
    EXPECT_EQ(Repaint({13}), MoveTo(pointer, 13));
    EXPECT_EQ(Repaint({13, 22}), MoveTo(pointer, 22));
    Change press = Repaint({22});
    press.takeCapture = true;
    EXPECT_EQ(press, pointer.Press(22));
    EXPECT_EQ(Repaint({22}), MoveTo(pointer, PushPointer::kNone));
    EXPECT_EQ(Repaint({22}), MoveTo(pointer, 22));

    Change release = Repaint({22});
    release.releaseCapture = true;
    release.click = 22;
    EXPECT_EQ(release, pointer.Release(22));

    const int last = PushPointer::kMaxButtons - 1;
    // Slot 22 stayed hovered after its click, so moving to the last slot repaints both.
    EXPECT_EQ(Repaint({22, last}), MoveTo(pointer, last));
    EXPECT_TRUE(pointer.LooksHovered(last));
    pointer.Press(last);
    EXPECT_EQ(std::optional<int>(last), pointer.Release(last).click);
}

TEST(PushPointer, ForgettingTheHoveredButtonEndsItsHover) {
    PushPointer pointer;
    MoveTo(pointer, 17);
    // Forgetting a slot that is neither hovered nor pressed changes nothing.
    EXPECT_EQ(Change{}, pointer.Forget(16));
    EXPECT_EQ(Repaint({17}), pointer.Forget(17));
    EXPECT_EQ(PushPointer::kNone, pointer.Hovered());
    EXPECT_EQ(Change{}, pointer.Forget(17));
    EXPECT_EQ(Change{}, pointer.Forget(PushPointer::kNone));
}

TEST(PushPointer, ForgettingThePressedButtonEndsThePressWithoutAClick) {
    PushPointer pointer;
    MoveTo(pointer, 20);
    pointer.Press(20);
    Change forget = Repaint({20});
    forget.releaseCapture = true;
    // Forgetting the pressed slot repaints it and frees the capture without a click, and also ends
    // its hover.
    EXPECT_EQ(forget, pointer.Forget(20));
    EXPECT_EQ(PushPointer::kNone, pointer.Pressed());
    EXPECT_FALSE(pointer.LooksPressed(20));
    EXPECT_FALSE(pointer.LooksHovered(20));
    EXPECT_EQ(Change{}, pointer.Release(20));
}

}  // namespace
}  // namespace q5
