/*
 * Shows a panel of gesture slots, each a picture with a label, spread over pages. The panel keeps
 * a model of what each slot shows (`m_state`) and a pointer tracker (`m_pointer`). Mouse messages
 * feed the tracker. The model and the tracker return updates, and `Apply` turns those into
 * repaints, tooltip moves and clicks. A click posts `kSlotMessage` to the parent window. Bitmaps
 * load lazily, once per page that has been shown, at the panel's DPI, and painting goes through an
 * off-screen buffer.
 */
#include "ui/win/CDlgHand1.h"

#include <windowsx.h>

#include <algorithm>

#include "ui/ButtonLook.h"
#include "ui/ResourceIds.h"
#include "ui/SkinLayout.h"
#include "ui/win/PointerInput.h"
#include "ui/win/SkinBitmap.h"
#include "ui/win/SkinFaces.h"
#include "ui/win/SkinFont.h"
#include "ui/win/StatePainter.h"
#include "ui/win/WindowDpi.h"

namespace q5::win {
namespace {

// Slot numbers are passed to the pointer tracker as its button numbers, so every slot must fit its
// button range.
static_assert(kSlotCount <= PushPointer::kMaxButtons);

constexpr ColorRef kLabelColor = Rgb(66, 66, 66);
constexpr CaptionColors kLabelColors{kLabelColor, kLabelColor, kLabelColor};
constexpr ColorRef kMarkColor = Rgb(83, 97, 100);
constexpr int kMarkFontHeight = 14;
constexpr int kMarkFontWeight = 300;
// DT_VCENTER takes effect only with DT_SINGLELINE, so the mark is drawn as one vertically centred
// line.
constexpr UINT kMarkFormat =
    DT_VCENTER | DT_WORDBREAK | DT_SINGLELINE | DT_NOCLIP | DT_END_ELLIPSIS;  // 0x8134

int IdOf(const StateImageIds& ids, StateImage image) {
    // Picks the resource id of the strip image that matches the state chosen for the button.
    return ForStateImage(image, ids.normal, ids.hover, ids.pressed, ids.disabled);
}

bool Intersect(const RECT& a, const RECT& b) {
    // The overlap itself is discarded; an empty or disjoint pair gives false.
    RECT common{};
    return ::IntersectRect(&common, &a, &b) != FALSE;
}

}  // namespace

CDlgHand1::CDlgHand1(TextLookup texts, CWnd* parent)
    : CDialog(Q5_IDD_PANEL, parent), m_texts(std::move(texts)) {}

CDlgHand1::~CDlgHand1() {
    // The window is destroyed before the bitmaps are deleted, so no paint can use a deleted
    // bitmap.
    DestroyWindow();
    FreeBitmaps();
}

void CDlgHand1::LoadBitmaps() {
    for (std::size_t i = 0; i < m_bitmaps.size(); ++i) {
        // Only empty entries are filled, and only for bitmaps some loaded page needs, so calling
        // this again after a new page loads adds just that page's bitmaps.
        if (!m_bitmaps[i] && LoadedPageUses(kPanelBitmapIds[i])) {
            m_bitmaps[i] = LoadBitmapResource(kPanelBitmapIds[i], m_scale.dpi());
        }
    }
}

bool CDlgHand1::LoadedPageUses(int id) const {
    for (int page = 0; page < GesturePanelState::kPageCount; ++page) {
        if (m_pagesLoaded.test(Index(page)) && PanelPageUsesBitmap(page, id)) {
            return true;
        }
    }
    return false;
}

void CDlgHand1::LoadPage(int page) {
    // Loading a page twice does nothing; the flag is set before LoadBitmaps so that page's bitmaps
    // are included.
    if (m_pagesLoaded.test(Index(page))) {
        return;
    }
    m_pagesLoaded.set(Index(page));
    LoadBitmaps();
}

void CDlgHand1::FreeBitmaps() {
    for (HBITMAP& bitmap : m_bitmaps) {
        if (bitmap) {
            ::DeleteObject(bitmap);
            // Reset to null so a later LoadBitmaps reloads this entry instead of skipping it.
            bitmap = nullptr;
        }
    }
}

HBITMAP CDlgHand1::Bitmap(int id) const {
    // The index in `kPanelBitmapIds` is also the index in `m_bitmaps`. An unknown id, or a bitmap
    // not yet loaded, gives nullptr.
    const auto found = std::find(kPanelBitmapIds.begin(), kPanelBitmapIds.end(), id);
    return found == kPanelBitmapIds.end()
               ? nullptr
               : m_bitmaps[static_cast<std::size_t>(found - kPanelBitmapIds.begin())];
}

RECT CDlgHand1::PictureRect(int slot) const {
    return ToRect(m_scale(PanelSlotLayoutOf(slot).picture));
}

RECT CDlgHand1::LabelRect(int slot) const {
    return ToRect(m_scale(PanelSlotLayoutOf(slot).label));
}

bool CDlgHand1::PictureShown(int slot) const {
    const GesturePanelState::SlotView& view = m_state.Slot(slot);
    // A slot counts as shown while it has either its real picture or its faded one.
    return view.picture || view.faded;
}

int CDlgHand1::SlotAt(LPARAM point) const {
    const POINT p{GET_X_LPARAM(point), GET_Y_LPARAM(point)};
    // Slots are tried in order and the first hit wins; a hidden picture never takes the pointer.
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const RECT rect = PictureRect(slot);
        if (PictureShown(slot) && ::PtInRect(&rect, p)) {
            return slot;
        }
    }
    return PushPointer::kNone;
}

BOOL CDlgHand1::OnInitDialog() {
    CDialog::OnInitDialog();
    // Without a text lookup, the mark and labels stay empty.
    m_mark = m_texts ? m_texts("tc_mark") : std::u16string();
    for (int slot = 0; slot < kSlotCount; ++slot) {
        m_labels[Index(slot)] =
            m_texts ? m_texts(PanelSlotLayoutOf(slot).labelKey) : std::u16string();
    }
    // The scale must be known before LoadBitmaps, which loads at its DPI.
    m_scale = ScaleOf(m_hWnd);
    // The strips of a page are loaded when it is first shown: the panel
    // opens on page 0, and many never turn to page 1.
    m_pagesLoaded.set(Index(m_state.CurrentPage()));
    LoadBitmaps();
    // Centred until the main dialog moves the panel into place.
    const SIZE size = BitmapSize(Bitmap(Q5_IDB_PAGE0_PLAIN));
    MoveWindow((::GetSystemMetrics(SM_CXFULLSCREEN) - size.cx) / 2,
               (::GetSystemMetrics(SM_CYFULLSCREEN) - size.cy) / 2, size.cx, size.cy);
    AddTools();
    return TRUE;
}

// An unchanged scale does nothing. Otherwise every loaded bitmap is reloaded at the new DPI, the
// tools are re-placed, and the whole panel is repainted.
void CDlgHand1::SetScale(DisplayScale scale) {
    if (scale == m_scale) {
        return;
    }
    m_scale = scale;
    FreeBitmaps();
    LoadBitmaps();
    for (int slot = 0; slot < kSlotCount; ++slot) {
        PlaceTool(slot);
    }
    ::InvalidateRect(m_hWnd, nullptr, FALSE);
}

// Each picture is a tool of the top-level window's tooltip with its label
// as text, covering the picture while it (or its faded picture) is shown.
void CDlgHand1::AddTools() {
    m_tips.Attach(m_hWnd);
    for (int slot = 0; slot < kSlotCount; ++slot) {
        PlaceTool(slot);
        m_tips.SetText(slot, m_labels[Index(slot)]);
    }
}

RECT CDlgHand1::ToolArea(int slot) const {
    // A hidden slot gets an empty tool area, so its tooltip cannot appear over blank panel.
    return PictureShown(slot) ? PictureRect(slot) : RECT{};
}

void CDlgHand1::PlaceTool(int slot) {
    m_tips.Move(slot, ToolArea(slot));
}

void CDlgHand1::InvalidatePicture(int slot) {
    const RECT picture = PictureRect(slot);
    ::InvalidateRect(m_hWnd, &picture, FALSE);
}

void CDlgHand1::InvalidateSlot(int slot) {
    InvalidatePicture(slot);
    const RECT label = LabelRect(slot);
    ::InvalidateRect(m_hWnd, &label, FALSE);
}

void CDlgHand1::Apply(const GesturePanelState::Update& update) {
    // The current page may have just changed, so its bitmaps are loaded before anything repaints.
    // Changed slots repaint picture and label and move their tool; a slot whose latch alone
    // changed repaints only its picture.
    LoadPage(m_state.CurrentPage());
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (update.shown.test(Index(slot))) {
            InvalidateSlot(slot);
            PlaceTool(slot);
        } else if (update.latched.test(Index(slot))) {
            InvalidatePicture(slot);
        }
    }
    if (update.shown.any()) {
        // Pictures may have appeared or vanished under a still pointer, so hover is worked out
        // again.
        FollowPointer();
    }
}

void CDlgHand1::Apply(const PushPointer::Change& change) {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (change.repaint.test(Index(slot))) {
            InvalidatePicture(slot);
        }
    }
    // Capture is taken or released to match the tracker's state before a click is acted on.
    FollowCapture(m_hWnd, change);
    if (change.click) {
        Click(*change.click);
    }
}

void CDlgHand1::FollowPointer() {
    // Only while the pointer is over the panel (its leave is tracked).
    POINT screen{};
    if (!m_trackingLeave || !::GetCursorPos(&screen)) {
        return;
    }
    POINT point = screen;
    ::ScreenToClient(m_hWnd, &point);
    // If another window covers the panel at the cursor, no slot is hovered.
    const int slot = ::WindowFromPoint(screen) == m_hWnd ? SlotAt(MAKELPARAM(point.x, point.y))
                                                         : PushPointer::kNone;
    // The high bit of GetKeyState tells whether the left button is held now, since no mouse
    // message supplies the key state here.
    Apply(m_pointer.Move(slot, ::GetActiveWindow() != nullptr,
                         (::GetKeyState(VK_LBUTTON) & 0x8000) != 0));
}

void CDlgHand1::ShowPage(int page) {
    Apply(m_state.ShowPage(page));
}

void CDlgHand1::SelectSlot(int slot, int selected) {
    Apply(m_state.SelectSlot(slot, selected));
}

void CDlgHand1::Click(int slot) {
    // The notification is posted, so the parent handles it after this returns. The panel's own
    // update is applied at once.
    if (const auto click = m_state.Click(slot)) {
        ::PostMessageW(::GetParent(m_hWnd), kSlotMessage,
                       static_cast<WPARAM>(click->notification.slot),
                       static_cast<LPARAM>(click->notification.latchedBefore));
        Apply(click->update);
    }
}

BOOL CDlgHand1::PreTranslateMessage(MSG* msg) {
    m_tips.Relay(msg);
    // The tooltip only observes the message; returning FALSE lets normal dispatch go on.
    return FALSE;
}

LRESULT CDlgHand1::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_PAINT:
            return OnPaint();
        case WM_ERASEBKGND:
            // Erasing is skipped because OnPaint covers the whole update area opaquely.
            return TRUE;
        case WM_MOUSEMOVE:
            return OnMouseMove(wParam, lParam);
        case WM_MOUSELEAVE:
            return OnMouseLeave();
        case WM_LBUTTONDOWN:
        // The second press of a quick pair arrives as a double click and is treated as an ordinary
        // press.
        case WM_LBUTTONDBLCLK:
            return OnLButtonDown(lParam);
        case WM_LBUTTONUP:
            return OnLButtonUp(lParam);
        case WM_CAPTURECHANGED:
            return OnCaptureChanged(lParam);
        case WM_DESTROY:
            // Tools are removed while the window still exists, before the dialog's own destroy
            // handling.
            m_tips.RemoveAll();
            return CDialog::HandleMessage(msg, wParam, lParam);
        default:
            return CDialog::HandleMessage(msg, wParam, lParam);
    }
}

LRESULT CDlgHand1::OnMouseMove(WPARAM keys, LPARAM point) {
    if (!m_trackingLeave) {
        // Leave tracking is requested once per entry; OnMouseLeave clears the flag so the next
        // move asks again.
        m_trackingLeave = TrackPointerLeave(m_hWnd);
    }
    Apply(m_pointer.Move(SlotAt(point), ::GetActiveWindow() != nullptr, (keys & MK_LBUTTON) != 0));
    return 0;
}

LRESULT CDlgHand1::OnMouseLeave() {
    m_trackingLeave = false;
    Apply(m_pointer.Leave());
    return 0;
}

LRESULT CDlgHand1::OnLButtonDown(LPARAM point) {
    const int slot = SlotAt(point);
    // Presses outside shown pictures neither activate the window nor reach the tracker.
    if (slot == PushPointer::kNone) {
        return 0;
    }
    // The panel is a child, never the active window itself: the main window
    // it belongs to is activated.
    ActivateForPress(m_hWnd);
    Apply(m_pointer.Press(slot));
    return 0;
}

LRESULT CDlgHand1::OnLButtonUp(LPARAM point) {
    Apply(m_pointer.Release(SlotAt(point)));
    return 0;
}

LRESULT CDlgHand1::OnCaptureChanged(LPARAM gainer) {
    // Only losing capture to another window, or to none, cancels a press; the panel taking capture
    // itself is ignored.
    if (reinterpret_cast<HWND>(gainer) != m_hWnd) {
        Apply(m_pointer.CaptureLost());
    }
    return 0;
}

void CDlgHand1::PaintSlot(HDC dc, int slot) const {
    const GesturePanelState::SlotView& view = m_state.Slot(slot);
    const PanelSlotLayout layout = PanelSlotLayoutOf(slot);
    const auto picture = [this](const StateImageIds& ids, StateImage image, const RECT& at) {
        return StatePicture{Bitmap(IdOf(ids, image)), POINT{at.left, at.top}};
    };
    if (PictureShown(slot)) {
        ButtonState state;
        // The latched look applies only to the real picture; a faded picture is never drawn
        // latched.
        state.latched = view.picture && view.latched != 0;
        state.selected = m_pointer.LooksPressed(slot);
        state.hovering = m_pointer.LooksHovered(slot);
        const ButtonLook look = ChooseButtonLook(state, CaptionColors{});
        const RECT at = PictureRect(slot);
        PaintState(
            dc, at,
            picture(view.picture ? layout.pictureImages : layout.fadedImages, look.image, at), look,
            StateCaption{});
    }
    if (view.label) {
        // Labels always use the default look with fixed colours, whatever the pointer does.
        const ButtonLook look = ChooseButtonLook(ButtonState{}, kLabelColors);
        const RECT at = LabelRect(slot);
        PaintState(dc, at, picture(layout.labelImages, look.image, at), look,
                   StateCaption{m_labels[Index(slot)], {}, m_scale});
    }
}

void CDlgHand1::PaintPanel(HDC dc, const RECT& area) const {
    // The background, then the mark, then only slots whose picture or label overlaps the area to
    // repaint.
    PaintBitmap(dc, Bitmap(Q5_IDB_PANEL_BACKGROUND));
    SkinTextStyle(dc, m_scale(kMarkFontHeight), kMarkFontWeight, kMarkColor)
        .Draw(m_mark, ToRect(m_scale(skin::kPanelMarkText)), kMarkFormat);
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (Intersect(area, PictureRect(slot)) || Intersect(area, LabelRect(slot))) {
            PaintSlot(dc, slot);
        }
    }
}

// Drawn off screen and copied in one piece, only the part to repaint.
LRESULT CDlgHand1::OnPaint() {
    PAINTSTRUCT paint{};
    HDC dc = ::BeginPaint(m_hWnd, &paint);
    const RECT area = paint.rcPaint;
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    HDC buffer = ::CreateCompatibleDC(dc);
    // A DIB section: its pixels go back to the system when it is deleted.
    HBITMAP canvas = width > 0 && height > 0 ? NewDibSection(width, -height, 32) : nullptr;
    if (canvas) {
        {
            SelectedObject selected(buffer, canvas);
            ::SetViewportOrgEx(buffer, -area.left, -area.top, nullptr);
            PaintPanel(buffer, area);
            ::SetViewportOrgEx(buffer, 0, 0, nullptr);
            ::BitBlt(dc, area.left, area.top, width, height, buffer, 0, 0, SRCCOPY);
        }
        ::DeleteObject(canvas);
    }
    ::DeleteDC(buffer);
    ::EndPaint(m_hWnd, &paint);
    return 0;
}

}  // namespace q5::win
