/*
 * The tools one window gives the shared tooltip of its top-level window
 * (ui/win/SharedTooltip): numbered areas of the window's client area, each
 * with its text. A tooltip shows only for a pointer resting over the
 * window, so the tools are handed over as the pointer first moves over it:
 * the window is seen sooner, and a program that stays hidden never makes
 * the tooltip at all. Until then the texts and areas are kept here.
 */
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace q5::win {

class HoverTools {
public:
    // Tools 0 to `count` - 1, none with a text yet.
    explicit HoverTools(int count);
    HoverTools(const HoverTools&) = delete;
    HoverTools& operator=(const HoverTools&) = delete;
    ~HoverTools() { RemoveAll(); }

    // The window whose client area the tools cover.
    void Attach(HWND window) { m_window = window; }

    // Makes `tool` show `text`, or changes the text of a tool already
    // there.
    void SetText(int tool, const std::u16string& text);
    // The tool covers `area` of the window's client area (empty: nowhere).
    void Move(int tool, const RECT& area);
    // The text `tool` shows, empty while it has none.
    const std::wstring& Text(int tool) const { return m_tools[Index(tool)].text; }

    // Hands a message of the pointer over the window to the tooltip; the
    // first move over the window gives the tooltip the tools.
    void Relay(MSG* msg);
    // The tools go; the window calls this as it is destroyed.
    void RemoveAll();

    // The tooltip window, null until the pointer first moved over the
    // window; and the id of a tool in it (its window is the one attached).
    HWND Tooltip() const { return m_tooltip; }
    static UINT_PTR IdOf(int tool) { return static_cast<UINT_PTR>(tool) + 1; }

private:
    struct Tool {
        bool used = false;
        RECT area{};
        std::wstring text;
    };
    static std::size_t Index(int tool) { return static_cast<std::size_t>(tool); }
    void HandOver();

    std::vector<Tool> m_tools;
    HWND m_window = nullptr;
    HWND m_tooltip = nullptr;
};

}  // namespace q5::win
