/*
 * Where the program's dialogs open on a desktop of several monitors: over
 * the window they belong to, and whole on the monitor that holds it. A
 * monitor's work area is in virtual-screen coordinates, which are negative
 * left of and above the primary monitor.
 */
#pragma once

#include "platform/PlatformTypes.h"

namespace q5 {

// The top-left corner that centres a window of `width` by `height` over
// `over` (halves rounded toward zero).
Point CentredOver(const Rect& over, int width, int height);

// `origin` moved just enough for a window of `width` by `height` to lie
// inside `area`; a window larger than the area keeps its top-left corner
// inside it. An origin that fits stays as it is.
Point KeptInside(Point origin, int width, int height, const Rect& area);

// A dialog centred over `over`, kept inside `workArea`, the work area of the
// monitor that holds `over`.
Point PlaceDialog(const Rect& over, int width, int height, const Rect& workArea);

}  // namespace q5
