/*
 * Implements the skinned message box. OnInitDialog takes the scale of the owner's monitor, loads
 * the normal, hover and pressed faces drawn for that DPI together with the button areas, sizes the
 * window to the face, centres it, and then creates and places the three buttons. Painting draws
 * the normal face, then the message and the title text over it. Button clicks are told apart by
 * the window handle that comes with each command. A change of DPI re-lays out the faces through
 * RelayOutSkinnedDialog, which places the buttons again.
 */
#include "ui/win/CInfoDlg.h"

#include <utility>

#include "ui/DialogPlacement.h"
#include "ui/ResourceIds.h"
#include "ui/SkinLayout.h"
#include "ui/win/DialogOrigin.h"
#include "ui/win/SkinFont.h"

namespace q5::win {
namespace {

constexpr ColorRef kButtonTextNormal = Rgb(83, 97, 103);
constexpr ColorRef kButtonTextLit = Rgb(255, 255, 255);
constexpr ColorRef kMessageColor = Rgb(66, 66, 66);
// Font height in 96-DPI pixels, scaled by m_scale at paint time.
constexpr int kFontHeight = 14;
constexpr int kFontWeight = 300;
constexpr UINT kMessageFormat = DT_VCENTER | DT_WORDBREAK | DT_NOCLIP | DT_END_ELLIPSIS;
// The title stays on one line, while the message wraps inside its rectangle.
constexpr UINT kTitleFormat = kMessageFormat | DT_SINGLELINE;

}  // namespace

CInfoDlg::CInfoDlg(TextLookup texts, CWnd* parent)
    : CDialog(Q5_IDD_INFO, parent), m_texts(std::move(texts)) {}

CInfoDlg::~CInfoDlg() {
    DestroyWindow();
}

// The close button gets no caption or colours; OK and Cancel take their text from tc_ok and
// tc_cancel, or an empty caption when there is no lookup.
void CInfoDlg::CreateButtons() {
    const std::pair<CGDIBitmapBtn&, const char*> buttons[] = {
        {m_close, nullptr},
        {m_ok, "tc_ok"},
        {m_cancel, "tc_cancel"},
    };
    for (const auto& [button, textKey] : buttons) {
        // Created with an empty rectangle; PlaceButtons gives each button its size and place.
        button.Create(RECT{}, this);
        if (textKey) {
            button.m_textColors = {kButtonTextLit, kButtonTextNormal, kButtonTextLit};
            button.SetCaption(m_texts ? m_texts(textKey) : std::u16string());
        }
    }
}

// One list of button and skin-rectangle pairs serves both face loading (through AreasOf) and
// placing, so the two always use the same rectangles.
std::array<std::pair<CGDIBitmapBtn*, Rect>, 3> CInfoDlg::Buttons() {
    return {{
        {&m_close, skin::kInfoCloseButton},
        {&m_ok, skin::kInfoOkButton},
        {&m_cancel, skin::kInfoCancelButton},
    }};
}

void CInfoDlg::PlaceButtons() {
    for (const auto& [button, rect] : Buttons()) {
        // The skin rectangle is in 96-DPI pixels and is scaled to the window's DPI.
        m_faces.PlaceButton(*button, m_scale(rect));
        button->SetScale(m_scale);
    }
}

SIZE CInfoDlg::FaceSize() const {
    return m_faces.SizeAt(m_scale, skin::kInfoFaceSize);
}

void CInfoDlg::OnDpiChanged(int dpi, const RECT& suggested) {
    // On a monitor of another scale: the faces drawn for it, laid out at
    // the place the system suggests.
    RelayOutSkinnedDialog(m_hWnd, m_faces, m_scale, dpi, skin::kInfoFaceSize, suggested,
                          [this] { PlaceButtons(); });
}

BOOL CInfoDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowTextW(kInfoDialogTitle);
    // The scale must be known before Load, because the faces are drawn for that DPI and the window
    // size comes from them.
    m_scale = OpeningScale(m_hWnd, GetOwnerOrParent());
    m_faces.Load(Q5_IDB_INFO_NORMAL, Q5_IDB_INFO_HOVER, Q5_IDB_INFO_PRESSED, m_scale.dpi(),
                 AreasOf(Buttons()));
    const SIZE face = FaceSize();
    const int width = face.cx;
    const int height = face.cy;
    // Centred on the monitor of the window it speaks for: on the primary
    // one in its full-screen area, on any other in its work area.
    const MonitorWorkArea monitor = MonitorWorkAreaOf(GetOwnerOrParent());
    // On the primary monitor, a rectangle at the origin with the system's full-screen size.
    const Rect area = monitor.primary ? Rect{0, 0, ::GetSystemMetrics(SM_CXFULLSCREEN),
                                             ::GetSystemMetrics(SM_CYFULLSCREEN)}
                                      : monitor.work;
    const Point origin = CentredOver(area, width, height);
    MoveWindow(origin.x, origin.y, width, height);
    CreateButtons();
    // Placing needs both the buttons' windows and the loaded faces, so it comes last.
    PlaceButtons();
    return TRUE;
}

BOOL CInfoDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    HWND from = reinterpret_cast<HWND>(lParam);
    // All three buttons have control id 0, so the sending window's handle in lParam identifies the
    // button; a command with a null lParam goes only to CDialog::OnCommand.
    if (from && (from == m_close.GetSafeHwnd() || from == m_cancel.GetSafeHwnd())) {
        OnCancel();
    } else if (from && from == m_ok.GetSafeHwnd()) {
        OnOK();
    }
    return CDialog::OnCommand(wParam, lParam);
}

LRESULT CInfoDlg::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_PAINT:
            return OnPaint();
        case WM_ERASEBKGND:
            return TRUE;
        case WM_DPICHANGED:
            // The LOWORD of wParam is the new DPI, and lParam points to the rectangle the system
            // suggests.
            OnDpiChanged(LOWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
            return 0;
        default:
            return CDialog::HandleMessage(msg, wParam, lParam);
    }
}

LRESULT CInfoDlg::OnPaint() {
    PAINTSTRUCT paint{};
    HDC dc = ::BeginPaint(m_hWnd, &paint);
    // The background is not erased, so the face is drawn over the whole window before the text.
    m_faces.PaintNormal(dc);
    {
        // The inner block ends the text style's lifetime before EndPaint releases the device
        // context.
        const SkinTextStyle text(dc, m_scale(kFontHeight), kFontWeight, kMessageColor);
        text.Draw(m_message, ToRect(m_scale(skin::kInfoMessageText)), kMessageFormat);
        text.Draw(m_texts ? m_texts("tc_retitle") : std::u16string(),
                  ToRect(m_scale(skin::kInfoTitleText)), kTitleFormat);
    }
    ::EndPaint(m_hWnd, &paint);
    return 0;
}

INT_PTR ShowInfoDialog(const std::u16string& message, const TextLookup& texts) {
    CInfoDlg dialog(texts);
    // Set before DoModal, because OnPaint reads it once the dialog is shown.
    dialog.m_message = message;
    return dialog.DoModal();
}

}  // namespace q5::win
