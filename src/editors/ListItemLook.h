/*
 * How the macro editor's owner-drawn list boxes draw one item: which
 * background fills the item, which of the three text colours writes it,
 * which icon of skins\macro goes in front of it, where the icon and the
 * text go, at the display's scale. The Windows list box (CListBoxEx) asks
 * this and only paints.
 */
#pragma once

#include <string>
#include <string_view>

#include "platform/PlatformTypes.h"
#include "ui/DisplayScale.h"

namespace q5 {

// What the system's draw request says about the item.
struct ListItemState {
    int kind = 0;
    bool selected = false;
    bool focused = false;
    bool disabled = false;
    // The request is for a change of selection or of focus.
    bool selectionChanged = false;
    bool focusChanged = false;
};

enum class ItemFill { None, Selected, Background };
enum class ItemText { Normal, Selected, Disabled };

struct ListItemLook {
    ItemFill fill = ItemFill::None;
    ItemText text = ItemText::Normal;
    // File name under skins\macro; empty: no icon.
    std::wstring_view icon;
    // Where the icon goes, from the item's top-left corner.
    Rect iconPlace;
    // Left edge of the text, from the item's left edge.
    int textLeft = 0;

    bool operator==(const ListItemLook&) const = default;
};

// The list's measures at 96 DPI: the icons' size and where they go from the
// item's left and top edges, and the height of the items' font.
inline constexpr int kListIconSize = 16;
inline constexpr int kListIconLeft = 5;
inline constexpr int kListIconTop = 1;
inline constexpr int kListFontHeight = 14;

// `iconWidth` and `iconHeight` are the icons' size at 96 DPI; the look
// places the icon and the text at `scale` of their 96-DPI places.
ListItemLook ChooseListItemLook(const ListItemState& state, int iconWidth, int iconHeight,
                                const DisplayScale& scale = DisplayScale());

// The icon file `icon` drawn for `scale`, relative to the program's folder:
// skins\macro\<icon> at 96 DPI, else the one of the picture set for the scale.
std::u16string ListIconFile(std::wstring_view icon, const DisplayScale& scale);

}  // namespace q5
