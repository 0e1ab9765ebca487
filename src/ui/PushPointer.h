/*
 * The pointer over push buttons that a window draws itself (the gesture
 * picture panel's pictures, the main window's buttons): which button it
 * hovers, which one the left button holds pressed, and when a press becomes
 * a click. A press takes the mouse capture, the pressed look shows only
 * while the pointer is over the pressed button, and a click is a press and
 * release on the same button. The window finds the button under the
 * pointer and carries out the returned change. Buttons are numbered from 0
 * to kMaxButtons - 1.
 */
#pragma once

#include <bitset>
#include <optional>

namespace q5 {

class PushPointer {
public:
    // No button: the pointer is over the background.
    static constexpr int kNone = -1;
    static constexpr int kMaxButtons = 32;

    struct Change {
        std::bitset<kMaxButtons> repaint;
        bool takeCapture = false;
        bool releaseCapture = false;
        std::optional<int> click;

        bool operator==(const Change&) const = default;
    };

    // The pointer moved over `button` (kNone: no button). A button starts
    // its hover look only while the program has an active window and the
    // left button is up (not dragged in from elsewhere); while a button is
    // pressed, no other one hovers.
    Change Move(int button, bool applicationActive, bool leftButtonDown);
    // The pointer left the window.
    Change Leave();
    // The left button went down over `button`; nothing over no button.
    Change Press(int button);
    // The left button went up over `button`: a click when that is the
    // pressed button. The button under the pointer hovers after it.
    Change Release(int button);
    // Another window took the capture: the press ends without a click.
    Change CaptureLost();
    // `button` was hidden or disabled: it neither hovers nor stays pressed
    // (a press on it ends without a click).
    Change Forget(int button);

    int Hovered() const { return m_hovered; }
    int Pressed() const { return m_pressed; }
    // The hover look, and the pressed look (held down with the pointer on it).
    bool LooksHovered(int button) const { return button != kNone && button == m_hovered; }
    bool LooksPressed(int button) const {
        return button != kNone && button == m_pressed && m_pointerOn == m_pressed;
    }

private:
    void Hover(int button, Change& change);
    static void Mark(int button, Change& change);

    int m_hovered = kNone;
    int m_pressed = kNone;
    int m_pointerOn = kNone;  // while pressed
};

}  // namespace q5
