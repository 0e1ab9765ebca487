/*
 * Implements the window system queries with user32, and asks dwmapi, found at run time, for
 * cloaking. Each method turns WindowHandle, Point and Rect to and from HWND, POINT and RECT and
 * passes the call on. The two enumerations share one callback that unwraps a std::function passed
 * by address.
 */
#include "platform/win/WinWindowSystem.h"

#include <windows.h>
// After <windows.h>, which it needs.
#include <dwmapi.h>

#include "platform/win/SystemLibrary.h"
#include "platform/win/WinHandles.h"

namespace q5::win {
namespace {

// char16_t and wchar_t are both 16-bit UTF-16 units on Windows, so the text is only reinterpreted;
// a null pointer stays null.
const wchar_t* Wide(const char16_t* text) {
    return reinterpret_cast<const wchar_t*>(text);
}

// context is the address of the caller's std::function, which lives through the enumeration
// because the user32 enumerations return only when they are done. Returning FALSE stops the walk.
BOOL CALLBACK EnumerateOne(HWND window, LPARAM context) {
    const auto& callback = *reinterpret_cast<const std::function<bool(WindowHandle)>*>(context);
    return callback(FromHwnd(window)) ? TRUE : FALSE;
}

}  // namespace

bool WinWindowSystem::GetCursorPos(Point& point) {
    POINT position{};
    if (!::GetCursorPos(&position)) {
        return false;
    }
    // point is written only on success; on failure it keeps what it held.
    point = Point{position.x, position.y};
    return true;
}

bool WinWindowSystem::SetCursorPos(std::int32_t x, std::int32_t y) {
    return ::SetCursorPos(x, y) != FALSE;
}

WindowHandle WinWindowSystem::WindowFromPoint(Point screenPoint) {
    return FromHwnd(::WindowFromPoint(POINT{screenPoint.x, screenPoint.y}));
}

// clientPoint is in parent's client coordinates. The result may be parent itself, or null when the
// point lies outside it.
WindowHandle WinWindowSystem::ChildWindowFromPoint(WindowHandle parent, Point clientPoint) {
    return FromHwnd(::ChildWindowFromPoint(ToHwnd(parent), POINT{clientPoint.x, clientPoint.y}));
}

bool WinWindowSystem::ScreenToClient(WindowHandle window, Point& point) {
    POINT position{point.x, point.y};
    if (!::ScreenToClient(ToHwnd(window), &position)) {
        return false;
    }
    // The point is changed in place only on success.
    point = Point{position.x, position.y};
    return true;
}

WindowHandle WinWindowSystem::GetDesktopWindow() {
    return FromHwnd(::GetDesktopWindow());
}

WindowHandle WinWindowSystem::GetForegroundWindow() {
    return FromHwnd(::GetForegroundWindow());
}

WindowHandle WinWindowSystem::GetParent(WindowHandle window) {
    return FromHwnd(::GetParent(ToHwnd(window)));
}

// relation is passed through unchanged as a GW_ value of GetWindow.
WindowHandle WinWindowSystem::GetWindow(WindowHandle window, std::uint32_t relation) {
    return FromHwnd(::GetWindow(ToHwnd(window), relation));
}

WindowHandle WinWindowSystem::FindWindowW(const char16_t* className, const char16_t* windowName) {
    return FromHwnd(::FindWindowW(Wide(className), Wide(windowName)));
}

WindowHandle WinWindowSystem::FindWindowExW(WindowHandle parent, WindowHandle childAfter,
                                            const char16_t* className, const char16_t* windowName) {
    return FromHwnd(
        ::FindWindowExW(ToHwnd(parent), ToHwnd(childAfter), Wide(className), Wide(windowName)));
}

bool WinWindowSystem::EnumChildWindows(WindowHandle parent,
                                       const std::function<bool(WindowHandle)>& callback) {
    // The callback is passed by address; it is not copied, so it must not be destroyed while the
    // walk runs, which the synchronous call ensures.
    return ::EnumChildWindows(ToHwnd(parent), EnumerateOne, reinterpret_cast<LPARAM>(&callback)) !=
           FALSE;
}

bool WinWindowSystem::EnumWindows(const std::function<bool(WindowHandle)>& callback) {
    return ::EnumWindows(EnumerateOne, reinterpret_cast<LPARAM>(&callback)) != FALSE;
}

std::u16string WinWindowSystem::GetClassNameW(WindowHandle window) {
    // Names longer than kClassNameCapacity are cut by GetClassNameW. A failed call gives an empty
    // string.
    wchar_t name[kClassNameCapacity]{};
    const int length = ::GetClassNameW(ToHwnd(window), name, static_cast<int>(kClassNameCapacity));
    if (length <= 0) {
        return {};
    }
    return std::u16string(reinterpret_cast<const char16_t*>(name),
                          static_cast<std::size_t>(length));
}

std::u16string WinWindowSystem::GetWindowTextW(WindowHandle window) {
    wchar_t text[kWindowTextCapacity]{};
    // A length of 0 stands both for an empty title and a failed call; both give an empty string.
    // Longer titles are cut to kWindowTextCapacity.
    const int length =
        ::GetWindowTextW(ToHwnd(window), text, static_cast<int>(kWindowTextCapacity));
    if (length <= 0) {
        return {};
    }
    return std::u16string(reinterpret_cast<const char16_t*>(text),
                          static_cast<std::size_t>(length));
}

bool WinWindowSystem::IsWindowVisible(WindowHandle window) {
    return ::IsWindowVisible(ToHwnd(window)) != FALSE;
}

bool WinWindowSystem::IsWindowCloaked(WindowHandle window) {
    // Windows before 8 know no cloaking and refuse the attribute.
    using GetAttribute = HRESULT(WINAPI*)(HWND, DWORD, PVOID, DWORD);
    // Looked up once per process, with dwmapi loaded from the system folder if needed. Null where
    // the entry does not exist.
    static const auto getAttribute =
        SystemFunction<GetAttribute>(L"dwmapi.dll", "DwmGetWindowAttribute");
    DWORD cloaked = 0;
    // False when the entry is missing, when the query fails (as it does before Windows 8), or when
    // the window is not cloaked.
    return getAttribute &&
           SUCCEEDED(getAttribute(ToHwnd(window), DWMWA_CLOAKED, &cloaked, sizeof cloaked)) &&
           cloaked != 0;
}

std::int32_t WinWindowSystem::GetWindowLongW(WindowHandle window, std::int32_t index) {
    return ::GetWindowLongW(ToHwnd(window), index);
}

bool WinWindowSystem::GetWindowRect(WindowHandle window, Rect& rect) {
    RECT bounds{};
    if (!::GetWindowRect(ToHwnd(window), &bounds)) {
        return false;
    }
    // rect is written only when GetWindowRect succeeds; the values are screen coordinates.
    rect = Rect{bounds.left, bounds.top, bounds.right, bounds.bottom};
    return true;
}

std::int32_t WinWindowSystem::GetSystemMetrics(std::int32_t index) {
    return ::GetSystemMetrics(index);
}

}  // namespace q5::win
