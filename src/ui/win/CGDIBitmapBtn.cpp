/*
 * Implements the skinned owner-drawn button: each setter stores its value and asks for a redraw
 * only when the value changes and the window is visible, and DrawItem turns the stored flags plus
 * the system's pressed and disabled state into a ButtonLook that picks one of the four state
 * pictures and the caption colour. Hover is kept by the button itself: each mouse move gathers
 * facts about capture, activation and the window under the pointer, DecideMouseMove turns them
 * into actions, and the button holds the capture while hovering. Losing focus or capture ends or
 * releases that hover. The tooltip tool is added on the first SetTooltip, follows the button's
 * size and is removed on WM_DESTROY.
 */
#include "ui/win/CGDIBitmapBtn.h"

#include <commctrl.h>

#include "ui/HoverTracking.h"
#include "ui/win/SharedTooltip.h"
#include "ui/win/SkinFont.h"
#include "ui/win/WideText.h"

namespace q5::win {
namespace {

// The enumerator's value is used as the index into m_images, whose entries are filled in the order
// normal, hover, pressed, disabled.
std::size_t IndexOf(StateImage image) {
    return static_cast<std::size_t>(image);
}

}  // namespace

// Destroying here, while the object is still a CGDIBitmapBtn, lets WM_DESTROY reach this class's
// HandleMessage and take the button off the shared tooltip.
CGDIBitmapBtn::~CGDIBitmapBtn() {
    DestroyWindow();
}

bool CGDIBitmapBtn::Create(const RECT& rect, CWnd* parent, DWORD style) {
    if (!CButton::Create(L"", style, rect, parent, 0)) {
        return false;
    }
    // Whatever style the caller passes, the tab stop is taken off once the window exists, so the
    // button stays out of the dialog's tab order.
    ModifyStyle(WS_TABSTOP, 0);
    return true;
}

void CGDIBitmapBtn::SetStateImages(HBITMAP normal, HBITMAP hover, HBITMAP pressed, HBITMAP disabled,
                                   const RECT& rect) {
    const POINT origin{rect.left, rect.top};
    SetStatePictures({normal, origin}, {hover, origin}, {pressed, origin}, {disabled, origin});
}

void CGDIBitmapBtn::SetStatePictures(const StatePicture& normal, const StatePicture& hover,
                                     const StatePicture& pressed, const StatePicture& disabled) {
    // The same order as m_images. A null source keeps the old entry; for example, passing null for
    // disabled leaves the disabled picture set by an earlier call.
    const StatePicture* pictures[] = {&normal, &hover, &pressed, &disabled};
    for (std::size_t i = 0; i < m_images.size(); ++i) {
        if (pictures[i]->source) {
            m_images[i] = *pictures[i];
        }
    }
    ModifyStyle(WS_BORDER | WS_TABSTOP, 0);
    // Before Create there is no window to repaint: the pictures are only stored and show at the
    // first paint.
    if (m_hWnd) {
        Repaint();
    }
}

void CGDIBitmapBtn::SetCaption(const std::u16string& text, int offsetX, int offsetY) {
    m_caption = text;
    m_captionOffsetX = offsetX;
    m_captionOffsetY = offsetY;
    Repaint();
}

void CGDIBitmapBtn::SetScale(DisplayScale scale) {
    if (scale != m_scale) {
        m_scale = scale;
        Repaint();
    }
}

void CGDIBitmapBtn::SetLatched(int flag) {
    if (flag != m_latched) {
        m_latched = flag;
        Repaint();
    }
}

void CGDIBitmapBtn::SetMuted(bool muted) {
    if (muted != m_muted) {
        m_muted = muted;
        Repaint();
    }
}

void CGDIBitmapBtn::SetTooltip(const char16_t* text) {
    // Before Create nothing is recorded, so a later call is needed once the window exists.
    if (!text || !m_hWnd) {
        return;
    }
    std::u16string copy(text);
    // Later calls change only the text of the existing tool; the first call adds the button to the
    // shared tooltip and keeps its handle.
    if (m_tooltip) {
        SetToolText(m_tooltip, m_hWnd, Wide(copy));
    } else {
        m_tooltip = AddTool(m_hWnd, Wide(copy));
    }
}

BOOL CGDIBitmapBtn::PreTranslateMessage(MSG* msg) {
    // The tooltip learns of pointer moves only through these relayed messages, so without them it
    // would not show on hover.
    if (m_tooltip) {
        ::SendMessageW(m_tooltip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(msg));
    }
    return CButton::PreTranslateMessage(msg);
}

void CGDIBitmapBtn::DrawItem(DRAWITEMSTRUCT* item) {
    ButtonState state;
    state.latched = m_latched != 0;
    // The pressed look comes from the system's ODS_SELECTED, while latched and hovering are the
    // button's own flags.
    state.selected = (item->itemState & ODS_SELECTED) != 0;
    state.hovering = m_hovering != 0;
    state.disabled = (item->itemState & ODS_DISABLED) != 0;
    state.muted = m_muted;
    const ButtonLook look = ChooseButtonLook(state, m_textColors);
    PaintState(item->hDC, GetClientRect(), m_images[IndexOf(look.image)], look,
               StateCaption{m_caption, {m_captionOffsetX, m_captionOffsetY}, m_scale});
}

LRESULT CGDIBitmapBtn::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_MOUSEMOVE:
            return OnMouseMove(wParam, lParam);
        case WM_LBUTTONDOWN:
            return OnLButtonDown(wParam, lParam);
        case WM_KILLFOCUS:
            return OnKillFocus(wParam, lParam);
        case WM_CAPTURECHANGED:
            return OnCaptureChanged(wParam, lParam);
        case WM_ERASEBKGND:
            // The background is not erased; DrawItem paints over the client rectangle, so nothing
            // is drawn beneath it first.
            return TRUE;
        case WM_SIZE:
            // The tool's area is the whole button, also after a move to
            // another scale.
            if (m_tooltip) {
                FollowToolSize(m_tooltip, m_hWnd);
            }
            return CButton::HandleMessage(msg, wParam, lParam);
        case WM_DESTROY:
            // The tool is removed while the window still exists, and the handle is cleared so that
            // a later SetTooltip adds the tool again.
            if (m_tooltip) {
                RemoveTool(m_tooltip, m_hWnd);
                m_tooltip = nullptr;
            }
            return CButton::HandleMessage(msg, wParam, lParam);
        default:
            return CButton::HandleMessage(msg, wParam, lParam);
    }
}

LRESULT CGDIBitmapBtn::OnMouseMove(WPARAM keys, LPARAM position) {
    const LRESULT result = DefaultProc(WM_MOUSEMOVE, keys, position);
    // Through short, so that coordinates left of or above the button, which arrive while the
    // capture is held, become negative; for example, 0xFFFB becomes -5.
    POINT point{static_cast<short>(LOWORD(position)), static_cast<short>(HIWORD(position))};
    POINT screen = point;
    ::ClientToScreen(m_hWnd, &screen);

    MouseMoveFacts facts;
    facts.leftButtonDown = (keys & MK_LBUTTON) != 0;
    facts.hovering = m_hovering != 0;
    facts.holdsCapture = ::GetCapture() == m_hWnd;
    // GetActiveWindow is non-null only while a window attached to this thread's message queue is
    // active.
    facts.applicationActive = ::GetActiveWindow() != nullptr;
    facts.hasOwnerOrParent = GetOwnerOrParent() != nullptr;
    facts.pointerOverOtherWindow = ::WindowFromPoint(screen) != m_hWnd;
    const MouseMoveActions actions = DecideMouseMove(facts);

    // Taking the capture keeps the moves coming after the pointer leaves, which is how the hover
    // can end.
    if (actions.startHovering) {
        m_hovering = 1;
        ::SetCapture(m_hWnd);
    }
    if (actions.stopHovering) {
        m_hovering = 0;
    }
    if (actions.releaseCapture) {
        ::ReleaseCapture();
    }
    if (actions.repaint) {
        Repaint();
    }
    if (actions.forwardToParent) {
        HWND parent = ::GetParent(m_hWnd);
        // Converted to the parent's client coordinates and posted, so the parent handles the move
        // after this message returns, as if the move were over the parent itself.
        POINT inParent = screen;
        ::ScreenToClient(parent, &inParent);
        ::PostMessageW(parent, WM_MOUSEMOVE, keys, MAKELPARAM(inParent.x, inParent.y));
    }
    return result;
}

LRESULT CGDIBitmapBtn::OnLButtonDown(WPARAM keys, LPARAM position) {
    // A click on an inactive window both activates it and presses the button.
    // The owner or parent may itself be a child (the gesture panel inside the
    // main dialog), which can never be the active window: activate the
    // top-level window it belongs to, which is the owner or parent itself
    // for every top-level dialog.
    HWND target = ::GetAncestor(GetOwnerOrParent(), GA_ROOT);
    if (target && target != ::GetActiveWindow()) {
        ::SetActiveWindow(target);
    }
    return DefaultProc(WM_LBUTTONDOWN, keys, position);
}

LRESULT CGDIBitmapBtn::OnKillFocus(WPARAM wParam, LPARAM lParam) {
    const LRESULT result = DefaultProc(WM_KILLFOCUS, wParam, lParam);
    // Losing focus drops the hover look at once.
    m_hovering = 0;
    Repaint();
    return result;
}

LRESULT CGDIBitmapBtn::OnCaptureChanged(WPARAM wParam, LPARAM lParam) {
    // Only while hovering does the button give up the capture it took and redraw; the default
    // handling runs in both cases.
    if (m_hovering) {
        ::ReleaseCapture();
        Repaint();
    }
    return DefaultProc(WM_CAPTURECHANGED, wParam, lParam);
}

}  // namespace q5::win
