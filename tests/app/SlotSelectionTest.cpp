/*
 * Tests SlotSelection, which tracks the selected slot, its latch, whether the function button is
 * shown, and the name texts painted for the selected slot. The fixture fills a ButtonName with
 * "name a", "name b" and so on, and passes a factory-name callback giving "factory a" and so on,
 * so slot n always maps to the letter 'a'+n. ClickSlotButton toggles the latch and returns a
 * PanelRequest with page, slot and latched state. The painted texts are read when a slot is
 * selected or on RefreshSlotTexts, not when a name changes later.
 */
#include "app/SlotSelection.h"

#include <gtest/gtest.h>

namespace q5 {
namespace {

class SlotSelectionTest : public ::testing::Test {
protected:
    // Slot 3 gets "name d", so each expected text follows from the slot number.
    SlotSelectionTest() {
        for (int slot = 0; slot < kSlotCount; ++slot) {
            names.setName(slot, u"name " + std::u16string(1, static_cast<char16_t>(u'a' + slot)));
        }
    }
    // Sums the 0/1 latch states, so a result of 1 proves exactly one slot is latched.
    int LatchedCount() const {
        int count = 0;
        for (int slot = 0; slot < kSlotCount; ++slot) {
            count += selection.IsLatched(slot);
        }
        return count;
    }

    // Declared before selection so that it is constructed before selection is initialised with it.
    ButtonName names;
    SlotSelection selection{names, [](int slot) {
                                return u"factory " +
                                       std::u16string(1, static_cast<char16_t>(u'a' + slot));
                            }};
};

TEST_F(SlotSelectionTest, StartsWithSlotZeroUnlatchedAndTheMouseShown) {
    EXPECT_EQ(selection.selected(), 0);
    EXPECT_FALSE(selection.FunctionShown());
    EXPECT_EQ(LatchedCount(), 0);
    EXPECT_EQ(selection.defaultNameText(), u"");
}

TEST_F(SlotSelectionTest, ClickingASlotButtonTwiceSelectsThenDeselects) {
    // The first click selects and latches slot 3; its page is 0 because slot 3 is below 7.
    SlotSelection::PanelRequest first = selection.ClickSlotButton(3);
    EXPECT_EQ(selection.selected(), 3);
    EXPECT_EQ(selection.IsLatched(3), 1);
    EXPECT_TRUE(selection.FunctionShown());
    EXPECT_EQ(selection.functionCaption(), u"name d");
    EXPECT_EQ(selection.defaultNameText(), u"factory d");
    EXPECT_EQ(selection.currentNameText(), u"name d");
    EXPECT_EQ(first.page, 0);
    EXPECT_EQ(first.slot, 3);
    EXPECT_EQ(first.latched, 1);

    // A second click on the same slot only unlatches it and hides the function button.
    SlotSelection::PanelRequest second = selection.ClickSlotButton(3);
    EXPECT_EQ(selection.IsLatched(3), 0);
    EXPECT_FALSE(selection.FunctionShown());
    EXPECT_EQ(second.latched, 0);
    // The painted names still show slot 3.
    EXPECT_EQ(selection.selected(), 3);
    EXPECT_EQ(selection.defaultNameText(), u"factory d");
    EXPECT_EQ(selection.currentNameText(), u"name d");
}

// Slots 0 to 6 ask for page 0 and slots 7 and up for page 1: slot 6 gives 0, slots 7 and 12 give
// 1.
TEST_F(SlotSelectionTest, SlotsFromSevenAskForTheSecondPage) {
    EXPECT_EQ(selection.ClickSlotButton(6).page, 0);
    EXPECT_EQ(selection.ClickSlotButton(7).page, 1);
    EXPECT_EQ(selection.ClickSlotButton(12).page, 1);
}

TEST_F(SlotSelectionTest, SelectingAnotherSlotUnlatchesTheFirst) {
    selection.ClickSlotButton(3);
    selection.ClickSlotButton(8);
    EXPECT_EQ(selection.IsLatched(3), 0);
    EXPECT_EQ(selection.IsLatched(8), 1);
    EXPECT_EQ(LatchedCount(), 1);
    EXPECT_EQ(selection.currentNameText(), u"name i");
}

TEST_F(SlotSelectionTest, PageButtonClearsSelectionAndKeepsPaintedTexts) {
    selection.ClickSlotButton(3);
    selection.ClearSelection();
    EXPECT_EQ(selection.selected(), SlotSelection::kNoSlot);
    EXPECT_FALSE(selection.HasSlot());
    EXPECT_EQ(LatchedCount(), 0);
    EXPECT_FALSE(selection.FunctionShown());
    EXPECT_EQ(selection.functionCaption(), u"name d");
    EXPECT_EQ(selection.defaultNameText(), u"factory d");
    EXPECT_EQ(selection.currentNameText(), u"name d");
    // With no slot selected, refresh returns false and the painted texts stay as they were.
    EXPECT_FALSE(selection.RefreshSlotTexts());
}

TEST_F(SlotSelectionTest, PanelMessageSelectsOrDeselectsByTheLatchedStateBeforeTheClick) {
    // The second argument is the latch state before the click: 0 selects and latches slot 9, and 1
    // unlatches it while slot 9 stays selected.
    selection.SetSelectedSlot(9, 0);
    EXPECT_EQ(selection.IsLatched(9), 1);
    EXPECT_TRUE(selection.FunctionShown());
    selection.SetSelectedSlot(9, 1);
    EXPECT_EQ(selection.IsLatched(9), 0);
    EXPECT_FALSE(selection.FunctionShown());
    EXPECT_EQ(selection.selected(), 9);
}

TEST_F(SlotSelectionTest, RefreshReadsTheNameWrittenSince) {
    selection.ClickSlotButton(5);
    // The new name is not painted until RefreshSlotTexts, which returns true and reads "Copy"; the
    // factory text stays.
    names.setName(5, u"Copy");
    EXPECT_TRUE(selection.RefreshSlotTexts());
    EXPECT_EQ(selection.currentNameText(), u"Copy");
    EXPECT_EQ(selection.defaultNameText(), u"factory f");
}

// The painted current name is what the slot does for the selection the
// window shows (an application's own function), asked again on refresh.
TEST(SlotSelectionNames, CurrentNameComesFromTheGivenTextAtEachRefresh) {
    std::u16string current = u"Copy";
    // This constructor takes a current-name source and a default-name source instead of a
    // ButtonName; slot 4 gives "Copy" plus '4', that is "Copy4".
    SlotSelection selection(
        [&current](int slot) { return current + std::u16string(1, u'0' + slot); },
        [](int) { return std::u16string(u"Back"); });
    selection.ClickSlotButton(4);
    EXPECT_EQ(selection.currentNameText(), u"Copy4");
    EXPECT_EQ(selection.functionCaption(), u"Copy4");
    current = u"Paste";
    // Changing the source alone leaves "Copy4" painted until the next refresh.
    EXPECT_EQ(selection.currentNameText(), u"Copy4");
    EXPECT_TRUE(selection.RefreshSlotTexts());
    EXPECT_EQ(selection.currentNameText(), u"Paste4");
    EXPECT_EQ(selection.defaultNameText(), u"Back");
}

}  // namespace
}  // namespace q5
