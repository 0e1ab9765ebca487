/*
 * Places a dialog centred over a rectangle, then moves it as little as needed to lie within a work
 * area, one axis at a time.
 */
#include "ui/DialogPlacement.h"

#include <algorithm>

namespace q5 {
namespace {

// Clamps start to the range low to high minus length. When length exceeds the area, low wins, so
// the leading edge stays visible. For example, start 900 with length 300 in 0 to 1000 gives
// min(900, 700) = 700.
std::int32_t KeptInside(std::int32_t start, int length, std::int32_t low, std::int32_t high) {
    return std::max(low, std::min(start, high - length));
}

}  // namespace

Point CentredOver(const Rect& over, int width, int height) {
    const int overWidth = over.right - over.left;
    const int overHeight = over.bottom - over.top;
    // Half the size difference is taken off each side. A dialog 200 wide over a rectangle 100 wide
    // starts 50 left of over.left. Odd differences round toward zero.
    return {over.left - (width - overWidth) / 2, over.top - (height - overHeight) / 2};
}

Point KeptInside(Point origin, int width, int height, const Rect& area) {
    return {KeptInside(origin.x, width, area.left, area.right),
            KeptInside(origin.y, height, area.top, area.bottom)};
}

Point PlaceDialog(const Rect& over, int width, int height, const Rect& workArea) {
    return KeptInside(CentredOver(over, width, height), width, height, workArea);
}

}  // namespace q5
