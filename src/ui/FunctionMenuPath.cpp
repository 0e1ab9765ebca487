/*
 * Builds the function menu without labels, opens it as a PopupMenuModel and walks it from the top
 * to the item with the given code. At each level it finds that item's place among the level's
 * items, then hovers it so that the next level's items are those of its sub-menu.
 */
#include "ui/FunctionMenuPath.h"

#include <algorithm>

#include "ui/FunctionMenu.h"
#include "ui/PopupMenuModel.h"

namespace q5 {
namespace {

// The items from the top menu down to the item with `code`.
std::vector<int> LineageOf(const PopupMenuModel& menu, std::uint32_t code) {
    // Only the first item with the code counts. Parents are followed until kNone and each is put
    // in front, so the top-level item ends up first; no match leaves the lineage empty.
    std::vector<int> lineage;
    for (std::size_t i = 0; i < menu.ItemCount(); ++i) {
        if (menu.ItemAt(static_cast<int>(i)).code == code) {
            for (int at = static_cast<int>(i); at != PopupMenuModel::kNone;
                 at = menu.ItemAt(at).parent) {
                lineage.insert(lineage.begin(), at);
            }
            break;
        }
    }
    return lineage;
}

}  // namespace

FunctionMenuPath::FunctionMenuPath(std::uint32_t code, FunctionMenuTop top) {
    const MenuItemArray records = BuildFunctionMenuItems(TextLookup{}, top);
    PopupMenuModel menu(records, FunctionMenuItemCount(top));
    const std::vector<int> lineage = LineageOf(menu, code);
    for (std::size_t level = 0; level < lineage.size(); ++level) {
        const std::vector<int>& items = menu.LevelItems(level);
        const auto at = std::find(items.begin(), items.end(), lineage[level]);
        // An item missing from its level's list leaves both vectors empty, so found() is false.
        if (at == items.end()) {
            m_positions.clear();
            m_counts.clear();
            return;
        }
        m_positions.push_back(static_cast<int>(at - items.begin()));
        m_counts.push_back(items.size());
        if (level + 1 < lineage.size()) {
            menu.Hover(level, m_positions.back());
        }
    }
}

}  // namespace q5
