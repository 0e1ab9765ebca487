// The least program of the demo's shape, the footprint benchmark's baseline:
// common controls and GDI+ started, a 678 x 469 pop-up window showing a
// bitmap painted once at start, a notification icon, and nothing else. It
// runs until it is ended.
#include <windows.h>
// clang-format off
#include <commctrl.h>
#include <objidl.h>
#include <gdiplus.h>
#include <shellapi.h>
// clang-format on

#include "BareWindow.h"

namespace {

constexpr wchar_t kClassName[] = L"Q5BareWindow";
constexpr int kWidth = 678;
constexpr int kHeight = 469;
constexpr UINT kIconId = 1;
constexpr UINT kIconMessage = WM_APP + 1;

HBITMAP g_face = nullptr;

// The window's picture: drawn once, as the program loads its face once.
HBITMAP PaintFace() {
    HDC screen = ::GetDC(nullptr);
    HBITMAP face = ::CreateCompatibleBitmap(screen, kWidth, kHeight);
    HDC dc = ::CreateCompatibleDC(screen);
    HGDIOBJ previous = ::SelectObject(dc, face);
    for (int y = 0; y < kHeight; ++y) {
        const BYTE shade = static_cast<BYTE>(0xEE - y * 0x12 / kHeight);
        HBRUSH brush = ::CreateSolidBrush(RGB(shade, shade, shade + 2));
        const RECT row{0, y, kWidth, y + 1};
        ::FillRect(dc, &row, brush);
        ::DeleteObject(brush);
    }
    ::SelectObject(dc, previous);
    ::DeleteDC(dc);
    ::ReleaseDC(nullptr, screen);
    return face;
}

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        PAINTSTRUCT paint;
        HDC dc = ::BeginPaint(window, &paint);
        HDC source = ::CreateCompatibleDC(dc);
        HGDIOBJ previous = ::SelectObject(source, g_face);
        ::BitBlt(dc, 0, 0, kWidth, kHeight, source, 0, 0, SRCCOPY);
        ::SelectObject(source, previous);
        ::DeleteDC(source);
        ::EndPaint(window, &paint);
        return 0;
    }
    if (message == WM_DESTROY) {
        ::PostQuitMessage(0);
        return 0;
    }
    return ::DefWindowProcW(window, message, wParam, lParam);
}

void AddIcon(HWND window) {
    NOTIFYICONDATAW icon{};
    icon.cbSize = sizeof icon;
    icon.hWnd = window;
    icon.uID = kIconId;
    icon.uFlags = NIF_ICON | NIF_MESSAGE | NIF_TIP;
    icon.uCallbackMessage = kIconMessage;
    icon.hIcon = ::LoadIconW(nullptr, MAKEINTRESOURCEW(32512));  // IDI_APPLICATION
    ::lstrcpynW(icon.szTip, kBareWindowTitle, ARRAYSIZE(icon.szTip));
    ::Shell_NotifyIconW(NIM_ADD, &icon);
}

void RemoveIcon(HWND window) {
    NOTIFYICONDATAW icon{};
    icon.cbSize = sizeof icon;
    icon.hWnd = window;
    icon.uID = kIconId;
    ::Shell_NotifyIconW(NIM_DELETE, &icon);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
    ::InitCommonControlsEx(&controls);
    const Gdiplus::GdiplusStartupInput input;
    ULONG_PTR gdiplus = 0;
    Gdiplus::GdiplusStartup(&gdiplus, &input, nullptr);
    g_face = PaintFace();

    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = Procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = ::LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
    windowClass.lpszClassName = kClassName;
    ::RegisterClassW(&windowClass);
    const int left = (::GetSystemMetrics(SM_CXSCREEN) - kWidth) / 2;
    const int top = (::GetSystemMetrics(SM_CYSCREEN) - kHeight) / 2;
    HWND window =
        ::CreateWindowExW(WS_EX_APPWINDOW, kClassName, kBareWindowTitle, WS_POPUP | WS_VISIBLE,
                          left, top, kWidth, kHeight, nullptr, nullptr, instance, nullptr);
    AddIcon(window);

    MSG msg;
    while (::GetMessageW(&msg, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
    RemoveIcon(window);
    ::DeleteObject(g_face);
    Gdiplus::GdiplusShutdown(gdiplus);
    return 0;
}
