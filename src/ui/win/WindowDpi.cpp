/*
 * Works out the DPI of a window or of the monitor at a screen point. It uses GetDpiForWindow or
 * GetDpiForMonitor when SystemFunction finds them, and otherwise falls back to the screen's
 * LOGPIXELSY. Each function pointer is looked up once, in a function-local static, and every zero
 * or failed result ends in ScreenDpi.
 */
#include "ui/win/WindowDpi.h"

#include "platform/win/SystemLibrary.h"

namespace q5::win {
namespace {

// MDT_EFFECTIVE_DPI of GetDpiForMonitor.
constexpr int kEffectiveDpi = 0;

using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
using GetDpiForMonitorFunction = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);

int ScreenDpi() {
    HDC screen = ::GetDC(nullptr);
    const int dpi = screen ? ::GetDeviceCaps(screen, LOGPIXELSY) : 0;
    if (screen) {
        ::ReleaseDC(nullptr, screen);
    }
    // The raw LOGPIXELSY value, which is 0 when GetDC failed, goes through DisplayScale before it
    // is returned.
    return DisplayScale(dpi).dpi();
}

}  // namespace

int WindowDpi(HWND window) {
    static const auto forWindow =
        SystemFunction<GetDpiForWindowFunction>(L"user32.dll", "GetDpiForWindow");
    // A null window, a missing function or a zero answer all leave dpi at 0, which selects the
    // screen fallback.
    const UINT dpi = window && forWindow ? forWindow(window) : 0;
    return dpi ? static_cast<int>(dpi) : ScreenDpi();
}

int DpiAtPoint(POINT physical) {
    static const auto forMonitor =
        SystemFunction<GetDpiForMonitorFunction>(L"shcore.dll", "GetDpiForMonitor");
    UINT x = 0;
    UINT y = 0;
    if (forMonitor &&
        SUCCEEDED(forMonitor(::MonitorFromPoint(physical, MONITOR_DEFAULTTONEAREST), kEffectiveDpi,
                             &x, &y)) &&
        y) {
        return static_cast<int>(y);
    }
    return ScreenDpi();
}

}  // namespace q5::win
