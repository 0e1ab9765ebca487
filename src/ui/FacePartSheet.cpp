/*
 * Stacks distinct, non-empty rectangles one under the other at x 0, in the order given, and finds
 * a part's place by a linear search.
 */
#include "ui/FacePartSheet.h"

#include <algorithm>

namespace q5 {

FacePartSheet::FacePartSheet(const std::vector<Rect>& parts) {
    for (const Rect& part : parts) {
        const int width = part.right - part.left;
        const int height = part.bottom - part.top;
        // Parts 40x20, 30x10 and the first rectangle again give origins (0,0) and (0,20) and a
        // sheet of 40 by 30.
        if (width <= 0 || height <= 0 || OriginOf(part)) {
            continue;
        }
        placed_.push_back({part, Point{0, size_.height}});
        size_.width = std::max(size_.width, width);
        size_.height += height;
    }
}

std::optional<Point> FacePartSheet::OriginOf(const Rect& part) const {
    const auto found = std::find_if(placed_.begin(), placed_.end(),
                                    [&part](const Placed& p) { return p.part == part; });
    if (found == placed_.end()) {
        return std::nullopt;
    }
    return found->origin;
}

}  // namespace q5
