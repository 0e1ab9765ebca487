/*
 * The pointer's part in windows that draw push buttons themselves (the
 * gesture picture panel, the main window's buttons): what such a window
 * asks of the window system as the pointer moves, presses and releases.
 * What the pointer means for the buttons is ui/PushPointer's to decide.
 */
#pragma once

#include <windows.h>

#include "ui/PushPointer.h"

namespace q5::win {

// Asks for WM_MOUSELEAVE once the pointer leaves `window`; whether it will
// come.
bool TrackPointerLeave(HWND window);

// A press on a button of `window`: an inactive top-level window it belongs
// to is activated (a click both activates and presses), and the button
// takes the focus from the window's controls, as a button window would.
void ActivateForPress(HWND window);

// Takes or releases the mouse capture for `window` as `change` says.
void FollowCapture(HWND window, const PushPointer::Change& change);

}  // namespace q5::win
