/*
 * Keeps each tool's text, area and a used flag locally and talks to the tooltip only once it
 * exists. Until the first pointer move over the window, SetText and Move just record. That move
 * runs HandOver, which makes the tooltip with the first used tool and adds the others; later
 * changes go straight to the tooltip.
 */
#include "ui/win/HoverTools.h"

#include <commctrl.h>

#include "ui/win/SharedTooltip.h"

namespace q5::win {

HoverTools::HoverTools(int count) : m_tools(Index(count)) {}

void HoverTools::SetText(int tool, const std::u16string& text) {
    Tool& t = m_tools[Index(tool)];
    // The UTF-16 units are copied one to one into the wide string, which is also 16-bit on
    // Windows.
    t.text.assign(text.begin(), text.end());
    if (!m_tooltip) {
        t.used = true;
    } else if (t.used) {
        SetToolText(m_tooltip, m_window, IdOf(tool), t.text.c_str());
    } else {
        AddToolTo(m_tooltip, m_window, IdOf(tool), t.area, t.text.c_str());
        t.used = true;
    }
}

void HoverTools::Move(int tool, const RECT& area) {
    Tool& t = m_tools[Index(tool)];
    // The area is always recorded, so a later hand-over adds the tool at its latest place.
    t.area = area;
    if (m_tooltip && t.used) {
        MoveTool(m_tooltip, m_window, IdOf(tool), area);
    }
}

void HoverTools::Relay(MSG* msg) {
    // Messages of other windows, and all messages before Attach, are ignored.
    if (!m_window || msg->hwnd != m_window) {
        return;
    }
    if (!m_tooltip && msg->message == WM_MOUSEMOVE) {
        HandOver();
    }
    if (m_tooltip) {
        ::SendMessageW(m_tooltip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(msg));
    }
}

void HoverTools::HandOver() {
    for (std::size_t i = 0; i < m_tools.size(); ++i) {
        const Tool& t = m_tools[i];
        if (!t.used) {
            continue;
        }
        const int tool = static_cast<int>(i);
        if (m_tooltip) {
            AddToolTo(m_tooltip, m_window, IdOf(tool), t.area, t.text.c_str());
        } else if (!(m_tooltip = AddTool(m_window, IdOf(tool), t.area, t.text.c_str()))) {
            return;  // no tooltip can be made: the next move tries again
        }
    }
}

void HoverTools::RemoveAll() {
    if (m_tooltip) {
        for (std::size_t i = 0; i < m_tools.size(); ++i) {
            if (m_tools[i].used) {
                RemoveTool(m_tooltip, m_window, IdOf(static_cast<int>(i)));
            }
        }
    }
    // The pointer is cleared even when no tooltip was made, so a later move over the window hands
    // the recorded tools over again.
    m_tooltip = nullptr;
}

}  // namespace q5::win
