/*
 * Window inspection, the cursor and system metrics through user32.
 */
#pragma once

#include "platform/WindowSystem.h"

namespace q5::win {

// Implements WindowSystem over user32, with DWM cloaking reached at run time. Results are
// converted to the platform-neutral WindowHandle, Point and Rect.
class WinWindowSystem final : public WindowSystem {
public:
    bool GetCursorPos(Point& point) override;
    bool SetCursorPos(std::int32_t x, std::int32_t y) override;
    WindowHandle WindowFromPoint(Point screenPoint) override;
    WindowHandle ChildWindowFromPoint(WindowHandle parent, Point clientPoint) override;
    // Converts point in place from screen coordinates to window's client coordinates; on failure
    // it keeps its screen value.
    bool ScreenToClient(WindowHandle window, Point& point) override;
    WindowHandle GetDesktopWindow() override;
    WindowHandle GetForegroundWindow() override;
    WindowHandle GetParent(WindowHandle window) override;
    WindowHandle GetWindow(WindowHandle window, std::uint32_t relation) override;
    WindowHandle FindWindowW(const char16_t* className, const char16_t* windowName) override;
    WindowHandle FindWindowExW(WindowHandle parent, WindowHandle childAfter,
                               const char16_t* className, const char16_t* windowName) override;
    // The callback returns false to stop the walk early. The result is the user32 call's, passed
    // on as a bool.
    bool EnumChildWindows(WindowHandle parent,
                          const std::function<bool(WindowHandle)>& callback) override;
    bool EnumWindows(const std::function<bool(WindowHandle)>& callback) override;
    // Empty when the call fails; a longer name is cut to a fixed capacity.
    std::u16string GetClassNameW(WindowHandle window) override;
    std::u16string GetWindowTextW(WindowHandle window) override;
    bool IsWindowVisible(WindowHandle window) override;
    // True only when the desktop window manager reports the window as cloaked. False where the
    // attribute is unknown or the query fails.
    bool IsWindowCloaked(WindowHandle window) override;
    std::int32_t GetWindowLongW(WindowHandle window, std::int32_t index) override;
    // rect is changed only on success.
    bool GetWindowRect(WindowHandle window, Rect& rect) override;
    std::int32_t GetSystemMetrics(std::int32_t index) override;
};

}  // namespace q5::win
