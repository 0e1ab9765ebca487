#include "app/win/CQ5ConfigDlg.h"

#include "app/ProgramChoices.h"
#include "app/win/ProgramMenu.h"
#include "device/win/BroadcastRecord.h"
#include "i18n/FillName.h"
#include "model/GestureSlots.h"
#include "platform/win/WinHandles.h"
#include "ui/DialogKeys.h"
#include "ui/FunctionMenu.h"
#include "ui/ResourceIds.h"
#include "ui/SkinLayout.h"
#include "ui/win/CInfoDlg.h"
#include "ui/win/ProgramVersion.h"
#include "ui/win/SkinBitmap.h"
#include "ui/win/SkinFaces.h"
#include "ui/win/SkinFont.h"
#include "ui/win/WindowDpi.h"

#include "editors/win/CComBoDlg.h"
#include "editors/win/CDlgMacro.h"

namespace q5::win {
namespace {

constexpr COLORREF kPaintedTextColour = 0x373738;
constexpr UINT kPaintedTextFormat = 0x8134;
constexpr int kPaintedTextHeight = 14;
constexpr int kPaintedTextWeight = 300;
// Where the selected slot's two names are painted; repainted on change.
constexpr Rect kSlotNamesArea{115, 177, 273, 212};
// Posted to itself as the window is first shown, for what follows its
// first sight.
constexpr UINT kFinishDrawingMessage = WM_APP + 0x10;

struct SingleButtonPlace {
    Rect rect;
    const char* captionKey;  // null: no caption
    bool tooltip;
    bool hidden;
};

constexpr std::array<SingleButtonPlace, CQ5ConfigDlg::kSingleCount> kSingleButtons{{
    {skin::kMainMinimiseButton, nullptr, false, false},
    {skin::kMainCloseButton, nullptr, false, false},
    {skin::kMainApplyButton, "tc_apply", true, false},
    {skin::kMainResetButton, "tc_reset", true, false},
    {skin::kMainPageLeftButton, nullptr, false, false},
    {skin::kMainPageRightButton, nullptr, false, false},
    {skin::kMainFunctionButton, "tc_menu", false, true},
    {skin::kMainRestoreButton, "tc_reset", true, true},
    {skin::kMainAppAddButton, "tc_app_add", false, false},
    {skin::kMainAppRemoveButton, "tc_app_remove", false, false},
}};

// The captions of the slot buttons until the stored names replace them.
constexpr std::array<const char*, kSlotCount> kSlotCaptionKeys{"tc_click",
                                                               "tc_menu",
                                                               "tc_middle",
                                                               "tc_scrollup",
                                                               "tc_scrolldw",
                                                               "tc_win8_charms",
                                                               "tc_win8_warechange",
                                                               "tc_min_win",
                                                               "tc_max_win",
                                                               "tc_win8_desktop",
                                                               "tc_show",
                                                               "tc_forward",
                                                               "tc_back"};

// The program icons of the selector, at 96 DPI.
constexpr int kSelectorIconSize = 16;
// Never offered as an application of its own.
constexpr std::array<std::u16string_view, 2> kOwnPrograms{u"KorvoQ5.exe", u"KorvoQ5Demo.exe"};

constexpr CaptionColors kCaptionColours{Rgb(55, 55, 55), Rgb(66, 66, 66), Rgb(55, 55, 55)};

}  // namespace

CQ5ConfigDlg::CQ5ConfigDlg(Platform platform, TextLookup texts, std::wstring programFolder,
                           CWnd* parent)
    : CTrayDialog(Q5_IDD_MAIN, std::move(texts), parent),
      m_platform(platform),
      m_programFolder(std::move(programFolder)),
      m_icon(::LoadIconW(AppInstance(), MAKEINTRESOURCEW(Q5_IDI_APP))),
      m_driver(platform),
      m_buttons(kButtonCount, [this](int button) { OnButton(button); }),
      m_store(platform.registry, platform.dialogs),
      m_text(m_texts, m_store.macros(), platform.input),
      m_editor(m_store, m_text),
      m_selection([this](int slot) { return m_editor.CurrentText(slot); },
                  [this](int slot) { return m_text.Label(FactoryCodeOfSlot(slot)); }),
      m_engine(platform, m_store, m_texts ? m_texts("tc_mouse_title") : std::u16string()) {
    // The window starts hidden behind the notification icon.
    m_visibleOnStart = false;
}

CQ5ConfigDlg::~CQ5ConfigDlg() {
    FreeMousePicture(nullptr);
    if (m_ownIcon) {
        ::DestroyIcon(m_ownIcon);
    }
}

BOOL CQ5ConfigDlg::OnInitDialog() {
    CTrayDialog::OnInitDialog();
    SetWindowTextW(kMainWindowTitle);
    LoadMenuLibrary();
    if (!m_showAtStart) {
        AddTrayIcon();  // all that the hidden program shows
    }
    LayOut();
    m_editor.ResetToFactory();
    m_store.LoadSettings();
    ShowSlotCaptions();
    if (m_showAtStart) {
        SavePlacement();
        m_store.Activate();
        OpenShown();
    } else {
        StartDevice();
        SavePlacement();
        HideToTray();
        m_store.Activate();
    }
    if (m_onReady) {
        m_onReady(*this);
    }
    return TRUE;
}

// Never hidden, so shown where it stands and brought to the front without
// the round of hiding and placing that the icon's showing takes. The window
// first, drawn: the driver's channel, the shell taking the icon and
// whatever the ready hook opens each take a while, and the window is what
// the user waits for.
void CQ5ConfigDlg::OpenShown() {
    ShowWindow(SW_SHOW);
    ::SetForegroundWindow(m_hWnd);
    ::UpdateWindow(m_hWnd);
    FinishDrawing();
    StartDevice();
    AddTrayIcon();
}

void CQ5ConfigDlg::SetIcons() {
    SendMessageW(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_icon));
    SendMessageW(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_icon));
}

void CQ5ConfigDlg::LoadMenuLibrary() {
    // Only the copy beside the executable: the program runs elevated.
    if (!m_menu.Load(m_programFolder)) {
        PostMessageW(WM_CLOSE);
    }
}

void CQ5ConfigDlg::LayOut() {
    // The window spends most of its life hidden: what it shows (its icons,
    // pictures, the picture panel) is made when it is first shown, at the
    // scale of the monitor it is shown on. The hidden program needs only
    // its buttons, which keep the names.
    m_scale = ScaleOf(m_hWnd);
    m_mouse.SubclassWindow(::GetDlgItem(m_hWnd, Q5_IDC_MOUSE_PICTURE));
    CentreOnScreen();
    CreateButtons();
}

void CQ5ConfigDlg::Draw() {
    if (m_drawn) {
        return;
    }
    m_drawn = true;
    m_scale = ScaleOf(m_hWnd);
    PlaceMousePicture();
    LoadSkins();
    PlaceButtons();
    CreatePanel();
    ::PostMessageW(m_hWnd, kFinishDrawingMessage, 0, 0);
}

// The window's icons (for the taskbar and the task switcher), the hover and
// pressed looks of its buttons and the application selector, a system
// control that costs as much to make as the rest of the window, follow
// right after its first sight. The message that brings them is posted as
// the window is shown, and a queue gives posted messages before the
// pointer's: no button is hovered before its looks are there.
void CQ5ConfigDlg::FinishDrawing() {
    if (!m_drawn || m_appSelector.GetSafeHwnd()) {
        return;
    }
    m_faces.LoadButtonParts();
    m_buttons.RedrawOtherThanNormal();
    SetIcons();
    CreateAppSelector();
    // Drawn at once, with what its making left to repaint around it.
    ::RedrawWindow(m_hWnd, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void CQ5ConfigDlg::OnDpiChanged(int dpi, const RECT& suggested) {
    // Moved to a monitor of another scale: everything is laid out again
    // for it, at the place the system suggests. The buttons show parts of
    // the faces: they take the new faces before anything can paint.
    m_scale = DisplayScale(dpi);
    if (m_drawn) {
        PlaceMousePicture();
        LoadSkins();
        m_faces.LoadButtonParts();
        PlaceButtons();
        PlacePanel();
        PlaceAppSelector();
        FillAppSelector();  // icons of the new size
    }
    const SIZE size = WindowSize();
    ::SetWindowPos(m_hWnd, nullptr, suggested.left, suggested.top, size.cx, size.cy,
                   SWP_NOZORDER | SWP_NOACTIVATE);
    ::InvalidateRect(m_hWnd, nullptr, TRUE);
}

void CQ5ConfigDlg::PlaceMousePicture() {
    HBITMAP picture = LoadBitmapResource(Q5_IDB_MOUSE, m_scale.dpi());
    HBITMAP previous = reinterpret_cast<HBITMAP>(
        m_mouse.SendMessageW(STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(picture)));
    FreeMousePicture(previous);
    m_mousePicture = picture;
    // The template places it in dialog units, which move with the font;
    // the artwork frames it at fixed pixels. Setting the image sized the
    // static to the picture; the rectangle is the same size.
    const Rect where = m_scale(skin::kMainMousePicture);
    m_mouse.MoveWindow(where.left, where.top, where.right - where.left, where.bottom - where.top,
                       FALSE);
}

void CQ5ConfigDlg::FreeMousePicture(HBITMAP previous) {
    // The static may hold a copy of its own (a picture with alpha); ours is
    // freed either way.
    if (previous && previous != m_mousePicture) {
        ::DeleteObject(previous);
    }
    if (m_mousePicture) {
        ::DeleteObject(m_mousePicture);
        m_mousePicture = nullptr;
    }
}

// The normal face only: the hover and pressed looks are drawn in as the
// window is first seen, before it can take the pointer's first move.
void CQ5ConfigDlg::LoadSkins() {
    std::vector<Rect> areas;
    for (const SingleButtonPlace& place : kSingleButtons) {
        areas.push_back(place.rect);
    }
    areas.insert(areas.end(), skin::kMainSlotButtons.begin(), skin::kMainSlotButtons.end());
    m_faces.LoadNormal(Q5_IDB_MAIN_NORMAL, Q5_IDB_MAIN_HIGHLIGHT, Q5_IDB_MAIN_PRESSED,
                       m_scale.dpi(), std::move(areas));
}

SIZE CQ5ConfigDlg::WindowSize() const {
    // The size of the normal face alone.
    return SIZE{m_scale(skin::kMainSkinSize.width), m_scale(skin::kMainSkinSize.height)};
}

void CQ5ConfigDlg::CentreOnScreen() {
    const SIZE size = WindowSize();
    const int screenWidth = ::GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = ::GetSystemMetrics(SM_CYSCREEN);
    MoveWindow((screenWidth - size.cx) / 2, (screenHeight - size.cy) / 2, size.cx, size.cy, TRUE);
}

// The buttons keep their captions and tooltips while the window is
// hidden; their looks come with the faces, placed again when it is first
// shown.
void CQ5ConfigDlg::CreateButtons() {
    m_buttons.Attach(m_hWnd);
    PlaceButtons();
    for (std::size_t i = 0; i < kSingleButtons.size(); ++i) {
        const SingleButtonPlace& place = kSingleButtons[i];
        const int button = static_cast<int>(i);
        m_buttons.Show(button, !place.hidden);
        if (place.captionKey) {
            const std::u16string caption = Text(place.captionKey);
            m_buttons.SetCaption(button, caption);
            m_buttons.SetColors(button, kCaptionColours);
            if (place.tooltip) {
                m_buttons.SetTooltip(button, caption);
            }
        }
    }
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const int button = SlotButtonOf(slot);
        const std::u16string caption = Text(kSlotCaptionKeys[static_cast<std::size_t>(slot)]);
        m_buttons.SetCaption(button, caption);
        m_buttons.SetColors(button, kCaptionColours);
        m_buttons.SetTooltip(button, caption);
    }
}

void CQ5ConfigDlg::PlaceButtons() {
    m_buttons.SetScale(m_scale);
    for (std::size_t i = 0; i < kSingleButtons.size(); ++i) {
        const Rect area = m_scale(kSingleButtons[i].rect);
        const SkinFaces::ButtonFaces faces = m_faces.Cut(area);
        m_buttons.Place(static_cast<int>(i), area,
                        {faces.normal, faces.hover, faces.pressed, faces.normal});
    }
    // A slot shows the orange highlight while held down or selected.
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const Rect area = SlotArea(slot);
        const SkinFaces::ButtonFaces faces = m_faces.Cut(area);
        m_buttons.Place(SlotButtonOf(slot), area,
                        {faces.normal, faces.pressed, faces.hover, faces.normal});
    }
}

Rect CQ5ConfigDlg::SlotArea(int slot) const {
    return m_scale(skin::kMainSlotButtons[static_cast<std::size_t>(slot)]);
}

void CQ5ConfigDlg::CreatePanel() {
    m_panel = std::make_unique<CDlgHand1>(m_texts, this);
    m_panel->Create(this);
    PlacePanel();
    m_panel->ShowWindow(SW_SHOWNA);
}

void CQ5ConfigDlg::PlacePanel() {
    m_panel->SetScale(m_scale);
    const Rect where = m_scale(skin::kMainPanel);
    m_panel->MoveWindow(where.left, where.top, where.right - where.left, where.bottom - where.top,
                        TRUE);
}

void CQ5ConfigDlg::ShowSlotCaptions() {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        ShowSlotCaption(slot, m_editor.CurrentText(slot));
    }
}

void CQ5ConfigDlg::ShowSlotCaption(int slot, const std::u16string& text) {
    const int button = SlotButtonOf(slot);
    m_buttons.SetCaption(button, text);
    m_buttons.SetTooltip(button, text);
    m_buttons.SetMuted(button, m_editor.FollowsAll(slot));
}

void CQ5ConfigDlg::CreateAppSelector() {
    m_appSelector.Create(this, Q5_IDC_APP_SELECTOR);
    PlaceAppSelector();
    FillAppSelector();
    m_appSelector.ShowWindow(SW_SHOWNA);
}

void CQ5ConfigDlg::PlaceAppSelector() {
    if (!m_appSelector.GetSafeHwnd()) {
        return;  // placed as it is made
    }
    m_appSelector.Place(m_scale(skin::kMainAppSelector), m_scale);
}

// The program's own icon drawn for `size`, kept until another size is asked for.
HICON CQ5ConfigDlg::OwnIcon(int size) {
    if (size != m_ownIconSize) {
        if (m_ownIcon) {
            ::DestroyIcon(m_ownIcon);
        }
        m_ownIcon = static_cast<HICON>(
            ::LoadImageW(AppInstance(), MAKEINTRESOURCEW(Q5_IDI_APP), IMAGE_ICON, size, size, 0));
        m_ownIconSize = size;
    }
    return m_ownIcon ? m_ownIcon : m_icon;
}

void CQ5ConfigDlg::FillAppSelector() {
    const std::optional<std::u16string>& selected = m_editor.selectedApplication();
    const int iconSize = m_scale(kSelectorIconSize);
    std::vector<CAppSelector::Entry> entries{{Text("tc_app_all"), OwnIcon(iconSize)}};
    int chosen = 0;
    for (const AppEntry& app : m_store.workingApps().apps()) {
        if (selected && SameExeName(app.name, *selected)) {
            chosen = static_cast<int>(entries.size());
        }
        entries.push_back({app.name, m_programIcons.Icon(app.name, KnownPath(app.name), iconSize)});
    }
    if (m_appSelector.GetSafeHwnd()) {
        m_appSelector.SetEntries(std::move(entries), chosen);
    }
    const int remove = ButtonOf(Single::RemoveApplication);
    m_buttons.Enable(remove, selected.has_value());
    m_buttons.SetMuted(remove, !selected);
}

void CQ5ConfigDlg::StartDevice() {
    const WindowHandle self = FromHwnd(m_hWnd);
    m_driver.StartDriverThread(self);
    m_presence = std::make_unique<DevicePresence>(m_platform, m_driver, self, m_store.working());
    m_presence->UseApplications(m_store.workingApps());
    m_presence->Connect();
    m_presence->RegisterForArrival();
}

void CQ5ConfigDlg::HideToTray() {
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    ::GetWindowPlacement(m_hWnd, &placement);
    placement.flags = WPF_RESTORETOMAXIMIZED;
    placement.showCmd = SW_HIDE;
    ::SetWindowPlacement(m_hWnd, &placement);
    ModifyStyleEx(WS_EX_APPWINDOW, WS_EX_TOOLWINDOW);
}

BOOL CQ5ConfigDlg::PreTranslateMessage(MSG* msg) {
    // Neither may the keyboard press a button nor end the program: the
    // dialog manager would turn Enter and Escape into the commands of the
    // notification menu.
    if (IsDialogCommandKey(msg->message, msg->wParam)) {
        return TRUE;
    }
    m_buttons.RelayToTooltip(msg);
    return CTrayDialog::PreTranslateMessage(msg);
}

LRESULT CQ5ConfigDlg::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_PAINT:
            return OnPaint();
        case WM_ERASEBKGND:
        case WM_HELP:
            return TRUE;
        case WM_QUERYDRAGICON:
            return reinterpret_cast<LRESULT>(m_icon);
        case WM_LBUTTONDOWN:
            return OnLButtonDown(wParam, lParam);
        case WM_MOUSEMOVE:
        case WM_MOUSELEAVE:
        case WM_LBUTTONDBLCLK:
        case WM_LBUTTONUP:
        case WM_CAPTURECHANGED:
            if (m_buttons.OnMouseMessage(msg, wParam, lParam)) {
                return 0;
            }
            return CTrayDialog::HandleMessage(msg, wParam, lParam);
        case WM_DESTROY:
            m_buttons.RemoveTools();
            return CTrayDialog::HandleMessage(msg, wParam, lParam);
        case WM_CLOSE:
            OnClose();
            return 0;
        case CDlgHand1::kSlotMessage:
            SetSelectedSlot(static_cast<int>(wParam), static_cast<int>(lParam));
            return 1;
        case kMenuChoiceMessage:
            CloseFunctionMenu();
            AssignFunction(LOWORD(wParam), LOWORD(lParam));
            return DefaultProc(msg, wParam, lParam);
        case WM_SHOWWINDOW:
            if (wParam) {
                Draw();
            }
            return CTrayDialog::HandleMessage(msg, wParam, lParam);
        case kFinishDrawingMessage:
            FinishDrawing();
            return 0;
        case WM_DPICHANGED:
            OnDpiChanged(LOWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
            return 0;
        case kDriverEventMessage:
            m_engine.OnDeviceEvent(static_cast<std::uint32_t>(wParam));
            return 0;
        case WM_DEVICECHANGE:
            return m_presence ? m_presence->OnDeviceChange(wParam, BroadcastRecord(wParam, lParam))
                              : TRUE;
        default:
            return CTrayDialog::HandleMessage(msg, wParam, lParam);
    }
}

void CQ5ConfigDlg::OnTimer(UINT_PTR id) {
    if (m_presence) {
        m_presence->OnTimer(id);
    }
    CTrayDialog::OnTimer(id);
}

LRESULT CQ5ConfigDlg::OnLButtonDown(WPARAM wParam, LPARAM lParam) {
    if (m_buttons.OnMouseMessage(WM_LBUTTONDOWN, wParam, lParam)) {
        return 0;
    }
    // Dragging anywhere else moves the borderless window.
    PostMessageW(WM_NCLBUTTONDOWN, HTCAPTION, lParam);
    CloseFunctionMenu();
    return DefaultProc(WM_LBUTTONDOWN, wParam, lParam);
}

BOOL CQ5ConfigDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    CloseFunctionMenu();
    if (lParam != 0 && reinterpret_cast<HWND>(lParam) == m_appSelector.GetSafeHwnd()) {
        if (HIWORD(wParam) == CBN_SELCHANGE) {
            OnApplicationChosen();
        }
        return TRUE;
    }
    return CTrayDialog::OnCommand(wParam, lParam);
}

void CQ5ConfigDlg::OnButton(int button) {
    CloseFunctionMenu();
    if (button >= static_cast<int>(kSingleCount)) {
        OnSlotButton(button - static_cast<int>(kSingleCount));
    } else {
        OnSingleButton(static_cast<Single>(button));
    }
}

void CQ5ConfigDlg::OnSingleButton(Single which) {
    switch (which) {
        case Single::Minimise:
            ShowWindow(SW_MINIMIZE);
            break;
        case Single::Close:
            ShowWindow(SW_HIDE);
            break;
        case Single::Apply:
            m_editor.Apply(*m_presence, FromHwnd(m_hWnd));
            break;
        case Single::Reset:
            OnReset();
            break;
        case Single::PageLeft:
            OnPageButton(0);
            break;
        case Single::PageRight:
            OnPageButton(1);
            break;
        case Single::Function:
            OnFunctionButton();
            break;
        case Single::Restore:
            OnRestoreDefault();
            break;
        case Single::AddApplication:
            OnAddApplication();
            break;
        case Single::RemoveApplication:
            OnRemoveApplication();
            break;
    }
}

void CQ5ConfigDlg::OnSlotButton(int slot) {
    const SlotSelection::PanelRequest request = m_selection.ClickSlotButton(slot);
    ShowSelection();
    if (m_panel) {
        m_panel->ShowPage(request.page);
        m_panel->SelectSlot(request.slot, request.latched);
    }
}

void CQ5ConfigDlg::OnPageButton(int page) {
    if (m_panel) {
        m_panel->ShowPage(page);
    }
    SetSelectedSlot(SlotSelection::kNoSlot, 0);
}

void CQ5ConfigDlg::OnFunctionButton() {
    ShowFunctionMenu(m_menu, *this, m_texts, m_programFolder,
                     m_editor.selectedApplication() ? FunctionMenuTop::WithFollowAll
                                                    : FunctionMenuTop::Functions);
}

void CQ5ConfigDlg::CloseFunctionMenu() {
    m_menu.Destroy();
}

void CQ5ConfigDlg::OnRestoreDefault() {
    const int slot = m_selection.selected();
    if (!SlotSelection::IsSlot(slot)) {
        return;
    }
    ShowSlotText(slot, m_editor.RestoreDefault(slot));
    RefreshSlotTexts();
}

void CQ5ConfigDlg::OnReset() {
    const std::u16string question = ResetQuestion();
    // The program may have started closing while the question was open.
    if (ShowInfoDialog(question, m_texts) != IDOK || m_editor.closed()) {
        return;
    }
    m_editor.ResetToFactory();
    ShowSlotCaptions();
    RefreshSlotTexts();
    m_selection.SetFunctionCaption(m_selection.currentNameText());
    m_buttons.SetCaption(ButtonOf(Single::Function), m_selection.functionCaption());
    m_editor.Apply(*m_presence, FromHwnd(m_hWnd));
}

// Reset asks about what it clears: the factory assignment of all
// applications, or the selected application's own functions.
std::u16string CQ5ConfigDlg::ResetQuestion() const {
    const std::optional<std::u16string>& app = m_editor.selectedApplication();
    return app ? FillName(Text("tc_app_reset_question"), *app) : Text("tc_reinfo");
}

void CQ5ConfigDlg::OnApplicationChosen() {
    const int chosen = m_appSelector.Chosen();
    const std::vector<AppEntry>& apps = m_store.workingApps().apps();
    if (chosen <= 0 || static_cast<std::size_t>(chosen) > apps.size()) {
        m_editor.SelectApplication(std::nullopt);
    } else {
        m_editor.SelectApplication(apps[static_cast<std::size_t>(chosen) - 1].name);
    }
    ShowApplication();
}

void CQ5ConfigDlg::OnAddApplication() {
    const Rect add = m_buttons.Area(ButtonOf(Single::AddApplication));
    POINT below{add.left, add.bottom};
    ::ClientToScreen(m_hWnd, &below);
    const std::vector<ProgramChoice> choices =
        ProgramChoices(m_platform.windows, m_platform.processes)
            .List(m_store.workingApps(), kOwnPrograms);
    const std::optional<ProgramChoice> program =
        ChooseProgramToAdd(m_hWnd, below, choices, m_programIcons, m_texts);
    if (!program || m_editor.closed()) {
        return;
    }
    if (m_store.workingApps().Find(program->exeName)) {
        m_editor.SelectApplication(program->exeName);
    } else if (!m_editor.AddApplication(program->exeName)) {
        ShowInfoDialog(Text("tc_app_full"), m_texts);
        return;
    }
    if (!program->path.empty()) {
        m_programPaths.push_back(*program);
    }
    ShowApplication();
}

// The full path of a program added this run, for its icon; empty for the
// others, whose icons are found by name.
std::u16string CQ5ConfigDlg::KnownPath(std::u16string_view exeName) const {
    for (const ProgramChoice& program : m_programPaths) {
        if (SameExeName(program.exeName, exeName)) {
            return program.path;
        }
    }
    return {};
}

void CQ5ConfigDlg::OnRemoveApplication() {
    const std::optional<std::u16string> app = m_editor.selectedApplication();
    if (!app) {
        return;
    }
    // The program may have started closing while the question was open.
    if (ShowInfoDialog(FillName(Text("tc_app_remove_question"), *app), m_texts) != IDOK ||
        m_editor.closed()) {
        return;
    }
    m_editor.RemoveApplication(*app);
    ShowApplication();
}

void CQ5ConfigDlg::ShowApplication() {
    FillAppSelector();
    ShowSlotCaptions();
    RefreshSlotTexts();
    if (m_selection.HasSlot()) {
        m_selection.SetFunctionCaption(m_editor.CurrentText(m_selection.selected()));
        m_buttons.SetCaption(ButtonOf(Single::Function), m_selection.functionCaption());
    }
}

void CQ5ConfigDlg::SetSelectedSlot(int slot, int flag) {
    m_selection.SetSelectedSlot(slot, flag);
    ShowSelection();
}

void CQ5ConfigDlg::ShowSelection() {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        m_buttons.SetLatched(SlotButtonOf(slot), m_selection.IsLatched(slot) != 0);
    }
    const bool functionShown = m_selection.FunctionShown();
    m_buttons.SetCaption(ButtonOf(Single::Function), m_selection.functionCaption());
    m_mouse.ShowWindow(functionShown ? SW_HIDE : SW_SHOW);
    m_buttons.Show(ButtonOf(Single::Function), functionShown);
    m_buttons.Show(ButtonOf(Single::Restore), functionShown);
    if (m_selection.HasSlot()) {
        InvalidateSlotNames();
    }
}

void CQ5ConfigDlg::InvalidateSlotNames() {
    const RECT area = ToRect(m_scale(kSlotNamesArea));
    ::InvalidateRect(m_hWnd, &area, TRUE);
}

void CQ5ConfigDlg::RefreshSlotTexts() {
    if (m_selection.RefreshSlotTexts()) {
        InvalidateSlotNames();
    }
}

void CQ5ConfigDlg::AssignFunction(std::uint16_t item, std::uint16_t top) {
    const int slot = m_selection.selected();
    const std::optional<std::u16string> text =
        item == kFollowAllMenuCode ? m_editor.FollowAll(slot)
                                   : m_editor.AssignFunction(slot, item, top, *this);
    if (!text) {
        return;
    }
    ShowSlotText(slot, *text);
    RefreshSlotTexts();
}

void CQ5ConfigDlg::ShowSlotText(int slot, const std::u16string& text) {
    m_selection.SetFunctionCaption(text);
    m_buttons.SetCaption(ButtonOf(Single::Function), text);
    ShowSlotCaption(slot, text);
}

std::optional<Combination> CQ5ConfigDlg::EditCombination() {
    CComBoDlg dialog(m_texts, m_programFolder, this);
    if (dialog.DoModal() != IDOK) {
        return std::nullopt;
    }
    const std::array<std::uint8_t, 3> keys = dialog.Result();
    return Combination{keys[0], keys[1], keys[2]};
}

std::optional<std::uint8_t> CQ5ConfigDlg::EditMacro(std::uint8_t preselected) {
    CDlgMacro dialog(m_texts, m_programFolder, preselected, this, m_store);
    if (dialog.DoModal() != IDOK || dialog.ChosenMacro() < 0) {
        return std::nullopt;
    }
    return static_cast<std::uint8_t>(dialog.ChosenMacro());
}

void CQ5ConfigDlg::RefuseLeftClick() {
    ShowInfoDialog(m_texts ? m_texts("tc_msg1") : std::u16string(), m_texts);
}

LRESULT CQ5ConfigDlg::OnPaint() {
    PAINTSTRUCT paint{};
    HDC dc = ::BeginPaint(m_hWnd, &paint);
    if (::IsIconic(m_hWnd)) {
        const RECT client = GetClientRect();
        ::DrawIcon(dc, (client.right - ::GetSystemMetrics(SM_CXICON) + 1) / 2,
                   (client.bottom - ::GetSystemMetrics(SM_CYICON) + 1) / 2, m_icon);
    } else if (m_faces.Normal()) {
        PaintFace(dc, paint.rcPaint);
    }
    ::EndPaint(m_hWnd, &paint);
    return 0;
}

// The face, its texts and the buttons over it, only in `area`: one memory
// DC holds each picture in turn.
void CQ5ConfigDlg::PaintFace(HDC dc, const RECT& area) {
    HDC source = ::CreateCompatibleDC(dc);
    {
        SelectedObject selected(source, m_faces.Normal());
        ::BitBlt(dc, area.left, area.top, area.right - area.left, area.bottom - area.top, source,
                 area.left, area.top, SRCCOPY);
    }
    PaintTexts(dc);
    m_buttons.Paint(dc, source, area);
    ::DeleteDC(source);
}

void CQ5ConfigDlg::PaintTexts(HDC dc) {
    const SkinTextStyle style(dc, m_scale(kPaintedTextHeight), kPaintedTextWeight,
                              kPaintedTextColour);
    const auto draw = [this, &style](const std::u16string& text, const Rect& where) {
        style.Draw(text, ToRect(m_scale(where)), kPaintedTextFormat);
    };
    const auto text = [this](const char* key) { return m_texts ? m_texts(key) : std::u16string(); };
    // The language file names the version; without it, the executable's
    // own version resource does.
    std::u16string version = text("tc_version");
    if (version.empty()) {
        version = ProgramVersionText();
    }
    draw(version, Rect{13, 443, 283, 458});
    draw(text("tc_app_label"), skin::kMainAppLabel);
    draw(text("tc_default_value"), Rect{59, 177, 109, 192});
    draw(text("tc_setting_value"), Rect{59, 197, 109, 212});
    draw(m_selection.defaultNameText(), Rect{115, 177, 273, 192});
    draw(m_selection.currentNameText(), Rect{115, 197, 273, 212});
}

void CQ5ConfigDlg::OnClose() {
    // A dialog still open returns after this; whatever it asked for is
    // neither applied nor saved.
    m_editor.Close();
    m_panel.reset();
    // WM_CLOSE cancels each of them.
    for (const wchar_t* title : {kMacroEditorTitle, kComboDialogTitle, kInfoDialogTitle}) {
        if (HWND editor = ::FindWindowW(nullptr, title)) {
            ::PostMessageW(editor, WM_CLOSE, 0, 0);
        }
    }
    RemoveTrayIcon();
    // Nothing is saved. The dialog manager's own handling of WM_CLOSE is
    // skipped: it would come back as the notification menu's exit command.
    OnCancel();
}

}  // namespace q5::win
