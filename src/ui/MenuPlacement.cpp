/*
 * Computes the pixel geometry of the skinned pop-up menus from 96-DPI lengths scaled by
 * DisplayScale: item sizes widened to fit labels, item rectangles and hit tests in a window's
 * client area, and screen rectangles for menus and sub-menus. A window is sized with
 * MenuWindowSize from the geometry MeasureMenu gives, and MenuGeometryOfWindow reads that geometry
 * back from the client size, so MenuItemRect and MenuItemAt agree with what was drawn. Placement
 * first flips a menu across its anchor, then moves it inside with KeepInside.
 */
#include "ui/MenuPlacement.h"

#include <algorithm>

namespace q5 {
namespace {

// The look at 96 DPI.
constexpr int kArrowRoom = 24;
constexpr int kTextGap = 8;
constexpr int kDefaultTextIndent = 26;
constexpr int kMaxTextIndent = 100;
constexpr int kFontHeight = 12;
// The arrow of a heading without image: its tip and its back corners.
constexpr int kArrowTipFromRight = 7;
constexpr int kArrowBackFromRight = 12;
constexpr int kArrowHalfHeight = 4;

// Moves [start, start + length) into [low, high) where it fits; a menu
// longer than the area starts at `low`.
int KeepInside(int start, int length, int low, int high) {
    // Example: start 950 and length 100 in [0, 1000) give min(950, 900) = 900; a length of 1200
    // gives -200, raised to 0.
    return std::max(low, std::min(start, high - length));
}

Rect At(int left, int top, MenuSize size) {
    return Rect{left, top, left + size.width, top + size.height};
}

}  // namespace

MenuSize MenuWindowSize(const MenuGeometry& geometry, std::size_t count) {
    // Items stack vertically with one border on each side: 3 items of 160 x 24 with border 1 make
    // a 162 x 74 client area.
    return MenuSize{geometry.itemWidth + 2 * geometry.border,
                    geometry.itemHeight * static_cast<int>(count) + 2 * geometry.border};
}

MenuGeometry ScaledMenuGeometry(const DisplayScale& scale) {
    const MenuGeometry base;
    return MenuGeometry{scale(base.itemWidth), scale(base.itemHeight), scale(base.border)};
}

MenuMetrics ScaledMenuMetrics(int textIndent, const DisplayScale& scale) {
    // Zero selects the default indent of 26, and any indent is held to [0, 100] before scaling, so
    // a negative one becomes 0.
    const int indent = textIndent == 0 ? kDefaultTextIndent : textIndent;
    return MenuMetrics{scale(std::clamp(indent, 0, kMaxTextIndent)), scale(kArrowRoom),
                       scale(kTextGap), scale(kFontHeight), ScaledMenuGeometry(scale).border};
}

MenuGeometry MeasureMenu(const MenuMetrics& metrics, std::optional<MenuSize> itemImage,
                         int widestLabel, const DisplayScale& scale) {
    MenuGeometry geometry = ScaledMenuGeometry(scale);
    // An image with a zero or negative side is ignored and the scaled defaults stay.
    if (itemImage && itemImage->width > 0 && itemImage->height > 0) {
        geometry.itemWidth = itemImage->width;
        geometry.itemHeight = itemImage->height;
    }
    // Only the width grows for a label: with the 96-DPI lengths and default indent, a 100-pixel
    // label needs 26 + 100 + 8 + 24 = 158, under the default 160, so the width stays 160.
    geometry.itemWidth = std::max(
        geometry.itemWidth, metrics.textIndent + widestLabel + metrics.textGap + metrics.arrowRoom);
    return geometry;
}

MenuSize ImageSizeAt(MenuSize loaded, int imageDpi, const DisplayScale& scale) {
    const DisplayScale drawnFor(imageDpi);
    // The loaded size is brought back to 96 DPI through a DisplayScale for the image's own DPI,
    // then scaled to the target.
    return MenuSize{scale(drawnFor.ToBase(loaded.width)), scale(drawnFor.ToBase(loaded.height))};
}

std::array<Point, 3> SubMenuArrow(const Rect& item, const DisplayScale& scale) {
    // The triangle is centred vertically; its back edge lies 12 and its tip 7 scaled pixels left
    // of the item's right edge, its back corners 4 above and below the middle.
    const int middle = (item.top + item.bottom) / 2;
    const int back = item.right - scale(kArrowBackFromRight);
    const int half = scale(kArrowHalfHeight);
    return {Point{back, middle - half}, Point{item.right - scale(kArrowTipFromRight), middle},
            Point{back, middle + half}};
}

MenuGeometry MenuGeometryOfWindow(MenuSize client, std::size_t count, const DisplayScale& scale) {
    MenuGeometry geometry = ScaledMenuGeometry(scale);
    const int itemsHeight = client.height - 2 * geometry.border;
    const int itemWidth = client.width - 2 * geometry.border;
    // A height that does not split evenly into `count` items cannot come from MenuWindowSize, so
    // the default geometry is returned; count 0 is refused before the modulo divides by it.
    if (count == 0 || itemWidth <= 0 || itemsHeight <= 0 ||
        itemsHeight % static_cast<int>(count) != 0) {
        return ScaledMenuGeometry(scale);
    }
    geometry.itemWidth = itemWidth;
    geometry.itemHeight = itemsHeight / static_cast<int>(count);
    return geometry;
}

Rect MenuItemRect(const MenuGeometry& geometry, int position) {
    const int top = geometry.border + position * geometry.itemHeight;
    return Rect{geometry.border, top, geometry.border + geometry.itemWidth,
                top + geometry.itemHeight};
}

int MenuItemAt(const MenuGeometry& geometry, std::size_t count, Point client) {
    // The x range and the top edge are checked first so the division below sees a non-negative
    // offset; a zero item height is refused rather than divided by.
    if (geometry.itemHeight <= 0 || client.x < geometry.border ||
        client.x >= geometry.border + geometry.itemWidth || client.y < geometry.border) {
        return -1;
    }
    const int position = (client.y - geometry.border) / geometry.itemHeight;
    // Positions past the last item, the bottom border included, give -1.
    return static_cast<std::size_t>(position) < count ? position : -1;
}

Rect PlaceMenu(Point anchor, MenuSize size, const Rect& workArea) {
    int left = anchor.x;
    int top = anchor.y;
    // The flip happens only when the menu would pass the right or bottom edge; KeepInside then
    // repairs a flip that leaves the left or top edge. Example: anchor x 950, width 100, work area
    // ending at 1000 gives left 850.
    if (left + size.width > workArea.right) {
        left = anchor.x - size.width;
    }
    if (top + size.height > workArea.bottom) {
        top = anchor.y - size.height;
    }
    return At(KeepInside(left, size.width, workArea.left, workArea.right),
              KeepInside(top, size.height, workArea.top, workArea.bottom), size);
}

Rect PlaceSubMenu(const Rect& item, MenuSize size, const Rect& workArea, int border) {
    // The sub-menu starts one border right of the item and its top is raised by its border so its
    // first item lines up with the opened one; flipped up, its last item lines up with it instead.
    int left = item.right + border;
    if (left + size.width > workArea.right) {
        left = item.left - border - size.width;
    }
    int top = item.top - border;
    if (top + size.height > workArea.bottom) {
        top = item.bottom + border - size.height;
    }
    return At(KeepInside(left, size.width, workArea.left, workArea.right),
              KeepInside(top, size.height, workArea.top, workArea.bottom), size);
}

}  // namespace q5
