/*
 * The main window: the mouse, the thirteen slot buttons with the names of
 * their functions, the gesture picture panel, and Apply and Reset. It lives
 * hidden behind the notification icon for the whole run, receives the
 * driver's events and performs them, keeps the driver configured, and lets
 * the user assign functions to the slots.
 *
 * The decisions live in portable classes (SlotSelection, AssignmentEditor,
 * DisplayText, GestureEngine); this window creates the controls, forwards
 * clicks and messages to them and shows their state. Its buttons have no
 * windows: it draws them itself over its face (ui/win/DrawnButtons).
 */
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/AssignmentEditor.h"
#include "app/DisplayText.h"
#include "app/GestureEngine.h"
#include "app/ProgramChoices.h"
#include "app/SlotSelection.h"
#include "app/win/ProgramIcons.h"
#include "device/CUSBDriver.h"
#include "device/DevicePresence.h"
#include "model/SettingsStore.h"
#include "ui/win/CAppSelector.h"
#include "ui/win/CMouseBmp.h"
#include "ui/win/CTrayDialog.h"
#include "ui/win/DrawnButtons.h"
#include "ui/win/SkinFaces.h"

#include "ui/win/CDlgHand1.h"
#include "ui/win/MenuLibrary.h"

namespace q5::win {

// The main window's title; a second start looks for it.
inline constexpr wchar_t kMainWindowTitle[] = L"Korvo Q5 Mouse Driver";
// Titles of the editors that closing the main window closes too.
inline constexpr wchar_t kMacroEditorTitle[] = L"Q5MacroDlg";
inline constexpr wchar_t kComboDialogTitle[] = L"Q5ComboDlg";

class CQ5ConfigDlg : public CTrayDialog, private AssignmentDialogs {
public:
    // The single buttons: the first of the drawn buttons, in this order,
    // the slot buttons after them.
    enum class Single {
        Minimise,
        Close,
        Apply,
        Reset,
        PageLeft,
        PageRight,
        Function,
        Restore,
        AddApplication,
        RemoveApplication
    };
    static constexpr std::size_t kSingleCount = 10;
    static constexpr int kButtonCount = static_cast<int>(kSingleCount) + kSlotCount;
    // The numbers of the buttons in Buttons().
    static constexpr int ButtonOf(Single which) { return static_cast<int>(which); }
    static constexpr int SlotButtonOf(int slot) { return static_cast<int>(kSingleCount) + slot; }

    CQ5ConfigDlg(Platform platform, TextLookup texts, std::wstring programFolder,
                 CWnd* parent = nullptr);
    ~CQ5ConfigDlg() override;

    // The demo shows the window at start instead of hiding it.
    void ShowAtStart(bool show) { m_showAtStart = show; }
    // Called once the window is initialised (the demo opens its pad there).
    using ReadyHook = std::function<void(CQ5ConfigDlg&)>;
    void SetReadyHook(ReadyHook hook) { m_onReady = std::move(hook); }

    SettingsStore& Store() { return m_store; }
    const SlotSelection& Selection() const { return m_selection; }
    const DrawnButtons& Buttons() const { return m_buttons; }
    CMouseBmp& MousePicture() { return m_mouse; }
    CAppSelector& ApplicationSelector() { return m_appSelector; }
    const TextLookup& Texts() const { return m_texts; }
    CUSBDriver& Driver() { return m_driver; }

    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnTimer(UINT_PTR id) override;

private:
    // Initialisation.
    void SetIcons();
    void LoadMenuLibrary();
    void LayOut();
    // The rest of the initialisation of a window shown at start.
    void OpenShown();
    // What the shown window needs, made once, as it is first shown, and
    // what follows once it is seen.
    void Draw();
    void FinishDrawing();
    SIZE WindowSize() const;
    void PlaceMousePicture();
    void FreeMousePicture(HBITMAP previous);
    void LoadSkins();
    void CentreOnScreen();
    void CreateButtons();
    void PlaceButtons();
    // Slot `slot`'s button rectangle at the window's scale.
    Rect SlotArea(int slot) const;
    void CreatePanel();
    void PlacePanel();
    void CreateAppSelector();
    void PlaceAppSelector();
    // The entries of the selector and the chosen one, from the working
    // copy; Remove is for an application only.
    void FillAppSelector();
    void OnDpiChanged(int dpi, const RECT& suggested);
    void InvalidateSlotNames();
    void StartDevice();
    void HideToTray();
    // Each slot button shows what its slot does for the selection, muted
    // where an application leaves it to "All applications".
    void ShowSlotCaptions();
    // Caption, tooltip and muted look of one slot button.
    void ShowSlotCaption(int slot, const std::u16string& text);

    // Commands and messages.
    // A left press on the window's background drags the window.
    LRESULT OnLButtonDown(WPARAM wParam, LPARAM lParam);
    void OnButton(int button);
    void OnSingleButton(Single which);
    void OnSlotButton(int slot);
    void OnPageButton(int page);
    void OnFunctionButton();
    void OnRestoreDefault();
    void OnReset();
    std::u16string ResetQuestion() const;
    void OnApplicationChosen();
    void OnAddApplication();
    void OnRemoveApplication();
    std::u16string KnownPath(std::u16string_view exeName) const;
    HICON OwnIcon(int size);
    // Shows everything that depends on the selected application.
    void ShowApplication();
    void SetSelectedSlot(int slot, int flag);
    void AssignFunction(std::uint16_t item, std::uint16_t top);
    void ShowSlotText(int slot, const std::u16string& text);
    void ShowSelection();
    void RefreshSlotTexts();
    void CloseFunctionMenu();
    LRESULT OnPaint();
    void PaintFace(HDC dc, const RECT& area);
    void PaintTexts(HDC dc);
    void OnClose();

    // The text of a language key; empty without a language table.
    std::u16string Text(const char* key) const { return m_texts ? m_texts(key) : std::u16string(); }

    // AssignmentDialogs: the windows an assignment opens.
    std::optional<Combination> EditCombination() override;
    std::optional<std::uint8_t> EditMacro(std::uint8_t preselected) override;
    void RefuseLeftClick() override;

    Platform m_platform;
    std::wstring m_programFolder;
    HICON m_icon = nullptr;
    CMouseBmp m_mouse;
    HBITMAP m_mousePicture = nullptr;
    DisplayScale m_scale;  // the window's monitor's
    bool m_drawn = false;  // pictures loaded and the panel made
    CUSBDriver m_driver;
    SkinFaces m_faces;  // normal, highlight, pressed
    DrawnButtons m_buttons;
    std::unique_ptr<CDlgHand1> m_panel;
    CAppSelector m_appSelector;
    ProgramIcons m_programIcons;
    std::vector<ProgramChoice> m_programPaths;  // programs added this run
    HICON m_ownIcon = nullptr;                  // "All applications", at m_ownIconSize
    int m_ownIconSize = 0;
    MenuLibrary m_menu;
    SettingsStore m_store;
    DisplayText m_text;
    AssignmentEditor m_editor;
    SlotSelection m_selection;
    GestureEngine m_engine;
    std::unique_ptr<DevicePresence> m_presence;
    bool m_showAtStart = false;
    ReadyHook m_onReady;
};

}  // namespace q5::win
