#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "WinDeskTestSupport.h"
#include "WinUiTestSupport.h"
#include "ui/DisplayScale.h"
#include "ui/FunctionMenu.h"
#include "ui/PictureSets.h"
#include "ui/win/MenuLibrary.h"
#include "ui/win/WindowDpi.h"

namespace q5::win {
namespace {

constexpr wchar_t kOwnerClass[] = L"Q5MenuOwnerTest";
constexpr int kItemHeight = 24;  // the height of skins\Menu\MenuNor.BMP
constexpr COLORREF kFrame = 0xCDCDCD;

std::wstring BinFolder() {
    return L"" Q5_BIN_DIR L"\\";
}

TextLookup LabelsFromKeys() {
    return [](std::string_view key) {
        key.remove_prefix(3);  // "tc_"
        return std::u16string(key.begin(), key.end());
    };
}

struct Received {
    std::vector<std::pair<WPARAM, LPARAM>> choices;
    int navigationKeys = 0;
};
Received g_received;

LRESULT CALLBACK OwnerProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == kMenuChoiceMessage) {
        g_received.choices.emplace_back(wParam, lParam);
        return 0;
    }
    if (msg == WM_KEYDOWN && (wParam == VK_DOWN || wParam == VK_RETURN || wParam == VK_ESCAPE)) {
        ++g_received.navigationKeys;
    }
    return ::DefWindowProcW(hwnd, msg, wParam, lParam);
}

HWND CreateOwner(int x, int y, int width, int height) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    if (!::GetClassInfoExW(::GetModuleHandleW(nullptr), kOwnerClass, &wc)) {
        wc.lpfnWndProc = &OwnerProc;
        wc.hInstance = ::GetModuleHandleW(nullptr);
        wc.hbrBackground = static_cast<HBRUSH>(::GetStockObject(GRAY_BRUSH));
        wc.lpszClassName = kOwnerClass;
        ::RegisterClassExW(&wc);
    }
    HWND hwnd = ::CreateWindowExW(0, kOwnerClass, L"Menu owner", WS_POPUP | WS_VISIBLE, x, y, width,
                                  height, nullptr, nullptr, ::GetModuleHandleW(nullptr), nullptr);
    ::SetForegroundWindow(hwnd);
    ::SetFocus(hwnd);
    return hwnd;
}

// The visible menu windows of this thread, top menu first.
std::vector<HWND> MenuWindows() {
    std::vector<HWND> found;
    HWND window = nullptr;
    while ((window = ::FindWindowExW(nullptr, window, kMenuExWindowClass, nullptr)) != nullptr) {
        if (::IsWindowVisible(window)) {
            found.push_back(window);
        }
    }
    // Z order puts the newest (deepest) first.
    std::reverse(found.begin(), found.end());
    return found;
}

RECT WindowRect(HWND hwnd) {
    RECT r{};
    ::GetWindowRect(hwnd, &r);
    return r;
}

// The screen point in the middle of item `position` of a menu window.
POINT ItemCentre(HWND menu, int position) {
    const RECT r = WindowRect(menu);
    return {r.left + 40, r.top + 1 + position * kItemHeight + kItemHeight / 2};
}

void MoveTo(POINT p) {
    ::SetCursorPos(p.x, p.y);
    INPUT move{};
    move.type = INPUT_MOUSE;
    move.mi.dwFlags = MOUSEEVENTF_MOVE;
    ::SendInput(1, &move, sizeof(INPUT));
    test::Settle();
}

void Click(POINT p) {
    MoveTo(p);
    test::ClickAt(p.x, p.y);
    test::Settle();
}

void PressKey(WORD vk) {
    INPUT keys[2]{};
    keys[0].type = keys[1].type = INPUT_KEYBOARD;
    keys[0].ki.wVk = keys[1].ki.wVk = vk;
    keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
    ::SendInput(2, keys, sizeof(INPUT));
    test::Settle();
}

std::uint32_t ScreenPixel(POINT p) {
    HDC dc = ::GetDC(nullptr);
    const COLORREF c = ::GetPixel(dc, p.x, p.y);
    ::ReleaseDC(nullptr, dc);
    return c;
}

COLORREF FilePixel(const std::wstring& path, int x, int y) {
    auto* bitmap = static_cast<HBITMAP>(
        ::LoadImageW(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
    HDC dc = ::CreateCompatibleDC(nullptr);
    HGDIOBJ old = ::SelectObject(dc, bitmap);
    const COLORREF c = ::GetPixel(dc, x, y);
    ::SelectObject(dc, old);
    ::DeleteDC(dc);
    ::DeleteObject(bitmap);
    return c;
}

COLORREF ImagePixel(const wchar_t* file, int x, int y) {
    return FilePixel(BinFolder() + L"skins\\Menu\\" + file, x, y);
}

// The owner was sent one choice, of `code` under the top-level item
// `topLevel`, and the menu closed.
void ExpectOnlyChoice(WORD code, WORD topLevel) {
    ASSERT_EQ(1u, g_received.choices.size());
    EXPECT_EQ(code, LOWORD(g_received.choices[0].first));
    EXPECT_EQ(topLevel, LOWORD(g_received.choices[0].second));
    EXPECT_TRUE(MenuWindows().empty());
}

RECT Union(const std::vector<HWND>& windows) {
    RECT all = WindowRect(windows.front());
    for (HWND w : windows) {
        const RECT r = WindowRect(w);
        ::UnionRect(&all, &all, &r);
    }
    return all;
}

class MenuLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_received = {};
        ASSERT_TRUE(library.Load(BinFolder()));
        owner = CreateOwner(20, 20, 600, 500);
        MoveTo({700, 700});
    }
    void TearDown() override {
        library.Destroy();
        ::DestroyWindow(owner);
        test::Settle();
    }

    void OpenAt(POINT p, FunctionMenuTop top = FunctionMenuTop::Functions) {
        library.Open(owner, p, LabelsFromKeys(), BinFolder(), top);
        test::Settle();
    }

    // Opens the menu at `p` and, from its item of ten advanced functions,
    // the sub-menu: the menus that show, top menu first.
    std::vector<HWND> OpenWithSubMenu(POINT p) {
        OpenAt(p);
        const auto menus = MenuWindows();
        if (menus.size() == 1) {
            MoveTo(ItemCentre(menus[0], 5));
        }
        return MenuWindows();
    }

    MenuLibrary library;
    HWND owner = nullptr;
};

TEST_F(MenuLibraryTest, LoadsOnlyByFullPathWithBothEntryPoints) {
    MenuLibrary other;
    EXPECT_FALSE(other.Load(L"skins"));
    EXPECT_FALSE(other.IsLoaded());
    EXPECT_FALSE(other.Load(BinFolder() + L"skins"));
    other.Destroy();  // nothing loaded: nothing happens
    EXPECT_TRUE(other.Load(BinFolder()));
    EXPECT_TRUE(other.IsLoaded());
}

TEST_F(MenuLibraryTest, OpensTopMenuAtThePointWithNineItems) {
    OpenAt({100, 80});
    const auto menus = MenuWindows();
    ASSERT_EQ(1u, menus.size());
    const RECT r = WindowRect(menus[0]);
    EXPECT_EQ(100, r.left);
    EXPECT_EQ(80, r.top);
    EXPECT_EQ(9 * kItemHeight + 2, r.bottom - r.top);
    const LONG_PTR ex = ::GetWindowLongPtrW(menus[0], GWL_EXSTYLE);
    EXPECT_TRUE(ex & WS_EX_TOPMOST);
    EXPECT_TRUE(ex & WS_EX_TOOLWINDOW);
    EXPECT_TRUE(ex & WS_EX_NOACTIVATE);
    EXPECT_EQ(owner, ::GetForegroundWindow());
    // Frame colour at the corner; items from the normal images.
    EXPECT_EQ(kFrame, ScreenPixel({r.left, r.top}));
    EXPECT_EQ(ImagePixel(L"MenuNor.BMP", 4, 3), ScreenPixel({r.left + 1 + 4, r.top + 1 + 3}));
    EXPECT_EQ(ImagePixel(L"MenuNorHaveSub.BMP", 4, 3),
              ScreenPixel({r.left + 1 + 4, r.top + 1 + 4 * kItemHeight + 3}));
}

TEST_F(MenuLibraryTest, HoverOpensSubMenuAndClickReportsCopy) {
    OpenAt({100, 80});
    auto menus = MenuWindows();
    ASSERT_EQ(1u, menus.size());
    MoveTo(ItemCentre(menus[0], 4));  // the basic functions
    menus = MenuWindows();
    ASSERT_EQ(2u, menus.size());
    const RECT top = WindowRect(menus[0]);
    const RECT sub = WindowRect(menus[1]);
    EXPECT_EQ(top.right, sub.left);
    EXPECT_EQ(top.top + 4 * kItemHeight, sub.top);
    EXPECT_EQ(8 * kItemHeight + 2, sub.bottom - sub.top);
    // The heading shows its pointed-at image.
    EXPECT_EQ(ImagePixel(L"MenuOverHaveSub.BMP", 4, 3),
              ScreenPixel({top.left + 1 + 4, top.top + 1 + 4 * kItemHeight + 3}));

    MoveTo(ItemCentre(menus[1], 1));
    EXPECT_EQ(ImagePixel(L"MenuOver.BMP", 4, 3),
              ScreenPixel({sub.left + 1 + 4, sub.top + 1 + kItemHeight + 3}));
    test::SaveShot(CaptureScreen(Union(menus)), "menu-basic-functions.png");

    Click(ItemCentre(menus[1], 1));
    ExpectOnlyChoice(65, 23);
}

TEST_F(MenuLibraryTest, TopLevelClickReportsKeyOff) {
    OpenAt({100, 80});
    const auto menus = MenuWindows();
    ASSERT_EQ(1u, menus.size());
    Click(ItemCentre(menus[0], 3));
    ExpectOnlyChoice(21, 21);
}

// With an application selected the menu has "Same as all applications"
// on top: a plain item from the plain images, without a sub-menu, reported
// with its own code when clicked.
TEST_F(MenuLibraryTest, FollowAllItemOnTopIsPlainAndReportsItsCode) {
    OpenAt({100, 80}, FunctionMenuTop::WithFollowAll);
    auto menus = MenuWindows();
    ASSERT_EQ(1u, menus.size());
    const RECT r = WindowRect(menus[0]);
    EXPECT_EQ(10 * kItemHeight + 2, r.bottom - r.top);
    EXPECT_EQ(ImagePixel(L"MenuNor.BMP", 4, 3), ScreenPixel({r.left + 1 + 4, r.top + 1 + 3}));
    // The headings moved down by one.
    EXPECT_EQ(ImagePixel(L"MenuNor.BMP", 4, 3),
              ScreenPixel({r.left + 1 + 4, r.top + 1 + 4 * kItemHeight + 3}));
    EXPECT_EQ(ImagePixel(L"MenuNorHaveSub.BMP", 4, 3),
              ScreenPixel({r.left + 1 + 4, r.top + 1 + 5 * kItemHeight + 3}));

    MoveTo(ItemCentre(menus[0], 0));
    EXPECT_EQ(1u, MenuWindows().size());  // no sub-menu opens
    EXPECT_EQ(ImagePixel(L"MenuOver.BMP", 4, 3), ScreenPixel({r.left + 1 + 4, r.top + 1 + 3}));
    test::SaveShot(CaptureScreen(r), "menu-follow-all.png");

    Click(ItemCentre(menus[0], 0));
    ExpectOnlyChoice(static_cast<WORD>(kFollowAllMenuCode), static_cast<WORD>(kFollowAllMenuCode));
}

TEST_F(MenuLibraryTest, WithFollowAllTheFunctionsAreOneItemLower) {
    OpenAt({100, 80}, FunctionMenuTop::WithFollowAll);
    auto menus = MenuWindows();
    ASSERT_EQ(1u, menus.size());
    MoveTo(ItemCentre(menus[0], 5));  // the basic functions
    menus = MenuWindows();
    ASSERT_EQ(2u, menus.size());
    EXPECT_EQ(8 * kItemHeight + 2, WindowRect(menus[1]).bottom - WindowRect(menus[1]).top);
    Click(ItemCentre(menus[1], 1));
    ExpectOnlyChoice(65, 23);
}

TEST_F(MenuLibraryTest, ClickOnHeadingOnlyOpensIt) {
    OpenAt({100, 80});
    Click(ItemCentre(MenuWindows()[0], 8));
    EXPECT_EQ(2u, MenuWindows().size());
    EXPECT_TRUE(g_received.choices.empty());
}

TEST_F(MenuLibraryTest, KeyboardNavigatesAndChoosesWithoutReachingTheOwner) {
    OpenAt({100, 80});
    for (int i = 0; i < 6; ++i) {
        PressKey(VK_DOWN);  // to the advanced functions
    }
    PressKey(VK_RIGHT);
    auto menus = MenuWindows();
    ASSERT_EQ(2u, menus.size());
    EXPECT_EQ(10 * kItemHeight + 2, WindowRect(menus[1]).bottom - WindowRect(menus[1]).top);
    PressKey(VK_LEFT);
    EXPECT_EQ(1u, MenuWindows().size());
    PressKey(VK_RETURN);
    menus = MenuWindows();
    ASSERT_EQ(2u, menus.size());
    // Enter opened it with its first item hot.
    const RECT sub = WindowRect(menus[1]);
    EXPECT_EQ(ImagePixel(L"MenuOver.BMP", 4, 3), ScreenPixel({sub.left + 5, sub.top + 4}));
    test::SaveShot(CaptureScreen(Union(menus)), "menu-advanced-keyboard.png");
    PressKey(VK_DOWN);
    PressKey(VK_RETURN);
    ASSERT_EQ(1u, g_received.choices.size());
    EXPECT_EQ(81u, LOWORD(g_received.choices[0].first));
    EXPECT_EQ(22u, LOWORD(g_received.choices[0].second));
    EXPECT_EQ(0, g_received.navigationKeys);
    EXPECT_TRUE(MenuWindows().empty());
    // With the menu closed, the keys reach the owner again.
    PressKey(VK_DOWN);
    EXPECT_EQ(1, g_received.navigationKeys);
}

TEST_F(MenuLibraryTest, EscapeClosesSubMenuThenMenu) {
    OpenAt({100, 80});
    MoveTo(ItemCentre(MenuWindows()[0], 7));
    ASSERT_EQ(2u, MenuWindows().size());
    PressKey(VK_ESCAPE);
    EXPECT_EQ(1u, MenuWindows().size());
    PressKey(VK_ESCAPE);
    EXPECT_TRUE(MenuWindows().empty());
    EXPECT_TRUE(g_received.choices.empty());
    EXPECT_EQ(0, g_received.navigationKeys);
}

TEST_F(MenuLibraryTest, ClickElsewhereClosesWithoutChoice) {
    OpenAt({100, 80});
    ASSERT_EQ(1u, MenuWindows().size());
    Click({500, 400});  // on the owner, away from the menu
    test::Settle();
    EXPECT_TRUE(MenuWindows().empty());
    EXPECT_TRUE(g_received.choices.empty());
}

// The owner's thread performs gestures (a macro pauses 50 ms per key) and
// may not look at its messages for long. The desktop's clicks must not wait
// for it, and a click outside the menu meanwhile still closes the menu
// once the thread looks again.
TEST_F(MenuLibraryTest, AClickWhileTheOwnerIsBusyNeitherWaitsForItNorIsLost) {
    OpenAt({100, 80});
    ASSERT_EQ(1u, MenuWindows().size());
    MoveTo({500, 400});  // on the owner, away from the menu
    HANDLE clicked = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    std::thread user([clicked] {
        INPUT click[2]{};
        click[0].type = click[1].type = INPUT_MOUSE;
        click[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
        click[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
        ::SendInput(2, click, sizeof(INPUT));
        ::SetEvent(clicked);
    });
    // Busy, not pumping: the click must get through meanwhile.
    const DWORD whileBusy = ::WaitForSingleObject(clicked, 5000);
    user.join();
    ::CloseHandle(clicked);
    EXPECT_EQ(WAIT_OBJECT_0, whileBusy);
    ASSERT_EQ(1u, MenuWindows().size());
    for (int i = 0; i < 10 && !MenuWindows().empty(); ++i) {
        test::Settle();
    }
    EXPECT_TRUE(MenuWindows().empty());
    EXPECT_TRUE(g_received.choices.empty());
}

TEST_F(MenuLibraryTest, AnotherWindowInFrontClosesTheMenu) {
    OpenAt({100, 80});
    ASSERT_EQ(1u, MenuWindows().size());
    HWND other = CreateOwner(650, 20, 100, 100);
    for (int i = 0; i < 10 && !MenuWindows().empty(); ++i) {
        test::Settle();
    }
    EXPECT_TRUE(MenuWindows().empty());
    EXPECT_TRUE(g_received.choices.empty());
    ::DestroyWindow(other);
}

TEST_F(MenuLibraryTest, DestroyClosesAndIsHarmlessTwice) {
    OpenAt({100, 80});
    MoveTo(ItemCentre(MenuWindows()[0], 5));
    ASSERT_EQ(2u, MenuWindows().size());
    library.Destroy();
    EXPECT_TRUE(MenuWindows().empty());
    library.Destroy();
    EXPECT_TRUE(MenuWindows().empty());
    // Opening again while open replaces the menu.
    OpenAt({100, 80});
    OpenAt({120, 90});
    const auto menus = MenuWindows();
    ASSERT_EQ(1u, menus.size());
    EXPECT_EQ(120, WindowRect(menus[0]).left);
}

TEST_F(MenuLibraryTest, FlipsAtTheScreenCorner) {
    RECT work{};
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    const POINT corner{work.right - 30, work.bottom - 30};
    const auto menus = OpenWithSubMenu(corner);
    ASSERT_EQ(2u, menus.size());
    const RECT top = WindowRect(menus[0]);
    EXPECT_EQ(corner.x, top.right);
    EXPECT_EQ(corner.y, top.bottom);
    const RECT sub = WindowRect(menus[1]);
    EXPECT_EQ(top.left, sub.right);
    EXPECT_LE(sub.bottom, work.bottom);
    test::SaveShot(CaptureScreen(Union(menus)), "menu-flipped.png");
}

// A menu asked for near the right edge of the first monitor flips left and
// stays on that monitor, its sub-menu too, instead of reaching across the
// seam onto the second one; at the second monitor's left edge it opens
// rightwards on the second.
TEST_F(MenuLibraryTest, OnTwoMonitorsStaysOnTheMonitorOfItsPoint) {
    Q5_ON_TWO_MONITORS(monitors);
    const RECT first = monitors[0].area;
    const POINT nearTheSeam{first.right - 30, 300};
    auto menus = OpenWithSubMenu(nearTheSeam);
    ASSERT_EQ(2u, menus.size());
    const RECT top = WindowRect(menus[0]);
    EXPECT_EQ(nearTheSeam.x, top.right);
    EXPECT_EQ(nearTheSeam.y, top.top);
    EXPECT_EQ(top.left, WindowRect(menus[1]).right);
    EXPECT_TRUE(test::Inside(Union(menus), first));

    const RECT second = monitors[1].area;
    const POINT pastTheSeam{second.left + 10, 300};
    OpenAt(pastTheSeam);
    menus = MenuWindows();
    ASSERT_EQ(1u, menus.size());
    EXPECT_EQ(pastTheSeam.x, WindowRect(menus[0]).left);
    EXPECT_TRUE(test::Inside(WindowRect(menus[0]), second));
}

TEST_F(MenuLibraryTest, ShowFunctionMenuOpensAtClientPoint) {
    CWnd dialog;
    RECT place{30, 40, 330, 340};
    ASSERT_TRUE(dialog.CreateEx(0, nullptr, L"dialog", WS_POPUP | WS_VISIBLE, place, nullptr, 0));
    ShowFunctionMenu(library, dialog, LabelsFromKeys(), BinFolder());
    test::Settle();
    const auto menus = MenuWindows();
    ASSERT_EQ(1u, menus.size());
    EXPECT_EQ(30 + 49, WindowRect(menus[0]).left);
    EXPECT_EQ(40 + 160, WindowRect(menus[0]).top);
    library.Destroy();
    dialog.DestroyWindow();
}

// At the display scale of the monitor at the anchor every length of the
// menu is that of 96 DPI scaled, its items are drawn from the images made
// for that scale, and a user's pointer reaches the scaled items.
DisplayScale ScaleOfMenu(HWND menu) {
    return DisplayScale(WindowDpi(menu));
}

// The screen point in the middle of item `position` of a menu window
// drawn at `scale` (its frame is one pixel at 96 DPI, scaled).
POINT ScaledItemCentre(HWND menu, int position, const DisplayScale& scale) {
    const RECT r = WindowRect(menu);
    const int border = scale(1);
    const int height = scale(kItemHeight);
    return {r.left + scale(40), r.top + border + position * height + height / 2};
}

// The file of an item image drawn for `scale`.
std::wstring ScaledImage(const wchar_t* file, const DisplayScale& scale) {
    const std::u16string path =
        ScaledSkinPath(std::u16string(u"skins\\Menu\\") + reinterpret_cast<const char16_t*>(file),
                       PictureDpiFor(scale.dpi()));
    return std::wstring(path.begin(), path.end());
}

COLORREF ScaledImagePixel(const wchar_t* file, const DisplayScale& scale, int x, int y) {
    return FilePixel(BinFolder() + ScaledImage(file, scale), x, y);
}

TEST_F(MenuLibraryTest, AtTheMonitorsScaleItemsImagesAndClicksAreScaled) {
    const POINT anchor{100, 80};
    OpenAt(anchor);
    auto menus = MenuWindows();
    ASSERT_EQ(1u, menus.size());
    const DisplayScale scale = ScaleOfMenu(menus[0]);
    EXPECT_EQ(DpiAtPoint(anchor), scale.dpi());
    const int border = scale(1);
    const int height = scale(kItemHeight);
    const RECT top = WindowRect(menus[0]);
    EXPECT_EQ(anchor.x, top.left);
    EXPECT_EQ(anchor.y, top.top);
    EXPECT_EQ(9 * height + 2 * border, top.bottom - top.top);
    EXPECT_GE(top.right - top.left, scale(160) + 2 * border);
    // The frame, then the items from the images drawn for the scale.
    EXPECT_EQ(kFrame, ScreenPixel({top.left + border - 1, top.top + border - 1}));
    const int x = scale(4);
    const int y = scale(3);
    EXPECT_EQ(ScaledImagePixel(L"MenuNor.BMP", scale, x, y),
              ScreenPixel({top.left + border + x, top.top + border + y}));
    EXPECT_EQ(ScaledImagePixel(L"MenuNorHaveSub.BMP", scale, x, y),
              ScreenPixel({top.left + border + x, top.top + border + 4 * height + y}));

    MoveTo(ScaledItemCentre(menus[0], 4, scale));  // the basic functions
    menus = MenuWindows();
    ASSERT_EQ(2u, menus.size());
    const RECT sub = WindowRect(menus[1]);
    EXPECT_EQ(top.right, sub.left);
    EXPECT_EQ(top.top + 4 * height, sub.top);
    EXPECT_EQ(8 * height + 2 * border, sub.bottom - sub.top);
    EXPECT_EQ(ScaledImagePixel(L"MenuOverHaveSub.BMP", scale, x, y),
              ScreenPixel({top.left + border + x, top.top + border + 4 * height + y}));
    MoveTo(ScaledItemCentre(menus[1], 1, scale));
    EXPECT_EQ(ScaledImagePixel(L"MenuOver.BMP", scale, x, y),
              ScreenPixel({sub.left + border + x, sub.top + border + height + y}));
    test::SaveShot(CaptureScreen(Union(menus)),
                   "menu-basic-functions-" + std::to_string(scale.dpi()) + "dpi.png");

    Click(ScaledItemCentre(menus[1], 1, scale));
    ExpectOnlyChoice(65, 23);
}

// An item of a scaled menu is hit at its scaled place: at 96 DPI's
// place it would be another item or none.
TEST_F(MenuLibraryTest, AtTheMonitorsScaleAnItemIsHitWhereItIsDrawn) {
    OpenAt({100, 80});
    const auto menus = MenuWindows();
    ASSERT_EQ(1u, menus.size());
    const DisplayScale scale = ScaleOfMenu(menus[0]);
    Click(ScaledItemCentre(menus[0], 3, scale));  // key off
    ASSERT_EQ(1u, g_received.choices.size());
    EXPECT_EQ(21u, LOWORD(g_received.choices[0].first));
    EXPECT_TRUE(MenuWindows().empty());
}

TEST_F(MenuLibraryTest, AtTheMonitorsScaleMenusStayInsideTheWorkArea) {
    RECT work{};
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    const POINT corner{work.right - 30, work.bottom - 30};
    OpenAt(corner);
    auto menus = MenuWindows();
    ASSERT_EQ(1u, menus.size());
    const DisplayScale scale = ScaleOfMenu(menus[0]);
    const RECT top = WindowRect(menus[0]);
    EXPECT_EQ(corner.x, top.right);
    EXPECT_EQ(corner.y, top.bottom);
    EXPECT_EQ(9 * scale(kItemHeight) + 2 * scale(1), top.bottom - top.top);
    MoveTo(ScaledItemCentre(menus[0], 5, scale));  // ten advanced functions
    menus = MenuWindows();
    ASSERT_EQ(2u, menus.size());
    const RECT sub = WindowRect(menus[1]);
    EXPECT_EQ(10 * scale(kItemHeight) + 2 * scale(1), sub.bottom - sub.top);
    EXPECT_EQ(top.left, sub.right);
    EXPECT_LE(sub.bottom, work.bottom);
    EXPECT_GE(sub.top, work.top);
}

// A skin without the images of the monitor's scale: its 96-DPI images,
// stretched to the scaled items.
TEST_F(MenuLibraryTest, AtTheMonitorsScaleASkinWithOnlyItsBaseImagesIsStretched) {
    wchar_t temp[MAX_PATH]{};
    ::GetTempPathW(MAX_PATH, temp);
    const std::wstring folder = std::wstring(temp) + L"q5-menu-96-only\\";
    ::CreateDirectoryW(folder.c_str(), nullptr);
    ::CreateDirectoryW((folder + L"skins").c_str(), nullptr);
    ::CreateDirectoryW((folder + L"skins\\Menu").c_str(), nullptr);
    for (const wchar_t* file :
         {L"MenuNor.BMP", L"MenuOver.BMP", L"MenuDown.BMP", L"MenuNorHaveSub.BMP",
          L"MenuOverHaveSub.BMP", L"MenuDownHaveSub.BMP"}) {
        ASSERT_TRUE(::CopyFileW((BinFolder() + L"skins\\Menu\\" + file).c_str(),
                                (folder + L"skins\\Menu\\" + file).c_str(), FALSE));
    }
    library.Open(owner, {100, 80}, LabelsFromKeys(), folder);
    test::Settle();
    const auto menus = MenuWindows();
    ASSERT_EQ(1u, menus.size());
    const DisplayScale scale = ScaleOfMenu(menus[0]);
    const RECT top = WindowRect(menus[0]);
    const int border = scale(1);
    EXPECT_EQ(9 * scale(kItemHeight) + 2 * border, top.bottom - top.top);
    EXPECT_EQ(ImagePixel(L"MenuNor.BMP", 4, 3),
              ScreenPixel({top.left + border + scale(4), top.top + border + scale(3)}));
    EXPECT_EQ(ImagePixel(L"MenuNorHaveSub.BMP", 4, 3),
              ScreenPixel({top.left + border + scale(4),
                           top.top + border + 4 * scale(kItemHeight) + scale(3)}));
}

}  // namespace
}  // namespace q5::win
