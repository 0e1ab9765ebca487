/*
 * Geometry and colours of one item of the owner-drawn pop-up menu
 * (CXPMenu): every item has the same size; a highlighted item is framed in
 * black and filled light blue, a normal one has a grey icon column and a
 * near-white text area.
 */
#pragma once

#include <vector>

#include "platform/PlatformTypes.h"
#include "ui/ButtonLook.h"
#include "ui/DisplayScale.h"

namespace q5 {

inline constexpr int kMenuItemWidth = 75;
inline constexpr int kMenuItemHeight = 22;
inline constexpr int kMenuIconSize = 16;

struct ColorFill {
    Rect rect;
    ColorRef color = 0;
    bool operator==(const ColorFill&) const = default;
};

struct MenuItemLook {
    bool framed = false;  // a black frame around the whole item...
    int frameWidth = 1;   // ...this wide (the fills lie inside it)
    std::vector<ColorFill> fills;
    bool highlightedIcon = false;
    Point iconAt;
    int iconSize = kMenuIconSize;
    Rect textRect;
};

struct MenuItemSize {
    int width = 0;
    int height = 0;
    bool operator==(const MenuItemSize&) const = default;
};

// The size of every item, the icon size and the labels' character height
// at a display scale: the 96-DPI ones scaled.
MenuItemSize ScaledMenuItemSize(const DisplayScale& scale);
int ScaledMenuFontHeight(const DisplayScale& scale);

// The look of `item` (its rectangle at `scale`).
MenuItemLook PlanMenuItem(const Rect& item, bool highlighted,
                          const DisplayScale& scale = DisplayScale());

}  // namespace q5
