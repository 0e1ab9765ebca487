/*
 * Thin wrappers that turn a button press, or a PushPointer change, into window-system calls:
 * pointer-leave tracking, activation with focus, and mouse capture.
 */
#include "ui/win/PointerInput.h"

namespace q5::win {

bool TrackPointerLeave(HWND window) {
    TRACKMOUSEEVENT track{};
    track.cbSize = sizeof track;
    track.dwFlags = TME_LEAVE;
    track.hwndTrack = window;
    return ::TrackMouseEvent(&track) != FALSE;
}

void ActivateForPress(HWND window) {
    HWND root = ::GetAncestor(window, GA_ROOT);
    if (root && root != ::GetActiveWindow()) {
        ::SetActiveWindow(root);
    }
    ::SetFocus(window);
}

void FollowCapture(HWND window, const PushPointer::Change& change) {
    if (change.takeCapture) {
        ::SetCapture(window);
    }
    // Releases only while this window holds the capture, so a capture held by another window is
    // never dropped.
    if (change.releaseCapture && ::GetCapture() == window) {
        ::ReleaseCapture();
    }
}

}  // namespace q5::win
