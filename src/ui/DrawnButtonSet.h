/*
 * Push buttons that one window draws itself instead of giving each a window
 * of its own: each button's place, caption and state (shown, enabled,
 * latched, muted), which button is under a point, and how each looks with
 * the pointer (ui/PushPointer) over it. Hidden and disabled buttons are
 * under no point, so that the window's background takes their clicks. The
 * Windows side (ui/win/DrawnButtons) paints the buttons and carries out the
 * changes this returns.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/PlatformTypes.h"
#include "ui/ButtonLook.h"
#include "ui/PushPointer.h"

namespace q5 {

class DrawnButtonSet {
public:
    static constexpr int kNone = PushPointer::kNone;

    struct Button {
        Rect area;  // in the window's client pixels
        std::u16string caption;
        bool shown = true;
        bool enabled = true;
        bool latched = false;
        bool muted = false;
    };

    // `count` buttons (at most PushPointer::kMaxButtons), each shown and
    // enabled, without area or caption.
    explicit DrawnButtonSet(int count);

    int Count() const { return static_cast<int>(m_buttons.size()); }
    const Button& At(int button) const;

    // Each returns what to repaint: the button's area when its look changed
    // (a moved button also its old area, which the caller repaints itself).
    PushPointer::Change SetArea(int button, const Rect& area);
    PushPointer::Change SetCaption(int button, const std::u16string& caption);
    PushPointer::Change SetLatched(int button, bool latched);
    PushPointer::Change SetMuted(int button, bool muted);
    // A hidden or disabled button also loses the pointer's hover and press.
    PushPointer::Change SetShown(int button, bool shown);
    PushPointer::Change SetEnabled(int button, bool enabled);

    // The shown, enabled button whose area holds `point`, else kNone.
    int ButtonAt(Point point) const;
    // What the button knows about itself as it is drawn.
    ButtonState StateOf(int button) const;

    // The pointer's moves and the left button, at points of the window.
    PushPointer::Change Move(Point point, bool applicationActive, bool leftButtonDown) {
        return m_pointer.Move(ButtonAt(point), applicationActive, leftButtonDown);
    }
    PushPointer::Change Press(Point point) { return m_pointer.Press(ButtonAt(point)); }
    PushPointer::Change Release(Point point) { return m_pointer.Release(ButtonAt(point)); }
    PushPointer::Change Leave() { return m_pointer.Leave(); }
    PushPointer::Change CaptureLost() { return m_pointer.CaptureLost(); }
    const PushPointer& Pointer() const { return m_pointer; }

private:
    Button& Mutable(int button);
    static PushPointer::Change Repaint(int button, bool changed);
    // The pointer forgets a button that can no longer be used.
    PushPointer::Change Usable(int button, bool changed);

    std::vector<Button> m_buttons;
    PushPointer m_pointer;
};

}  // namespace q5
