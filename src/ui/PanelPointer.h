/*
 * The pointer over the gesture picture panel, which draws its pictures
 * itself: which picture it hovers, which one the left button holds pressed,
 * and when a press becomes a click. The pictures behave as push buttons: a
 * press takes the mouse capture, the pressed look shows only while the
 * pointer is over the pressed picture, and a click is a press and release on
 * the same picture. The panel window (CDlgHand1) finds the picture under
 * the pointer and carries out the returned change.
 */
#pragma once

#include <bitset>
#include <optional>

#include "model/GestureSlots.h"

namespace q5 {

class PanelPointer {
public:
    // No picture: the pointer is over the background or a label.
    static constexpr int kNone = -1;

    struct Change {
        std::bitset<kSlotCount> repaint;
        bool takeCapture = false;
        bool releaseCapture = false;
        std::optional<int> click;

        bool operator==(const Change&) const = default;
    };

    // The pointer moved over `slot` (kNone: no picture). A picture starts
    // its hover look only while the program has an active window and the
    // left button is up (not dragged in from elsewhere); while a picture is
    // pressed, no other one hovers.
    Change Move(int slot, bool applicationActive, bool leftButtonDown);
    // The pointer left the panel.
    Change Leave();
    // The left button went down over `slot`; nothing over no picture.
    Change Press(int slot);
    // The left button went up over `slot`: a click when that is the
    // pressed picture. The picture under the pointer hovers after it.
    Change Release(int slot);
    // Another window took the capture: the press ends without a click.
    Change CaptureLost();

    int Hovered() const { return m_hovered; }
    int Pressed() const { return m_pressed; }
    // The hover look, and the pressed look (held down with the pointer on it).
    bool LooksHovered(int slot) const { return slot != kNone && slot == m_hovered; }
    bool LooksPressed(int slot) const {
        return slot != kNone && slot == m_pressed && m_pointerOn == m_pressed;
    }

private:
    void Hover(int slot, Change& change);
    static void Mark(int slot, Change& change);

    int m_hovered = kNone;
    int m_pressed = kNone;
    int m_pointerOn = kNone;  // while pressed
};

}  // namespace q5
