#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "WinUiTestSupport.h"
#include "ui/ResourceIds.h"
#include "ui/win/CMenu.h"
#include "ui/win/CTrayDialog.h"
#include "ui/win/WideText.h"
#include "ui/win/WindowDpi.h"

namespace q5::win {
namespace {

struct ShellCall {
    DWORD message;
    NOTIFYICONDATAW data;
};

// Stands in for the main dialog: starts hidden behind the icon, ends the
// program (its modal loop) on WM_CLOSE after removing the icon.
class TrayTestDialog : public CTrayDialog {
public:
    TrayTestDialog(TextLookup texts, std::vector<ShellCall>& calls)
        : CTrayDialog(Q5_IDD_INFO, std::move(texts)) {
        m_visibleOnStart = false;
        SetShellNotify([&calls](DWORD message, NOTIFYICONDATAW* data) {
            calls.push_back({message, *data});
            return TRUE;
        });
    }

    bool closed = false;

protected:
    BOOL OnInitDialog() override {
        MoveWindow(300, 240, 304, 154);
        AddTrayIcon();
        SavePlacement();
        ShowWindow(SW_HIDE);
        ModifyStyleEx(WS_EX_APPWINDOW, WS_EX_TOOLWINDOW);
        return TRUE;
    }

    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override {
        switch (msg) {
            case WM_CLOSE:
                closed = true;
                RemoveTrayIcon();
                EndDialog(IDCANCEL);
                return 0;
            default:
                return CTrayDialog::HandleMessage(msg, wParam, lParam);
        }
    }
};

TextLookup TextsWithTitle(std::u16string title) {
    return [title, base = test::SampleTexts()](std::string_view key) {
        return key == "tc_mouse_title" ? title : base(key);
    };
}

HWND MenuWindow() {
    HWND menu = ::FindWindowW(L"#32768", nullptr);
    return (menu && ::IsWindowVisible(menu)) ? menu : nullptr;
}

std::uint32_t AsRgb(COLORREF color) {
    return (color & 0xFF) << 16 | (color & 0xFF00) | (color >> 16 & 0xFF);
}

// Takes a picture of the tracked menu and the rectangles of its two items
// in it; false while no menu is tracked.
bool CaptureMenu(std::vector<RgbImage>& shots, std::vector<RECT>& items) {
    HWND menu = MenuWindow();
    if (!menu || !CMenu::Tracking()) {
        return false;
    }
    RECT frame{};
    ::GetWindowRect(menu, &frame);
    items.clear();
    for (int i = 0; i < 2; ++i) {
        RECT item{};
        ::GetMenuItemRect(nullptr, CMenu::Tracking()->GetSafeHmenu(), i, &item);
        ::OffsetRect(&item, -frame.left, -frame.top);
        items.push_back(item);
    }
    ::UpdateWindow(menu);
    shots.push_back(CaptureWindow(menu));
    return true;
}

bool PressInMenu(WPARAM key) {
    HWND menu = MenuWindow();
    if (menu) {
        ::PostMessageW(menu, WM_KEYDOWN, key, 0);
        ::PostMessageW(menu, WM_KEYUP, key, 0);
    }
    return menu != nullptr;
}

TEST(TrayIcon, IconDataAndTooltipCut) {
    std::vector<ShellCall> calls;
    std::u16string title(126, u'T');
    title += u"XYZ";
    TrayTestDialog dialog(TextsWithTitle(title), calls);
    test::TimerScript script({[&] {
        dialog.PostMessageW(WM_CLOSE);
        return true;
    }});
    EXPECT_EQ(IDCANCEL, dialog.DoModal());

    ASSERT_EQ(2u, calls.size());
    EXPECT_EQ(static_cast<DWORD>(NIM_ADD), calls[0].message);
    const NOTIFYICONDATAW& data = calls[0].data;
    // The whole structure: 956 bytes in a 32-bit build.
    EXPECT_EQ(sizeof(NOTIFYICONDATAW), data.cbSize);
    EXPECT_EQ(128u, data.uID);
    EXPECT_EQ(7u, data.uFlags);
    EXPECT_EQ(0x600u, data.uCallbackMessage);
    EXPECT_NE(nullptr, data.hIcon);
    EXPECT_EQ(std::u16string(126, u'T') + u"X", FromWide(data.szTip));
    EXPECT_EQ(static_cast<DWORD>(NIM_DELETE), calls[1].message);
    EXPECT_EQ(128u, calls[1].data.uID);
}

TEST(TrayIcon, DoubleClickShowsTheWindowAtItsSavedPlace) {
    std::vector<ShellCall> calls;
    TrayTestDialog dialog(test::SampleTexts(), calls);
    bool hiddenAtStart = false;
    bool shown = false;
    bool hasTaskbarButton = false;
    RECT afterDrag{};
    RECT afterShow{};
    test::TimerScript script({
        [&] {
            hiddenAtStart = !dialog.IsWindowVisible();
            ::SendMessageW(dialog.GetSafeHwnd(), 0x600, 128, WM_LBUTTONDBLCLK);
            shown = dialog.IsWindowVisible();
            const LONG_PTR ex = ::GetWindowLongPtrW(dialog.GetSafeHwnd(), GWL_EXSTYLE);
            hasTaskbarButton = (ex & WS_EX_APPWINDOW) && !(ex & WS_EX_TOOLWINDOW);
            // The user drags it away and hides it; the icon brings it back.
            dialog.MoveWindow(20, 30, 304, 154);
            afterDrag = dialog.GetWindowRect();
            dialog.ShowWindow(SW_HIDE);
            ::SendMessageW(dialog.GetSafeHwnd(), 0x600, 128, WM_LBUTTONDBLCLK);
            afterShow = dialog.GetWindowRect();
            // Other mouse messages do nothing.
            ::SendMessageW(dialog.GetSafeHwnd(), 0x600, 128, WM_MOUSEMOVE);
            dialog.PostMessageW(WM_CLOSE);
            return true;
        },
    });
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_TRUE(hiddenAtStart);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(hasTaskbarButton);
    EXPECT_EQ(20, afterDrag.left);
    EXPECT_EQ(300, afterShow.left);
    EXPECT_EQ(240, afterShow.top);
}

// The icon asks for the window: one that the user minimised with its
// minimise button comes back restored at its saved place, not as a taskbar
// button only.
TEST(TrayIcon, DoubleClickRestoresAMinimisedWindow) {
    std::vector<ShellCall> calls;
    TrayTestDialog dialog(test::SampleTexts(), calls);
    bool minimised = false;
    bool iconicAfterShow = true;
    bool visibleAfterShow = false;
    RECT afterShow{};
    test::TimerScript script({
        [&] {
            ::SendMessageW(dialog.GetSafeHwnd(), 0x600, 128, WM_LBUTTONDBLCLK);
            dialog.ShowWindow(SW_MINIMIZE);
            minimised = ::IsIconic(dialog.GetSafeHwnd()) != FALSE;
            ::SendMessageW(dialog.GetSafeHwnd(), 0x600, 128, WM_LBUTTONDBLCLK);
            iconicAfterShow = ::IsIconic(dialog.GetSafeHwnd()) != FALSE;
            visibleAfterShow = dialog.IsWindowVisible();
            afterShow = dialog.GetWindowRect();
            dialog.PostMessageW(WM_CLOSE);
            return true;
        },
    });
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_TRUE(minimised);
    EXPECT_FALSE(iconicAfterShow);
    EXPECT_TRUE(visibleAfterShow);
    EXPECT_EQ(300, afterShow.left);
    EXPECT_EQ(240, afterShow.top);
}

TEST(TrayIcon, ShellRestartAddsTheIconAgain) {
    std::vector<ShellCall> calls;
    TrayTestDialog dialog(test::SampleTexts(), calls);
    test::TimerScript script({[&] {
        ::SendMessageW(dialog.GetSafeHwnd(), ::RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
        dialog.PostMessageW(WM_CLOSE);
        return true;
    }});
    dialog.DoModal();
    ASSERT_EQ(3u, calls.size());
    EXPECT_EQ(static_cast<DWORD>(NIM_ADD), calls[0].message);
    EXPECT_EQ(static_cast<DWORD>(NIM_ADD), calls[1].message);
    EXPECT_EQ(0x600u, calls[1].data.uCallbackMessage);
    EXPECT_EQ(static_cast<DWORD>(NIM_DELETE), calls[2].message);
}

// A shell still starting at logon refuses the icon: it is asked again a
// second later, and once it holds the icon nobody asks any more.
TEST(TrayIcon, RefusedIconIsAskedForAgain) {
    std::vector<ShellCall> calls;
    TrayTestDialog dialog(test::SampleTexts(), calls);
    int refusals = 2;  // the first add, and the change that checks for it
    dialog.SetShellNotify([&](DWORD message, NOTIFYICONDATAW* data) {
        calls.push_back({message, *data});
        return refusals-- > 0 ? FALSE : TRUE;
    });
    const DWORD start = ::GetTickCount();
    DWORD askedAgainAfter = 0;
    test::TimerScript script({
        [&] {
            if (calls.size() < 3 && ::GetTickCount() - start < 2500) {
                return false;
            }
            askedAgainAfter = ::GetTickCount() - start;
            return true;
        },
        // Watched for two retry periods: nothing more is asked.
        [&] { return ::GetTickCount() - start > 3000; },
        [&] {
            dialog.PostMessageW(WM_CLOSE);
            return true;
        },
    });
    dialog.DoModal();
    ASSERT_EQ(4u, calls.size());
    EXPECT_EQ(static_cast<DWORD>(NIM_ADD), calls[0].message);
    EXPECT_EQ(static_cast<DWORD>(NIM_MODIFY), calls[1].message);
    EXPECT_EQ(static_cast<DWORD>(NIM_ADD), calls[2].message);
    EXPECT_EQ(0x600u, calls[2].data.uCallbackMessage);
    EXPECT_NE(nullptr, calls[2].data.hIcon);
    EXPECT_GE(askedAgainAfter, 900u);
    EXPECT_EQ(static_cast<DWORD>(NIM_DELETE), calls[3].message);
}

// Right click on the icon, then a real click on the menu's first item: the
// hidden window comes back at its saved place with its taskbar button, and
// the program goes on.
TEST(TrayIcon, MenuFirstItemShowsTheWindow) {
    std::vector<ShellCall> calls;
    TrayTestDialog dialog(test::SampleTexts(), calls);
    ::SetCursorPos(700, 500);
    bool hiddenBeforeMenu = false;
    bool menuOpened = false;
    bool shown = false;
    bool hasTaskbarButton = false;
    bool closedByMenu = true;
    RECT afterShow{};
    int waits = 0;
    test::TimerScript script({
        [&] {
            dialog.MoveWindow(20, 30, 304, 154);  // moved while hidden: not the saved place
            hiddenBeforeMenu = !dialog.IsWindowVisible();
            dialog.PostMessageW(0x600, 128, WM_RBUTTONDOWN);
            return true;
        },
        [&] {
            HWND menu = MenuWindow();
            if (!menu || !CMenu::Tracking()) {
                return ++waits > 50;
            }
            menuOpened = true;
            RECT item{};
            ::GetMenuItemRect(nullptr, CMenu::Tracking()->GetSafeHmenu(), 0, &item);
            test::ClickAt((item.left + item.right) / 2, (item.top + item.bottom) / 2);
            return true;
        },
        [&] {
            if (MenuWindow() && ++waits < 100) {
                return false;  // the click is still on its way
            }
            test::Settle();
            shown = dialog.IsWindowVisible();
            closedByMenu = dialog.closed;
            const LONG_PTR ex = ::GetWindowLongPtrW(dialog.GetSafeHwnd(), GWL_EXSTYLE);
            hasTaskbarButton = (ex & WS_EX_APPWINDOW) && !(ex & WS_EX_TOOLWINDOW);
            afterShow = dialog.GetWindowRect();
            dialog.PostMessageW(WM_CLOSE);
            return true;
        },
    });
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_TRUE(hiddenBeforeMenu);
    EXPECT_TRUE(menuOpened);
    EXPECT_TRUE(shown);
    EXPECT_FALSE(closedByMenu);
    EXPECT_TRUE(hasTaskbarButton);
    EXPECT_EQ(300, afterShow.left);
    EXPECT_EQ(240, afterShow.top);
}

// Right click: the two-item menu opens; its second item ends the program.
TEST(TrayIcon, MenuSecondItemClosesTheWindow) {
    std::vector<ShellCall> calls;
    TrayTestDialog dialog(test::SampleTexts(), calls);
    ::SetCursorPos(700, 500);
    std::vector<RgbImage> shots;
    std::vector<RECT> items;  // item rectangles inside the menu window
    int waits = 0;
    const auto capture = [&] { return CaptureMenu(shots, items); };
    const auto press = PressInMenu;
    test::TimerScript script({
        [&] {
            dialog.PostMessageW(0x600, 128, WM_RBUTTONDOWN);
            return true;
        },
        [&] { return (MenuWindow() || ++waits > 50) && capture(); },
        [&] { return press(VK_DOWN); },
        [&] { return capture(); },
        [&] { return press(VK_DOWN); },
        [&] { return capture(); },
        [&] { return press(VK_RETURN); },
    });
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    EXPECT_TRUE(dialog.closed);
    ASSERT_EQ(3u, shots.size());
    ASSERT_EQ(2u, items.size());
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(static_cast<DWORD>(NIM_DELETE), calls.back().message);

    test::SaveShot(shots[0], "tray-menu.png");
    test::SaveShot(shots[1], "tray-menu-first-item.png");
    test::SaveShot(shots[2], "tray-menu-second-item.png");
    for (const RECT& item : items) {
        // The system adds room for a check mark to the measured width.
        EXPECT_GE(item.right - item.left, 75);
        EXPECT_EQ(22, item.bottom - item.top);
    }
    // Icon column and text area at rest; the light-blue fill when highlighted.
    const auto at = [](const RgbImage& shot, const RECT& item, int dx, int dy) {
        return shot.at(item.left + dx, item.top + dy);
    };
    const std::uint32_t column = AsRgb(RGB(219, 216, 209));
    const std::uint32_t textArea = AsRgb(RGB(249, 248, 247));
    const std::uint32_t highlight = AsRgb(RGB(177, 185, 207));
    EXPECT_EQ(column, at(shots[0], items[0], 22, 11));
    EXPECT_EQ(textArea, at(shots[0], items[1], 72, 2));
    EXPECT_EQ(highlight, at(shots[1], items[0], 22, 11));
    EXPECT_EQ(0x000000u, at(shots[1], items[0], 0, 0));
    EXPECT_EQ(column, at(shots[1], items[1], 22, 11));
    EXPECT_EQ(highlight, at(shots[2], items[1], 22, 11));
    EXPECT_EQ(column, at(shots[2], items[0], 22, 11));
}

// The icon `id` as the menu should draw it at `size` pixels on `fill`.
std::vector<std::uint32_t> ExpectedIcon(int id, int size, COLORREF fill) {
    HDC screen = ::GetDC(nullptr);
    HDC dc = ::CreateCompatibleDC(screen);
    HBITMAP surface = ::CreateCompatibleBitmap(screen, size, size);
    ::ReleaseDC(nullptr, screen);
    HGDIOBJ old = ::SelectObject(dc, surface);
    const RECT all{0, 0, size, size};
    HBRUSH brush = ::CreateSolidBrush(fill);
    ::FillRect(dc, &all, brush);
    ::DeleteObject(brush);
    auto* icon = static_cast<HICON>(
        ::LoadImageW(AppInstance(), MAKEINTRESOURCEW(id), IMAGE_ICON, size, size, 0));
    ::DrawIconEx(dc, 0, 0, icon, size, size, 0, nullptr, DI_NORMAL);
    ::DestroyIcon(icon);
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            pixels.push_back(AsRgb(::GetPixel(dc, x, y)));
        }
    }
    ::SelectObject(dc, old);
    ::DeleteObject(surface);
    ::DeleteDC(dc);
    return pixels;
}

// On a monitor at another display scale the items, their fills and their
// icons are those of 96 DPI scaled (the icons from their images of that
// size); the menu still works with the keyboard.
TEST(TrayIcon, AtTheMonitorsScaleTheMenuItemsAndIconsAreScaled) {
    std::vector<ShellCall> calls;
    TrayTestDialog dialog(test::SampleTexts(), calls);
    const POINT cursor{700, 500};
    ::SetCursorPos(cursor.x, cursor.y);
    const DisplayScale scale(DpiAtPoint(cursor));
    std::vector<RgbImage> shots;
    std::vector<RECT> items;
    int waits = 0;
    const auto capture = [&] { return CaptureMenu(shots, items); };
    const auto press = PressInMenu;
    test::TimerScript script({
        [&] {
            dialog.PostMessageW(0x600, 128, WM_RBUTTONDOWN);
            return true;
        },
        [&] { return (MenuWindow() || ++waits > 50) && capture(); },
        [&] { return press(VK_DOWN); },
        [&] { return capture(); },
        [&] { return press(VK_ESCAPE); },
        [&] {
            dialog.PostMessageW(WM_CLOSE);
            return true;
        },
    });
    EXPECT_EQ(IDCANCEL, dialog.DoModal());
    ASSERT_EQ(2u, shots.size());
    ASSERT_EQ(2u, items.size());
    test::SaveShot(shots[1], "tray-menu-" + std::to_string(scale.dpi()) + "dpi.png");
    for (const RECT& item : items) {
        EXPECT_GE(item.right - item.left, scale(75));
        EXPECT_EQ(scale(22), item.bottom - item.top);
    }
    const auto at = [](const RgbImage& shot, const RECT& item, int dx, int dy) {
        return shot.at(item.left + dx, item.top + dy);
    };
    const COLORREF columnColour = RGB(219, 216, 209);
    const std::uint32_t column = AsRgb(columnColour);
    const std::uint32_t textArea = AsRgb(RGB(249, 248, 247));
    const std::uint32_t highlight = AsRgb(RGB(177, 185, 207));
    // The icon column ends at its scaled width.
    EXPECT_EQ(column, at(shots[0], items[1], scale(25) - 1, scale(11)));
    EXPECT_EQ(textArea, at(shots[0], items[1], scale(25), scale(2)));
    // Highlighted: the frame as wide as one pixel scaled, the fill inside.
    for (int d = 0; d < scale(1); ++d) {
        EXPECT_EQ(0x000000u, at(shots[1], items[0], d, scale(11))) << d;
    }
    EXPECT_EQ(highlight, at(shots[1], items[0], scale(1), scale(11)));
    // The exit icon at rest, at its scaled size and place.
    const int size = scale(16);
    const std::vector<std::uint32_t> icon = ExpectedIcon(Q5_IDI_MENU_EXIT, size, columnColour);
    int differing = 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            differing += at(shots[1], items[1], scale(3) + x, scale(3) + y) !=
                         icon[static_cast<std::size_t>(y * size + x)];
        }
    }
    EXPECT_EQ(0, differing);
}

}  // namespace
}  // namespace q5::win
