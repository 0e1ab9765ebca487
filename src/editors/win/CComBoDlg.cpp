/*
 * Runs the combination-key dialog. OnInitDialog takes the scale of the owner's monitor, loads the
 * three face pictures cut at the button areas, sizes the window over the owner and creates and
 * places the buttons, then loads and installs the hook library. Each key report from the hook goes
 * to ComboCapture and repaints the keys text when the capture asks for it. Painting draws the face
 * and the capture's result. On WM_DESTROY the hook's reports are switched off and the library and
 * faces are released.
 */
#include "editors/win/CComBoDlg.h"

#include <windowsx.h>

#include <utility>

#include "editors/ComboDialogLook.h"
#include "editors/KeyNames.h"
#include "editors/KeyReport.h"
#include "ui/ResourceIds.h"
#include "ui/SkinLayout.h"
#include "ui/win/DialogOrigin.h"
#include "ui/win/SkinFont.h"

namespace q5::win {

CComBoDlg::CComBoDlg(TextLookup texts, std::wstring programFolder, CWnd* parent)
    : CDialog(Q5_IDD_COMBO, parent),
      m_texts(std::move(texts)),
      m_programFolder(std::move(programFolder)) {}

CComBoDlg::~CComBoDlg() {
    // Called in the destructor body while the hook and faces still exist, so the OnDestroy that
    // WM_DESTROY triggers can still release them.
    DestroyWindow();
}

std::u16string CComBoDlg::Text(const char* key) const {
    return m_texts ? m_texts(key) : std::u16string();
}

BOOL CComBoDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // The scale must be known before the faces load and anything is sized.
    m_scale = OpeningScale(m_hWnd, ::GetWindow(m_hWnd, GW_OWNER));
    // The faces are loaded at that DPI together with the button rectangles, and PlaceWindow and
    // PlaceButtons read sizes and button faces from them, so loading comes first.
    m_faces.Load(Q5_IDB_COMBO_NORMAL, Q5_IDB_COMBO_HOVER, Q5_IDB_COMBO_PRESSED, m_scale.dpi(),
                 AreasOf(Buttons()));
    PlaceWindow();
    CreateButtons();
    PlaceButtons();
    m_hook.Load(m_programFolder);
    SetWindowTextW(kWindowText);
    // The hook is installed only after the window text is set, and then its status is set to 1.
    // OnDestroy sets it back to 0 before removing and freeing the library.
    m_hook.Install(m_hWnd);
    m_hook.SetStatus(1);
    return TRUE;
}

SIZE CComBoDlg::FaceSize() const {
    return m_faces.SizeAt(m_scale, skin::kComboFaceSize);
}

void CComBoDlg::PlaceWindow() {
    const SIZE face = FaceSize();
    const Point origin = DialogOriginOver(::GetWindow(m_hWnd, GW_OWNER), face.cx, face.cy);
    MoveWindow(origin.x, origin.y, face.cx, face.cy);
}

void CComBoDlg::CreateButtons() {
    // Created with an empty rectangle; PlaceButtons later gives each button its place, faces and
    // scale.
    for (CGDIBitmapBtn* button : {&m_ok, &m_cancel, &m_close}) {
        button->Create(RECT{}, this);
    }
    m_ok.SetCaption(Text("tc_ok"));
    m_cancel.SetCaption(Text("tc_cancel"));
}

// The same buttons and unscaled rectangles feed AreasOf when the faces load and PlaceButtons
// afterwards, so both use the same areas.
std::array<std::pair<CGDIBitmapBtn*, Rect>, 3> CComBoDlg::Buttons() {
    return {{
        {&m_ok, skin::kComboOkButton},
        {&m_cancel, skin::kComboCancelButton},
        {&m_close, skin::kComboCloseButton},
    }};
}

void CComBoDlg::PlaceButtons() {
    for (const auto& [button, rect] : Buttons()) {
        m_faces.PlaceButton(*button, m_scale(rect));
        button->SetScale(m_scale);
    }
}

void CComBoDlg::OnDpiChanged(int dpi, const RECT& suggested) {
    // On a monitor of another scale: the faces drawn for it, laid out at
    // the place the system suggests.
    RelayOutSkinnedDialog(m_hWnd, m_faces, m_scale, dpi, skin::kComboFaceSize, suggested,
                          [this] { PlaceButtons(); });
}

BOOL CComBoDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    HWND from = reinterpret_cast<HWND>(lParam);
    // Buttons are told apart by the sending window's handle in lParam. A command with a null
    // lParam goes to CDialog.
    if (from && from == m_ok.GetSafeHwnd()) {
        OnOK();
        return TRUE;
    }
    if (from && (from == m_cancel.GetSafeHwnd() || from == m_close.GetSafeHwnd())) {
        OnCancel();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

BOOL CComBoDlg::PreTranslateMessage(MSG* msg) {
    // Returning TRUE keeps the keys that IsSwallowedKeyMessage picks away from CDialog's
    // dialog-key handling, so they cannot press a button or close the dialog.
    if (combo::IsSwallowedKeyMessage(msg->message, msg->wParam, msg->lParam)) {
        return TRUE;
    }
    return CDialog::PreTranslateMessage(msg);
}

LRESULT CComBoDlg::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_PAINT:
            return OnPaint();
        case WM_ERASEBKGND:
            return TRUE;
        case WM_LBUTTONDOWN:
            return OnLButtonDown(lParam);
        case kKeyReportMessage:
            return OnKeyReport(wParam, lParam);
        case WM_DPICHANGED:
            OnDpiChanged(LOWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
            return 0;
        case WM_DESTROY:
            OnDestroy();
            return CDialog::HandleMessage(msg, wParam, lParam);
        default:
            return CDialog::HandleMessage(msg, wParam, lParam);
    }
}

LRESULT CComBoDlg::OnKeyReport(WPARAM key, LPARAM flags) {
    const auto outcome =
        m_capture.OnKeyReport(static_cast<std::uint32_t>(key), static_cast<std::uint32_t>(flags));
    if (outcome.repaint) {
        // Only the keys-text area at the current scale is invalidated.
        const RECT area = ToRect(m_scale(skin::kComboKeysText));
        ::InvalidateRect(m_hWnd, &area, TRUE);
    }
    return outcome.accepted ? 1 : 0;
}

LRESULT CComBoDlg::OnLButtonDown(LPARAM position) {
    // Dragging by any point of the face: the press becomes one on a caption.
    POINT at{GET_X_LPARAM(position), GET_Y_LPARAM(position)};
    ::ClientToScreen(m_hWnd, &at);
    // WM_NCLBUTTONDOWN needs screen coordinates, hence ClientToScreen. HTCAPTION makes the system
    // run its usual drag by the caption.
    PostMessageW(WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(at.x, at.y));
    return 0;
}

void CComBoDlg::OnDestroy() {
    m_hook.SetStatus(0);
    m_hook.Remove();
    m_hook.Free();
    m_faces.Free();
}

LRESULT CComBoDlg::OnPaint() {
    PAINTSTRUCT paint{};
    HDC dc = ::BeginPaint(m_hWnd, &paint);
    m_faces.PaintNormal(dc);
    // The inner block ends the font's selection before DeleteObject, so the font is not deleted
    // while it is selected.
    HFONT font = CreateSkinFont(m_scale(combo::kFontHeight), combo::kFontWeight);
    {
        SelectedObject selected(dc, font);
        ::SetTextColor(dc, combo::kTextColor);
        ::SetBkMode(dc, TRANSPARENT);
        DrawSkinText(dc, Text("tc_combo_tittle"), m_scale(combo::kTitleText), combo::kLabelFormat);
        DrawSkinText(dc, Text("tc_combo_tips"), m_scale(combo::kTipsText), combo::kLabelFormat);
        const auto result = m_capture.Result();
        // Kept so that DrawnCombination reports what this paint drew; result holds the modifier
        // mask, the first key and the second key.
        m_drawnCombination = ComboCombinationText(m_input, result[0], result[1], result[2]);
        DrawSkinText(dc, m_drawnCombination, m_scale(skin::kComboKeysText),
                     combo::kCombinationFormat);
    }
    ::DeleteObject(font);
    ::EndPaint(m_hWnd, &paint);
    return 0;
}

}  // namespace q5::win
