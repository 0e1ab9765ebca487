/*
 * Skinned push buttons that one window draws itself, without a window each
 * (a button window cost the main window some twenty requests to the window
 * system to make and fifteen more for each paint): each state drawn as a
 * skinned button draws it (ui/win/StatePainter), the hover and pressed looks
 * and the clicks from the window's own mouse messages, and a tooltip for each
 * button that has one, a rectangle tool of the top-level window's shared
 * tooltip. What is under the pointer and what to repaint is decided by
 * ui/DrawnButtonSet. Screen readers see no buttons: they have no windows.
 */
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "ui/DrawnButtonSet.h"
#include "ui/win/HoverTools.h"
#include "ui/win/StatePainter.h"

namespace q5::win {

class DrawnButtons {
public:
    // The images of a button's states.
    struct Looks {
        StatePicture normal, hover, pressed, disabled;
    };
    // Runs on a click (press and release on the same button).
    using ClickHandler = std::function<void(int button)>;

    // `count` buttons (at most PushPointer::kMaxButtons) of `window`.
    DrawnButtons(int count, ClickHandler onClick);
    DrawnButtons(const DrawnButtons&) = delete;
    DrawnButtons& operator=(const DrawnButtons&) = delete;

    // The window that draws the buttons and hands them its mouse messages.
    void Attach(HWND window) {
        m_window = window;
        m_tips.Attach(window);
    }

    // The scale of the captions' font, margins and offsets: the window's.
    void SetScale(DisplayScale scale);
    // `area` in the window's client pixels.
    void Place(int button, const Rect& area, const Looks& looks);
    void SetColors(int button, const CaptionColors& colors);
    void SetCaption(int button, const std::u16string& caption);
    // Makes the button a tool of the shared tooltip showing `text`, or
    // changes its text; the tooltip is given its tools as the pointer first
    // moves over the window.
    void SetTooltip(int button, const std::u16string& text);
    void Show(int button, bool shown);
    void Enable(int button, bool enabled);
    void SetLatched(int button, bool latched);
    void SetMuted(int button, bool muted);

    const DrawnButtonSet& Set() const { return m_set; }
    const std::u16string& Caption(int button) const { return m_set.At(button).caption; }
    const Rect& Area(int button) const { return m_set.At(button).area; }
    bool Shown(int button) const { return m_set.At(button).shown; }
    // The text the button's tool shows, empty for a button without one.
    const std::wstring& TooltipText(int button) const { return m_tips.Text(button); }
    // The tooltip window, null until the pointer first moved over the
    // window, and the id of a button's tool in it (its window is the one
    // that draws the buttons).
    HWND Tooltip() const { return m_tips.Tooltip(); }
    static UINT_PTR ToolId(int button) { return HoverTools::IdOf(button); }

    // The pictures of the hover, pressed and disabled looks were drawn
    // anew: the buttons showing one of them are repainted.
    void RedrawOtherThanNormal() const;

    // Draws the buttons that reach into `area` through `source`, a memory
    // DC kept for the paint.
    void Paint(HDC target, HDC source, const RECT& area) const;

    // The window's WM_MOUSEMOVE, WM_MOUSELEAVE, WM_LBUTTONDOWN,
    // WM_LBUTTONDBLCLK, WM_LBUTTONUP and WM_CAPTURECHANGED. True when a
    // button took the message: a press on a button is not the background's.
    bool OnMouseMessage(UINT msg, WPARAM wParam, LPARAM lParam);
    // Hands the pointer's messages of the window to the tooltip.
    void RelayToTooltip(MSG* msg);
    // The tools go; the window calls this as it is destroyed.
    void RemoveTools() { m_tips.RemoveAll(); }

private:
    RECT ToolArea(int button) const;
    void PlaceTool(int button);
    void Invalidate(const Rect& area) const;
    void Apply(const PushPointer::Change& change);
    void TrackLeave();
    bool Press(Point point);
    bool Release(Point point);

    DrawnButtonSet m_set;
    ClickHandler m_onClick;
    std::vector<Looks> m_looks;
    std::vector<CaptionColors> m_colors;
    HoverTools m_tips;
    HWND m_window = nullptr;
    bool m_trackingLeave = false;
    DisplayScale m_scale;
};

}  // namespace q5::win
