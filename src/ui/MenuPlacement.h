/*
 * Geometry of the skinned pop-up menus: the rectangles of the items in a
 * menu window, which item a point falls on, and where on the screen a menu
 * or a sub-menu goes so that it stays inside the work area (flipped to the
 * left of or above its anchor where it would leave it).
 */
#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "platform/PlatformTypes.h"
#include "ui/DisplayScale.h"

namespace q5 {

struct MenuGeometry {
    int itemWidth = 160;
    int itemHeight = 24;
    int border = 1;  // a frame of this width around the items
};

struct MenuSize {
    int width = 0;
    int height = 0;
    bool operator==(const MenuSize&) const = default;
};

// The geometry of a menu without item images at a display scale: the
// 96-DPI one scaled.
MenuGeometry ScaledMenuGeometry(const DisplayScale& scale);

// The lengths of a menu's look at a display scale. The menu's caller gives
// the text indent at 96 DPI (0 for the default).
struct MenuMetrics {
    int textIndent = 0;  // from the item's left edge to its text
    int arrowRoom = 0;   // right part of an item kept for the sub-menu arrow
    int textGap = 0;     // space after the text before the arrow room
    int fontHeight = 0;  // character height of the labels
    int border = 0;
    bool operator==(const MenuMetrics&) const = default;
};
MenuMetrics ScaledMenuMetrics(int textIndent, const DisplayScale& scale);

// The item geometry of a menu at `metrics`' scale: the size of the item
// image (already at that scale; none when the skin has no image), widened
// to hold the widest label (its width in pixels at that scale).
MenuGeometry MeasureMenu(const MenuMetrics& metrics, std::optional<MenuSize> itemImage,
                         int widestLabel, const DisplayScale& scale);

// The size at which an item image of `loaded` pixels, drawn for
// `imageDpi`, is shown at `scale`: its 96-DPI size scaled.
MenuSize ImageSizeAt(MenuSize loaded, int imageDpi, const DisplayScale& scale);

// The arrow drawn on a heading that has no image: a triangle pointing
// right near the item's right edge.
std::array<Point, 3> SubMenuArrow(const Rect& item, const DisplayScale& scale);

// The client size of a menu window of `count` items.
MenuSize MenuWindowSize(const MenuGeometry& geometry, std::size_t count);
// The geometry of a menu window of `count` items shown at `scale` from its
// client size (the item size follows the skin's images and the longest
// label, so whoever points at an item of a shown menu reads it back this
// way); the default geometry at that scale for an empty or impossible size.
MenuGeometry MenuGeometryOfWindow(MenuSize client, std::size_t count,
                                  const DisplayScale& scale = DisplayScale());
// The rectangle of item `position` in its menu window's client area.
Rect MenuItemRect(const MenuGeometry& geometry, int position);
// The position of the item under `client` (client coordinates), or -1.
int MenuItemAt(const MenuGeometry& geometry, std::size_t count, Point client);

// The screen rectangle of a top menu whose top-left corner is asked at
// `anchor`: flipped to end at the anchor where it would leave the work area
// to the right or below, then kept inside it.
Rect PlaceMenu(Point anchor, MenuSize size, const Rect& workArea);
// The screen rectangle of a sub-menu opened from the item at `item` (screen
// coordinates): to the right of the item with its first item level with
// it, else to the left; moved up where it would leave the work area below.
Rect PlaceSubMenu(const Rect& item, MenuSize size, const Rect& workArea, int border);

}  // namespace q5
