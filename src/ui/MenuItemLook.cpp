/*
 * Turns one menu item's rectangle into its drawing plan: fills, an optional frame, the icon
 * position and the text rectangle, with every length scaled from its 96-DPI value. The text
 * rectangle starts right of the icon column in both looks.
 */
#include "ui/MenuItemLook.h"

namespace q5 {
namespace {

// At 96 DPI.
constexpr int kIconColumnWidth = 25;
constexpr int kFrameWidth = 1;
constexpr int kHighlightedIconInset = 2;
constexpr int kIconInset = 3;
constexpr int kFontHeight = 12;
constexpr ColorRef kHighlightFill = Rgb(177, 185, 207);
constexpr ColorRef kIconColumnFill = Rgb(219, 216, 209);
constexpr ColorRef kTextAreaFill = Rgb(249, 248, 247);

}  // namespace

MenuItemSize ScaledMenuItemSize(const DisplayScale& scale) {
    return MenuItemSize{scale(kMenuItemWidth), scale(kMenuItemHeight)};
}

int ScaledMenuFontHeight(const DisplayScale& scale) {
    return scale(kFontHeight);
}

MenuItemLook PlanMenuItem(const Rect& item, bool highlighted, const DisplayScale& scale) {
    MenuItemLook look;
    // At 96 DPI an item starting at x 0 has its icon column over [0, 25) and its text from x 25.
    const int column = item.left + scale(kIconColumnWidth);
    look.textRect = {column, item.top, item.right, item.bottom};
    look.iconSize = scale(kMenuIconSize);
    if (highlighted) {
        const int frame = scale(kFrameWidth);
        look.framed = true;
        look.frameWidth = frame;
        // The highlight fill is inset by the frame width on every side, so the frame drawn around
        // the item stays visible: a 22-high item at 96 DPI is filled over 20 rows.
        look.fills.push_back(
            {{item.left + frame, item.top + frame, item.right - frame, item.bottom - frame},
             kHighlightFill});
        look.highlightedIcon = true;
        const int inset = scale(kHighlightedIconInset);
        look.iconAt = {item.left + inset, item.top + inset};
    } else {
        look.fills.push_back({{item.left, item.top, column, item.bottom}, kIconColumnFill});
        look.fills.push_back({{column, item.top, item.right, item.bottom}, kTextAreaFill});
        const int inset = scale(kIconInset);
        look.iconAt = {item.left + inset, item.top + inset};
    }
    return look;
}

}  // namespace q5
