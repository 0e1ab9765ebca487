// The programs offered for functions of their own, their icons and the menu
// that the "Add..." button opens, with Wine's Notepad running beside.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/ProgramChoices.h"
#include "app/win/ProgramIcons.h"
#include "app/win/ProgramMenu.h"
#include "platform/win/WinProcesses.h"
#include "platform/win/WinWindowSystem.h"
#include "ui/ProgramMenuLook.h"
#include "ui/win/WinUiTestSupport.h"
#include "ui/win/WindowCapture.h"
#include "ui/win/WindowDpi.h"

namespace q5::win {
namespace {

// Executable names always left out of the offered programs: the test's own process, which owns a
// taskbar window (see the first test).
constexpr std::u16string_view kOwnNames[] = {u"q5_app_wintests.exe"};
// Screen point where the program menu opens; the fixture moves the pointer 150 left and 100 up of
// it, to (50, 50).
constexpr POINT kAnchor{200, 150};
// A per-user "App Paths" entry the icon test creates with Notepad's path and deletes again, so
// that a name no process runs still resolves.
constexpr wchar_t kAppPathsProbe[] =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\q5-probe-tool.exe";

// Texts the menu and file dialog look up by key, served through test::LookupIn.
test::TextMap g_texts = {
    {"tc_app_browse", u"Browse for a program..."},
    {"tc_app_browse_filter", u"Programs"},
    {"tc_app_no_programs", u"No other program has a window open"},
};

// Fresh window and process views on each call, so every call lists what is open now; the empty
// AppFunctions means no program is left out for having functions of its own.
std::vector<ProgramChoice> ListPrograms() {
    WinWindowSystem windows;
    WinProcesses processes;
    return ProgramChoices(windows, processes).List(AppFunctions(), kOwnNames);
}

// Position of the first Notepad entry, or -1 when none is listed.
std::ptrdiff_t IndexOfNotepad(const std::vector<ProgramChoice>& list) {
    const auto found = std::find_if(list.begin(), list.end(), [](const ProgramChoice& choice) {
        return SameExeName(choice.exeName, u"notepad.exe");
    });
    return found == list.end() ? -1 : found - list.begin();
}

// The icon drawn at `size` over magenta, row by row.
std::vector<std::uint32_t> IconPixels(HICON icon, int size) {
    BITMAPINFO info{};
    // A negative height makes the DIB top-down, so the first pixel is the top-left one; 32 bits
    // per pixel give one uint32 per pixel.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), size, -size, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HDC dc = ::CreateCompatibleDC(nullptr);
    HBITMAP bitmap = ::CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ previous = ::SelectObject(dc, bitmap);
    RECT all{0, 0, size, size};
    // A magenta ground shows through the icon's transparent parts, so two icons that differ only
    // in their mask still give different pixels.
    HBRUSH magenta = ::CreateSolidBrush(RGB(255, 0, 255));
    ::FillRect(dc, &all, magenta);
    ::DeleteObject(magenta);
    ::DrawIconEx(dc, 0, 0, icon, size, size, 0, nullptr, DI_NORMAL);
    ::GdiFlush();
    const auto* pixels = static_cast<const std::uint32_t*>(bits);
    // Copied out because the bits belong to the DIB section deleted just below.
    std::vector<std::uint32_t> copy(pixels, pixels + size * size);
    ::SelectObject(dc, previous);
    ::DeleteObject(bitmap);
    ::DeleteDC(dc);
    return copy;
}

// Width of the bitmap behind the icon, 0 when it cannot be read; an icon without a colour bitmap
// is measured by its mask.
int IconWidth(HICON icon) {
    ICONINFO info{};
    if (!::GetIconInfo(icon, &info)) {
        return 0;
    }
    BITMAP colour{};
    ::GetObjectW(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof colour, &colour);
    ::DeleteObject(info.hbmColor);
    ::DeleteObject(info.hbmMask);
    return colour.bmWidth;
}

HWND MenuWindow() {
    // "#32768" is the window class of popup menus; only a shown one counts as open.
    HWND menu = ::FindWindowW(L"#32768", nullptr);
    return (menu && ::IsWindowVisible(menu)) ? menu : nullptr;
}

HMENU MenuOf(HWND window) {
    // MN_GETHMENU asks the menu window for the menu it shows.
    return reinterpret_cast<HMENU>(::SendMessageW(window, MN_GETHMENU, 0, 0));
}

// A step of a timer script that waits for the menu to open (at most 3 s),
// then acts on it.
test::TimerScript::Step OnceTheMenuIsOpen(std::function<void(HWND window, HMENU menu)> act) {
    // Returning false keeps the step pending for the next tick; it ends either after acting or
    // once more than 50 ticks found no menu.
    return [act = std::move(act), waits = 0]() mutable {
        HWND window = MenuWindow();
        if (!window) {
            return ++waits > 50;
        }
        act(window, MenuOf(window));
        return true;
    };
}

// What the menu shows now.
RgbImage MenuShot(HWND window) {
    ::UpdateWindow(window);
    return CaptureWindow(window);
}

// Types `text` as a keyboard's Unicode packets, then Enter.
void TypeAndEnter(const std::u16string& text) {
    std::vector<INPUT> keys;
    for (const char16_t unit : text) {
        INPUT key{};
        key.type = INPUT_KEYBOARD;
        // With KEYEVENTF_UNICODE the UTF-16 unit travels in wScan and wVk stays 0; each unit gets
        // a down and an up packet, so a surrogate pair goes as two units.
        key.ki.wScan = unit;
        key.ki.dwFlags = KEYEVENTF_UNICODE;
        keys.push_back(key);
        key.ki.dwFlags |= KEYEVENTF_KEYUP;
        keys.push_back(key);
    }
    // Enter accepts what was typed into the dialog's file name field.
    keys.push_back(test::KeyInput(VK_RETURN));
    keys.push_back(test::KeyInput(VK_RETURN, KEYEVENTF_KEYUP));
    ::SendInput(static_cast<UINT>(keys.size()), keys.data(), sizeof(INPUT));
}

// The open-file dialog that `owner` owns, once it is shown.
HWND FileDialogOf(HWND owner) {
    HWND dialog = nullptr;
    // Walks every top-level dialog-class window in turn, each search starting after the last one
    // found, until one owned by `owner` is shown.
    while ((dialog = ::FindWindowExW(nullptr, dialog, L"#32770", nullptr)) != nullptr) {
        if (::GetWindow(dialog, GW_OWNER) == owner && ::IsWindowVisible(dialog)) {
            return dialog;
        }
    }
    return nullptr;
}

// A step of a timer script that waits for the file dialog of `owner` (at
// most 9 s), then types `text` and Enter into it.
test::TimerScript::Step TypeIntoTheFileDialog(HWND owner, std::u16string text) {
    // Same tick pattern as above, but giving up after 150 empty ticks; typing waits until the
    // dialog exists so the keys reach it.
    return [owner, text = std::move(text), waits = 0]() mutable {
        if (!FileDialogOf(owner)) {
            return ++waits > 150;
        }
        TypeAndEnter(text);
        return true;
    };
}

// Notepad and the owner window are made once for the suite and shared by every test; each test
// only brings the owner to the front.
class ProgramMenuTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // A writable array, since CreateProcessW may write into its command line.
        wchar_t command[] = L"notepad.exe";
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        // WaitForInputIdle lets Notepad reach its message loop; ListWithNotepad still retries
        // until its window is listed.
        ASSERT_TRUE(::CreateProcessW(nullptr, command, nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                                     &startup, &s_notepad));
        ::WaitForInputIdle(s_notepad.hProcess, 10000);
        // One owner for the suite: destroying a window that is in front
        // takes Wine seconds.
        s_owner = ::CreateWindowExW(0, L"STATIC", L"Program menu owner",
                                    WS_POPUP | WS_CAPTION | WS_VISIBLE, 40, 40, 120, 80, nullptr,
                                    nullptr, ::GetModuleHandleW(nullptr), nullptr);
    }
    static void TearDownTestSuite() {
        ::DestroyWindow(s_owner);
        ::TerminateProcess(s_notepad.hProcess, 0);
        ::WaitForSingleObject(s_notepad.hProcess, 5000);
        ::CloseHandle(s_notepad.hThread);
        ::CloseHandle(s_notepad.hProcess);
    }

    // Runs before each test: the owner in front so the menu has a foreground owner.
    ProgramMenuTest() {
        ::SetForegroundWindow(m_owner);
        // The pointer away from where the menu opens, so that no row is hot.
        ::SetCursorPos(kAnchor.x - 150, kAnchor.y - 100);
        test::Settle();
    }

    // The programs with Notepad among them, once its window is there.
    static std::vector<ProgramChoice> ListWithNotepad() {
        // Up to 100 tries 100 ms apart; an empty result makes the callers' ASSERT_GE fail.
        for (int tries = 0; tries < 100; ++tries) {
            std::vector<ProgramChoice> list = ListPrograms();
            if (IndexOfNotepad(list) >= 0) {
                return list;
            }
            ::Sleep(100);
        }
        return {};
    }

    static inline PROCESS_INFORMATION s_notepad{};
    static inline HWND s_owner = nullptr;
    // Copies the suite's window when each test object is made, after SetUpTestSuite has created
    // it.
    HWND m_owner = s_owner;
    TextLookup m_texts = test::LookupIn(g_texts);
};

TEST_F(ProgramMenuTest, NotepadIsOfferedWithItsPathAndTitle) {
    const std::vector<ProgramChoice> list = ListWithNotepad();
    const std::ptrdiff_t notepad = IndexOfNotepad(list);
    ASSERT_GE(notepad, 0);
    const ProgramChoice& choice = list[static_cast<std::size_t>(notepad)];
    // The offered path is the image path of the very process started.
    EXPECT_EQ(choice.path, WinProcesses().ImagePathOfProcess(s_notepad.dwProcessId));
    EXPECT_TRUE(SameExeName(FileNameOfPath(choice.path), u"notepad.exe"));
    EXPECT_NE(choice.title.find(u"Notepad"), std::u16string::npos);
    // Not once it has functions of its own; and our own program never.
    AppFunctions added;
    // An upper-case name still keeps the lower-case "notepad.exe" out of the list.
    ASSERT_TRUE(added.Add(u"NOTEPAD.EXE"));
    WinWindowSystem windows;
    WinProcesses processes;
    EXPECT_EQ(IndexOfNotepad(ProgramChoices(windows, processes).List(added, kOwnNames)), -1);
    EXPECT_TRUE(std::none_of(list.begin(), list.end(), [](const ProgramChoice& c) {
        return SameExeName(c.exeName, kOwnNames[0]);
    }));
    // Our owner window is a taskbar window of this process: only the leaving
    // out keeps it away.
    const auto withOurs = ProgramChoices(windows, processes).List(AppFunctions(), {});
    EXPECT_TRUE(std::any_of(withOurs.begin(), withOurs.end(), [](const ProgramChoice& c) {
        return SameExeName(c.exeName, kOwnNames[0]);
    }));
}

TEST_F(ProgramMenuTest, IconsOfNotepadFromEverySourceAndTheGenericOne) {
    const std::vector<ProgramChoice> list = ListWithNotepad();
    ASSERT_GE(IndexOfNotepad(list), 0);
    const std::u16string path = list[static_cast<std::size_t>(IndexOfNotepad(list))].path;
    ProgramIcons icons;
    const int size = 24;
    HICON fromPath = icons.Icon(u"notepad.exe", path, size);
    HICON unknown = icons.Icon(u"q5-no-such-program.exe", u"", size);
    ASSERT_NE(fromPath, nullptr);
    ASSERT_NE(unknown, nullptr);
    // Taken at the size asked for, not stretched from another.
    EXPECT_EQ(IconWidth(fromPath), size);
    // Asking again at the same size gives the same handle, and another size another handle, drawn
    // natively at 16.
    EXPECT_EQ(icons.Icon(u"notepad.exe", path, size), fromPath);
    EXPECT_NE(icons.Icon(u"notepad.exe", path, 16), fromPath);
    EXPECT_EQ(IconWidth(icons.Icon(u"notepad.exe", path, 16)), 16);
    const auto notepadPixels = IconPixels(fromPath, size);
    // The generic icon for an unknown program must not look like Notepad's.
    EXPECT_NE(notepadPixels, IconPixels(unknown, size));
    // Without a path: from the running process.
    EXPECT_EQ(PathOfRunningProgram(u"NotePad.EXE"), path);
    EXPECT_EQ(IconPixels(icons.Icon(u"NOTEPAD.EXE", u"", size), size), notepadPixels);
    // A program known only by its "App Paths" entry (quoted, as some are).
    HKEY key = nullptr;
    ASSERT_EQ(::RegCreateKeyExW(HKEY_CURRENT_USER, kAppPathsProbe, 0, nullptr, 0, KEY_SET_VALUE,
                                nullptr, &key, nullptr),
              ERROR_SUCCESS);
    // Quoted as some real entries are; PathFromAppPaths must give the bare path.
    const std::u16string quoted = u"\"" + path + u"\"";
    // REG_SZ size in bytes, with the terminating null.
    EXPECT_EQ(
        ::RegSetValueExW(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(quoted.c_str()),
                         static_cast<DWORD>((quoted.size() + 1) * sizeof(char16_t))),
        ERROR_SUCCESS);
    ::RegCloseKey(key);
    EXPECT_EQ(PathFromAppPaths(u"Q5-Probe-Tool.exe"), path);
    EXPECT_EQ(IconPixels(icons.Icon(u"q5-probe-tool.exe", u"", size), size), notepadPixels);
    ::RegDeleteKeyW(HKEY_CURRENT_USER, kAppPathsProbe);
    // An unknown name gives an empty path, not an error.
    EXPECT_EQ(PathFromAppPaths(u"q5-no-such-program.exe"), u"");
}

TEST_F(ProgramMenuTest, AClickOnNotepadsRowChoosesIt) {
    // Notepad below a program whose icon cannot be found.
    std::vector<ProgramChoice> list = ListWithNotepad();
    // A first row with no path, so Notepad sits at index 1 or later and its row follows one whose
    // icon falls back.
    list.insert(list.begin(), {u"acme-editor.exe", u"", u"Report.txt - Acme Editor"});
    const std::ptrdiff_t notepad = IndexOfNotepad(list);
    ASSERT_GE(notepad, 1);
    ProgramIcons icons;
    RgbImage shot;
    RECT menuRect{};
    RECT row{};
    int rows = 0;
    // The script's step runs while ChooseProgramToAdd's menu is open, records the menu and then
    // clicks Notepad's row, which ends the menu.
    test::TimerScript script({OnceTheMenuIsOpen([&](HWND window, HMENU menu) {
        rows = ::GetMenuItemCount(menu);
        ::GetMenuItemRect(nullptr, menu, static_cast<UINT>(notepad), &row);
        ::GetWindowRect(window, &menuRect);
        shot = MenuShot(window);
        test::ClickAt((row.left + row.right) / 2, (row.top + row.bottom) / 2);
    })});
    const auto chosen = ChooseProgramToAdd(m_owner, kAnchor, list, icons, m_texts);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(*chosen, list[static_cast<std::size_t>(notepad)]);
    // Two rows beyond the programs; with no programs the note is at position 0 and Browse at
    // position 2, three rows in all.
    EXPECT_EQ(rows, static_cast<int>(list.size()) + 2);
    const DisplayScale scale(DpiAtPoint(kAnchor));
    EXPECT_EQ(row.bottom - row.top, scale(kProgramRowHeight));
    // The icon is drawn at the row's left: its pixels are not all the menu's face.
    const std::uint32_t face = [] {
        const COLORREF c = ::GetSysColor(COLOR_MENU);
        // COLORREF holds red in its low byte; swapping red and blue matches the capture's layout,
        // e.g. 0x00F0E0D0 becomes 0x00D0E0F0.
        return static_cast<std::uint32_t>((c & 0xFF) << 16 | (c & 0xFF00) | (c >> 16 & 0xFF));
    }();
    ASSERT_GT(shot.width, 0);
    // Row coordinates are on the screen; the shot starts at the menu window's corner.
    const int top = row.top - menuRect.top;
    const int left = row.left - menuRect.left + scale(kProgramIconLeft);
    int inked = 0;
    for (int y = top; y < top + scale(kProgramRowHeight); ++y) {
        for (int x = left; x < left + scale(kProgramIconSize); ++x) {
            inked += shot.at(x, y) != face;
        }
    }
    // More than a quarter of the icon square must differ from the face: with a scaled icon of 16
    // pixels, over 64.
    EXPECT_GT(inked, scale(kProgramIconSize) * scale(kProgramIconSize) / 4);
    test::SaveShot(shot, "program-menu.png");
}

TEST_F(ProgramMenuTest, WithoutProgramsADisabledNoteAndEscapeChoosesNothing) {
    ProgramIcons icons;
    RgbImage shot;
    UINT noteState = 0;
    int rows = 0;
    test::TimerScript script({OnceTheMenuIsOpen([&](HWND window, HMENU menu) {
        rows = ::GetMenuItemCount(menu);
        // Position 0 is the note shown when no program is offered.
        noteState = ::GetMenuState(menu, 0, MF_BYPOSITION);
        shot = MenuShot(window);
        ::PostMessageW(window, WM_KEYDOWN, VK_ESCAPE, 0);
    })});
    EXPECT_EQ(ChooseProgramToAdd(m_owner, kAnchor, {}, icons, m_texts), std::nullopt);
    EXPECT_EQ(rows, 3);
    EXPECT_NE(noteState & MF_GRAYED, 0u);
    test::SaveShot(shot, "program-menu-empty.png");
}

TEST_F(ProgramMenuTest, BrowseGivesTheExecutableTypedIntoTheFileDialog) {
    const std::u16string path = WinProcesses().ImagePathOfProcess(s_notepad.dwProcessId);
    ASSERT_FALSE(path.empty());
    ProgramIcons icons;
    test::TimerScript script({
        OnceTheMenuIsOpen([](HWND, HMENU menu) {
            RECT browse{};
            ::GetMenuItemRect(nullptr, menu, 2, &browse);
            test::ClickAt((browse.left + browse.right) / 2, (browse.top + browse.bottom) / 2);
        }),
        TypeIntoTheFileDialog(m_owner, path),
    });
    const auto chosen = ChooseProgramToAdd(m_owner, kAnchor, {}, icons, m_texts);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_TRUE(SameExeName(chosen->exeName, u"notepad.exe"));
    EXPECT_EQ(chosen->path, path);
    // A browsed program has no window title.
    EXPECT_EQ(chosen->title, u"");
}

TEST_F(ProgramMenuTest, BrowsingToAFileThatIsNoProgramGivesNothing) {
    wchar_t windows[MAX_PATH]{};
    ::GetWindowsDirectoryW(windows, MAX_PATH);
    const std::u16string notAProgram =
        reinterpret_cast<const char16_t*>(windows) + std::u16string(u"\\win.ini");
    ASSERT_NE(::GetFileAttributesW(reinterpret_cast<const wchar_t*>(notAProgram.c_str())),
              INVALID_FILE_ATTRIBUTES);
    test::TimerScript script({TypeIntoTheFileDialog(m_owner, notAProgram)});
    // Calls the browse dialog directly, without the menu; a chosen file that is no program gives
    // nothing.
    EXPECT_EQ(BrowseForProgram(m_owner, m_texts), std::nullopt);
    // The typing step has ended by the time the dialog returns.
    EXPECT_TRUE(script.Finished());
}

}  // namespace
}  // namespace q5::win
