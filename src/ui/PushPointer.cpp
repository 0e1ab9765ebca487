/*
 * Tracks hover and press over self-drawn buttons, and returns a Change for each pointer event. The
 * Change holds the buttons to repaint, any capture to take or release, and any click, for the
 * window to carry out. Hover marks both the old and the new hovered button for repainting.
 */
#include "ui/PushPointer.h"

namespace q5 {

void PushPointer::Mark(int button, Change& change) {
    // This range check also drops kNone, so callers may mark an empty hover.
    if (button >= 0 && button < kMaxButtons) {
        change.repaint.set(static_cast<std::size_t>(button));
    }
}

void PushPointer::Hover(int button, Change& change) {
    if (button != m_hovered) {
        Mark(m_hovered, change);
        Mark(button, change);
        m_hovered = button;
    }
}

PushPointer::Change PushPointer::Move(int button, bool applicationActive, bool leftButtonDown) {
    Change change;
    if (m_pressed != kNone) {
        // Repaints only when the pointer crosses onto or off the pressed button, the moment its
        // pressed look switches.
        if ((button == m_pressed) != (m_pointerOn == m_pressed)) {
            Mark(m_pressed, change);
        }
        m_pointerOn = button;
        // Off the pressed button nothing hovers; back on it, the pressed
        // look shows.
        if (button != m_pressed) {
            Hover(kNone, change);
        }
        return change;
    }
    const bool mayStart = applicationActive && !leftButtonDown;
    if (button != m_hovered) {
        Hover(mayStart ? button : kNone, change);
    }
    return change;
}

PushPointer::Change PushPointer::Leave() {
    Change change;
    if (m_pressed == kNone) {
        Hover(kNone, change);
    }
    return change;
}

PushPointer::Change PushPointer::Press(int button) {
    Change change;
    // A second press while one is held is ignored, so the capture is taken once.
    if (button == kNone || m_pressed != kNone) {
        return change;
    }
    m_pressed = button;
    m_pointerOn = button;
    change.takeCapture = true;
    Mark(button, change);
    return change;
}

PushPointer::Change PushPointer::Release(int button) {
    Change change;
    if (m_pressed == kNone) {
        return change;
    }
    if (button == m_pressed) {
        change.click = button;
    }
    Mark(m_pressed, change);
    m_pressed = kNone;
    m_pointerOn = kNone;
    change.releaseCapture = true;
    // Runs after the press is cleared, so the button now under the pointer takes the hover look.
    Hover(button, change);
    return change;
}

PushPointer::Change PushPointer::CaptureLost() {
    Change change;
    if (m_pressed != kNone) {
        Mark(m_pressed, change);
        m_pressed = kNone;
        m_pointerOn = kNone;
    }
    return change;
}

PushPointer::Change PushPointer::Forget(int button) {
    Change change;
    if (button == kNone) {
        return change;
    }
    if (button == m_pressed) {
        change = CaptureLost();
        // The window still holds the capture here, so unlike a real capture loss it must give it
        // up.
        change.releaseCapture = true;
    }
    if (button == m_hovered) {
        Hover(kNone, change);
    }
    return change;
}

}  // namespace q5
