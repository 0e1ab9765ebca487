/*
 * The DPI a window of ours is drawn at: its monitor's, for a program that
 * declares itself per-monitor aware (where the system knows monitors of
 * their own DPI), else the screen's. Every window lays itself out at
 * DisplayScale(WindowDpi(its window)) of its 96-DPI layout.
 */
#pragma once

#include <windows.h>

#include "ui/DisplayScale.h"

namespace q5::win {

// GetDpiForWindow where the system has it (Windows 10 1607 on), else the
// screen's LOGPIXELSY; 96 for a null window without either.
int WindowDpi(HWND window);

// The DPI of the monitor at a physical screen point (GetDpiForMonitor where
// the system has it, Windows 8.1 on), else the screen's.
int DpiAtPoint(POINT physical);

inline DisplayScale ScaleOf(HWND window) {
    return DisplayScale(WindowDpi(window));
}

}  // namespace q5::win
