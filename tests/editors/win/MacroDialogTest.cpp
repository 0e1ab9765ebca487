// The macro editor window under Wine: real clicks and key presses, key
// reports posted as the hook library posts them, the real registry, and
// screenshots with pixel probes of what the window chose to draw.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../EditorTexts.h"
#include "EditorWinTestSupport.h"
#include "WinDeskTestSupport.h"
#include "editors/KeyNames.h"
#include "editors/win/CDlgMacro.h"
#include "platform/win/WinPlatform.h"
#include "ui/ResourceIds.h"
#include "ui/SkinLayout.h"
#include "ui/win/GdiPlus.h"
#include "ui/win/WinUiTestSupport.h"
#include "ui/win/WindowCapture.h"
#include "ui/win/WindowDpi.h"

namespace q5::win {
namespace {

using test::TimerScript;

// The registry key under HKEY_LOCAL_MACHINE where the settings store keeps its values; SetUp and
// TearDown delete it, so every test starts from the two-name table SetUp saves, and StoredTable
// reads its MacroSetting value.
const wchar_t kKey[] = L"Software\\Korvo\\Fingrel\\Q5";

// A HookSwitch that always claims to be available and records each status the editor sets, so a
// test can compare the whole sequence of switch-offs and switch-ons.
class FakeHook final : public HookSwitch {
public:
    bool Available() const override { return true; }
    void SetStatus(int status) override { statuses.push_back(status); }
    std::vector<int> statuses;
};

// 0x00BBGGRR as the 0xRRGGBB of a captured picture.
std::uint32_t Rgb(COLORREF color) {
    // COLORREF keeps red in its low byte, so red and blue swap places: for example 0xB0B0AF gives
    // 0xAF0000 | 0xB000 | 0xB0 = 0xAFB0B0.
    return (color & 0xFF) << 16 | (color & 0xFF00) | (color >> 16 & 0xFF);
}

// The centre of `place` (client coordinates of `window`) on the screen.
POINT Centre(HWND window, const Rect& place) {
    // The midpoint is taken in client coordinates and then converted, so a place {10, 20, 50, 40}
    // becomes (30, 30) plus the client area's screen origin.
    POINT centre{(place.left + place.right) / 2, (place.top + place.bottom) / 2};
    ::ClientToScreen(window, &centre);
    return centre;
}

void Click(CWnd& control) {
    // GetWindowRect already gives screen coordinates, so no conversion is needed before clicking
    // its centre.
    const RECT r = control.GetWindowRect();
    test::ClickAt({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
}

// Each key is sent as its own press-and-release pair and pumped before the next one, so the dialog
// handles the keys one at a time and in the order given.
void PressKeys(const std::vector<WORD>& keys) {
    for (WORD key : keys) {
        INPUT press[2]{};
        press[0].type = press[1].type = INPUT_KEYBOARD;
        press[0].ki.wVk = press[1].ki.wVk = key;
        press[1].ki.dwFlags = KEYEVENTF_KEYUP;
        ::SendInput(2, press, sizeof(INPUT));
        test::Pump();
    }
}

// `key` pressed and released while `modifier` is held.
void PressChord(WORD modifier, WORD key) {
    INPUT keys[4]{};
    // Order and flags together give modifier down, key down, key up, modifier up: the first two
    // entries are presses and the last two are releases.
    const WORD order[4] = {modifier, key, key, modifier};
    for (int i = 0; i < 4; ++i) {
        keys[i].type = INPUT_KEYBOARD;
        keys[i].ki.wVk = order[i];
        keys[i].ki.dwFlags = i < 2 ? 0 : KEYEVENTF_KEYUP;
    }
    ::SendInput(4, keys, sizeof(INPUT));
    test::Pump();
}

std::wstring TextOf(HWND hwnd) {
    // Zero-initialised, so a failed call yields an empty string; text longer than 255 characters
    // is cut.
    wchar_t buffer[256]{};
    ::GetWindowTextW(hwnd, buffer, 256);
    return buffer;
}

// A real click at the centre of `place` (96-DPI client coordinates) at the
// editor's scale.
void ClickScaled(CDlgMacro& d, const Rect& place) {
    // ScaleOf maps the 96-DPI place to the editor's current DPI before Centre turns it into a
    // screen point.
    const Rect at = ScaleOf(d.GetSafeHwnd())(place);
    test::ClickAt(Centre(d.GetSafeHwnd(), at));
}

Rect PlaceOf(CWnd& control) {
    return test::PlaceInParent(control.GetSafeHwnd());
}

// The cell height of the font a control shows its text in.
int FontHeightOf(CWnd& control) {
    LOGFONTW font{};
    ::GetObjectW(reinterpret_cast<HFONT>(control.SendMessageW(WM_GETFONT)), sizeof font, &font);
    // This is the height as stored in the font; a negative value is a character height, as with
    // the dialog font's -11 at 96 DPI checked below.
    return font.lfHeight;
}

CDlgMacro* OpenEditor() {
    // The editor is found by its window title; the result is null when no such window exists or
    // when its MFC object is not a CDlgMacro.
    return dynamic_cast<CDlgMacro*>(CWnd::FromHandle(::FindWindowW(nullptr, L"Q5MacroDlg")));
}

RECT ItemRect(CListBoxEx& list, int index) {
    RECT r{};
    // The rectangle is in the list's client coordinates and stays zero if the message fails.
    list.SendMessageW(LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r));
    return r;
}

// A pixel of a control's client area in a capture of the editor window.
std::uint32_t PixelOf(const RgbImage& shot, HWND window, HWND control, int x, int y) {
    POINT p{x, y};
    ::ClientToScreen(control, &p);
    const RECT frame = [&] {
        RECT r{};
        ::GetWindowRect(window, &r);
        return r;
    }();
    return shot.at(p.x - frame.left, p.y - frame.top);
}

class MacroDialogTest : public ::testing::Test {
protected:
    // GDI+ is started once before the first test of the suite and shut down after the last; the
    // token in s_gdiplus is what shutdown needs.
    static void SetUpTestSuite() {
        Gdiplus::GdiplusStartupInput input;
        Gdiplus::GdiplusStartup(&s_gdiplus, &input, nullptr);
    }
    static void TearDownTestSuite() { Gdiplus::GdiplusShutdown(s_gdiplus); }

    void SetUp() override {
        ::RegDeleteKeyW(HKEY_LOCAL_MACHINE, kKey);
        store.macros().macros[0].setName(u"Greeting");
        store.macros().macros[1].setName(u"Sign-off");
        store.macros().setCount(2);
        ASSERT_TRUE(store.SaveSettings());
        store.LoadSettings();
    }
    // Removes whatever the dialog saved, so no test sees the registry left by an earlier one.
    void TearDown() override { ::RegDeleteKeyW(HKEY_LOCAL_MACHINE, kKey); }

    // Runs the editor while `act` is applied to it once it shows.
    INT_PTR Run(CDlgMacro& dialog, const std::function<void(CDlgMacro&)>& act,
                bool withLibrary = false) {
        ::SetCursorPos(1, 1);
        int ticks = 0;
        // The first step retries until the editor is open and visible, brings it to the front,
        // pumps, and then applies `act` once.
        TimerScript script({
            [&] {
                CDlgMacro* open = OpenEditor();
                if (!open || !open->IsWindowVisible()) {
                    return false;
                }
                ::SetForegroundWindow(open->GetSafeHwnd());
                test::Pump();
                act(*open);
                return true;
            },
            [&] {
                // The second step counts its calls and, after 200 of them, ends any still-open
                // editor with -2, so a test whose `act` leaves the editor open returns -2 instead
                // of blocking DoModal.
                if (++ticks < 200) {
                    return false;
                }
                if (CDlgMacro* open = OpenEditor()) {
                    open->EndDialog(-2);
                }
                return true;
            },
        });
        // Without the library, the recording FakeHook is plugged in; with it, the dialog keeps its
        // own switch for the folder passed to its constructor, which is Q5_BIN_DIR in the tests
        // that need real reports.
        if (!withLibrary) {
            dialog.UseHookSwitch(hook);
        }
        return dialog.DoModal();
    }

    // Reads the raw MacroSetting bytes into a table; if the key is missing, a default table is
    // returned. The value must be REG_BINARY and exactly kSize bytes long.
    MacroTable StoredTable() {
        MacroTable table;
        HKEY key = nullptr;
        if (::RegOpenKeyExW(HKEY_LOCAL_MACHINE, kKey, 0, KEY_READ, &key) != ERROR_SUCCESS) {
            return table;
        }
        DWORD size = MacroTable::kSize;
        DWORD type = 0;
        ::RegQueryValueExW(key, L"MacroSetting", nullptr, &type, table.data(), &size);
        ::RegCloseKey(key);
        EXPECT_EQ(type, static_cast<DWORD>(REG_BINARY));
        EXPECT_EQ(size, MacroTable::kSize);
        return table;
    }

    static inline ULONG_PTR s_gdiplus = 0;
    WinPlatform os;
    // Built on the platform's real registry and dialogs, so SaveSettings and LoadSettings go
    // through the registry key above.
    SettingsStore store{os.registry, os.dialogs};
    FakeHook hook;
    // The artwork folder; tests that need the hook library pass Q5_BIN_DIR to the dialog instead.
    std::wstring folder = L"" Q5_ARTWORK_DIR;
};

TEST_F(MacroDialogTest, RecordsReportsShowsThemAndOkStoresTheTable) {
    // Opened with macro 1 chosen, so the recording goes to the "Sign-off" entry.
    CDlgMacro dialog(q5::test::EditorTexts(), folder, 1, nullptr, store);
    RgbImage shot;
    std::vector<LRESULT> kinds;
    std::vector<std::wstring> texts;
    int selection = -2;
    std::uint32_t selectedFill = 0, otherFill = 0, selectedIcon = 0, otherIcon = 0, nameFill = 0;
    std::uint32_t recordPixel = 0;
    DisplayScale scale;
    const INT_PTR result = Run(dialog, [&](CDlgMacro& d) {
        scale = ScaleOf(d.GetSafeHwnd());
        Click(d.RecordButton());
        HWND self = d.GetSafeHwnd();
        // Flags 0x01 mark a press and 0x81 a release. The second 'A' press repeats the first one's
        // flags exactly, so it reads as auto-repeat and adds no step: five reports give four
        // items.
        const std::pair<WPARAM, LPARAM> reports[] = {
            {'A', 0x01}, {'A', 0x01}, {'A', 0x81}, {VK_F5, 0x01}, {VK_F5, 0x81}};
        for (const auto& [key, flags] : reports) {
            ::PostMessageW(self, CDlgMacro::kKeyReport, key, flags);
        }
        test::Pump();
        CListBoxEx& events = d.EventList();
        for (int i = 0; i < events.GetCount(); ++i) {
            kinds.push_back(events.GetItemData(i));
            texts.push_back(events.ItemText(i));
        }
        selection = events.GetCurSel();
        ::UpdateWindow(self);
        test::Pump();
        shot = CaptureWindow(self);
        // Item 3 is the last one and is selected after the recording, while item 0 is not. Each
        // probe sits 3 pixels in from the right and 2 pixels down, in the fill away from the text.
        const RECT last = ItemRect(events, 3);
        const RECT first = ItemRect(events, 0);
        HWND list = events.GetSafeHwnd();
        selectedFill = PixelOf(shot, self, list, last.right - 3, last.top + 2);
        otherFill = PixelOf(shot, self, list, first.right - 3, first.top + 2);
        // Inside the icon's frame, beside its arrow.
        const Point inIcon = scale(Point{5 + 3, 1 + 8});
        // The icon offset is scaled before it is added to the item's corner, so the probe stays
        // inside the icon at any DPI.
        selectedIcon = PixelOf(shot, self, list, last.left + inIcon.x, last.top + inIcon.y);
        otherIcon = PixelOf(shot, self, list, first.left + inIcon.x, first.top + inIcon.y);
        // Name item 1 is the chosen macro, so its fill should match the selected event's fill.
        const RECT name = ItemRect(d.NameList(), 1);
        nameFill = PixelOf(shot, self, d.NameList().GetSafeHwnd(), name.right - 3, name.top + 2);
        recordPixel = PixelOf(shot, self, d.RecordButton().GetSafeHwnd(), 2, 2);
        Click(d.OkButton());
    });
    // Shots taken at a scale other than the base one get the DPI in their file name, so runs at
    // different scales don't overwrite each other.
    test::SaveShot(shot, scale.IsBase()
                             ? "macro-editor-recording.png"
                             : "macro-editor-recording-" + std::to_string(scale.dpi()) + "dpi.png");

    EXPECT_EQ(IDOK, result);
    EXPECT_EQ(dialog.ChosenMacro(), 1);
    // Off when opened, on for the recording, off when OK ends it and when
    // the window goes.
    EXPECT_EQ(hook.statuses, (std::vector<int>{0, 1, 0, 0}));
    // The held key's repeat is dropped.
    EXPECT_EQ(kinds, (std::vector<LRESULT>{3, 2, 3, 2}));
    EXPECT_EQ(texts, (std::vector<std::wstring>{L"A", L"A", L"F5", L"F5"}));
    EXPECT_EQ(selection, 3);
    EXPECT_EQ(selectedFill, Rgb(0xB0B0AF));
    EXPECT_EQ(otherFill, Rgb(0xC4C4C3));
    EXPECT_EQ(nameFill, Rgb(0xB0B0AF));
    EXPECT_EQ(selectedIcon, 0xE8782Fu);  // the orange "down_select.png"
    EXPECT_EQ(otherIcon, 0x5B636Eu);     // the slate "down_normal.png"
    // While recording the Record button shows the pressed face.
    const Rect record = scale(skin::kMacroRecordButton);
    // The pressed-face bitmap is sampled at the button's scaled place within the face plus the
    // same (2, 2) offset, at the window's DPI.
    EXPECT_EQ(recordPixel, test::ResourcePixel(Q5_IDB_MACRO_PRESSED, record.left + 2,
                                               record.top + 2, scale.dpi()));

    const MacroTable stored = StoredTable();
    // The count stays at 2 and macro 0 is untouched; macro 1 holds A down, A up, F5 down, F5 up.
    EXPECT_EQ(stored.storedCount(), 2u);
    EXPECT_EQ(stored.macros[0].name(), u"Greeting");
    const tagMACROINFO& recorded = stored.macros[1];
    EXPECT_EQ(recorded.name(), u"Sign-off");
    ASSERT_EQ(recorded.stepCount(), 4);
    EXPECT_EQ(recorded.steps[0].vk, 'A');
    EXPECT_EQ(recorded.steps[1].keyUp, 1);
    EXPECT_EQ(recorded.steps[2].vk, VK_F5);
    EXPECT_EQ(recorded.steps[3].keyUp, 1);
    // The registry copy must equal the store's in-memory table, so OK both saved the table and
    // left the store holding it.
    EXPECT_EQ(stored, store.macros());
}

TEST_F(MacroDialogTest, RecordsRealKeysThroughTheHookLibrary) {
    // The binary folder holds the hook library, and Run is told to keep it, so real SendInput keys
    // come back as hook reports.
    CDlgMacro dialog(q5::test::EditorTexts(), L"" Q5_BIN_DIR, 0, nullptr, store);
    std::vector<LRESULT> kinds;
    std::vector<std::wstring> texts;
    bool recording = false;
    const INT_PTR result = Run(
        dialog,
        [&](CDlgMacro& d) {
            Click(d.RecordButton());
            recording = d.Editor()->recording();
            PressKeys({'Q', VK_F7});
            // Hook reports arrive as posted messages after SendInput returns; pumping stops at
            // four items or after ten rounds, and whatever arrived is then read.
            for (int round = 0; round < 10 && d.EventList().GetCount() < 4; ++round) {
                test::Pump();
            }
            for (int i = 0; i < d.EventList().GetCount(); ++i) {
                kinds.push_back(d.EventList().GetItemData(i));
                texts.push_back(d.EventList().ItemText(i));
            }
            Click(d.OkButton());
        },
        true);

    EXPECT_EQ(IDOK, result);
    EXPECT_TRUE(recording);
    EXPECT_EQ(kinds, (std::vector<LRESULT>{3, 2, 3, 2}));
    EXPECT_EQ(texts, (std::vector<std::wstring>{L"Q", L"Q", L"F7", L"F7"}));
    // Opened with macro 0 chosen, so the keys land in the "Greeting" entry.
    const tagMACROINFO stored = StoredTable().macros[0];
    EXPECT_EQ(stored.name(), u"Greeting");
    EXPECT_EQ(stored.steps[0].vk, 'Q');
    EXPECT_EQ(stored.steps[0].keyUp, 0);
    EXPECT_EQ(stored.steps[3].vk, VK_F7);
    EXPECT_EQ(stored.steps[3].keyUp, 1);
    // The click on OK that ends the recording is on the editor itself: the
    // library does not report it, so the macro ends with the keys.
    EXPECT_EQ(stored.stepCount(), 4);
}

// The user records with the editor in front: the keys of the macro go to the
// editor too, where Alt+F4 would cancel it and the arrows would move the
// focus into the name list and switch macros.
TEST_F(MacroDialogTest, KeysRecordedWithTheEditorInFrontDoNotOperateIt) {
    CDlgMacro dialog(q5::test::EditorTexts(), L"" Q5_BIN_DIR, 0, nullptr, store);
    bool stillRecording = false;
    int selection = -1;
    const INT_PTR result = Run(
        dialog,
        [&](CDlgMacro& d) {
            Click(d.RecordButton());
            // Alt+F4 sends four events and the four arrows send eight, which is why the wait below
            // is for twelve items.
            PressChord(VK_MENU, VK_F4);
            PressKeys({VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN});
            for (int round = 0; round < 10 && d.EventList().GetCount() < 12; ++round) {
                test::Pump();
            }
            stillRecording = d.Editor()->recording();
            selection = d.NameList().GetCurSel();
            Click(d.OkButton());
        },
        true);

    EXPECT_EQ(IDOK, result);
    // Still recording means Alt+F4 did not cancel the editor; selection 0 means the arrows did not
    // move the name list.
    EXPECT_TRUE(stillRecording);
    EXPECT_EQ(selection, 0);
    const tagMACROINFO stored = StoredTable().macros[0];
    // Steps 0 to 3 are Alt down, F4 down, F4 up, Alt up; steps 4 to 11 are the four Down presses
    // and their releases.
    ASSERT_EQ(stored.stepCount(), 12);
    EXPECT_EQ(stored.steps[1].vk, VK_F4);
    EXPECT_EQ(stored.steps[3].keyUp, 1);
    EXPECT_EQ(stored.steps[4].vk, VK_DOWN);
    EXPECT_EQ(stored.steps[11].vk, VK_DOWN);
    EXPECT_EQ(stored.steps[11].keyUp, 1);
}

// A plain window of the test's own, away from the centred editor.
class OutsideWindow {
public:
    OutsideWindow() {
        WNDCLASSW wc{};
        wc.lpfnWndProc = &::DefWindowProcW;
        wc.hInstance = ::GetModuleHandleW(nullptr);
        wc.lpszClassName = L"Q5MacroOutside";
        ::RegisterClassW(&wc);
        // Being topmost and at (10, 10), the window stays above the editor, so a click at its
        // centre hits it and not the editor.
        m_hwnd = ::CreateWindowExW(WS_EX_TOPMOST, wc.lpszClassName, L"outside",
                                   WS_POPUP | WS_VISIBLE | WS_BORDER, 10, 10, 80, 80, nullptr,
                                   nullptr, wc.hInstance, nullptr);
        test::Pump();
    }
    ~OutsideWindow() { ::DestroyWindow(m_hwnd); }
    HWND hwnd() const { return m_hwnd; }

private:
    HWND m_hwnd = nullptr;
};

TEST_F(MacroDialogTest, ClicksElsewhereAreRecordedAndTheEditorsOwnAreNot) {
    OutsideWindow outside;
    ASSERT_NE(outside.hwnd(), nullptr);
    CDlgMacro dialog(q5::test::EditorTexts(), L"" Q5_BIN_DIR, 0, nullptr, store);
    bool recording = false;
    bool stopped = false;
    const INT_PTR result = Run(
        dialog,
        [&](CDlgMacro& d) {
            Click(d.RecordButton());
            recording = d.Editor()->recording();
            // This click is outside the editor, so the hook reports it; the sleep and pumps below
            // give its press and release time to arrive.
            test::ClickCentre(outside.hwnd());
            test::Pump();
            ::Sleep(200);
            test::Pump();
            // Record again stops the recording, with a click on the editor.
            Click(d.RecordButton());
            test::Pump();
            // The Record click that stops the recording is over the editor, so it adds no step,
            // which leaves exactly two steps.
            stopped = !d.Editor()->recording();
            ::Sleep(200);
            test::Pump();
            Click(d.OkButton());
        },
        true);

    EXPECT_EQ(IDOK, result);
    EXPECT_TRUE(recording);
    EXPECT_TRUE(stopped);
    const tagMACROINFO stored = StoredTable().macros[0];
    // Only the click on the other window: press and release.
    ASSERT_EQ(stored.stepCount(), 2);
    EXPECT_EQ(stored.steps[0].vk, kKeyCodeLeftButton);
    EXPECT_EQ(stored.steps[0].keyUp, 0);
    EXPECT_EQ(stored.steps[1].vk, kKeyCodeLeftButton);
    EXPECT_EQ(stored.steps[1].keyUp, 1);
}

TEST_F(MacroDialogTest, WithoutTheHookLibraryRecordDoesNothing) {
    // The artwork folder and withLibrary both keep FakeHook out and leave the dialog with no
    // library to load, so Record must leave recording off.
    CDlgMacro dialog(q5::test::EditorTexts(), folder, 0, nullptr, store);
    bool recording = true;
    const INT_PTR result = Run(
        dialog,
        [&](CDlgMacro& d) {
            Click(d.RecordButton());
            recording = d.Editor()->recording();
            Click(d.CancelButton());
        },
        true);
    EXPECT_EQ(IDCANCEL, result);
    EXPECT_FALSE(recording);
}

TEST_F(MacroDialogTest, NamesAreEditedInPlaceWithRealTyping) {
    CDlgMacro dialog(q5::test::EditorTexts(), folder, 0, nullptr, store);
    bool editOpened = false;
    std::wstring limited;
    std::wstring afterEnter;
    std::wstring afterEscape;
    bool secondEditRefused = false;
    RgbImage shot;
    const INT_PTR result = Run(dialog, [&](CDlgMacro& d) {
        CListBoxEx& names = d.NameList();
        const POINT centre = test::ItemCentre(names.GetSafeHwnd(), 1);
        // Two clicks on name item 1 open the in-place edit; the test ends early if no edit window
        // appeared.
        test::ClickAt(centre, 2);
        editOpened = names.EditWindow() != nullptr;
        if (!editOpened) {
            return;
        }
        // Eleven letters: the eleventh is refused.
        PressKeys({'S', 'H', 'O', 'R', 'T', 'C', 'U', 'T', 'K', 'E', 'Y'});
        // The keys are sent without Shift, so the text is lowercase, and it stops at ten
        // characters: "shortcutke".
        limited = TextOf(names.EditWindow());
        shot = CaptureWindow(d.GetSafeHwnd());
        // A double-click while the edit is open opens no second one.
        HWND edit = names.EditWindow();
        // Sends the list's double-click notification directly; the edit handle must stay the same,
        // so no second edit is created.
        d.SendMessageW(WM_COMMAND, MAKEWPARAM(CDlgMacro::kNameListId, LBN_DBLCLK),
                       reinterpret_cast<LPARAM>(names.GetSafeHwnd()));
        secondEditRefused = names.EditWindow() == edit;
        // Enter commits the edited text to item 1.
        PressKeys({VK_RETURN});
        afterEnter = names.ItemText(1);

        test::ClickAt(centre, 2);
        // The edit reopens, 'X' is typed and Escape discards it, so the committed name stays.
        PressKeys({'X', VK_ESCAPE});
        afterEscape = names.ItemText(1);
        // Enter and Esc with the focus on a button press nothing.
        ::SetFocus(d.NewButton().GetSafeHwnd());
        // With the focus on New, none of these keys may act: the IDOK result shows Escape did not
        // cancel, and the count of two names shows New was not pressed.
        PressKeys({VK_RETURN, VK_ESCAPE, VK_SPACE});
        Click(d.OkButton());
    });
    test::SaveShot(shot, "macro-editor-rename.png");

    ASSERT_TRUE(editOpened);
    EXPECT_EQ(IDOK, result);
    EXPECT_EQ(limited, L"shortcutke");
    EXPECT_TRUE(secondEditRefused);
    EXPECT_EQ(afterEnter, L"shortcutke");
    EXPECT_EQ(afterEscape, L"shortcutke");
    // Clicking the name selected its macro.
    EXPECT_EQ(dialog.ChosenMacro(), 1);
    ASSERT_NE(dialog.Editor(), nullptr);
    EXPECT_EQ(dialog.Editor()->names().size(), 2u);
    EXPECT_EQ(StoredTable().macros[1].name(), u"shortcutke");
}

// Clicking another name ends an open edit and selects that name.
TEST_F(MacroDialogTest, ClickingAnotherNameEndsTheEditAndSelectsIt) {
    CDlgMacro dialog(q5::test::EditorTexts(), folder, 0, nullptr, store);
    int selection = -1;
    int editorSelection = -1;
    const INT_PTR result = Run(dialog, [&](CDlgMacro& d) {
        CListBoxEx& names = d.NameList();
        test::ClickAt(test::ItemCentre(names.GetSafeHwnd(), 1), 2);
        PressKeys({'X'});
        // Clicking item 0 while the edit on item 1 is open; the stored name "x" shows the typed
        // text was committed rather than discarded.
        test::ClickAt(test::ItemCentre(names.GetSafeHwnd(), 0));
        // A few pumps let the edit's end and the new selection settle before both are read.
        for (int round = 0; round < 5; ++round) {
            test::Pump();
        }
        selection = names.GetCurSel();
        editorSelection = d.Editor()->nameSelection();
        Click(d.OkButton());
    });
    EXPECT_EQ(IDOK, result);
    EXPECT_EQ(selection, 0);
    EXPECT_EQ(editorSelection, 0);
    EXPECT_EQ(dialog.ChosenMacro(), 0);
    EXPECT_EQ(StoredTable().macros[1].name(), u"x");
}

TEST_F(MacroDialogTest, TheLoopBoxEnablesTheColouredCountFieldAndItsTimerRestoresOne) {
    CDlgMacro dialog(q5::test::EditorTexts(), folder, 0, nullptr, store);
    bool enabledAfterClick = false;
    std::uint32_t fieldBackground = 0;
    std::int32_t typedCount = 0;
    std::vector<int> statusesWhileTyping;
    std::wstring emptied;
    std::wstring later;
    RgbImage shot;
    const INT_PTR result = Run(dialog, [&](CDlgMacro& d) {
        Click(d.RecordButton());
        Click(d.LoopBox());
        enabledAfterClick = ::IsWindowEnabled(d.CountField().GetSafeHwnd()) != FALSE;
        // Typing the count during a recording switches the reports off.
        Click(d.CountField());
        d.CountField().SetSel(0, -1);
        // 'X' is refused by the count field, so the typed count is 42.
        PressKeys({'4', '2', 'X'});
        typedCount = d.Editor()->macros().FindMacro(0)->loopCount();
        Click(d.EventList());
        // The statuses are opened 0, Record 1, focus on the count field 0, and the click on the
        // event list 1.
        statusesWhileTyping = hook.statuses;
        ::UpdateWindow(d.GetSafeHwnd());
        test::Pump();
        shot = CaptureWindow(d.GetSafeHwnd());
        const RECT field = d.CountField().GetClientRect();
        // The probe is 2 pixels in from the bottom-right of the client area, away from the digits.
        fieldBackground = PixelOf(shot, d.GetSafeHwnd(), d.CountField().GetSafeHwnd(),
                                  field.right - 2, field.bottom - 2);
        // Emptying the field should start its timer; after pumping for 1.5 seconds, the field
        // shows "1" again.
        d.CountField().SetWindowTextW(L"");
        emptied = TextOf(d.CountField().GetSafeHwnd());
        const DWORD start = ::GetTickCount();
        while (::GetTickCount() - start < 1500) {
            test::Pump();
        }
        later = TextOf(d.CountField().GetSafeHwnd());
        // WM_CLOSE ends the editor as a cancel.
        d.PostMessageW(WM_CLOSE);
    });
    test::SaveShot(shot, "macro-editor-loop.png");

    EXPECT_EQ(IDCANCEL, result);
    EXPECT_TRUE(enabledAfterClick);
    EXPECT_EQ(typedCount, 42);
    EXPECT_EQ(statusesWhileTyping, (std::vector<int>{0, 1, 0, 1}));
    EXPECT_EQ(fieldBackground, Rgb(0xC3C3C4));
    EXPECT_EQ(emptied, L"");
    EXPECT_EQ(later, L"1");
}

// Every control's expected place at `scale` and where it is.
std::vector<std::pair<Rect, Rect>> ControlPlaces(CDlgMacro& d, const DisplayScale& scale) {
    // Pairs each control with its 96-DPI skin place; the loop then stores the scaled expected
    // place beside the place the control actually has in its parent.
    const std::pair<CWnd&, Rect> controls[] = {
        {d.OkButton(), skin::kMacroOkButton},         {d.CancelButton(), skin::kMacroCancelButton},
        {d.CloseButton(), skin::kMacroCloseButton},   {d.NewButton(), skin::kMacroNewButton},
        {d.DeleteButton(), skin::kMacroDeleteButton}, {d.RecordButton(), skin::kMacroRecordButton},
        {d.LoopBox(), skin::kMacroLoopBox},           {d.DelayBox(), skin::kMacroDelayBox},
        {d.NameList(), skin::kMacroNameList},         {d.EventList(), skin::kMacroEventList},
        {d.CountField(), skin::kMacroCountField},
    };
    std::vector<std::pair<Rect, Rect>> places;
    for (const auto& [control, place] : controls) {
        places.emplace_back(scale(place), PlaceOf(control));
    }
    return places;
}

TEST_F(MacroDialogTest, ControlsSitAtTheScaleOfTheWindowAndTakeRealClicksThere) {
    CDlgMacro dialog(q5::test::EditorTexts(), folder, 0, nullptr, store);
    DisplayScale scale;
    RECT frame{};
    std::vector<std::pair<Rect, Rect>> places;  // expected, found
    int nameHeight = 0, eventHeight = 0, listFont = 0, countFont = 0;
    std::size_t namesAfterNew = 0;
    bool loopAfterClick = false;
    const INT_PTR result = Run(dialog, [&](CDlgMacro& d) {
        scale = ScaleOf(d.GetSafeHwnd());
        frame = d.GetWindowRect();
        places = ControlPlaces(d, scale);
        nameHeight = static_cast<int>(d.NameList().SendMessageW(LB_GETITEMHEIGHT, 0));
        // Each click is aimed at the scaled skin place, so a control found in the wrong place
        // would miss the click.
        ClickScaled(d, skin::kMacroRecordButton);
        test::Pump();
        ::PostMessageW(d.GetSafeHwnd(), CDlgMacro::kKeyReport, 'A', 0x01);
        test::Pump();
        eventHeight = static_cast<int>(d.EventList().SendMessageW(LB_GETITEMHEIGHT, 0));
        listFont = FontHeightOf(d.EventList());
        countFont = FontHeightOf(d.CountField());
        ClickScaled(d, skin::kMacroLoopBox);
        test::Pump();
        loopAfterClick = d.Editor()->loopBoxChecked();
        // A second Record click stops the recording before New adds a third name.
        ClickScaled(d, skin::kMacroRecordButton);
        test::Pump();
        ClickScaled(d, skin::kMacroNewButton);
        test::Pump();
        namesAfterNew = d.Editor()->names().size();
        ClickScaled(d, skin::kMacroCancelButton);
    });

    EXPECT_EQ(IDCANCEL, result);
    // The frame must be the face size at the window's scale.
    EXPECT_EQ(scale(skin::kMacroFaceSize.width), frame.right - frame.left);
    EXPECT_EQ(scale(skin::kMacroFaceSize.height), frame.bottom - frame.top);
    for (const auto& [expected, found] : places) {
        EXPECT_EQ(expected, found);
    }
    EXPECT_EQ(scale(18), nameHeight);
    EXPECT_EQ(scale(18), eventHeight);
    EXPECT_EQ(scale(14), listFont);
    // The dialog's 8-point font.
    EXPECT_EQ(scale(-11), countFont);
    EXPECT_EQ(3u, namesAfterNew);
    EXPECT_TRUE(loopAfterClick);
}

TEST_F(MacroDialogTest, LaysOutAgainOnAMonitorOfAnotherScale) {
    CDlgMacro dialog(q5::test::EditorTexts(), folder, 0, nullptr, store);
    DisplayScale other;
    RECT frame{};
    std::vector<std::pair<Rect, Rect>> places;
    int itemHeight = 0, listFont = 0, countFont = 0;
    const INT_PTR result = Run(dialog, [&](CDlgMacro& d) {
        // The other scale is 144 DPI when the window is at the base scale and 96 otherwise, so it
        // always differs from the current one.
        other = DisplayScale(ScaleOf(d.GetSafeHwnd()).IsBase() ? 144 : 96);
        RECT suggested{70, 40, 300, 200};
        // Both halves of wParam carry the new DPI. The suggested rectangle's origin must be kept,
        // while the size comes from the scaled face and not from the suggested 230 by 160.
        d.SendMessageW(WM_DPICHANGED, MAKEWPARAM(other.dpi(), other.dpi()),
                       reinterpret_cast<LPARAM>(&suggested));
        test::Pump();
        frame = d.GetWindowRect();
        places = ControlPlaces(d, other);
        itemHeight = static_cast<int>(d.NameList().SendMessageW(LB_GETITEMHEIGHT, 1));
        listFont = FontHeightOf(d.NameList());
        countFont = FontHeightOf(d.CountField());
        // Clicked where the button is at the new scale.
        const Rect ok = other(skin::kMacroOkButton);
        // The click lands where OK sits at the new scale, so IDOK shows that the layout and
        // hit-testing moved together.
        test::ClickAt(Centre(d.GetSafeHwnd(), ok));
    });
    EXPECT_EQ(IDOK, result);
    EXPECT_EQ(70, frame.left);
    EXPECT_EQ(40, frame.top);
    EXPECT_EQ(other(skin::kMacroFaceSize.width), frame.right - frame.left);
    EXPECT_EQ(other(skin::kMacroFaceSize.height), frame.bottom - frame.top);
    for (const auto& [expected, found] : places) {
        EXPECT_EQ(expected, found);
    }
    EXPECT_EQ(other(18), itemHeight);
    EXPECT_EQ(other(14), listFont);
    EXPECT_EQ(other(-11), countFont);
}

TEST_F(MacroDialogTest, CloseCountsAsCancelAndKeepsTheStoredMacros) {
    const MacroTable before = StoredTable();
    CDlgMacro dialog(q5::test::EditorTexts(), folder, 0, nullptr, store);
    const INT_PTR result = Run(dialog, [&](CDlgMacro& d) {
        // Two New clicks after the two stored macros make the chosen macro index 3, even though
        // the close cancels and the registry stays as before.
        Click(d.NewButton());
        Click(d.NewButton());
        d.PostMessageW(WM_CLOSE);
    });
    EXPECT_EQ(IDCANCEL, result);
    EXPECT_EQ(dialog.ChosenMacro(), 3);
    EXPECT_EQ(StoredTable(), before);
}

// Over a window at either edge of the second monitor the editor stays whole
// on that monitor: not past the desktop's right edge, not across the seam
// onto the first monitor.
TEST_F(MacroDialogTest, OnTwoMonitorsStaysWholeOnTheMonitorOfItsParent) {
    Q5_ON_TWO_MONITORS(monitors);
    const RECT second = monitors[1].area;
    CWnd parent;
    // The parent is 200 by 100 at y = 300 and touches the second monitor's right edge.
    ASSERT_TRUE(parent.CreateEx(0, nullptr, L"macro parent", WS_POPUP | WS_VISIBLE,
                                RECT{second.right - 200, 300, second.right, 400}, nullptr, 0));
    auto openedFrame = [&] {
        CDlgMacro dialog(q5::test::EditorTexts(), folder, 0, &parent, store);
        RECT frame{};
        Run(dialog, [&](CDlgMacro& d) {
            frame = d.GetWindowRect();
            d.EndDialog(IDCANCEL);
        });
        return frame;
    };
    RECT frame = openedFrame();
    EXPECT_TRUE(test::Inside(frame, second));
    EXPECT_EQ(second.right, frame.right);
    // The editor is centred vertically on the parent: if the face were 300 high, the top would be
    // 300 + (100 - 300) / 2 = 200.
    EXPECT_EQ(300 + (100 - skin::kMacroFaceSize.height) / 2, frame.top);

    // With the parent at the second monitor's left edge, the editor's left must sit on that edge
    // instead of crossing onto the first monitor.
    parent.MoveWindow(second.left, 300, 200, 100);
    frame = openedFrame();
    EXPECT_TRUE(test::Inside(frame, second));
    EXPECT_EQ(second.left, frame.left);
}

}  // namespace
}  // namespace q5::win
