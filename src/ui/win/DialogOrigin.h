/*
 * Where the program's dialogs open on the real desktop: over the window that
 * owns them and whole on that window's monitor (DialogPlacement decides;
 * this asks Windows for the rectangles).
 */
#pragma once

#include <windows.h>

#include "platform/PlatformTypes.h"
#include "ui/DisplayScale.h"

namespace q5::win {

// The work area of the monitor that holds most of `window`, the primary
// monitor's when `window` is null; and whether that monitor is the primary.
struct MonitorWorkArea {
    Rect work;
    bool primary = true;
};
MonitorWorkArea MonitorWorkAreaOf(HWND window);

// The top-left corner of a dialog of `width` by `height`: centred over
// `owner` (over the screen when there is none), then moved onto the work
// area of the owner's monitor where it would reach past it.
Point DialogOriginOver(HWND owner, int width, int height);

// The scale a dialog opens at: that of the monitor of the window that owns
// it, its own where it has no owner. Its sizes are physical pixels at that
// scale, as the rectangles DialogOriginOver works with.
DisplayScale OpeningScale(HWND dialog, HWND owner);

}  // namespace q5::win
