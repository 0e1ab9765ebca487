/*
 * Checks PopupMenuModel, which links a flat array of item records into a tree by their parent
 * indices and keeps a stack of open levels: level 0 is the top menu, and each open sub-menu adds a
 * level owned by its heading. Hover and Click take a level and an index within it, while Key acts
 * on the open levels. Each reports None, Changed, Chosen or Closed. After Chosen, Choice pairs the
 * item's code with the code of its top-level item.
 */
#include <gtest/gtest.h>

#include "ui/PopupMenuModel.h"

namespace q5 {
namespace {

// Each byte becomes one char16_t, so labels read back as their keys, e.g. u"tc_copy".
std::u16string KeyAsText(std::string_view key) {
    return std::u16string(key.begin(), key.end());
}

class FunctionMenuModel : public ::testing::Test {
protected:
    MenuItemArray records = BuildFunctionMenuItems(&KeyAsText);
    PopupMenuModel model{records, kFunctionMenuItemCount};

    // Returns 0 when nothing is hot. Hot gives an index into the level's list, which is mapped to
    // an item index before the lookup.
    std::uint32_t HotCode(std::size_t level) const {
        const int hot = model.Hot(level);
        return hot == PopupMenuModel::kNone
                   ? 0
                   : model.ItemAt(model.LevelItems(level)[static_cast<std::size_t>(hot)]).code;
    }
};

TEST_F(FunctionMenuModel, TopMenuHoldsNineItemsAndHeadingsTheirChildren) {
    ASSERT_EQ(1u, model.LevelCount());
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}), model.LevelItems(0));
    EXPECT_EQ(PopupMenuModel::kNone, model.Hot(0));
    // Heading 4's eight children follow the nine top items, as items 9 to 16.
    EXPECT_EQ((std::vector<int>{9, 10, 11, 12, 13, 14, 15, 16}), model.ItemAt(4).children);
    EXPECT_EQ(10u, model.ItemAt(5).children.size());
    EXPECT_EQ(9u, model.ItemAt(6).children.size());
    EXPECT_EQ(7u, model.ItemAt(7).children.size());
    EXPECT_EQ(6u, model.ItemAt(8).children.size());
    EXPECT_FALSE(model.HasSubMenu(0));
    EXPECT_EQ(u"tc_copy", model.ItemAt(10).label);
}

TEST_F(FunctionMenuModel, HoverOnHeadingOpensItsSubMenuWithoutHotItem) {
    EXPECT_EQ(MenuOutcome::Changed, model.Hover(0, 4));
    ASSERT_EQ(2u, model.LevelCount());
    EXPECT_EQ(4, model.LevelOwner(1));
    EXPECT_EQ(PopupMenuModel::kNone, model.Hot(1));
    // Hovering the heading whose sub-menu is already open changes nothing. Hovering item 1 closes
    // that sub-menu and makes item 1 (code 8) hot.
    EXPECT_EQ(MenuOutcome::None, model.Hover(0, 4));
    EXPECT_EQ(MenuOutcome::Changed, model.Hover(0, 1));
    EXPECT_EQ(1u, model.LevelCount());
    EXPECT_EQ(8u, HotCode(0));
}

TEST_F(FunctionMenuModel, ClickInSubMenuChoosesWithHeadingAsTopLevel) {
    model.Hover(0, 4);
    model.Hover(1, 1);
    // Child 1 of heading 4 is item 10 (tc_copy, code 65), paired with the heading's code 23.
    EXPECT_EQ(MenuOutcome::Chosen, model.Click(1, 1));
    EXPECT_EQ((MenuChoice{65, 23}), model.Choice());
}

TEST_F(FunctionMenuModel, TopLevelChoiceReportsItselfAsTopLevel) {
    EXPECT_EQ(MenuOutcome::Chosen, model.Click(0, 3));
    EXPECT_EQ((MenuChoice{21, 21}), model.Choice());
}

TEST_F(FunctionMenuModel, ClickOnHeadingOpensInsteadOfChoosing) {
    EXPECT_EQ(MenuOutcome::Changed, model.Click(0, 8));
    EXPECT_EQ(2u, model.LevelCount());
    // Index 9 is past the nine top items and level 3 is not open, so both clicks are ignored.
    EXPECT_EQ(MenuOutcome::None, model.Click(0, 9));
    EXPECT_EQ(MenuOutcome::None, model.Click(3, 0));
}

TEST_F(FunctionMenuModel, KeyboardWalksIntoSubMenuAndChooses) {
    EXPECT_EQ(MenuOutcome::Changed, model.Key(MenuKey::Down));
    EXPECT_EQ(19u, HotCode(0));
    for (int i = 0; i < 5; ++i) {
        model.Key(MenuKey::Down);
    }
    EXPECT_EQ(22u, HotCode(0));
    // Right opens item 5's sub-menu with its first child hot.
    EXPECT_EQ(MenuOutcome::Changed, model.Key(MenuKey::Right));
    ASSERT_EQ(2u, model.LevelCount());
    EXPECT_EQ(80u, HotCode(1));
    model.Key(MenuKey::Up);
    EXPECT_EQ(87u, HotCode(1));  // wraps to the last
    EXPECT_EQ(MenuOutcome::Changed, model.Key(MenuKey::Left));
    EXPECT_EQ(1u, model.LevelCount());
    EXPECT_EQ(22u, HotCode(0));
    // Enter also opens the sub-menu with the first child hot, so one Down and then Enter choose
    // the second child, code 81.
    EXPECT_EQ(MenuOutcome::Changed, model.Key(MenuKey::Enter));
    EXPECT_EQ(2u, model.LevelCount());
    model.Key(MenuKey::Down);
    EXPECT_EQ(MenuOutcome::Chosen, model.Key(MenuKey::Enter));
    EXPECT_EQ((MenuChoice{81, 22}), model.Choice());
}

TEST_F(FunctionMenuModel, UpFromNothingTakesTheLastItem) {
    model.Key(MenuKey::Up);
    EXPECT_EQ(32u, HotCode(0));
    model.Key(MenuKey::Down);
    EXPECT_EQ(19u, HotCode(0));
}

TEST_F(FunctionMenuModel, RightAndEnterDoNothingWhereThereIsNothingToOpen) {
    EXPECT_EQ(MenuOutcome::None, model.Key(MenuKey::Enter));
    EXPECT_EQ(MenuOutcome::None, model.Key(MenuKey::Right));
    EXPECT_EQ(MenuOutcome::None, model.Key(MenuKey::Left));
    // Item 0 has no sub-menu, so Right still does nothing.
    model.Key(MenuKey::Down);
    EXPECT_EQ(MenuOutcome::None, model.Key(MenuKey::Right));
    EXPECT_EQ(1u, model.LevelCount());
}

TEST_F(FunctionMenuModel, EscapeClosesSubMenuThenTheMenu) {
    model.Hover(0, 7);
    // Only item 7's sub-menu closes, and item 7 (code 24) stays hot.
    EXPECT_EQ(MenuOutcome::Changed, model.Key(MenuKey::Escape));
    EXPECT_EQ(1u, model.LevelCount());
    EXPECT_EQ(24u, HotCode(0));
    EXPECT_EQ(MenuOutcome::Closed, model.Key(MenuKey::Escape));
}

TEST_F(FunctionMenuModel, KeysActOnSubMenuOpenedByHover) {
    model.Hover(0, 6);
    // Keys act on the deepest open level; this sub-menu was opened by hover and had nothing hot.
    model.Key(MenuKey::Down);
    model.Key(MenuKey::Down);
    EXPECT_EQ(2u, HotCode(1));
    EXPECT_EQ(MenuOutcome::Chosen, model.Key(MenuKey::Enter));
    EXPECT_EQ((MenuChoice{2, 26}), model.Choice());
}

TEST(PopupMenuModel, BadParentsPutItemsAtTheTop) {
    MenuItemArray records{};
    auto set = [&](std::size_t i, std::uint32_t parent, std::uint32_t code) {
        records[i].SetParent(parent);
        records[i].SetCode(code);
    };
    set(0, 255, 10);
    set(1, 0, 11);  // under item 0
    set(2, 2, 12);  // its own parent
    set(3, 4, 13);  // 3 and 4 loop
    set(4, 3, 14);
    set(5, 99, 15);  // beyond the count
    set(6, 1, 16);   // two deep
    // Items whose parent is out of range, is themselves, or forms a loop land at the top. Item 6,
    // under item 1 under item 0, stays nested, and its top-level code is item 0's code, 10.
    const PopupMenuModel model(records, 7);
    EXPECT_EQ((std::vector<int>{0, 2, 3, 4, 5}), model.LevelItems(0));
    EXPECT_EQ((std::vector<int>{1}), model.ItemAt(0).children);
    EXPECT_EQ(10u, model.TopLevelCode(6));
}

TEST(PopupMenuModel, CountBeyondTheRecordsIsCut) {
    MenuItemArray records{};
    records[0].SetParent(255);
    // The count is cut to the three records the span holds.
    const PopupMenuModel model(std::span<const MenuItemRecord>(records.data(), 3), 1000);
    EXPECT_EQ(3u, model.ItemCount());
}

TEST(PopupMenuModel, EmptyMenuIgnoresKeys) {
    const MenuItemArray records{};
    PopupMenuModel model(records, 0);
    EXPECT_EQ(MenuOutcome::None, model.Key(MenuKey::Down));
    EXPECT_EQ(MenuOutcome::None, model.Hover(0, 0));
    EXPECT_EQ(MenuOutcome::Closed, model.Key(MenuKey::Escape));
}

TEST(PopupMenuModel, ThreeLevelsOpenAndCloseByHover) {
    MenuItemArray records{};
    for (std::uint32_t i = 0; i < 4; ++i) {
        records[i].SetParent(i == 0 ? 255 : i - 1);
        records[i].SetCode(40 + i);
    }
    PopupMenuModel model(records, 4);
    model.Hover(0, 0);
    model.Hover(1, 0);
    model.Hover(2, 0);
    EXPECT_EQ(4u, model.LevelCount());
    // Choosing leaves all levels open. Hovering item 0, whose sub-menu is shown, does nothing, and
    // after two Escapes it still reopens nothing below level 1.
    EXPECT_EQ(MenuOutcome::Chosen, model.Click(3, 0));
    EXPECT_EQ((MenuChoice{43, 40}), model.Choice());
    EXPECT_EQ(MenuOutcome::None, model.Hover(0, 0));  // its sub-menu is shown: nothing new
    EXPECT_EQ(4u, model.LevelCount());
    model.Key(MenuKey::Escape);
    model.Key(MenuKey::Escape);
    EXPECT_EQ(2u, model.LevelCount());
    EXPECT_EQ(MenuOutcome::None, model.Hover(0, 0));
    EXPECT_EQ(2u, model.LevelCount());
}

TEST(PopupMenuModel, HoverOnAnotherItemOfAnOpenLevelClosesWhatIsBelow) {
    MenuItemArray records{};
    records[0].SetParent(255);
    records[1].SetParent(0);
    records[2].SetParent(1);
    records[3].SetParent(0);
    PopupMenuModel model(records, 4);
    model.Hover(0, 0);
    model.Hover(1, 0);
    ASSERT_EQ(3u, model.LevelCount());
    // Item 3 has no children, so hovering it closes item 1's sub-menu and makes index 1 hot.
    EXPECT_EQ(MenuOutcome::Changed, model.Hover(1, 1));
    EXPECT_EQ(2u, model.LevelCount());
    EXPECT_EQ(1, model.Hot(1));
}

// The menu with "Same as all applications": a plain top-level item first,
// chosen by a click or by Enter with its own code as its top-level code; the
// headings below it keep their sub-menus.
class FollowAllMenuModel : public ::testing::Test {
protected:
    MenuItemArray records = BuildFunctionMenuItems(&KeyAsText, FunctionMenuTop::WithFollowAll);
    // The count comes from FunctionMenuItemCount for this top, not from kFunctionMenuItemCount.
    PopupMenuModel model{records, FunctionMenuItemCount(FunctionMenuTop::WithFollowAll)};
};

TEST_F(FollowAllMenuModel, FirstItemIsPlainAndTheHeadingsFollow) {
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}), model.LevelItems(0));
    EXPECT_FALSE(model.HasSubMenu(0));
    EXPECT_EQ(u"tc_app_same", model.ItemAt(0).label);
    // Each index shifts by one: the heading at 5 holds items 10 to 17, and tc_copy is item 11.
    EXPECT_EQ((std::vector<int>{10, 11, 12, 13, 14, 15, 16, 17}), model.ItemAt(5).children);
    EXPECT_EQ(u"tc_copy", model.ItemAt(11).label);
}

TEST_F(FollowAllMenuModel, ClickChoosesItWithItsCodeTwice) {
    // A plain item only becomes hot; no level opens.
    EXPECT_EQ(MenuOutcome::Changed, model.Hover(0, 0));
    EXPECT_EQ(1u, model.LevelCount());
    EXPECT_EQ(MenuOutcome::Chosen, model.Click(0, 0));
    EXPECT_EQ((MenuChoice{kFollowAllMenuCode, kFollowAllMenuCode}), model.Choice());
}

TEST_F(FollowAllMenuModel, EnterChoosesItAndCopyIsStillUnderTheBasicFunctions) {
    model.Key(MenuKey::Down);
    EXPECT_EQ(MenuOutcome::Chosen, model.Key(MenuKey::Enter));
    EXPECT_EQ((MenuChoice{kFollowAllMenuCode, kFollowAllMenuCode}), model.Choice());
    model.Hover(0, 5);
    EXPECT_EQ(MenuOutcome::Chosen, model.Click(1, 1));
    // Child 1 of the shifted heading gives the same choice as it does without the follow-all item.
    EXPECT_EQ((MenuChoice{65, 23}), model.Choice());
}

}  // namespace
}  // namespace q5
