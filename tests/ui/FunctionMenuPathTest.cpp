/*
 * Checks FunctionMenuPath, which gives, for an action code, the position to pick at each menu
 * level and the item count at that level. The path is checked against a PopupMenuModel built from
 * the real function menu records. It is followed by hovering every position but the last and
 * clicking the last, and at each level the counts must match the items the model shows.
 */
#include <gtest/gtest.h>

#include "model/ActionCode.h"
#include "ui/FunctionMenu.h"
#include "ui/FunctionMenuPath.h"
#include "ui/PopupMenuModel.h"

namespace q5 {
namespace {

// Turns the enum into the 32-bit code the menu records and paths use.
constexpr auto Code(ActionCode code) {
    return static_cast<std::uint32_t>(code);
}

// Copy lies two levels deep. The top level has 9 items, and hovering the path's first position
// opens the basic functions heading, whose item count matches the path's second count.
TEST(FunctionMenuPath, CopyLiesInTheBasicFunctionsSubMenu) {
    const FunctionMenuPath path(Code(ActionCode::Copy));
    ASSERT_EQ(path.depth(), 2u);
    EXPECT_EQ(path.CountAt(0), 9u);
    const MenuItemArray records = BuildFunctionMenuItems(TextLookup{});
    PopupMenuModel menu(records, kFunctionMenuItemCount);
    const int heading = menu.LevelItems(0).at(static_cast<std::size_t>(path.PositionAt(0)));
    EXPECT_EQ(menu.ItemAt(heading).code, Code(ActionCode::BasicHeading));
    ASSERT_EQ(menu.Hover(0, path.PositionAt(0)), MenuOutcome::Changed);
    EXPECT_EQ(path.CountAt(1), menu.LevelItems(1).size());
    EXPECT_GT(path.CountAt(1), 1u);
}

// These codes are items of the top level itself, so a single position reaches them.
TEST(FunctionMenuPath, TopLevelItemsNeedNoSubMenu) {
    const FunctionMenuPath combination(Code(ActionCode::CombinationKeys));
    ASSERT_EQ(combination.depth(), 1u);
    EXPECT_EQ(combination.PositionAt(0), 0);
    const FunctionMenuPath macro(Code(ActionCode::Macro));
    ASSERT_EQ(macro.depth(), 1u);
    EXPECT_EQ(macro.PositionAt(0), 2);
}

// The follow-all item is found only when the menu includes it. It takes position 0 and raises the
// top count to 10; every other path's first position moves up by one while deeper positions and
// counts stay.
TEST(FunctionMenuPath, WithFollowAllItLeadsThereAndEverythingElseMovesDown) {
    const FunctionMenuPath followAll(kFollowAllMenuCode, FunctionMenuTop::WithFollowAll);
    ASSERT_EQ(followAll.depth(), 1u);
    EXPECT_EQ(followAll.PositionAt(0), 0);
    EXPECT_EQ(followAll.CountAt(0), 10u);
    EXPECT_FALSE(FunctionMenuPath(kFollowAllMenuCode).found());

    const FunctionMenuPath plain(Code(ActionCode::Copy));
    const FunctionMenuPath moved(Code(ActionCode::Copy), FunctionMenuTop::WithFollowAll);
    ASSERT_EQ(moved.depth(), 2u);
    EXPECT_EQ(moved.PositionAt(0), plain.PositionAt(0) + 1);
    EXPECT_EQ(moved.PositionAt(1), plain.PositionAt(1));
    EXPECT_EQ(moved.CountAt(1), plain.CountAt(1));
}

// Zero and codes wider than a byte match no item and give an empty path.
TEST(FunctionMenuPath, CodesOutsideTheMenuHaveNoWay) {
    for (const std::uint32_t code : {0u, 0xFFFFu, 0xFFFFFFFFu}) {
        const FunctionMenuPath path(code);
        EXPECT_FALSE(path.found()) << code;
        EXPECT_EQ(path.depth(), 0u);
    }
}

// Every item that is not a heading is chosen by hovering the headings on
// its way and clicking it where the path says.
TEST(FunctionMenuPath, LeadsToEveryChoiceOfTheMenu) {
    // This model is only read to list the items. Each code gets a fresh model, so no sub-level
    // opened for one code stays open for the next.
    const MenuItemArray records = BuildFunctionMenuItems(TextLookup{});
    const PopupMenuModel all(records, kFunctionMenuItemCount);
    int choices = 0;
    for (std::size_t i = 0; i < all.ItemCount(); ++i) {
        if (all.HasSubMenu(static_cast<int>(i))) {
            continue;
        }
        const std::uint32_t code = all.ItemAt(static_cast<int>(i)).code;
        const FunctionMenuPath path(code);
        ASSERT_TRUE(path.found()) << code;
        PopupMenuModel menu(records, kFunctionMenuItemCount);
        // Hovers every level but the last, checking each level's count before going deeper.
        for (std::size_t level = 0; level + 1 < path.depth(); ++level) {
            ASSERT_EQ(menu.LevelItems(level).size(), path.CountAt(level));
            menu.Hover(level, path.PositionAt(level));
        }
        const std::size_t last = path.depth() - 1;
        ASSERT_EQ(menu.LevelItems(last).size(), path.CountAt(last)) << code;
        ASSERT_EQ(menu.Click(last, path.PositionAt(last)), MenuOutcome::Chosen) << code;
        EXPECT_EQ(menu.Choice().code, code);
        ++choices;
    }
    EXPECT_GT(choices, 30);
}

}  // namespace
}  // namespace q5
