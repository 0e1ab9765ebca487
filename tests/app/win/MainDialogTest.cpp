// The real main window, made in this process as start-up makes it: the
// shipped language file's texts, the menu library from the shipped folder,
// the real registry holding stored names. What initialisation leaves behind
// is checked as it returns (captions, tooltips, hidden buttons, the hidden
// window without a taskbar button, the notification icon), then the window
// is shown and a slot is selected with a real click, so that the texts it
// paints can be seen.
#include <gtest/gtest.h>

#include <windows.h>
// clang-format off
#include <commctrl.h>
#include <shellapi.h>
// clang-format on

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ProgramDriver.h"
#include "app/win/CQ5ConfigDlg.h"
#include "i18n/LanguageTable.h"
#include "model/ButtonName.h"
#include "model/SettingsStore.h"
#include "platform/win/WinPlatform.h"
#include "platform/win/WinTextFiles.h"
#include "ui/ResourceIds.h"
#include "ui/SkinLayout.h"
#include "ui/TrayTip.h"
#include "ui/win/WinUiTestSupport.h"
#include "ui/win/WindowCapture.h"
#include "ui/win/WindowDpi.h"

namespace q5::win {
namespace {

using Single = CQ5ConfigDlg::Single;

constexpr std::uint32_t kPaintedTextColour = 0x383737;  // 0x373738 as 0xRRGGBB
constexpr Rect kCurrentNameText{115, 197, 273, 212};

std::u16string BinFolder() {
    const std::string dir = Q5_BIN_DIR;
    return std::u16string(dir.begin(), dir.end()) + u"\\";
}

std::u16string StoredName(int slot) {
    return u"Stored " + std::u16string(1, static_cast<char16_t>(u'A' + slot));
}

// Stores a name for every slot, as an earlier Apply would have.
void StoreNames() {
    ButtonName names;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        names.setName(slot, StoredName(slot));
    }
    HKEY key = nullptr;
    ASSERT_EQ(::RegCreateKeyExW(HKEY_LOCAL_MACHINE, test::SettingsKeyPath().c_str(), 0, nullptr, 0,
                                KEY_SET_VALUE, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    ASSERT_EQ(::RegSetValueExW(key, Wide(std::u16string(kButtonNameValue)), 0, REG_BINARY,
                               names.data(), ButtonName::kSize),
              ERROR_SUCCESS);
    ::RegCloseKey(key);
}

// The text the button's tool shows once the tooltip has it.
std::u16string TipTextOf(CQ5ConfigDlg& dialog, Single which) {
    const std::wstring& text = dialog.Buttons().TooltipText(CQ5ConfigDlg::ButtonOf(which));
    return std::u16string(text.begin(), text.end());
}

// The text of the button's tool in the window's tooltip, which has the
// tools once the pointer has moved over the window.
std::u16string TooltipOf(CQ5ConfigDlg& dialog, int button) {
    wchar_t text[260]{};
    TOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = dialog.GetSafeHwnd();
    tool.uId = DrawnButtons::ToolId(button);
    tool.lpszText = text;
    HWND tooltip = dialog.Buttons().Tooltip();
    if (!tooltip ||
        !::SendMessageW(tooltip, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&tool))) {
        return u"<no tooltip>";
    }
    return std::u16string(text, text + std::wcslen(text));
}

std::u16string TooltipOf(CQ5ConfigDlg& dialog, Single which) {
    return TooltipOf(dialog, CQ5ConfigDlg::ButtonOf(which));
}

std::u16string CaptionOf(CQ5ConfigDlg& dialog, Single which) {
    return dialog.Buttons().Caption(CQ5ConfigDlg::ButtonOf(which));
}

bool Shown(CQ5ConfigDlg& dialog, Single which) {
    return dialog.Buttons().Shown(CQ5ConfigDlg::ButtonOf(which));
}

// Whether the control itself is shown; IsWindowVisible would also ask its
// hidden parent.
bool Shown(CWnd& control) {
    return (::GetWindowLongPtrW(control.GetSafeHwnd(), GWL_STYLE) & WS_VISIBLE) != 0;
}

// What initialisation left behind, read as it returns.
struct AtReady {
    bool windowVisible = true;
    LONG_PTR exStyle = 0;
    std::wstring title;
    std::array<std::u16string, kSlotCount> captions;
    std::array<std::u16string, kSlotCount> tooltips;
    std::u16string applyCaption, applyTooltip, resetCaption, resetTooltip;
    std::u16string functionCaption, restoreCaption, restoreTooltip;
    bool functionShown = true, restoreShown = true, mouseShown = false;
    bool iconPresent = false;
    bool windowIcons = true;
    bool activeIsStored = false;
    int tooltipsMade = -1;
};

// Whether the window has both its title-bar and its taskbar icon.
bool HasWindowIcons(HWND window) {
    return ::SendMessageW(window, WM_GETICON, ICON_BIG, 0) != 0 &&
           ::SendMessageW(window, WM_GETICON, ICON_SMALL, 0) != 0;
}

class MainDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::ForgetStoredSettings();
        StoreNames();
        language.Load(BinFolder() + u"language.xml");
    }
    void TearDown() override {
        test::ForgetStoredSettings();
        ::RegDeleteKeyValueW(HKEY_LOCAL_MACHINE, test::SettingsKeyPath().c_str(),
                             Wide(std::u16string(kButtonNameValue)));
    }
    std::u16string Text(const char* key) const { return language.Text(key); }
    // The main window as start-up makes it: the shipped language file's
    // texts, the program folder.
    CQ5ConfigDlg MakeDialog() {
        const std::u16string binFolder = BinFolder();
        return CQ5ConfigDlg(
            platform.platform(), [this](std::string_view key) { return language.Text(key); },
            std::wstring(binFolder.begin(), binFolder.end()));
    }

    static void ReadAtReady(CQ5ConfigDlg& dialog, AtReady& seen) {
        HWND hwnd = dialog.GetSafeHwnd();
        seen.windowVisible = ::IsWindowVisible(hwnd) != FALSE;
        seen.exStyle = ::GetWindowLongPtrW(hwnd, GWL_EXSTYLE);
        wchar_t title[64]{};
        ::GetWindowTextW(hwnd, title, 64);
        seen.title = title;
        for (int slot = 0; slot < kSlotCount; ++slot) {
            const int button = CQ5ConfigDlg::SlotButtonOf(slot);
            seen.captions[static_cast<std::size_t>(slot)] = dialog.Buttons().Caption(button);
            const std::wstring& tip = dialog.Buttons().TooltipText(button);
            seen.tooltips[static_cast<std::size_t>(slot)].assign(tip.begin(), tip.end());
        }
        seen.applyCaption = CaptionOf(dialog, Single::Apply);
        seen.applyTooltip = TipTextOf(dialog, Single::Apply);
        seen.resetCaption = CaptionOf(dialog, Single::Reset);
        seen.resetTooltip = TipTextOf(dialog, Single::Reset);
        seen.functionCaption = CaptionOf(dialog, Single::Function);
        seen.restoreCaption = CaptionOf(dialog, Single::Restore);
        seen.restoreTooltip = TipTextOf(dialog, Single::Restore);
        seen.tooltipsMade = test::TooltipsOwnedBy(hwnd);
        seen.functionShown = Shown(dialog, Single::Function);
        seen.restoreShown = Shown(dialog, Single::Restore);
        seen.mouseShown = Shown(dialog.MousePicture());
        NOTIFYICONDATAW data{};
        data.cbSize = sizeof data;
        data.hWnd = hwnd;
        data.uID = kTrayIconId;
        seen.iconPresent = ::Shell_NotifyIconW(NIM_MODIFY, &data) != FALSE;
        seen.windowIcons = HasWindowIcons(hwnd);
        seen.activeIsStored = dialog.Store().active() == dialog.Store().stored();
    }

    WinTextFiles files;
    LanguageTable language{files};
    WinPlatform platform;
};

TEST_F(MainDialogTest, InitialisationLeavesTheStoredNamesOnTheButtonsAndTheWindowHidden) {
    CQ5ConfigDlg dialog = MakeDialog();
    AtReady seen;
    test::CaptionInk afterSelection;
    std::u16string functionCaptionSelected;
    bool functionShownSelected = false;
    bool mouseShownSelected = true;
    int tooltipsShown = 0;
    bool oneTooltip = false;
    std::u16string slot3Tip, applyTip;
    bool shownIcons = false;
    bool selectorAtFirstSight = true;
    bool iconsAtFirstSight = true;
    bool selectorShown = false;
    dialog.SetReadyHook([&seen](CQ5ConfigDlg& d) { ReadAtReady(d, seen); });
    test::TimerScript script({
        [&] {
            dialog.ShowWindow(SW_SHOW);
            selectorAtFirstSight = ::GetDlgItem(dialog.GetSafeHwnd(), Q5_IDC_APP_SELECTOR);
            iconsAtFirstSight = HasWindowIcons(dialog.GetSafeHwnd());
            ::SetForegroundWindow(dialog.GetSafeHwnd());
            return true;
        },
        [&] {
            RECT frame{};
            ::GetWindowRect(dialog.GetSafeHwnd(), &frame);
            const Rect slot3 = ScaleOf(dialog.GetSafeHwnd())(skin::kMainSlotButtons[3]);
            test::ClickAt(frame.left + (slot3.left + slot3.right) / 2,
                          frame.top + (slot3.top + slot3.bottom) / 2);
            return true;
        },
        [] { return true; },  // a tick for the click to arrive and paint
        [&] {
            const RgbImage shot = CaptureWindow(dialog.GetSafeHwnd());
            test::SaveShot(shot, "main-dialog-slot3-selected.png");
            const DisplayScale scale = ScaleOf(dialog.GetSafeHwnd());
            afterSelection = test::InkOver(shot, Q5_IDB_MAIN_NORMAL, scale(kCurrentNameText),
                                           kPaintedTextColour, 0, 0, scale.dpi());
            functionCaptionSelected = CaptionOf(dialog, Single::Function);
            functionShownSelected = Shown(dialog, Single::Function);
            mouseShownSelected = Shown(dialog.MousePicture());
            shownIcons = HasWindowIcons(dialog.GetSafeHwnd());
            selectorShown = Shown(dialog.ApplicationSelector());
            // The buttons of the window and of its picture panel are tools
            // of one tooltip.
            tooltipsShown = test::TooltipsOwnedBy(dialog.GetSafeHwnd());
            oneTooltip =
                dialog.Buttons().Tooltip() != nullptr &&
                dialog.Buttons().Tooltip() == ::GetPropW(dialog.GetSafeHwnd(), L"Q5SharedTooltip");
            slot3Tip = TooltipOf(dialog, CQ5ConfigDlg::SlotButtonOf(3));
            applyTip = TooltipOf(dialog, Single::Apply);
            dialog.PostMessageW(WM_CLOSE);
            return true;
        },
    });
    dialog.DoModal();

    // Hidden behind its icon, without a taskbar button, titled for the
    // single-instance test.
    EXPECT_FALSE(seen.windowVisible);
    EXPECT_TRUE(seen.exStyle & WS_EX_TOOLWINDOW);
    EXPECT_FALSE(seen.exStyle & WS_EX_APPWINDOW);
    EXPECT_EQ(seen.title, kMainWindowTitle);
    EXPECT_TRUE(seen.iconPresent);
    // The window's own icons are set once it is first seen: the hidden
    // program has no title bar or taskbar button to show them. The
    // application selector is made then too, not before the first sight.
    EXPECT_FALSE(seen.windowIcons);
    EXPECT_FALSE(iconsAtFirstSight);
    EXPECT_TRUE(shownIcons);
    EXPECT_FALSE(selectorAtFirstSight);
    EXPECT_TRUE(selectorShown);
    // The stored names replace the factory captions: loaded after the
    // factory assignment, shown after the load.
    for (int slot = 0; slot < kSlotCount; ++slot) {
        EXPECT_EQ(seen.captions[static_cast<std::size_t>(slot)], StoredName(slot)) << slot;
        EXPECT_EQ(seen.tooltips[static_cast<std::size_t>(slot)], StoredName(slot)) << slot;
    }
    EXPECT_TRUE(seen.activeIsStored);
    // Apply and Reset with their texts as captions and tooltips; the
    // function and restore buttons hidden until a slot is selected, the
    // mouse picture in their place.
    ASSERT_FALSE(Text("tc_apply").empty());
    EXPECT_EQ(seen.applyCaption, Text("tc_apply"));
    EXPECT_EQ(seen.applyTooltip, Text("tc_apply"));
    EXPECT_EQ(seen.resetCaption, Text("tc_reset"));
    EXPECT_EQ(seen.resetTooltip, Text("tc_reset"));
    EXPECT_EQ(seen.functionCaption, Text("tc_menu"));
    EXPECT_EQ(seen.restoreCaption, Text("tc_reset"));
    EXPECT_EQ(seen.restoreTooltip, Text("tc_reset"));
    EXPECT_FALSE(seen.functionShown);
    EXPECT_FALSE(seen.restoreShown);
    EXPECT_TRUE(seen.mouseShown);

    // Selected: the slot's current name is painted in the text colour and
    // is the function button's caption; the mouse picture gives way.
    EXPECT_GT(afterSelection.touched, 0);
    EXPECT_EQ(afterSelection.offColour, 0);
    EXPECT_EQ(functionCaptionSelected, StoredName(3));
    EXPECT_TRUE(functionShownSelected);
    EXPECT_FALSE(mouseShownSelected);
    // The tooltip is made as the pointer first moves over the window: the
    // hidden program never makes it. Then it has every tool's text.
    EXPECT_EQ(0, seen.tooltipsMade);
    EXPECT_EQ(1, tooltipsShown);
    EXPECT_TRUE(oneTooltip);
    EXPECT_EQ(slot3Tip, StoredName(3));
    EXPECT_EQ(applyTip, Text("tc_apply"));
}

void SendMouse(DWORD flags, POINT at = {}) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    if (flags & MOUSEEVENTF_ABSOLUTE) {
        input.mi.dx = at.x * 65535 / (::GetSystemMetrics(SM_CXSCREEN) - 1);
        input.mi.dy = at.y * 65535 / (::GetSystemMetrics(SM_CYSCREEN) - 1);
    }
    ::SendInput(1, &input, sizeof(INPUT));
}

// The steps of a real press at `from` (screen), a move by (dx, dy) in two
// halves and a release, a tick apart.
std::vector<test::TimerScript::Step> DragBy(const std::function<POINT()>& from, int dx, int dy) {
    auto start = std::make_shared<POINT>();
    const auto moveTo = [start](int x, int y) {
        return [start, x, y] {
            SendMouse(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, {start->x + x, start->y + y});
            return true;
        };
    };
    return {
        [start, from] {
            *start = from();
            ::SetCursorPos(start->x, start->y);
            SendMouse(MOUSEEVENTF_LEFTDOWN);
            return true;
        },
        moveTo(dx / 2, dy / 2),
        moveTo(dx, dy),
        [] {
            SendMouse(MOUSEEVENTF_LEFTUP);
            return true;
        },
    };
}

// A point of the window's 96-DPI layout on the screen.
POINT OnScreen(HWND window, Point layout) {
    const DisplayScale scale = ScaleOf(window);
    POINT p{scale(layout.x), scale(layout.y)};
    ::ClientToScreen(window, &p);
    return p;
}

POINT CentreOnScreen(HWND window, const Rect& layout) {
    return OnScreen(window, {(layout.left + layout.right) / 2, (layout.top + layout.bottom) / 2});
}

// A press on the window's background drags the borderless window; a press
// on one of the buttons it draws is the button's: the window stays, and
// only a release on the same button clicks it. Where the function button
// is hidden, the background takes the press.
TEST_F(MainDialogTest, APressOnTheBackgroundDragsTheWindowAndOnAButtonPressesIt) {
    CQ5ConfigDlg dialog = MakeDialog();
    RECT start{};
    RECT afterButtonDrag{};
    RECT afterClick{};
    RECT afterHiddenPress{};
    RECT afterBackgroundDrag{};
    bool functionAfterButtonDrag = true;
    bool functionAfterClick = false;
    int selectedAfterClick = SlotSelection::kNoSlot;
    bool menuAfterHiddenPress = true;
    int ticks = 0;
    const auto frame = [&dialog] {
        RECT r{};
        ::GetWindowRect(dialog.GetSafeHwnd(), &r);
        return r;
    };
    // Waits `count` ticks for the input to arrive.
    const auto waitTicks = [&ticks](int count) {
        if (++ticks < count) {
            return false;
        }
        ticks = 0;
        return true;
    };
    const auto centreOf = [&dialog](const Rect& layout) {
        return [&dialog, layout] { return CentreOnScreen(dialog.GetSafeHwnd(), layout); };
    };
    const auto click = [&dialog](const Rect& layout) {
        const POINT at = CentreOnScreen(dialog.GetSafeHwnd(), layout);
        test::ClickAt(at.x, at.y);
    };
    std::vector<test::TimerScript::Step> steps{
        [&] {
            dialog.ShowWindow(SW_SHOW);
            ::SetForegroundWindow(dialog.GetSafeHwnd());
            return true;
        },
        [&] { return waitTicks(3); },
        [&] {
            start = frame();
            return true;
        },
    };
    // Pressed on slot 3 and released beside it.
    for (auto& step : DragBy(centreOf(skin::kMainSlotButtons[3]), 40, 30)) {
        steps.push_back(step);
    }
    steps.push_back([&] { return waitTicks(5); });
    steps.push_back([&] {
        afterButtonDrag = frame();
        functionAfterButtonDrag = Shown(dialog, Single::Function);
        click(skin::kMainSlotButtons[3]);
        return true;
    });
    steps.push_back([&] { return waitTicks(5); });
    steps.push_back([&] {
        afterClick = frame();
        selectedAfterClick = dialog.Selection().selected();
        functionAfterClick = Shown(dialog, Single::Function);
        click(skin::kMainSlotButtons[3]);  // deselected: the function button hides
        return true;
    });
    steps.push_back([&] { return waitTicks(5); });
    steps.push_back([&] {
        click(skin::kMainFunctionButton);
        return true;
    });
    steps.push_back([&] { return waitTicks(8); });
    steps.push_back([&] {
        afterHiddenPress = frame();
        menuAfterHiddenPress = test::ShownMenuWindow(::GetCurrentProcessId(), 0) != nullptr;
        return true;
    });
    for (auto& step : DragBy(
             [&dialog] {
                 return OnScreen(dialog.GetSafeHwnd(), {300, 20});
             },
             40, 30)) {
        steps.push_back(step);
    }
    steps.push_back([&] {
        afterBackgroundDrag = frame();
        return afterBackgroundDrag.left != start.left || waitTicks(40);
    });
    steps.push_back([&] {
        dialog.PostMessageW(WM_CLOSE);
        return true;
    });
    test::TimerScript script(std::move(steps));
    dialog.DoModal();

    EXPECT_TRUE(::EqualRect(&afterButtonDrag, &start));
    EXPECT_FALSE(functionAfterButtonDrag);
    EXPECT_TRUE(::EqualRect(&afterClick, &start));
    EXPECT_EQ(3, selectedAfterClick);
    EXPECT_TRUE(functionAfterClick);
    EXPECT_TRUE(::EqualRect(&afterHiddenPress, &start));
    EXPECT_FALSE(menuAfterHiddenPress);
    EXPECT_EQ(afterBackgroundDrag.left, start.left + 40);
    EXPECT_EQ(afterBackgroundDrag.top, start.top + 30);
}

// The demo shows the window at start: it is drawn whole, the buttons it
// draws and its picture panel with it, before the driver's channel is
// opened, the notification icon asked for and the ready hook opens
// anything more; the channel is open by then.
TEST_F(MainDialogTest, ShownAtStartItIsDrawnBeforeTheReadyHookRuns) {
    CQ5ConfigDlg dialog = MakeDialog();
    dialog.ShowAtStart(true);
    bool visible = false;
    bool inFront = false;
    LONG_PTR exStyle = 0;
    bool channelOpen = false;
    std::string waitingForPaint;
    dialog.SetReadyHook([&](CQ5ConfigDlg& ready) {
        HWND hwnd = ready.GetSafeHwnd();
        visible = ::IsWindowVisible(hwnd) != FALSE;
        inFront = ::GetForegroundWindow() == hwnd;
        exStyle = ::GetWindowLongPtrW(hwnd, GWL_EXSTYLE);
        channelOpen = ::FindWindowW(nullptr, L"Korvotouchdriver") != nullptr;
        const auto check = [&waitingForPaint](HWND window, const std::string& name) {
            if (!::IsWindowVisible(window) || ::GetUpdateRect(window, nullptr, FALSE)) {
                waitingForPaint += name + "; ";
            }
        };
        check(hwnd, "window");
        // The buttons are drawn with the window: their faces are there.
        const RgbImage shot = CaptureWindow(hwnd);
        const int dpi = ScaleOf(hwnd).dpi();
        for (int button = 0; button < CQ5ConfigDlg::kButtonCount; ++button) {
            const Rect area = ready.Buttons().Area(button);
            const int x = area.left + 2;
            const int y = area.top + 2;
            if (ready.Buttons().Shown(button) &&
                (x >= shot.width || y >= shot.height ||
                 shot.at(x, y) != test::ResourcePixel(Q5_IDB_MAIN_NORMAL, x, y, dpi))) {
                waitingForPaint += "button " + std::to_string(button) + "; ";
            }
        }
        check(::FindWindowExW(hwnd, nullptr, L"#32770", nullptr), "panel");
        check(::GetDlgItem(hwnd, Q5_IDC_APP_SELECTOR), "selector");
        ready.PostMessageW(WM_CLOSE);
    });
    dialog.DoModal();
    EXPECT_TRUE(visible);
    // In front, with a taskbar button, as the icon shows it.
    EXPECT_TRUE(inFront);
    EXPECT_TRUE(exStyle & WS_EX_APPWINDOW);
    EXPECT_FALSE(exStyle & WS_EX_TOOLWINDOW);
    EXPECT_TRUE(channelOpen);
    EXPECT_EQ(waitingForPaint, "");
}

// What the window shows at one scale: its size, where a slot button and
// the panel sit, and whether the slot shows its part of the face drawn for
// that scale.
struct LaidOut {
    SIZE size{};
    Rect slot;
    Rect panel;
    Rect mouse;
    Rect selector;  // closed
    Rect addButton;
    Rect removeButton;
    Rect slotTool;  // the slot's tooltip area
    bool tooltipMade = false;
    bool slotShowsItsFace = false;
};

LaidOut ReadLayout(CQ5ConfigDlg& dialog, int dpi) {
    LaidOut seen;
    const HWND hwnd = dialog.GetSafeHwnd();
    RECT frame{};
    ::GetWindowRect(hwnd, &frame);
    seen.size = {frame.right - frame.left, frame.bottom - frame.top};
    const auto inWindow = [&frame](HWND child) {
        RECT r{};
        ::GetWindowRect(child, &r);
        return Rect{r.left - frame.left, r.top - frame.top, r.right - frame.left,
                    r.bottom - frame.top};
    };
    // A drawn button's area, in client coordinates.
    POINT client{};
    ::ClientToScreen(hwnd, &client);
    const auto drawnInWindow = [&](const Rect& r) {
        const int dx = client.x - frame.left;
        const int dy = client.y - frame.top;
        return Rect{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
    };
    const int slot5 = CQ5ConfigDlg::SlotButtonOf(5);
    seen.slot = drawnInWindow(dialog.Buttons().Area(slot5));
    seen.panel = inWindow(::FindWindowExW(hwnd, nullptr, L"#32770", nullptr));
    seen.mouse = inWindow(dialog.MousePicture().GetSafeHwnd());
    seen.selector = inWindow(dialog.ApplicationSelector().GetSafeHwnd());
    seen.addButton =
        drawnInWindow(dialog.Buttons().Area(CQ5ConfigDlg::ButtonOf(Single::AddApplication)));
    seen.removeButton =
        drawnInWindow(dialog.Buttons().Area(CQ5ConfigDlg::ButtonOf(Single::RemoveApplication)));
    TOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = hwnd;
    tool.uId = DrawnButtons::ToolId(slot5);
    seen.tooltipMade = dialog.Buttons().Tooltip() != nullptr;
    if (seen.tooltipMade && ::SendMessageW(dialog.Buttons().Tooltip(), TTM_GETTOOLINFOW, 0,
                                           reinterpret_cast<LPARAM>(&tool))) {
        seen.slotTool =
            drawnInWindow(Rect{tool.rect.left, tool.rect.top, tool.rect.right, tool.rect.bottom});
    }
    const RgbImage shot = CaptureWindow(hwnd);
    const int x = seen.slot.left + 3;
    const int y = seen.slot.top + 3;
    seen.slotShowsItsFace =
        x < shot.width && y < shot.height &&
        shot.at(x, y) == test::ResourcePixel(Q5_IDB_MAIN_NORMAL, x, y, dpi) &&
        // The face of another scale has another pixel there.
        test::ResourcePixel(Q5_IDB_MAIN_NORMAL, x, y, dpi) !=
            test::ResourcePixel(Q5_IDB_MAIN_NORMAL, x, y, dpi == 144 ? 96 : 144);
    return seen;
}

void ExpectLaidOutAt(const LaidOut& seen, int dpi) {
    SCOPED_TRACE(dpi);
    const DisplayScale scale(dpi);
    EXPECT_EQ(seen.size.cx, scale(skin::kMainSkinSize.width));
    EXPECT_EQ(seen.size.cy, scale(skin::kMainSkinSize.height));
    EXPECT_EQ(seen.slot, scale(skin::kMainSlotButtons[5]));
    EXPECT_EQ(seen.panel, scale(skin::kMainPanel));
    EXPECT_EQ(seen.mouse, scale(skin::kMainMousePicture));
    EXPECT_EQ(seen.selector, scale(skin::kMainAppSelector));
    EXPECT_EQ(seen.addButton, scale(skin::kMainAppAddButton));
    EXPECT_EQ(seen.removeButton, scale(skin::kMainAppRemoveButton));
    if (seen.tooltipMade) {
        EXPECT_EQ(seen.slotTool, seen.slot);
    }
    EXPECT_TRUE(seen.slotShowsItsFace);
}

// Moved to a monitor of another scale, the system tells the window the new
// DPI and a rectangle for it: it lays itself out again there, and back.
TEST_F(MainDialogTest, LaysItselfOutAgainOnAMonitorOfAnotherScale) {
    CQ5ConfigDlg dialog = MakeDialog();
    const int startDpi = WindowDpi(nullptr);
    const int otherDpi = startDpi == 144 ? 96 : 144;
    LaidOut atStart;
    LaidOut moved;
    LaidOut back;
    RECT movedFrame{};
    const auto tellDpi = [&dialog](int dpi, RECT suggested) {
        dialog.SendMessageW(WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                            reinterpret_cast<LPARAM>(&suggested));
        ::RedrawWindow(dialog.GetSafeHwnd(), nullptr, nullptr,
                       RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    };
    test::TimerScript script({
        [&] {
            dialog.ShowWindow(SW_SHOW);
            return true;
        },
        [&] {
            atStart = ReadLayout(dialog, startDpi);
            // The system's suggestion keeps the size in proportion.
            const DisplayScale other(otherDpi);
            tellDpi(otherDpi, RECT{30, 20, 30 + other(skin::kMainSkinSize.width),
                                   20 + other(skin::kMainSkinSize.height)});
            // The tooltip, if the pointer has not been over the window yet,
            // gets its tools now, at the areas of the new scale.
            test::SendMove(POINT{30 + other(300), 20 + other(20)});
            return true;
        },
        [&] {
            moved = ReadLayout(dialog, otherDpi);
            ::GetWindowRect(dialog.GetSafeHwnd(), &movedFrame);
            test::SaveShot(CaptureWindow(dialog.GetSafeHwnd()), "main-dialog-moved.png");
            const DisplayScale start(startDpi);
            tellDpi(startDpi, RECT{40, 30, 40 + start(skin::kMainSkinSize.width),
                                   30 + start(skin::kMainSkinSize.height)});
            return true;
        },
        [&] {
            back = ReadLayout(dialog, startDpi);
            dialog.PostMessageW(WM_CLOSE);
            return true;
        },
    });
    dialog.DoModal();

    ExpectLaidOutAt(atStart, startDpi);
    ExpectLaidOutAt(moved, otherDpi);
    EXPECT_TRUE(moved.tooltipMade);
    EXPECT_TRUE(back.tooltipMade);
    EXPECT_EQ(movedFrame.left, 30);
    EXPECT_EQ(movedFrame.top, 20);
    ExpectLaidOutAt(back, startDpi);
}

}  // namespace
}  // namespace q5::win
