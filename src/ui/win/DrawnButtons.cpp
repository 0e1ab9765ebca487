/*
 * Keeps the buttons' state in a DrawnButtonSet and turns what it reports into window work. Every
 * state change returns a PushPointer::Change, and Apply turns it into repainted rectangles,
 * capture following and the click callback. The window feeds its mouse messages to OnMouseMessage
 * and its paints to Paint, which draws only the shown buttons reaching into the update area.
 * Tooltip tools follow each button's area through HoverTools. Before Attach, m_window is null and
 * every invalidation is dropped, so early changes show only at the window's first paint.
 */
#include "ui/win/DrawnButtons.h"

#include <windowsx.h>

#include "ui/win/PointerInput.h"

namespace q5::win {
namespace {

std::size_t Index(int button) {
    return static_cast<std::size_t>(button);
}

RECT AsRECT(const Rect& r) {
    return RECT{r.left, r.top, r.right, r.bottom};
}

Point PointOf(LPARAM lParam) {
    return Point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
}

StatePicture PictureOf(const DrawnButtons::Looks& looks, StateImage image) {
    return ForStateImage(image, looks.normal, looks.hover, looks.pressed, looks.disabled);
}

}  // namespace

// The vectors are sized from the set's count; this is valid because m_set is declared, and so
// built, before them.
DrawnButtons::DrawnButtons(int count, ClickHandler onClick)
    : m_set(count),
      m_onClick(std::move(onClick)),
      m_looks(Index(m_set.Count())),
      m_colors(Index(m_set.Count())),
      m_tips(m_set.Count()) {}

void DrawnButtons::SetScale(DisplayScale scale) {
    if (scale == m_scale) {
        return;
    }
    // The captions' font, margins and offsets depend on the scale, so every button is repainted.
    m_scale = scale;
    for (int button = 0; button < m_set.Count(); ++button) {
        Invalidate(Area(button));
    }
}

void DrawnButtons::Place(int button, const Rect& area, const Looks& looks) {
    // The old area is repainted before the move and the new one after, so both places are cleared
    // or drawn.
    Invalidate(Area(button));
    m_looks[Index(button)] = looks;
    m_set.SetArea(button, area);
    Invalidate(area);
    PlaceTool(button);
}

void DrawnButtons::SetColors(int button, const CaptionColors& colors) {
    m_colors[Index(button)] = colors;
    Invalidate(Area(button));
}

void DrawnButtons::SetCaption(int button, const std::u16string& caption) {
    Apply(m_set.SetCaption(button, caption));
}

void DrawnButtons::SetTooltip(int button, const std::u16string& text) {
    m_tips.SetText(button, text);
}

void DrawnButtons::Show(int button, bool shown) {
    // A button that is hidden gets an empty tool area, so its tooltip shows nowhere.
    Apply(m_set.SetShown(button, shown));
    PlaceTool(button);
}

void DrawnButtons::Enable(int button, bool enabled) {
    Apply(m_set.SetEnabled(button, enabled));
}

void DrawnButtons::SetLatched(int button, bool latched) {
    Apply(m_set.SetLatched(button, latched));
}

void DrawnButtons::SetMuted(int button, bool muted) {
    Apply(m_set.SetMuted(button, muted));
}

// A hidden button's tool shows nowhere.
RECT DrawnButtons::ToolArea(int button) const {
    return Shown(button) ? AsRECT(Area(button)) : RECT{};
}

void DrawnButtons::PlaceTool(int button) {
    m_tips.Move(button, ToolArea(button));
}

void DrawnButtons::Invalidate(const Rect& area) const {
    // A hidden window is drawn whole as it is shown; marking it is a request
    // to the window system for nothing, tens of them as the window is made.
    if (m_window && ::IsWindowVisible(m_window) && area.right > area.left &&
        area.bottom > area.top) {
        const RECT r = AsRECT(area);
        ::InvalidateRect(m_window, &r, FALSE);
    }
}

void DrawnButtons::Apply(const PushPointer::Change& change) {
    for (int button = 0; button < m_set.Count(); ++button) {
        // repaint holds one bit per button index; only the buttons whose look changed are
        // invalidated.
        if (change.repaint.test(Index(button))) {
            Invalidate(Area(button));
        }
    }
    FollowCapture(m_window, change);
    // The click runs after the repaints and capture are settled, and only when a handler was
    // given.
    if (change.click && m_onClick) {
        m_onClick(*change.click);
    }
}

void DrawnButtons::RedrawOtherThanNormal() const {
    for (int button = 0; button < m_set.Count(); ++button) {
        // Buttons showing the normal picture are untouched, since only the other pictures were
        // redrawn.
        if (Shown(button) &&
            ChooseButtonLook(m_set.StateOf(button), m_colors[Index(button)]).image !=
                StateImage::Normal) {
            Invalidate(Area(button));
        }
    }
}

void DrawnButtons::Paint(HDC target, HDC source, const RECT& area) const {
    for (int button = 0; button < m_set.Count(); ++button) {
        const RECT place = AsRECT(Area(button));
        RECT common{};
        // A button is painted whole when any part of it meets the update area: a button at
        // (10,10)-(60,30) and an area of (0,0)-(40,20) share (10,10)-(40,20), so the whole button
        // is drawn.
        if (!Shown(button) || !::IntersectRect(&common, &place, &area)) {
            continue;
        }
        const ButtonLook look = ChooseButtonLook(m_set.StateOf(button), m_colors[Index(button)]);
        PaintStateThrough(target, source, place, PictureOf(m_looks[Index(button)], look.image),
                          look, StateCaption{Caption(button), {}, m_scale});
    }
}

bool DrawnButtons::OnMouseMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_MOUSEMOVE:
            // Leave tracking is armed on each move so WM_MOUSELEAVE clears the hover; moves are
            // never consumed, so the background sees them too.
            TrackLeave();
            Apply(m_set.Move(PointOf(lParam), ::GetActiveWindow() != nullptr,
                             (wParam & MK_LBUTTON) != 0));
            return false;
        case WM_MOUSELEAVE:
            // A leave ends the tracking, so the next move arms it again.
            m_trackingLeave = false;
            Apply(m_set.Leave());
            return false;
        case WM_LBUTTONDOWN:
        // A double-click is taken as a press, so a quick second click still presses the button.
        case WM_LBUTTONDBLCLK:
            return Press(PointOf(lParam));
        case WM_LBUTTONUP:
            return Release(PointOf(lParam));
        case WM_CAPTURECHANGED:
            // lParam names the window taking the capture; losing it to another window cancels the
            // press, while the window's own capture is ignored.
            if (reinterpret_cast<HWND>(lParam) != m_window) {
                Apply(m_set.CaptureLost());
            }
            return false;
        default:
            return false;
    }
}

void DrawnButtons::TrackLeave() {
    if (!m_trackingLeave) {
        // A failed request leaves the flag false, so the next move tries again.
        m_trackingLeave = TrackPointerLeave(m_window);
    }
}

bool DrawnButtons::Press(Point point) {
    // A press off every button stays the background's; on a button the window is activated before
    // the press is applied.
    if (m_set.ButtonAt(point) == DrawnButtonSet::kNone) {
        return false;
    }
    ActivateForPress(m_window);
    Apply(m_set.Press(point));
    return true;
}

bool DrawnButtons::Release(Point point) {
    // A release with no button pressed belongs to the background.
    if (m_set.Pointer().Pressed() == DrawnButtonSet::kNone) {
        return false;
    }
    Apply(m_set.Release(point));
    return true;
}

void DrawnButtons::RelayToTooltip(MSG* msg) {
    m_tips.Relay(msg);
}

}  // namespace q5::win
