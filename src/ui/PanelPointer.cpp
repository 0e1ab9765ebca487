/*
 * Tracks hover and press state over the picture panel and answers each pointer event with a Change
 * naming the pictures to repaint, capture requests and any click. While a picture is pressed,
 * m_pointerOn follows the pointer so LooksPressed can drop the pressed look without ending the
 * press.
 */
#include "ui/PanelPointer.h"

namespace q5 {

void PanelPointer::Mark(int slot, Change& change) {
    // kNone and slots outside the bitset are skipped, so Hover may pass kNone.
    if (slot >= 0 && slot < kSlotCount) {
        change.repaint.set(static_cast<std::size_t>(slot));
    }
}

void PanelPointer::Hover(int slot, Change& change) {
    if (slot != m_hovered) {
        Mark(m_hovered, change);
        Mark(slot, change);
        m_hovered = slot;
    }
}

PanelPointer::Change PanelPointer::Move(int slot, bool applicationActive, bool leftButtonDown) {
    Change change;
    if (m_pressed != kNone) {
        // The pressed picture repaints only when the pointer crosses onto or off it, when its
        // pressed look changes.
        if ((slot == m_pressed) != (m_pointerOn == m_pressed)) {
            Mark(m_pressed, change);
        }
        m_pointerOn = slot;
        // Off the pressed picture nothing hovers; back on it, the pressed
        // look shows.
        if (slot != m_pressed) {
            Hover(kNone, change);
        }
        return change;
    }
    const bool mayStart = applicationActive && !leftButtonDown;
    if (slot != m_hovered) {
        Hover(mayStart ? slot : kNone, change);
    }
    return change;
}

PanelPointer::Change PanelPointer::Leave() {
    Change change;
    if (m_pressed == kNone) {
        Hover(kNone, change);
    }
    return change;
}

PanelPointer::Change PanelPointer::Press(int slot) {
    Change change;
    // A second press while one is held is ignored.
    if (slot == kNone || m_pressed != kNone) {
        return change;
    }
    m_pressed = slot;
    m_pointerOn = slot;
    change.takeCapture = true;
    Mark(slot, change);
    return change;
}

PanelPointer::Change PanelPointer::Release(int slot) {
    Change change;
    if (m_pressed == kNone) {
        return change;
    }
    if (slot == m_pressed) {
        change.click = slot;
    }
    Mark(m_pressed, change);
    m_pressed = kNone;
    m_pointerOn = kNone;
    change.releaseCapture = true;
    // The picture under the pointer takes the hover look even when it is not the one clicked,
    // without the checks Move makes.
    Hover(slot, change);
    return change;
}

PanelPointer::Change PanelPointer::CaptureLost() {
    Change change;
    // Unlike Release, hover is left as it was and no click is reported.
    if (m_pressed != kNone) {
        Mark(m_pressed, change);
        m_pressed = kNone;
        m_pointerOn = kNone;
    }
    return change;
}

}  // namespace q5
