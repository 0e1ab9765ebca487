/*
 * Keeps the state of the buttons one window draws itself and turns each change to that state into
 * a PushPointer::Change. Every setter writes its field through Assign, and only a value that
 * differs marks the button for repainting. Showing and enabling also go through Usable, so a
 * button that stops being usable makes the pointer forget it. ButtonAt maps a window point to a
 * button for the pointer calls, and StateOf joins the button's own flags with how the pointer
 * shows it.
 */
#include "ui/DrawnButtonSet.h"

#include <algorithm>

namespace q5 {
namespace {

// Half-open: a point on the right or bottom edge is outside, so two buttons that share an edge
// never both hold it.
bool Holds(const Rect& area, Point point) {
    return point.x >= area.left && point.x < area.right && point.y >= area.top &&
           point.y < area.bottom;
}

// Sets `field` to `value`; whether that changed it.
template <typename T>
bool Assign(T& field, const T& value) {
    if (field == value) {
        return false;
    }
    field = value;
    return true;
}

}  // namespace

// A negative count gives no buttons, and a count above PushPointer::kMaxButtons gives that many.
DrawnButtonSet::DrawnButtonSet(int count)
    : m_buttons(static_cast<std::size_t>(std::clamp(count, 0, PushPointer::kMaxButtons))) {}

// vector::at throws std::out_of_range for an index outside 0 to Count() - 1, and Mutable does the
// same.
const DrawnButtonSet::Button& DrawnButtonSet::At(int button) const {
    return m_buttons.at(static_cast<std::size_t>(button));
}

DrawnButtonSet::Button& DrawnButtonSet::Mutable(int button) {
    return m_buttons.at(static_cast<std::size_t>(button));
}

PushPointer::Change DrawnButtonSet::Repaint(int button, bool changed) {
    PushPointer::Change change;
    if (changed) {
        change.repaint.set(static_cast<std::size_t>(button));
    }
    return change;
}

// Forget runs whenever the button is hidden or disabled after the call, even when the value was
// already so.
PushPointer::Change DrawnButtonSet::Usable(int button, bool changed) {
    const Button& b = At(button);
    PushPointer::Change change =
        b.shown && b.enabled ? PushPointer::Change{} : m_pointer.Forget(button);
    if (changed) {
        change.repaint.set(static_cast<std::size_t>(button));
    }
    return change;
}

PushPointer::Change DrawnButtonSet::SetArea(int button, const Rect& area) {
    return Repaint(button, Assign(Mutable(button).area, area));
}

PushPointer::Change DrawnButtonSet::SetCaption(int button, const std::u16string& caption) {
    return Repaint(button, Assign(Mutable(button).caption, caption));
}

PushPointer::Change DrawnButtonSet::SetLatched(int button, bool latched) {
    return Repaint(button, Assign(Mutable(button).latched, latched));
}

PushPointer::Change DrawnButtonSet::SetMuted(int button, bool muted) {
    return Repaint(button, Assign(Mutable(button).muted, muted));
}

PushPointer::Change DrawnButtonSet::SetShown(int button, bool shown) {
    return Usable(button, Assign(Mutable(button).shown, shown));
}

PushPointer::Change DrawnButtonSet::SetEnabled(int button, bool enabled) {
    return Usable(button, Assign(Mutable(button).enabled, enabled));
}

// Where areas overlap, the lowest index wins.
int DrawnButtonSet::ButtonAt(Point point) const {
    for (int button = 0; button < Count(); ++button) {
        const Button& b = At(button);
        if (b.shown && b.enabled && Holds(b.area, point)) {
            return button;
        }
    }
    return kNone;
}

ButtonState DrawnButtonSet::StateOf(int button) const {
    const Button& b = At(button);
    ButtonState state;
    state.latched = b.latched;
    state.selected = m_pointer.LooksPressed(button);
    state.hovering = m_pointer.LooksHovered(button);
    state.disabled = !b.enabled;
    state.muted = b.muted;
    return state;
}

}  // namespace q5
