/*
 * Where the parts of a window's hover and pressed faces that its buttons
 * show are kept. Those faces are as large as the window but only their
 * buttons' rectangles are ever drawn from: the parts are copied one under
 * the other into a sheet as wide as the widest, each rectangle once, and
 * the full faces are let go.
 */
#pragma once

#include <optional>
#include <vector>

#include "platform/PlatformTypes.h"
#include "ui/SkinLayout.h"

namespace q5 {

class FacePartSheet {
public:
    FacePartSheet() = default;
    // `parts` in the faces' pixels; empty rectangles are left out.
    explicit FacePartSheet(const std::vector<Rect>& parts);

    // The sheet's size; zero when it holds nothing.
    skin::Size size() const { return size_; }
    // Each part kept, in the order first given, with its place in the sheet.
    struct Placed {
        Rect part;
        Point origin;
    };
    const std::vector<Placed>& placed() const { return placed_; }
    // Where `part` starts in the sheet; nothing for a part it does not hold.
    std::optional<Point> OriginOf(const Rect& part) const;

private:
    std::vector<Placed> placed_;
    skin::Size size_;
};

}  // namespace q5
