// The program as a user meets it: started (twice), clicked at the layout's
// points, typed at, a function chosen in the menu with the pointer, applied,
// the slot's gesture fired through the demo's pad and seen by a low-level
// hook, and ended from its notification menu, with the real registry as the
// proof of what was saved.
#include <gtest/gtest.h>

#include <windows.h>
// clang-format off
#include <psapi.h>
#include <shellapi.h>
// clang-format on

#include <algorithm>
#include <array>
#include <cstdio>
#include <cwctype>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ProgramDriver.h"
#include "ToolRunner.h"
#include "WinHookRecorder.h"
#include "app/ProgramChoices.h"
#include "model/ButtonSetting.h"
#include "model/GestureDispatcher.h"
#include "platform/win/WinProcesses.h"
#include "platform/win/WinWindowSystem.h"
#include "ui/GesturePanelLayout.h"
#include "ui/ProgramMenuLook.h"
#include "ui/ResourceIds.h"
#include "ui/SkinLayout.h"
#include "ui/TrayTip.h"
#include "ui/win/WinUiTestSupport.h"
#include "ui/win/WindowCapture.h"
#include "ui/win/WindowDpi.h"

namespace q5::win {
namespace {

constexpr wchar_t kTitle[] = L"Korvo Q5 Mouse Driver";
constexpr UINT kMenuChoice = 0x501;
constexpr UINT kTrayMessage = 0x600;

// The program has no receiver under Wine, so Apply cannot push and saves
// nothing; the demo has the simulated one plugged in.
constexpr wchar_t kProgram[] = L"KorvoQ5.exe";
constexpr wchar_t kDemo[] = L"KorvoQ5Demo.exe";

// The stored functions of single applications; none when nothing valid is
// stored.
std::optional<AppFunctions> StoredApps() {
    std::vector<std::uint8_t> value(AppFunctions::kMaxEncodedSize);
    DWORD size = static_cast<DWORD>(value.size());
    if (::RegGetValueW(HKEY_LOCAL_MACHINE, test::SettingsKeyPath().c_str(),
                       Wide(std::u16string(kAppSettingValue)), RRF_RT_REG_BINARY, nullptr,
                       value.data(), &size) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    value.resize(size);
    return AppFunctions::Decode(value);
}

// The code Notepad's own record gives `slot` in the stored value; none
// when Notepad or its record is not there.
std::optional<std::uint8_t> StoredNotepadCode(int slot) {
    const std::optional<AppFunctions> apps = StoredApps();
    const AppEntry* notepad = apps ? apps->Find(u"notepad.exe") : nullptr;
    const auto& own = notepad ? notepad->own.at(static_cast<std::size_t>(slot)) : std::nullopt;
    return own ? std::optional<std::uint8_t>(own->codeByte()) : std::nullopt;
}

// Wine's Notepad with one line far wider than its window, shown from the
// line's end: scrolling left shows as a smaller horizontal position.
class Notepad {
public:
    Notepad() {
        wchar_t folder[MAX_PATH]{};
        ::GetTempPathW(MAX_PATH, folder);
        m_path = std::wstring(folder) + L"q5-wide-line.txt";
        if (FILE* file = _wfopen(m_path.c_str(), L"wb")) {
            const std::string line(2000, 'w');
            std::fwrite(line.data(), 1, line.size(), file);
            std::fclose(file);
        }
        // Without word wrap, as Notepad keeps it for the user.
        const DWORD noWrap = 0;
        ::RegSetKeyValueW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Notepad", L"fWrap", REG_DWORD,
                          &noWrap, sizeof noWrap);
        std::wstring command = L"notepad.exe \"" + m_path + L"\"";
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        ::CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                         &startup, &m_process);
        test::WaitUntil([this] {
            m_window = test::ShownWindowOf(m_process.dwProcessId, [](HWND) { return true; });
            m_edit = m_window ? ::FindWindowExW(m_window, nullptr, L"Edit", nullptr) : nullptr;
            return m_edit != nullptr;
        });
        // In the top right corner, above the centred main window and away
        // from the Gesture Pad, so that each can be clicked whichever is in
        // front.
        const int width = ::GetSystemMetrics(SM_CXSCREEN) / 3;
        ::SetWindowPos(m_window, nullptr, 2 * width, 0, width, ::GetSystemMetrics(SM_CYSCREEN) / 5,
                       SWP_NOZORDER);
    }
    ~Notepad() {
        test::EndProcess(m_process);
        ::DeleteFileW(m_path.c_str());
    }
    HWND window() const { return m_window; }
    HWND edit() const { return m_edit; }
    // The character at the left edge of the text; the scroll bar's own
    // position cannot be read from another process under Wine.
    int Position() const {
        return LOWORD(::SendMessageW(m_edit, EM_CHARFROMPOS, 0, MAKELPARAM(2, 2)));
    }
    // In front, its text scrolled to the right end, the pointer over it.
    void BringToFront() const {
        ::SetForegroundWindow(m_window);
        ::SendMessageW(m_edit, WM_HSCROLL, SB_RIGHT, 0);
        RECT text{};
        ::GetWindowRect(m_edit, &text);
        const POINT centre{(text.left + text.right) / 2, (text.top + text.bottom) / 2};
        ::SetCursorPos(centre.x, centre.y);
        EXPECT_TRUE(test::WaitUntil(
            [&] {
                return ::GetForegroundWindow() == m_window && ::WindowFromPoint(centre) == m_edit;
            },
            3000));
        test::Settle();
    }

private:
    std::wstring m_path;
    PROCESS_INFORMATION m_process{};
    HWND m_window = nullptr;
    HWND m_edit = nullptr;
};

// Fires the gesture of `slot` through the demo's Gesture Pad.
void FireGesture(int slot) {
    const auto event = EventOfSlot(slot);
    ASSERT_TRUE(event.has_value());
    char code[16]{};
    std::snprintf(code, sizeof code, "0x%X", static_cast<unsigned>(*event));
    const auto result = q5::test::RunTool(std::string("gesture ") + code);
    EXPECT_EQ(result.status, 0) << result.output;
}

std::optional<std::uint8_t> StoredCode(int slot) {
    std::array<std::uint8_t, ButtonSetting::kSize> image{};
    DWORD size = image.size();
    if (::RegGetValueW(HKEY_LOCAL_MACHINE, test::SettingsKeyPath().c_str(), L"ButtonSetting",
                       RRF_RT_REG_BINARY, nullptr, image.data(), &size) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    return image[ButtonSetting::kSlotsOffset + slot * ActionRecord::kSize +
                 ActionRecord::kCodeOffset];
}

void PressKey(WORD vk) {
    INPUT keys[2]{};
    keys[0].type = keys[1].type = INPUT_KEYBOARD;
    keys[0].ki.wVk = keys[1].ki.wVk = vk;
    keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
    ::SendInput(2, keys, sizeof(INPUT));
}

class ProgramTest : public ::testing::Test {
protected:
    void Launch(const wchar_t* name) {
        test::ForgetStoredSettings();
        Start(name);
    }
    // Starts the program with the settings as they are stored.
    void Start(const wchar_t* name) {
        first = test::StartShipped(name);
        ASSERT_NE(first.hProcess, nullptr);
        ASSERT_TRUE(test::WaitUntil([this] { return (window = ::FindWindowW(nullptr, kTitle)); }));
    }
    // A shown top-level window of the program other than the main window
    // and the demo's pad: the information dialog.
    // Not the tooltip either, which a button the pointer rests on shows.
    HWND OtherWindow() {
        return test::ShownWindowOf(::GetProcessId(first.hProcess), [this](HWND hwnd) {
            wchar_t title[64]{};
            wchar_t name[64]{};
            ::GetWindowTextW(hwnd, title, 64);
            ::GetClassNameW(hwnd, name, 64);
            return hwnd != window && std::wstring(title) != L"Gesture Pad" &&
                   std::wstring(name) != TOOLTIPS_CLASSW;
        });
    }
    // Waits for the information dialog to show and settle; null when it
    // does not.
    HWND WaitForInfoDialog() {
        HWND info = nullptr;
        test::WaitUntil(
            [&] {
                info = OtherWindow();
                return info != nullptr;
            },
            5000);
        ::Sleep(300);
        return info;
    }
    // Opens the notification icon's menu and clicks its exit item (the
    // last of its two).
    void ExitFromTheIcon() {
        ::PostMessageW(window, kTrayMessage, 0, WM_RBUTTONDOWN);
        HWND menu = nullptr;
        ASSERT_TRUE(
            test::WaitUntil([&menu] { return (menu = ::FindWindowW(L"#32768", nullptr)); }, 3000));
        ::Sleep(200);
        RECT items{};
        ::GetWindowRect(menu, &items);
        test::ClickAt((items.left + items.right) / 2,
                      items.top + (items.bottom - items.top) * 3 / 4);
    }
    // Clicks the information dialog's OK button.
    static void ClickInfoOk(HWND info) {
        RECT frame{};
        ::GetWindowRect(info, &frame);
        const Rect ok = ScaleOf(info)(skin::kInfoOkButton);
        test::ClickAt(frame.left + (ok.left + ok.right) / 2, frame.top + (ok.top + ok.bottom) / 2);
    }
    // A shown dialog window of the program other than the main window and
    // the demo's pad.
    HWND ShownDialog() {
        return test::ShownWindowOf(::GetProcessId(first.hProcess), [this](HWND hwnd) {
            wchar_t name[32]{};
            wchar_t title[64]{};
            ::GetClassNameW(hwnd, name, 32);
            ::GetWindowTextW(hwnd, title, 64);
            return hwnd != window && std::wstring(name) == L"#32770" &&
                   std::wstring(title) != L"Gesture Pad";
        });
    }
    void TearDown() override {
        test::EndProcess(first);
        test::EndProcess(second);
        test::ForgetStoredSettings();
    }
    // The main window's scale: its layout is given at 96 DPI.
    DisplayScale Scale() const { return ScaleOf(window); }
    // The screen point at the centre of `r`, a 96-DPI rectangle of the main window.
    POINT At(const Rect& r) const {
        RECT frame{};
        ::GetWindowRect(window, &frame);
        const Rect scaled = Scale()(r);
        return {frame.left + (scaled.left + scaled.right) / 2,
                frame.top + (scaled.top + scaled.bottom) / 2};
    }
    // Whether the window shows picture `id` just inside the corner of `r`
    // (a 96-DPI rectangle of the main window).
    void ExpectPictureAt(const Rect& r, int id) {
        const Rect scaled = Scale()(r);
        const int x = scaled.left + 2;
        const int y = scaled.top + 2;
        EXPECT_EQ(Pixel(x, y), test::ResourcePixel(id, x, y, Scale().dpi()))
            << r.left << "," << r.top << " picture " << id;
    }
    void Click(const Rect& r) {
        const std::optional<RECT> at = test::WaitForMainControlAt(window, r);
        ASSERT_TRUE(at.has_value());
        test::ClickAt((at->left + at->right) / 2, (at->top + at->bottom) / 2);
        test::Settle();
        ::Sleep(150);
    }
    // The gesture picture panel, a child window of the main window.
    HWND Panel() const { return ::FindWindowExW(window, nullptr, L"#32770", nullptr); }
    // Clicks the centre of `r`, a rectangle of the picture panel.
    void ClickInPanel(const Rect& r) {
        const Rect& panel = skin::kMainPanel;
        const POINT p = At(
            {panel.left + r.left, panel.top + r.top, panel.left + r.right, panel.top + r.bottom});
        ASSERT_TRUE(
            test::WaitUntil([&] { return Panel() && ::WindowFromPoint(p) == Panel(); }, 5000));
        test::ClickAt(p.x, p.y);
        test::Settle();
        ::Sleep(150);
    }
    std::uint32_t Pixel(int x, int y) { return CaptureWindow(window).at(x, y); }
    bool Running() { return ::WaitForSingleObject(first.hProcess, 0) == WAIT_TIMEOUT; }
    bool MouseShown() {
        return ::IsWindowVisible(::GetDlgItem(window, Q5_IDC_MOUSE_PICTURE)) != FALSE;
    }
    void ShowWindowFromTheIcon() {
        ::PostMessageW(window, kTrayMessage, 0, WM_LBUTTONDBLCLK);
        ASSERT_TRUE(test::WaitUntil([this] { return ::IsWindowVisible(window) != FALSE; }));
        ::SetForegroundWindow(window);
        test::Settle();
        ::Sleep(300);
    }

    void BringMainToFront() {
        ::SetForegroundWindow(window);
        ASSERT_TRUE(test::WaitUntil([&] { return ::GetForegroundWindow() == window; }, 3000));
        test::Settle();
    }
    HWND Selector() const { return ::GetDlgItem(window, Q5_IDC_APP_SELECTOR); }
    std::wstring SelectorEntry(int index) const {
        wchar_t text[300]{};
        ::SendMessageW(Selector(), CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text));
        return text;
    }
    int ChosenEntry() const {
        return static_cast<int>(::SendMessageW(Selector(), CB_GETCURSEL, 0, 0));
    }
    // Opens the selector with a click and clicks entry `index` in its list.
    void ChooseEntry(int index) {
        Click(skin::kMainAppSelector);
        HWND list = nullptr;
        ASSERT_TRUE(test::WaitUntil(
            [&] {
                list = test::ShownWindowOf(::GetProcessId(first.hProcess), [](HWND hwnd) {
                    wchar_t name[32]{};
                    ::GetClassNameW(hwnd, name, 32);
                    return std::wstring(name) == L"ComboLBox";
                });
                return list != nullptr;
            },
            3000));
        const int height = static_cast<int>(::SendMessageW(list, LB_GETITEMHEIGHT, 0, 0));
        RECT frame{};
        ::GetWindowRect(list, &frame);
        test::ClickAt((frame.left + frame.right) / 2, frame.top + 2 + height * index + height / 2);
        ASSERT_TRUE(test::WaitUntil([&] { return ChosenEntry() == index; }, 3000));
        test::Settle();
    }

    // Clicks "Add..." and, in its menu of open programs, the row of `exeName`:
    // the rows are the programs this process finds too, in the same order.
    void AddFromTheMenu(std::u16string_view exeName) {
        WinWindowSystem windows;
        WinProcesses processes;
        constexpr std::array<std::u16string_view, 2> ours{u"KorvoQ5.exe", u"KorvoQ5Demo.exe"};
        const std::vector<ProgramChoice> choices =
            ProgramChoices(windows, processes).List(AppFunctions{}, ours);
        std::size_t row = 0;
        while (row < choices.size() && !SameExeName(choices[row].exeName, exeName)) {
            ++row;
        }
        ASSERT_LT(row, choices.size());
        Click(skin::kMainAppAddButton);
        // A fresh prefix loads the shell's icon code for the first menu.
        HWND menu = nullptr;
        ASSERT_TRUE(
            test::WaitUntil([&menu] { return (menu = ::FindWindowW(L"#32768", nullptr)); }));
        test::Settle();
        RECT frame{};
        ::GetWindowRect(menu, &frame);
        const int height = ScaleOf(menu)(kProgramRowHeight);
        const int border = ::GetSystemMetrics(SM_CYEDGE);
        test::ClickAt((frame.left + frame.right) / 2,
                      frame.top + border + height * static_cast<int>(row) + height / 2);
        ASSERT_TRUE(test::WaitUntil([&] { return ChosenEntry() > 0; }, 3000));
        test::Settle();
    }

    // Whether the notification icon is there: the shell accepts a change
    // only to an icon it holds.
    bool IconPresent(UINT id = kTrayIconId) const {
        NOTIFYICONDATAW data{};
        data.cbSize = sizeof data;
        data.hWnd = window;
        data.uID = id;
        return ::Shell_NotifyIconW(NIM_MODIFY, &data) != FALSE;
    }
    // Whether a tooltip window of any process is owned by `owner`.
    static bool OwnsTooltip(HWND owner) {
        struct Search {
            HWND owner;
            bool found;
        } search{owner, false};
        ::EnumWindows(
            [](HWND hwnd, LPARAM parameter) {
                auto& s = *reinterpret_cast<Search*>(parameter);
                wchar_t name[64]{};
                ::GetClassNameW(hwnd, name, 64);
                s.found =
                    std::wstring(name) == TOOLTIPS_CLASSW && ::GetWindow(hwnd, GW_OWNER) == s.owner;
                return s.found ? FALSE : TRUE;
            },
            reinterpret_cast<LPARAM>(&search));
        return search.found;
    }
    static int TitledWindows() {
        int count = 0;
        ::EnumWindows(
            [](HWND hwnd, LPARAM found) {
                wchar_t title[64]{};
                ::GetWindowTextW(hwnd, title, 64);
                if (std::wstring(title) == kTitle) {
                    ++*reinterpret_cast<int*>(found);
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&count));
        return count;
    }

    static constexpr DWORD kWatchHiddenMs = 4000;
    PROCESS_INFORMATION first{};
    PROCESS_INFORMATION second{};
    HWND window = nullptr;
};

TEST_F(ProgramTest, SecondStartShowsTheFirstAndEnds) {
    Launch(kProgram);
    EXPECT_FALSE(::IsWindowVisible(window));
    second = test::StartShipped(kProgram);
    ASSERT_NE(second.hProcess, nullptr);
    EXPECT_EQ(::WaitForSingleObject(second.hProcess, 10000), WAIT_OBJECT_0);
    EXPECT_TRUE(test::WaitUntil([this] { return ::IsWindowVisible(window) != FALSE; }));
    EXPECT_TRUE(Running());
    // Centred on the screen in the face's size at the screen's scale.
    RECT frame{};
    ::GetWindowRect(window, &frame);
    const DisplayScale scale = Scale();
    const int width = scale(skin::kMainSkinSize.width);
    const int height = scale(skin::kMainSkinSize.height);
    EXPECT_EQ(frame.right - frame.left, width);
    EXPECT_EQ(frame.bottom - frame.top, height);
    EXPECT_EQ(frame.left, (::GetSystemMetrics(SM_CXSCREEN) - width) / 2);
    EXPECT_EQ(frame.top, (::GetSystemMetrics(SM_CYSCREEN) - height) / 2);
    // The mouse picture sits where the artwork frames it, in pixels, not
    // where dialog units of the template's font would put it.
    RECT picture{};
    ::GetWindowRect(::GetDlgItem(window, Q5_IDC_MOUSE_PICTURE), &picture);
    const Rect framed = scale(skin::kMainMousePicture);
    EXPECT_EQ(picture.left - frame.left, framed.left);
    EXPECT_EQ(picture.top - frame.top, framed.top);
    EXPECT_EQ(picture.right - frame.left, framed.right);
    EXPECT_EQ(picture.bottom - frame.top, framed.bottom);
}

// The program spends its life behind its notification icon: started (as at
// logon), its window must not show, not even once initialisation is over.
// Nor does it make what only a shown window needs, such as its tooltip.
TEST_F(ProgramTest, StaysHiddenBehindItsIconAfterStart) {
    Launch(kProgram);
    // The window is there before its initialisation, which adds the icon.
    ASSERT_TRUE(test::WaitUntil([this] { return IconPresent(); }));
    ASSERT_FALSE(IconPresent(kTrayIconId + 1));  // the probe can tell
    const DWORD start = ::GetTickCount();
    bool everShown = false;
    bool everTooltip = false;
    while (::GetTickCount() - start < kWatchHiddenMs) {
        everShown = everShown || ::IsWindowVisible(window) != FALSE;
        everTooltip = everTooltip || OwnsTooltip(window);
        test::Settle();
    }
    EXPECT_FALSE(everShown);
    EXPECT_FALSE(everTooltip);
    EXPECT_TRUE(IconPresent());
    EXPECT_TRUE(Running());
}

// The names, in lower case, of the libraries loaded in `process`.
std::set<std::wstring> LoadedLibraries(HANDLE process) {
    std::vector<HMODULE> modules(512);
    DWORD bytes = 0;
    std::set<std::wstring> names;
    if (!::EnumProcessModulesEx(process, modules.data(),
                                static_cast<DWORD>(modules.size() * sizeof(HMODULE)), &bytes,
                                LIST_MODULES_ALL)) {
        return names;
    }
    modules.resize(std::min<std::size_t>(modules.size(), bytes / sizeof(HMODULE)));
    for (HMODULE module : modules) {
        wchar_t name[MAX_PATH] = {};
        if (::GetModuleBaseNameW(process, module, name, MAX_PATH)) {
            std::wstring lower(name);
            for (wchar_t& c : lower) {
                c = static_cast<wchar_t>(::towlower(c));
            }
            names.insert(lower);
        }
    }
    return names;
}

// Every library the program imports is loaded at every start. Those it
// needs only now and then (the common file dialog to browse for a program,
// the desktop window manager to tell a cloaked window) wait until then.
TEST_F(ProgramTest, StartsWithoutTheLibrariesItNeedsOnlyNowAndThen) {
    Launch(kDemo);
    ASSERT_TRUE(test::WaitUntil([this] { return ::IsWindowVisible(window) != FALSE; }));
    test::Settle();
    const std::set<std::wstring> loaded = LoadedLibraries(first.hProcess);
    ASSERT_TRUE(loaded.contains(L"user32.dll"));  // the list can be read
    EXPECT_TRUE(loaded.contains(L"menuex.dll"));
    for (const wchar_t* later : {L"comdlg32.dll", L"dwmapi.dll"}) {
        EXPECT_FALSE(loaded.contains(later)) << later;
    }
}

// The logon task and a user's double-click: two starts at the same moment
// leave one program, with one window, shown for the user.
TEST_F(ProgramTest, TwoStartsAtOnceLeaveOne) {
    test::ForgetStoredSettings();
    first = test::StartShipped(kProgram);
    second = test::StartShipped(kProgram);
    ASSERT_NE(first.hProcess, nullptr);
    ASSERT_NE(second.hProcess, nullptr);
    const HANDLE both[2] = {first.hProcess, second.hProcess};
    const DWORD ended = ::WaitForMultipleObjects(2, both, FALSE, 30000);
    ASSERT_TRUE(ended == WAIT_OBJECT_0 || ended == WAIT_OBJECT_0 + 1);
    if (ended == WAIT_OBJECT_0) {
        std::swap(first, second);
    }
    test::EndProcess(second);
    ASSERT_TRUE(test::WaitUntil([this] { return (window = ::FindWindowW(nullptr, kTitle)); }));
    EXPECT_TRUE(test::WaitUntil([this] { return ::IsWindowVisible(window) != FALSE; }));
    // And it stays one.
    const DWORD start = ::GetTickCount();
    while (::GetTickCount() - start < 2000) {
        EXPECT_EQ(TitledWindows(), 1);
        test::Settle();
    }
    EXPECT_TRUE(Running());
}

TEST_F(ProgramTest, AssignApplyKeysAndCloseFromTheMenu) {
    Launch(kDemo);
    ShowWindowFromTheIcon();
    EXPECT_TRUE(test::WaitUntil([this] { return MouseShown(); }, 3000));

    // Select slot 3: it latches (orange) and the mouse picture gives way.
    Click(skin::kMainSlotButtons[3]);
    ::SetCursorPos(1, 1);
    ::Sleep(200);
    const Rect& slot3 = skin::kMainSlotButtons[3];
    ExpectPictureAt(slot3, Q5_IDB_MAIN_HIGHLIGHT);
    ExpectPictureAt(skin::kMainSlotButtons[4], Q5_IDB_MAIN_NORMAL);
    EXPECT_FALSE(MouseShown());
    test::SaveShot(CaptureWindow(window), "program-slot3-selected.png");

    // Enter, Escape and Space do nothing.
    for (WORD vk : {VK_RETURN, VK_ESCAPE, VK_SPACE}) {
        PressKey(vk);
        test::Settle();
    }
    ::Sleep(500);
    EXPECT_TRUE(Running());
    EXPECT_TRUE(::IsWindowVisible(window));
    ExpectPictureAt(slot3, Q5_IDB_MAIN_HIGHLIGHT);

    // Copy from the basic functions, chosen in the menu by the pointer; Apply.
    Click(skin::kMainFunctionButton);
    test::ChooseFromFunctionMenu(window, ::GetProcessId(first.hProcess), 65);
    EXPECT_FALSE(StoredCode(3).has_value());
    Click(skin::kMainApplyButton);
    ASSERT_TRUE(test::WaitUntil([] { return StoredCode(3).has_value(); }, 3000));
    EXPECT_EQ(StoredCode(3), 65);
    EXPECT_EQ(StoredCode(0), 1);

    // Slot 3's gesture, handed to the demo's Gesture Pad, types Ctrl+C as a
    // program on the desktop sees it (the recorder swallows the keys).
    {
        q5::test::WinHookRecorder hooks;
        ASSERT_TRUE(hooks.installed());
        const auto event = EventOfSlot(3);
        ASSERT_TRUE(event.has_value());
        char code[16]{};
        std::snprintf(code, sizeof code, "0x%X", static_cast<unsigned>(*event));
        const auto result = q5::test::RunTool(std::string("gesture ") + code);
        EXPECT_EQ(result.status, 0) << result.output;
        hooks.WaitFor(4);
        const auto keys = hooks.keys();
        ASSERT_EQ(keys.size(), 4u);
        const DWORD vks[] = {VK_CONTROL, 'C', 'C', VK_CONTROL};
        for (std::size_t i = 0; i < keys.size(); ++i) {
            EXPECT_EQ(keys[i].vk, vks[i]) << i;
            EXPECT_EQ((keys[i].flags & LLKHF_UP) != 0, i >= 2) << i;
            EXPECT_TRUE(keys[i].flags & LLKHF_INJECTED) << i;
        }
        EXPECT_TRUE(hooks.mice().empty());
    }

    // Another choice, not applied, then the notification menu's exit item.
    ::PostMessageW(window, kMenuChoice, 66, 23);
    ASSERT_NO_FATAL_FAILURE(ExitFromTheIcon());
    EXPECT_EQ(::WaitForSingleObject(first.hProcess, 10000), WAIT_OBJECT_0);
    // Nothing saved on closing.
    EXPECT_EQ(StoredCode(3), 65);
}

TEST_F(ProgramTest, KeysOnAGesturePictureDoNothing) {
    Launch(kDemo);
    ShowWindowFromTheIcon();
    EXPECT_TRUE(test::WaitUntil([this] { return MouseShown(); }, 3000));
    const HWND panel = Panel();
    ASSERT_NE(panel, nullptr);

    // The picture of slot 2 (drawn by the panel) takes the focus and
    // selects its slot.
    const Rect picture = PanelSlotLayoutOf(2).picture;
    ClickInPanel(picture);
    ASSERT_TRUE(test::WaitUntil([this] { return !MouseShown(); }, 3000));
    GUITHREADINFO gui{};
    gui.cbSize = sizeof gui;
    ASSERT_TRUE(::GetGUIThreadInfo(::GetWindowThreadProcessId(window, nullptr), &gui));
    EXPECT_EQ(panel, gui.hwndFocus);

    // Escape, Enter and Space there are treated as in the main window: they
    // do nothing. The panel stays, the slot stays selected, nothing opens.
    for (WORD vk : {VK_ESCAPE, VK_RETURN, VK_SPACE}) {
        PressKey(vk);
        test::Settle();
    }
    ::Sleep(500);
    test::Settle();
    EXPECT_TRUE(Running());
    ASSERT_TRUE(::IsWindow(panel));
    EXPECT_TRUE(::IsWindowVisible(panel));
    EXPECT_EQ(Panel(), panel);
    EXPECT_TRUE(::IsWindowVisible(window));
    EXPECT_FALSE(MouseShown());
    // No dialog opened (the picture's tooltip may show).
    EXPECT_EQ(ShownDialog(), nullptr);
    EXPECT_EQ(test::ShownMenuWindow(::GetProcessId(first.hProcess), 0), nullptr);
    EXPECT_EQ(::FindWindowW(L"#32768", nullptr), nullptr);
    ExpectPictureAt(skin::kMainSlotButtons[2], Q5_IDB_MAIN_HIGHLIGHT);
    EXPECT_FALSE(StoredCode(2).has_value());

    // The pictures still answer: a second click deselects the slot.
    ClickInPanel(picture);
    EXPECT_TRUE(test::WaitUntil([this] { return MouseShown(); }, 3000));
    EXPECT_FALSE(StoredCode(2).has_value());
}

TEST_F(ProgramTest, ExitFromTheIconDuringTheResetQuestionSavesNothing) {
    Launch(kDemo);
    ShowWindowFromTheIcon();
    Click(skin::kMainResetButton);
    const HWND info = WaitForInfoDialog();
    ASSERT_NE(info, nullptr);

    // The notification menu's exit item while the question is open.
    ASSERT_NO_FATAL_FAILURE(ExitFromTheIcon());

    // The question goes with the program, as if cancelled.
    const bool endedAlone = ::WaitForSingleObject(first.hProcess, 15000) == WAIT_OBJECT_0;
    EXPECT_TRUE(endedAlone);
    if (!endedAlone && ::IsWindow(info)) {
        // Still asking: OK there must not reset and save either.
        ClickInfoOk(info);
        EXPECT_EQ(::WaitForSingleObject(first.hProcess, 10000), WAIT_OBJECT_0);
    }
    // Nothing saved on closing.
    EXPECT_FALSE(StoredCode(0).has_value());
    EXPECT_FALSE(StoredCode(3).has_value());
}

TEST_F(ProgramTest, TheOnlyLeftClickIsKept) {
    Launch(kDemo);
    ShowWindowFromTheIcon();
    Click(skin::kMainSlotButtons[0]);
    ::PostMessageW(window, kMenuChoice, 65, 23);
    // The information dialog tells why; its OK closes it.
    const HWND info = WaitForInfoDialog();
    ASSERT_NE(info, nullptr);
    test::SaveShot(CaptureWindow(info), "program-left-click-refused.png");
    ClickInfoOk(info);
    ASSERT_TRUE(test::WaitUntil([this] { return ::IsWindowEnabled(window) != FALSE; }, 3000));
    Click(skin::kMainApplyButton);
    ASSERT_TRUE(test::WaitUntil([] { return StoredCode(0).has_value(); }, 3000));
    EXPECT_EQ(StoredCode(0), 1);
}

// The user adds Notepad from the open programs, gives its two fingers left
// the horizontal scroll left and applies: with Notepad in front the gesture
// scrolls its text, with another program in front it is still Back, and a
// new start finds both.
TEST_F(ProgramTest, AnApplicationsOwnFunctionRunsWithItInFront) {
    constexpr int kSlot = 11;  // two fingers left
    Notepad notepad;
    ASSERT_NE(notepad.edit(), nullptr);
    Launch(kDemo);
    ShowWindowFromTheIcon();
    ASSERT_EQ(SelectorEntry(0), L"All applications");
    ASSERT_NO_FATAL_FAILURE(AddFromTheMenu(u"notepad.exe"));
    EXPECT_EQ(SelectorEntry(1), L"notepad.exe");
    EXPECT_EQ(ChosenEntry(), 1);

    Click(skin::kMainSlotButtons[kSlot]);
    Click(skin::kMainFunctionButton);
    test::ChooseFromFunctionMenu(window, ::GetProcessId(first.hProcess),
                                 ToByte(ActionCode::ScrollLeft), FunctionMenuTop::WithFollowAll);
    Click(skin::kMainApplyButton);
    ASSERT_TRUE(test::WaitUntil([] { return StoredNotepadCode(kSlot).has_value(); }, 3000));
    EXPECT_EQ(StoredNotepadCode(kSlot), ToByte(ActionCode::ScrollLeft));
    EXPECT_EQ(StoredCode(kSlot), ToByte(ActionCode::Back));
    EXPECT_FALSE(StoredNotepadCode(kSlot - 1).has_value());
    ::SetCursorPos(1, 1);
    test::Settle();
    test::SaveShot(CaptureWindow(window), "program-application-chosen.png");

    const auto notepadScrolls = [&] {
        notepad.BringToFront();
        const int before = notepad.Position();
        EXPECT_GT(before, 0);
        q5::test::WinHookRecorder hooks;
        FireGesture(kSlot);
        EXPECT_TRUE(test::WaitUntil([&] { return notepad.Position() < before; }, 3000));
        ::Sleep(300);
        EXPECT_TRUE(hooks.mice().empty());  // not Back
    };
    const auto otherProgramGoesBack = [&] {
        ASSERT_NO_FATAL_FAILURE(BringMainToFront());
        q5::test::WinHookRecorder hooks;
        ASSERT_TRUE(hooks.installed());
        FireGesture(kSlot);
        hooks.WaitFor(2);
        const auto mice = hooks.mice();
        ASSERT_EQ(mice.size(), 2u);
        EXPECT_EQ(mice[0].message, static_cast<WPARAM>(WM_XBUTTONDOWN));
        EXPECT_EQ(mice[1].message, static_cast<WPARAM>(WM_XBUTTONUP));
        EXPECT_EQ(HIWORD(mice[0].mouseData), XBUTTON1);
    };
    notepadScrolls();
    otherProgramGoesBack();

    // A new start reads both back: Notepad's entry, its own function, and
    // the gesture does the same again.
    ASSERT_NO_FATAL_FAILURE(ExitFromTheIcon());
    ASSERT_EQ(::WaitForSingleObject(first.hProcess, 10000), WAIT_OBJECT_0);
    test::EndProcess(first);
    Start(kDemo);
    ShowWindowFromTheIcon();
    EXPECT_EQ(SelectorEntry(1), L"notepad.exe");
    EXPECT_EQ(ChosenEntry(), 0);
    ASSERT_NO_FATAL_FAILURE(ChooseEntry(1));
    notepadScrolls();
    otherProgramGoesBack();

    // Removed after its question and applied, Notepad gets Back as well.
    ASSERT_NO_FATAL_FAILURE(BringMainToFront());
    Click(skin::kMainAppRemoveButton);
    const HWND question = WaitForInfoDialog();
    ASSERT_NE(question, nullptr);
    ClickInfoOk(question);
    ASSERT_TRUE(test::WaitUntil([this] { return ChosenEntry() == 0; }, 3000));
    EXPECT_EQ(::SendMessageW(Selector(), CB_GETCOUNT, 0, 0), 1);
    Click(skin::kMainApplyButton);
    ASSERT_TRUE(test::WaitUntil(
        [] {
            const std::optional<AppFunctions> apps = StoredApps();
            return apps && apps->empty();
        },
        3000));
    notepad.BringToFront();
    q5::test::WinHookRecorder hooks;
    FireGesture(kSlot);
    hooks.WaitFor(2);
    EXPECT_EQ(hooks.mice().size(), 2u);
}

}  // namespace
}  // namespace q5::win
