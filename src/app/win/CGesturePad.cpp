/*
 * Runs a small tool window of gesture buttons beside an owner window and plays gesture scripts
 * that other processes send. Create takes the owner's scale into the model, sizes the frame for
 * the model's client area, makes the window and its controls, then places it beside the owner.
 * ApplyLayout sets font, control rectangles and frame size again whenever the scale changes.
 * Button clicks and timer ticks both end in FireCodes, which hands each code to the fire callback
 * and writes the model's status text. Copied scripts are checked, decoded and queued in m_pending,
 * and a single timer plays the due events tick by tick.
 */
#include "app/win/CGesturePad.h"

#include <algorithm>

#include "ui/win/DialogOrigin.h"
#include "ui/win/SkinFont.h"
#include "ui/win/WideText.h"
#include "ui/win/WindowDpi.h"

namespace q5::win {
namespace {

// FrameSize passes the same pair to AdjustWindowRectEx, so its sizes match the created window;
// WS_EX_NOACTIVATE together with the MA_NOACTIVATE answer keeps clicks from activating the pad.
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_CLIPCHILDREN;
constexpr DWORD kExStyle = WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE;
// Button i gets id 100 + i, and OnCommand maps ids back by subtracting this base; the status id
// lies below it, so it is never taken for a button.
constexpr UINT kFirstButtonId = 100;
constexpr UINT kStatusId = 99;
constexpr UINT_PTR kScriptTimer = 1;
constexpr int kFaceColor = COLOR_BTNFACE;
constexpr int kFontWeight = 400;
// A script can be no larger than its largest well-formed payload.
constexpr DWORD kMaxPayloadSize =
    kGestureScriptHeaderSize + kGestureScriptEventSize * kMaxScriptEvents;

constexpr char16_t kReadyText[] = u"Click a gesture to send its driver event";

RECT ToRECT(const Rect& r) {
    return RECT{r.left, r.top, r.right, r.bottom};
}

Rect ToRect(const RECT& r) {
    return Rect{r.left, r.top, r.right, r.bottom};
}

// Used before the window exists; after creation ApplyLayout measures the real frame with
// FrameAround instead.
PadSize FrameSize(PadSize client) {
    RECT frame{0, 0, client.width, client.height};
    ::AdjustWindowRectEx(&frame, kStyle, FALSE, kExStyle);
    return {frame.right - frame.left, frame.bottom - frame.top};
}

// The frame size of `hwnd` that holds a client area of `client`: its frame
// as it is drawn now (at its monitor's scale) around that client area.
PadSize FrameAround(HWND hwnd, PadSize client) {
    RECT frame{};
    RECT inside{};
    ::GetWindowRect(hwnd, &frame);
    ::GetClientRect(hwnd, &inside);
    // Example: frame 220 wide around a client 200 wide, new client 300 wide: 300 + 220 - 200 =
    // 320.
    return {client.width + (frame.right - frame.left) - inside.right,
            client.height + (frame.bottom - frame.top) - inside.bottom};
}

}  // namespace

CGesturePad::CGesturePad(Fire fire, TextLookup texts) : m_fire(std::move(fire)), m_model(texts) {}

CGesturePad::~CGesturePad() {
    DestroyWindow();
    if (m_font) {
        ::DeleteObject(m_font);
    }
}

bool CGesturePad::Create(HWND owner) {
    // Without an owner the model keeps the scale it already has.
    if (owner) {
        m_model.SetScale(ScaleOf(owner));
    }
    const PadSize frame = FrameSize(m_model.clientSize());
    const RECT rect{0, 0, frame.width, frame.height};
    // Made at the origin; PlaceBesideOwner moves it only once the controls exist.
    if (!CreateEx(kExStyle, nullptr, kWindowTitle, kStyle, rect, nullptr, 0)) {
        return false;
    }
    // A top-level window's "parent" slot holds its owner: the pad stays
    // above the main window and goes with it.
    ::SetWindowLongPtrW(m_hWnd, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner));
    // The demo runs elevated, q5tool gesture as the user: Windows keeps
    // WM_COPYDATA from a less privileged process unless the pad lets it in.
    // The pad takes nothing but its strictly checked gesture records.
    ::ChangeWindowMessageFilterEx(m_hWnd, WM_COPYDATA, MSGFLT_ALLOW, nullptr);
    CreateControls();
    PlaceBesideOwner();
    ShowWindow(SW_SHOWNOACTIVATE);
    return true;
}

void CGesturePad::PlaceBesideOwner() {
    // The owner is read back from the slot Create set; without one, the pad's own frame stands in
    // for the owner's and the work area comes from the pad's monitor.
    HWND owner = ::GetWindow(m_hWnd, GW_OWNER);
    const RECT frame = GetWindowRect();
    RECT ownerRect = frame;
    if (owner) {
        ::GetWindowRect(owner, &ownerRect);
    }
    const Rect placed =
        PlaceBeside(ToRect(ownerRect), {frame.right - frame.left, frame.bottom - frame.top},
                    MonitorWorkAreaOf(owner ? owner : m_hWnd).work);
    ::SetWindowPos(m_hWnd, nullptr, placed.left, placed.top, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CGesturePad::CreateControls() {
    const auto& buttons = m_model.buttons();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        auto button = std::make_unique<CButton>();
        button->Create(Wide(buttons[i].label), WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON,
                       ToRECT(buttons[i].rect), this, kFirstButtonId + static_cast<UINT>(i));
        m_buttons.push_back(std::move(button));
    }
    m_status.Create(Wide(kReadyText), WS_CHILD | WS_VISIBLE | SS_LEFT | SS_ENDELLIPSIS,
                    ToRECT(m_model.statusRect()), this, kStatusId);
    ApplyLayout();
}

void CGesturePad::ApplyLayout() {
    // The old font is deleted only after every control has been given the new one, so no control
    // is left holding a deleted font.
    HFONT old = m_font;
    m_font = CreateSkinFont(m_model.fontHeight(), kFontWeight);
    const auto place = [this](HWND control, const Rect& rect) {
        ::SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(m_font), FALSE);
        ::SetWindowPos(control, nullptr, rect.left, rect.top, rect.right - rect.left,
                       rect.bottom - rect.top, SWP_NOZORDER | SWP_NOACTIVATE);
        ::InvalidateRect(control, nullptr, TRUE);
    };
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        place(m_buttons[i]->GetSafeHwnd(), m_model.buttons()[i].rect);
    }
    place(m_status.GetSafeHwnd(), m_model.statusRect());
    if (old) {
        ::DeleteObject(old);
    }
    const PadSize frame = FrameAround(m_hWnd, m_model.clientSize());
    ::SetWindowPos(m_hWnd, nullptr, 0, 0, frame.width, frame.height,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Moved to a monitor of another scale: laid out at that scale where the
// system suggests.
LRESULT CGesturePad::OnDpiChanged(int dpi, const RECT& suggested) {
    ::SetWindowPos(m_hWnd, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                   suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    // The suggested position stays (ApplyLayout resizes with SWP_NOMOVE); only the size is
    // recomputed for the client area at the new scale.
    m_model.SetScale(DisplayScale(dpi));
    ApplyLayout();
    return 0;
}

std::u16string CGesturePad::StatusText() const {
    HWND status = m_status.GetSafeHwnd();
    // One extra unit for the terminating null that GetWindowTextW writes.
    std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(status)) + 1, L'\0');
    ::GetWindowTextW(status, text.data(), static_cast<int>(text.size()));
    return FromWide(text.c_str());
}

LRESULT CGesturePad::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_COPYDATA:
            return OnCopyData(reinterpret_cast<const COPYDATASTRUCT*>(lParam));
        case WM_MOUSEACTIVATE:
            return MA_NOACTIVATE;
        case WM_ERASEBKGND:
            return OnEraseBackground(reinterpret_cast<HDC>(wParam));
        case WM_CTLCOLORSTATIC:
            return OnStatusColor(reinterpret_cast<HDC>(wParam));
        case WM_DISPLAYCHANGE:
            PlaceBesideOwner();
            return 0;
        case WM_DPICHANGED:
            // A null lParam is answered without a layout; LOWORD(wParam) is the new DPI.
            return lParam ? OnDpiChanged(LOWORD(wParam), *reinterpret_cast<const RECT*>(lParam))
                          : 0;
        default:
            return CWnd::HandleMessage(msg, wParam, lParam);
    }
}

LRESULT CGesturePad::OnEraseBackground(HDC dc) {
    const RECT client = GetClientRect();
    ::FillRect(dc, &client, ::GetSysColorBrush(kFaceColor));
    return TRUE;
}

LRESULT CGesturePad::OnStatusColor(HDC dc) {
    ::SetBkColor(dc, ::GetSysColor(kFaceColor));
    return reinterpret_cast<LRESULT>(::GetSysColorBrush(kFaceColor));
}

BOOL CGesturePad::OnCommand(WPARAM wParam, LPARAM) {
    const UINT id = LOWORD(wParam);
    // The id < base test comes first so the unsigned subtraction cannot wrap: id 102 is index 2,
    // taken only when the model has at least three buttons.
    if (HIWORD(wParam) != BN_CLICKED || id < kFirstButtonId ||
        id - kFirstButtonId >= m_model.buttons().size()) {
        return FALSE;
    }
    FireCodes(m_model.buttons()[id - kFirstButtonId].codes);
    return TRUE;
}

// The payload comes from another process: it is taken only when it is a
// well-formed script of bounded size.
LRESULT CGesturePad::OnCopyData(const COPYDATASTRUCT* data) {
    // Size is bounded before decoding, so DecodeGestureScript never sees more than a full script's
    // bytes.
    if (!data || data->dwData != kGestureScriptTag || !data->lpData || data->cbData == 0 ||
        data->cbData > kMaxPayloadSize) {
        return FALSE;
    }
    const auto events = DecodeGestureScript(
        std::span(static_cast<const std::uint8_t*>(data->lpData), data->cbData));
    if (!events) {
        return FALSE;
    }
    // A new script joins the events still waiting; a timer already set keeps its schedule.
    m_pending.Append(*events);
    if (!m_timerArmed) {
        ArmScriptTimer();
    }
    return TRUE;
}

void CGesturePad::OnTimer(UINT_PTR id) {
    if (id != kScriptTimer) {
        return;
    }
    // The timer runs one tick at a time: killed before firing and set again only while events
    // remain.
    KillTimer(kScriptTimer);
    m_timerArmed = false;
    FireCodes(m_pending.TakeDue());
    if (!m_pending.empty()) {
        ArmScriptTimer();
    }
}

// Window timers do not run faster than USER_TIMER_MINIMUM; a shorter pause
// waits that long.
void CGesturePad::ArmScriptTimer() {
    // Example: a 5 ms pause waits USER_TIMER_MINIMUM. When SetTimer fails the flag stays false, so
    // the next script tries to arm it again.
    const UINT delay = std::max<UINT>(*m_pending.NextDelay(), USER_TIMER_MINIMUM);
    m_timerArmed = SetTimer(kScriptTimer, delay) != 0;
}

void CGesturePad::FireCodes(const std::vector<std::uint32_t>& codes) {
    for (const std::uint32_t code : codes) {
        // A missing fire callback counts as refused; each code overwrites the status, so the last
        // one's result stays shown.
        const bool accepted = m_fire && m_fire(code);
        m_status.SetWindowTextW(Wide(m_model.StatusText(code, accepted)));
    }
}

}  // namespace q5::win
