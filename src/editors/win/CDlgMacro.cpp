/*
 * Hosts MacroEditor in a skinned dialog. OnInitDialog takes the scale from the owner's monitor,
 * loads the face pictures, creates the eight picture buttons, the two lists and the count field,
 * and places them. It then loads the hook library if no other switch was given, and builds and
 * opens the editor. User actions, timer ticks and key reports go to the editor. After most of
 * them, Sync copies the editor's state into the controls, changing only what differs from the
 * m_shown copies. OK and Cancel let the editor confirm or cancel before the dialog ends.
 */
#include "editors/win/CDlgMacro.h"

#include <array>
#include <utility>

#include "ui/DialogKeys.h"
#include "ui/ResourceIds.h"
#include "ui/SkinLayout.h"
#include "ui/win/DialogOrigin.h"
#include "ui/win/SkinFont.h"
#include "ui/win/WideText.h"

namespace q5::win {
namespace {

constexpr wchar_t kWindowText[] = L"Q5MacroDlg";
constexpr CaptionColors kButtonText{0x373737, 0x424242, 0x373737};
constexpr COLORREF kFaceTextColor = 0x373737;
constexpr int kFaceFontHeight = 14;
constexpr int kFaceFontWeight = 300;
// DT_VCENTER only works together with DT_SINGLELINE, so each face text stays on one line and ends
// in an ellipsis when it is too long.
constexpr UINT kFaceTextFormat =
    DT_VCENTER | DT_WORDBREAK | DT_SINGLELINE | DT_NOCLIP | DT_END_ELLIPSIS;
// The items are owner-drawn with variable heights and the list keeps their strings, so CListBoxEx
// draws them and can read the text back. LBS_NOTIFY makes the list send notifications to the
// dialog.
constexpr DWORD kListStyle =
    WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOTIFY | LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS;
constexpr COLORREF kListSelectedBackground = 0xB0B0AF;
constexpr COLORREF kListBackground = 0xC4C4C3;
constexpr COLORREF kListText = 0x594538;
constexpr COLORREF kListSelectedText = 0x248DEB;
constexpr short kListItemHeight = 18;
// The dialog's font (8 points) at 96 DPI, which the count field shows.
constexpr int kCountFontHeight = -11;
// Passed to SetLimitText, so the count field takes at most two characters.
constexpr int kCountLimit = 2;
constexpr COLORREF kCountText = 0x248DEB;
constexpr COLORREF kCountBackground = 0xC3C3C4;

// The texts painted on the face, with where they go.
struct FaceText {
    const char* key;
    Rect where;
};
// The rectangles are in unscaled face coordinates; OnPaint scales each one before drawing.
constexpr std::array<FaceText, 5> kFaceTexts{{
    {"tc_macro_editor", {5, 2, 120, 22}},
    {"tc_macro_list", {21, 43, 108, 57}},
    {"tc_macro_panel", {117, 43, 229, 57}},
    {"tc_macro_loop", {255, 58, 312, 70}},
    {"tc_macro_delay", {255, 81, 350, 92}},
}};

std::wstring AsWide(const std::u16string& text) {
    return std::wstring(Wide(text));
}

std::u16string TextOf(HWND hwnd) {
    // The buffer holds at most 63 characters plus the terminator; longer text is cut.
    wchar_t buffer[64]{};
    ::GetWindowTextW(hwnd, buffer, 64);
    return FromWide(buffer);
}

std::wstring WithSeparator(std::wstring folder) {
    if (!folder.empty() && folder.back() != L'\\' && folder.back() != L'/') {
        folder += L'\\';
    }
    return folder;
}

}  // namespace

// m_names and m_events are built from m_folder, which is declared before them, so they receive the
// folder with its separator.
CDlgMacro::CDlgMacro(TextLookup texts, std::wstring programFolder, int preselectedMacro,
                     CWnd* parent, SettingsStore& settings)
    : CDialog(Q5_IDD_MACRO, parent),
      m_texts(std::move(texts)),
      m_folder(WithSeparator(std::move(programFolder))),
      m_preselected(preselectedMacro),
      m_settings(settings),
      m_names(m_folder),
      m_events(m_folder) {}

CDlgMacro::~CDlgMacro() {
    // The window is destroyed first, so OnDestroy runs while the members exist. The brush and font
    // are deleted after the count field is gone.
    DestroyWindow();
    if (m_countBrush) {
        ::DeleteObject(m_countBrush);
    }
    if (m_countFont) {
        ::DeleteObject(m_countFont);
    }
}

int CDlgMacro::ChosenMacro() const {
    // Until OnInitDialog builds the editor, the preselected macro is the answer.
    return m_editor ? m_editor->selectedMacro() : m_preselected;
}

SIZE CDlgMacro::FaceSize() const {
    return m_faces.SizeAt(m_scale, skin::kMacroFaceSize);
}

void CDlgMacro::PlaceWindow() {
    const SIZE size = FaceSize();
    // Over the window that owns the editor (the given parent, or else the
    // application's main window), or over the screen when there is none.
    const Point origin = DialogOriginOver(GetOwnerOrParent(), size.cx, size.cy);
    MoveWindow(origin.x, origin.y, size.cx, size.cy);
}

// The buttons with their places and texts; the latching ones show the
// pressed face when disabled.
struct CDlgMacro::ButtonPlace {
    CGDIBitmapBtn& button;
    Rect rect;
    const char* textKey;
    bool latching;
};

// OnInitDialog takes the face areas from this list in this order, and CreateButtons and
// PlaceControls walk the same list. A button added here is therefore created, cut and placed
// together.
std::array<CDlgMacro::ButtonPlace, 8> CDlgMacro::Buttons() {
    return {{
        {m_ok, skin::kMacroOkButton, "tc_ok", false},
        {m_cancel, skin::kMacroCancelButton, "tc_cancel", false},
        {m_close, skin::kMacroCloseButton, nullptr, false},
        {m_new, skin::kMacroNewButton, "tc_macro_new", false},
        {m_delete, skin::kMacroDeleteButton, "tc_macro_del", false},
        {m_record, skin::kMacroRecordButton, "tc_macro_start", true},
        {m_loopBox, skin::kMacroLoopBox, nullptr, true},
        {m_delayBox, skin::kMacroDelayBox, nullptr, true},
    }};
}

void CDlgMacro::CreateButtons() {
    // An empty caption is used when no text lookup was given.
    const std::u16string none;
    for (const ButtonPlace& b : Buttons()) {
        b.button.Create(RECT{}, this);
        if (b.textKey) {
            b.button.SetCaption(m_texts ? m_texts(b.textKey) : none);
        }
        // Buttons with a caption and the close cross take kButtonText; the loop and delay boxes
        // keep the button's own colors.
        if (b.textKey || &b.button == &m_close) {
            b.button.m_textColors = kButtonText;
        }
    }
    // This records the Record caption just set, so Sync changes it only when the editor's caption
    // differs.
    m_shownRecordCaption = m_texts ? m_texts("tc_macro_start") : none;
}

void CDlgMacro::CreateLists() {
    const struct {
        CListBoxEx& list;
        UINT id;
        bool editable;
    } lists[] = {
        {m_names, kNameListId, true},
        {m_events, kEventListId, false},
    };
    for (const auto& l : lists) {
        l.list.Create(kListStyle, RECT{}, this, l.id);
        l.list.m_editable = l.editable;
        l.list.m_selectedBackground = kListSelectedBackground;
        l.list.m_background = ::CreateSolidBrush(kListBackground);
        l.list.m_text = kListText;
        l.list.m_selectedText = kListSelectedText;
        l.list.m_itemHeight = kListItemHeight;
        l.list.Invalidate();
    }
}

void CDlgMacro::SetUpCountField() {
    // The count field is taken over from the dialog template by its id rather than created like
    // the buttons.
    m_count.SubclassWindow(::GetDlgItem(m_hWnd, Q5_IDC_MACRO_COUNT));
    m_count.SetLimitText(kCountLimit);
    // m_settingCount brackets every text change made by code. The EN_CHANGE that the change causes
    // is then not passed to the editor as typing.
    m_settingCount = true;
    m_count.SetWindowTextW(L"1");
    m_settingCount = false;
    // The field stays disabled until SyncCount enables it from the editor's countEnabled().
    m_count.EnableWindow(FALSE);
    // OnCountColor returns this brush as the enabled field's background. It lives until the
    // destructor.
    m_countBrush = ::CreateSolidBrush(kCountBackground);
}

void CDlgMacro::PlaceControls() {
    for (const ButtonPlace& b : Buttons()) {
        const RECT rect = ToRect(m_scale(b.rect));
        b.button.MoveWindow(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
        // The faces are cut at the same scaled rectangle as the button's place. Latching buttons
        // get the pressed face as their fourth picture.
        const SkinFaces::ButtonFaces faces = m_faces.Cut(m_scale(b.rect));
        b.button.SetStatePictures(faces.normal, faces.hover, faces.pressed,
                                  b.latching ? faces.pressed : faces.normal);
        b.button.SetScale(m_scale);
    }
    const std::pair<CListBoxEx&, Rect> lists[] = {
        {m_names, skin::kMacroNameList},
        {m_events, skin::kMacroEventList},
    };
    for (const auto& [list, rect] : lists) {
        const Rect place = m_scale(rect);
        list.MoveWindow(place.left, place.top, place.right - place.left, place.bottom - place.top);
        list.SetScale(m_scale);
    }
    PlaceCountField();
}

void CDlgMacro::PlaceCountField() {
    const Rect place = m_scale(skin::kMacroCountField);
    m_count.MoveWindow(place.left, place.top, place.right - place.left, place.bottom - place.top);
    // The old font is kept until WM_SETFONT has handed the field its replacement, and only then
    // deleted.
    HFONT previous = m_countFont;
    m_countFont = nullptr;
    HFONT font = reinterpret_cast<HFONT>(SendMessageW(WM_GETFONT));
    // The dialog's font where the system made it for this scale, else the
    // same typeface in the height of the scale.
    LOGFONTW look{};
    // If the dialog's font already has the scaled height, it is used as it is and m_countFont
    // stays null. If there is no font or GetObjectW fails, the field gets that handle unchanged.
    if (font && ::GetObjectW(font, sizeof look, &look) &&
        look.lfHeight != m_scale(kCountFontHeight)) {
        look.lfHeight = m_scale(kCountFontHeight);
        m_countFont = ::CreateFontIndirectW(&look);
        font = m_countFont;
    }
    m_count.SendMessageW(WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    if (previous) {
        ::DeleteObject(previous);
    }
}

void CDlgMacro::OnDpiChanged(int dpi, const RECT& suggested) {
    // On a monitor of another scale: the faces drawn for it, laid out at
    // the place the system suggests.
    RelayOutSkinnedDialog(m_hWnd, m_faces, m_scale, dpi, skin::kMacroFaceSize, suggested,
                          [this] { PlaceControls(); });
}

BOOL CDlgMacro::OnInitDialog() {
    CDialog::OnInitDialog();
    // The scale must be known before the faces load and anything is placed.
    m_scale = OpeningScale(m_hWnd, GetOwnerOrParent());
    std::vector<Rect> areas;
    for (const ButtonPlace& b : Buttons()) {
        areas.push_back(b.rect);
    }
    m_faces.Load(Q5_IDB_MACRO_NORMAL, Q5_IDB_MACRO_HOVER, Q5_IDB_MACRO_PRESSED, m_scale.dpi(),
                 std::move(areas));
    PlaceWindow();
    CreateButtons();
    CreateLists();

    SetWindowTextW(kWindowText);
    SetUpCountField();
    PlaceControls();
    // Without the library the editor works, but nothing records.
    if (m_hook == &m_librarySwitch && m_library.Load(m_folder)) {
        m_library.Install(m_hWnd);
    }
    // The editor is built only after every control exists, using the active switch. Until then,
    // ChosenMacro, Sync, PreTranslateMessage and the handlers check for its absence.
    m_editor.emplace(
        MacroEditor::Services{m_settings, *m_hook, m_clock, m_input, m_dialogs, m_texts},
        m_preselected);
    m_editor->SetOwner(WindowHandle{reinterpret_cast<std::uintptr_t>(m_hWnd)});
    m_editor->Open();
    // The first Sync fills the controls with the state the editor opened with.
    Sync();
    return TRUE;
}

void CDlgMacro::Sync() {
    if (!m_editor) {
        return;
    }
    SyncNames();
    SyncEvents();
    SyncCount();
    m_delayBox.SetLatched(m_editor->delayBoxChecked() ? 1 : 0);
    m_loopBox.SetLatched(m_editor->loopBoxChecked() ? 1 : 0);
    m_record.SetLatched(m_editor->recording() ? 1 : 0);
    if (m_editor->recordCaption() != m_shownRecordCaption) {
        m_shownRecordCaption = m_editor->recordCaption();
        m_record.SetCaption(m_shownRecordCaption);
    }
    // m_timerRunning remembers the last state, so SetTimer and KillTimer run only when the
    // editor's loopTimerRunning changes. While the timer runs, it fires every kLoopTimerPeriod
    // milliseconds.
    if (m_editor->loopTimerRunning() != m_timerRunning) {
        m_timerRunning = m_editor->loopTimerRunning();
        if (m_timerRunning) {
            SetTimer(kLoopTimer, kLoopTimerPeriod);
        } else {
            KillTimer(kLoopTimer);
        }
    }
}

void CDlgMacro::SyncNames() {
    // The list is rebuilt only when the names differ. Its selection is cleared and then set from
    // the editor below, so a rebuilt list ends with the editor's selection.
    if (m_editor->names() != m_shownNames) {
        m_shownNames = m_editor->names();
        m_names.ResetContent();
        for (const std::u16string& name : m_shownNames) {
            m_names.AddItem(AsWide(name), kItemText);
        }
        m_names.SetCurSel(-1);
    }
    if (m_names.GetCurSel() != m_editor->nameSelection()) {
        m_names.SetCurSel(m_editor->nameSelection());
    }
}

void CDlgMacro::SyncEvents() {
    const auto& events = m_editor->events();
    // grows means the shown events are a prefix of the editor's. Example: 3 shown and 5 in the
    // editor with the same first 3 means only items 3 and 4 are appended. With 2 in the editor, or
    // a different first 3, the list is cleared and every event is added from index 0.
    const bool grows = events.size() >= m_shownEvents.size() &&
                       std::equal(m_shownEvents.begin(), m_shownEvents.end(), events.begin());
    if (grows && events.size() == m_shownEvents.size()) {
        return;
    }
    // Redraw is off while items are added, then a single Invalidate repaints the list.
    m_events.SendMessageW(WM_SETREDRAW, FALSE);
    if (!grows) {
        m_events.ResetContent();
        m_shownEvents.clear();
    }
    for (std::size_t i = m_shownEvents.size(); i < events.size(); ++i) {
        m_events.AddItem(AsWide(events[i].text), events[i].kind);
    }
    m_shownEvents = events;
    m_events.SendMessageW(WM_SETREDRAW, TRUE);
    m_events.Invalidate();
}

void CDlgMacro::SyncCount() {
    // The field is rewritten only when its text differs from the editor's.
    if (TextOf(m_count.GetSafeHwnd()) != m_editor->countText()) {
        // The editor has already applied its own change of the text.
        m_settingCount = true;
        m_count.SetWindowTextW(Wide(m_editor->countText()));
        m_settingCount = false;
    }
    // IsWindowEnabled returns a BOOL, which is turned into bool before the comparison with
    // countEnabled().
    if ((::IsWindowEnabled(m_count.GetSafeHwnd()) != FALSE) != m_editor->countEnabled()) {
        m_count.EnableWindow(m_editor->countEnabled() ? TRUE : FALSE);
    }
}

BOOL CDlgMacro::OnCommand(WPARAM wParam, LPARAM lParam) {
    HWND from = reinterpret_cast<HWND>(lParam);
    // Count field notifications arrive as WM_COMMAND with the code in HIWORD(wParam).
    if (from && from == m_count.GetSafeHwnd()) {
        OnCountNotify(HIWORD(wParam));
        return TRUE;
    }
    // Any other command from a window that CWnd::FromHandle resolves, except the two lists, is
    // handled as a button press. The lists report through their own messages in HandleMessage.
    if (from && CWnd::FromHandle(from) && from != m_names.GetSafeHwnd() &&
        from != m_events.GetSafeHwnd()) {
        OnButton(from);
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CDlgMacro::OnButton(HWND button) {
    // OK, Cancel and the cross end the dialog without a Sync.
    if (button == m_ok.GetSafeHwnd()) {
        OnOK();
        return;
    }
    if (button == m_cancel.GetSafeHwnd() || button == m_close.GetSafeHwnd()) {
        OnCancel();
        return;
    }
    if (button == m_new.GetSafeHwnd()) {
        m_editor->PressNew();
    } else if (button == m_delete.GetSafeHwnd()) {
        m_editor->PressDelete();
    } else if (button == m_record.GetSafeHwnd()) {
        m_editor->PressRecord();
    } else if (button == m_loopBox.GetSafeHwnd()) {
        m_editor->PressLoopBox();
    } else if (button == m_delayBox.GetSafeHwnd()) {
        m_editor->PressDelayBox();
    }
    // Sync runs after any other button, including one that matched none of the checks.
    Sync();
}

void CDlgMacro::OnCountNotify(UINT code) {
    if (!m_editor) {
        return;
    }
    switch (code) {
        case EN_CHANGE:
            // Only the user's typing reaches the editor; changes made by SetUpCountField or
            // SyncCount are skipped.
            if (!m_settingCount) {
                m_editor->CountTextChanged(TextOf(m_count.GetSafeHwnd()));
                Sync();
            }
            break;
        case EN_SETFOCUS:
            // Focus changes are passed on without a Sync.
            m_editor->CountFocusChanged(true);
            break;
        case EN_KILLFOCUS:
            m_editor->CountFocusChanged(false);
            break;
        default:
            break;
    }
}

void CDlgMacro::OnOK() {
    if (m_editor) {
        // Confirm runs before CDialog::OnOK ends the dialog with IDOK.
        m_editor->Confirm();
    }
    CDialog::OnOK();
}

void CDlgMacro::OnCancel() {
    if (m_editor) {
        m_editor->Cancel();
    }
    CDialog::OnCancel();
}

void CDlgMacro::OnTimer(UINT_PTR id) {
    // Other timer ids are ignored here.
    if (id == kLoopTimer && m_editor) {
        m_editor->LoopTimerTick();
        Sync();
    }
}

BOOL CDlgMacro::PreTranslateMessage(MSG* msg) {
    // EditWindow may be null; it is checked before every use below.
    HWND edit = m_names.EditWindow();
    const bool toTextField = msg->hwnd == m_count.GetSafeHwnd() || (edit && msg->hwnd == edit);
    const bool commandKey = IsDialogCommandKey(msg->message, msg->wParam);
    // Before the editor exists, only the dialog's command keys are kept. After that the editor
    // decides, knowing whether the key went to a text field.
    const bool kept = m_editor
                          ? m_editor->KeepsKeyFromDialog(msg->message, msg->wParam, toTextField)
                          : commandKey;
    if (!kept) {
        return CDialog::PreTranslateMessage(msg);
    }
    // Enter and Esc end an in-place edit of a name, and nothing else.
    if (edit && commandKey) {
        ::SendMessageW(edit, msg->message, msg->wParam, 0);
    }
    // Returning TRUE marks a kept key as handled here.
    return TRUE;
}

LRESULT CDlgMacro::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_PAINT:
            return OnPaint();
        case WM_ERASEBKGND:
        // WM_HELP is answered without further handling.
        case WM_HELP:
            return TRUE;
        case WM_LBUTTONDOWN:
            // The face has no caption: any point of it drags the window.
            PostMessageW(WM_NCLBUTTONDOWN, HTCAPTION, lParam);
            return 0;
        case WM_DPICHANGED:
            OnDpiChanged(LOWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
            return 0;
        case WM_CTLCOLOREDIT:
            // Only the enabled count field gets the count colors; any other edit falls through to
            // CDialog.
            if (reinterpret_cast<HWND>(lParam) == m_count.GetSafeHwnd() &&
                ::IsWindowEnabled(m_count.GetSafeHwnd())) {
                return OnCountColor(reinterpret_cast<HDC>(wParam), m_count.GetSafeHwnd());
            }
            break;
        case kKeyReport: {
            // Without an editor the report is answered 0; Sync runs in both cases.
            const std::intptr_t result = m_editor ? m_editor->KeyReport(wParam, lParam) : 0;
            Sync();
            return result;
        }
        case CListBoxEx::kEditCommitted:
            if (wParam == kNameListId && m_editor) {
                const int position = static_cast<int>(lParam);
                // A click on another name ended the edit, and the list has
                // already selected that name: it stays the selection.
                const int clicked = m_names.GetCurSel();
                // The edited text is read back from the list at the committed position before the
                // selection is changed.
                m_editor->NameEdited(position, FromWide(m_names.ItemText(position).c_str()));
                // Example: an edit at position 2 ended by a click on position 4 gives
                // NameEdited(2, text) and then NameSelectionChanged(4). A click on the edited name
                // itself, or no selection (-1), leaves the selection alone.
                if (clicked >= 0 && clicked != position) {
                    m_editor->NameSelectionChanged(clicked);
                }
                Sync();
            }
            return 0;
        case CListBoxEx::kSelectionChanged:
            if (wParam == kNameListId && m_editor) {
                m_editor->NameSelectionChanged(m_names.GetCurSel());
                Sync();
            }
            return 0;
        case WM_DESTROY:
            // After OnDestroy, the break lets CDialog handle WM_DESTROY as well.
            OnDestroy();
            break;
        default:
            break;
    }
    return CDialog::HandleMessage(msg, wParam, lParam);
}

LRESULT CDlgMacro::OnCountColor(HDC dc, HWND) {
    ::SetTextColor(dc, kCountText);
    ::SetBkColor(dc, kCountBackground);
    return reinterpret_cast<LRESULT>(m_countBrush);
}

void CDlgMacro::OnDestroy() {
    // m_timerRunning is cleared along with the timer, so the flag matches the timer.
    KillTimer(kLoopTimer);
    m_timerRunning = false;
    // Reports are switched off through whichever switch is active, if it is available. Free on
    // m_library runs even when a test switch was used instead.
    if (m_hook->Available()) {
        m_hook->SetStatus(kHookReportsOff);
    }
    m_library.Free();
}

LRESULT CDlgMacro::OnPaint() {
    PAINTSTRUCT paint{};
    HDC dc = ::BeginPaint(m_hWnd, &paint);
    m_faces.PaintNormal(dc);
    // The font is made for each paint at the scaled height, and the inner block ends its selection
    // before DeleteObject.
    HFONT font = CreateSkinFont(m_scale(kFaceFontHeight), kFaceFontWeight);
    {
        SelectedObject selected(dc, font);
        ::SetTextColor(dc, kFaceTextColor);
        ::SetBkMode(dc, TRANSPARENT);
        for (const FaceText& text : kFaceTexts) {
            // Texts are looked up on every paint; without a lookup the lines are empty.
            std::wstring line = m_texts ? AsWide(m_texts(text.key)) : std::wstring();
            RECT rect = ToRect(m_scale(text.where));
            ::DrawTextW(dc, line.data(), -1, &rect, kFaceTextFormat);
        }
    }
    ::DeleteObject(font);
    ::EndPaint(m_hWnd, &paint);
    return 0;
}

}  // namespace q5::win
