/*
 * Gathers the rectangles dialog placement needs from Windows: the owner's window rectangle and its
 * monitor's work area. It hands them to PlaceDialog, and picks the scale from the owner, falling
 * back to the dialog itself.
 */
#include "ui/win/DialogOrigin.h"

#include "ui/DialogPlacement.h"
#include "ui/win/WindowDpi.h"

namespace q5::win {

MonitorWorkArea MonitorWorkAreaOf(HWND window) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    HMONITOR monitor = window ? ::MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST)
                              : ::MonitorFromWindow(nullptr, MONITOR_DEFAULTTOPRIMARY);
    // If the monitor's information can't be read, the whole primary screen stands in as a work
    // area marked primary.
    if (!::GetMonitorInfoW(monitor, &info)) {
        return {{0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)}, true};
    }
    const RECT& w = info.rcWork;
    return {{w.left, w.top, w.right, w.bottom}, (info.dwFlags & MONITORINFOF_PRIMARY) != 0};
}

Point DialogOriginOver(HWND owner, int width, int height) {
    // With no owner the dialog is centred over the primary screen's full size.
    Rect over{0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
    if (owner) {
        RECT r{};
        ::GetWindowRect(owner, &r);
        over = {r.left, r.top, r.right, r.bottom};
    }
    return PlaceDialog(over, width, height, MonitorWorkAreaOf(owner).work);
}

DisplayScale OpeningScale(HWND dialog, HWND owner) {
    // The owner wins, so a dialog opens at its owner's scale even before it is itself shown on a
    // monitor.
    return ScaleOf(owner ? owner : dialog);
}

}  // namespace q5::win
