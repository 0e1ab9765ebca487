/*
 * Drives a set of pointer-driven buttons through hovering, pressing and releasing, and through
 * changes of visibility, enablement, latching, muting and caption. Each call returns a Change,
 * which the tests check: which buttons need repainting, whether mouse capture is taken or
 * released, and which button, if any, was clicked. The fixture gives areas to four of 23 buttons,
 * and the rest match no point. A click needs a press and a release on the same button, and the set
 * remembers the pressed button between the two calls.
 */
#include <gtest/gtest.h>

#include "ui/DrawnButtonSet.h"

namespace q5 {
namespace {

using Change = PushPointer::Change;

// Builds the Change expected when only the listed buttons need repainting: each index sets its
// bit, and every other field keeps its default.
Change Repaint(std::initializer_list<int> buttons) {
    Change change;
    for (const int button : buttons) {
        change.repaint.set(static_cast<std::size_t>(button));
    }
    return change;
}

// Three buttons side by side and a twentieth far below, as a window with
// many buttons places them.
class DrawnButtonSetTest : public ::testing::Test {
protected:
    void SetUp() override {
        buttons.SetArea(0, {10, 10, 50, 30});
        buttons.SetArea(1, {60, 10, 100, 30});
        buttons.SetArea(2, {110, 10, 150, 30});
        buttons.SetArea(20, {10, 200, 50, 220});
    }

    // 23 slots, more than the four given areas, so index 20 checks a far index while indices 3 to
    // 19 stay without an area.
    DrawnButtonSet buttons{23};
};

// {49, 29} is inside button 0 but {50, 20} and {20, 30} miss, so the left and top edges belong to
// a button and the right and bottom edges do not.
TEST_F(DrawnButtonSetTest, FindsTheButtonUnderAPointWithinItsAreaOnly) {
    EXPECT_EQ(0, buttons.ButtonAt({10, 10}));
    EXPECT_EQ(0, buttons.ButtonAt({49, 29}));
    EXPECT_EQ(DrawnButtonSet::kNone, buttons.ButtonAt({50, 20}));
    EXPECT_EQ(DrawnButtonSet::kNone, buttons.ButtonAt({20, 30}));
    EXPECT_EQ(DrawnButtonSet::kNone, buttons.ButtonAt({9, 20}));
    EXPECT_EQ(1, buttons.ButtonAt({60, 20}));
    EXPECT_EQ(20, buttons.ButtonAt({30, 210}));
    // Buttons without an area are under no point.
    EXPECT_EQ(DrawnButtonSet::kNone, buttons.ButtonAt({0, 0}));
}

// Hiding or disabling asks for a repaint only when the value changes, and repeating it returns an
// empty Change. A disabled button neither matches a point nor reacts to a press, though StateOf
// still reports it disabled.
TEST_F(DrawnButtonSetTest, HiddenAndDisabledButtonsAreUnderNoPoint) {
    EXPECT_EQ(Repaint({1}), buttons.SetShown(1, false));
    EXPECT_EQ(DrawnButtonSet::kNone, buttons.ButtonAt({70, 20}));
    EXPECT_EQ(Change{}, buttons.SetShown(1, false));
    EXPECT_EQ(Repaint({1}), buttons.SetShown(1, true));
    EXPECT_EQ(1, buttons.ButtonAt({70, 20}));

    EXPECT_EQ(Repaint({20}), buttons.SetEnabled(20, false));
    EXPECT_EQ(DrawnButtonSet::kNone, buttons.ButtonAt({30, 210}));
    EXPECT_EQ(Change{}, buttons.Press({30, 210}));
    EXPECT_TRUE(buttons.StateOf(20).disabled);
}

// Hovering marks button 2, and the press selects it and asks for capture. The release, a pixel
// away but still inside, clicks it, releases capture and clears the selection.
TEST_F(DrawnButtonSetTest, APressAndReleaseOnOneButtonClicksIt) {
    EXPECT_EQ(Repaint({2}), buttons.Move({120, 20}, true, false));
    EXPECT_TRUE(buttons.StateOf(2).hovering);
    Change press = Repaint({2});
    press.takeCapture = true;
    EXPECT_EQ(press, buttons.Press({120, 20}));
    EXPECT_TRUE(buttons.StateOf(2).selected);
    Change release = Repaint({2});
    release.releaseCapture = true;
    release.click = 2;
    EXPECT_EQ(release, buttons.Release({121, 21}));
    EXPECT_FALSE(buttons.StateOf(2).selected);
}

// Moving off the pressed button while it is held clears its selected look. Releasing then gives no
// click but still releases capture, and the same holds for a release over a different button.
TEST_F(DrawnButtonSetTest, AReleaseOutsideThePressedButtonDoesNotClick) {
    buttons.Press({30, 210});
    Change off = Repaint({20});
    EXPECT_EQ(off, buttons.Move({30, 250}, true, true));
    EXPECT_FALSE(buttons.StateOf(20).selected);
    const Change release = buttons.Release({30, 250});
    EXPECT_FALSE(release.click.has_value());
    EXPECT_TRUE(release.releaseCapture);
    // Released over another button: no click there either.
    buttons.Press({30, 210});
    EXPECT_FALSE(buttons.Release({20, 20}).click.has_value());
}

// A press in the gap between buttons 0 and 1 takes no capture and leaves nothing pressed, so the
// release that follows has nothing to report.
TEST_F(DrawnButtonSetTest, APressOnTheBackgroundIsNoButtons) {
    EXPECT_EQ(Change{}, buttons.Press({55, 20}));
    EXPECT_EQ(DrawnButtonSet::kNone, buttons.Pointer().Pressed());
    EXPECT_EQ(Change{}, buttons.Release({55, 20}));
}

// Hiding the hovered button clears its hover. Disabling the pressed one clears its selection and
// hover and releases capture, so the later release brings neither a click nor a repaint.
TEST_F(DrawnButtonSetTest, HidingTheHoveredOrPressedButtonEndsItsLookWithoutAClick) {
    buttons.Move({20, 20}, true, false);
    EXPECT_EQ(Repaint({0}), buttons.SetShown(0, false));
    EXPECT_FALSE(buttons.StateOf(0).hovering);

    buttons.Move({70, 20}, true, false);
    buttons.Press({70, 20});
    Change disable = Repaint({1});
    disable.releaseCapture = true;
    EXPECT_EQ(disable, buttons.SetEnabled(1, false));
    EXPECT_FALSE(buttons.StateOf(1).selected);
    EXPECT_FALSE(buttons.StateOf(1).hovering);
    EXPECT_EQ(Change{}, buttons.Release({70, 20}));
}

// Each setter asks for a repaint only on a real change; even setting an area equal to the current
// one reports nothing.
TEST_F(DrawnButtonSetTest, LatchedMutedAndCaptionRepaintOnlyWhenTheyChange) {
    EXPECT_EQ(Repaint({20}), buttons.SetLatched(20, true));
    EXPECT_EQ(Change{}, buttons.SetLatched(20, true));
    EXPECT_EQ(Repaint({2}), buttons.SetMuted(2, true));
    EXPECT_EQ(Change{}, buttons.SetMuted(2, true));
    EXPECT_EQ(Repaint({1}), buttons.SetCaption(1, u"Apply"));
    EXPECT_EQ(Change{}, buttons.SetCaption(1, u"Apply"));
    EXPECT_EQ(Change{}, buttons.SetArea(1, {60, 10, 100, 30}));

    const ButtonState latched = buttons.StateOf(20);
    EXPECT_TRUE(latched.latched);
    EXPECT_FALSE(latched.muted);
    EXPECT_TRUE(buttons.StateOf(2).muted);
    EXPECT_EQ(u"Apply", buttons.At(1).caption);
}

// The count is capped at PushPointer::kMaxButtons, and a negative count gives an empty set.
TEST(DrawnButtonSet, HoldsNoMoreButtonsThanThePointerTells) {
    EXPECT_EQ(PushPointer::kMaxButtons, DrawnButtonSet(PushPointer::kMaxButtons + 5).Count());
    EXPECT_EQ(0, DrawnButtonSet(-1).Count());
}

}  // namespace
}  // namespace q5
