/*
 * Keeps one tooltip control per top-level window, stored as a property of that window. The control
 * is made on the first tool added and destroyed when its last tool is removed. Each tool is keyed
 * by window and id. The single-control overloads use kToolId and the control's client rectangle.
 * Callers keep the tooltip handle that AddTool returns and pass it to the later calls.
 */
#include "ui/win/SharedTooltip.h"

#include <commctrl.h>

#include "ui/win/CWinApp.h"
#include "ui/win/CWnd.h"

namespace q5::win {
namespace {

// Where a top-level window keeps its tooltip.
constexpr wchar_t kTooltipProperty[] = L"Q5SharedTooltip";
// Id of the tool that covers a control's whole client area; windows that register several areas
// pick their own ids.
constexpr UINT_PTR kToolId = 1;

TOOLINFOW ToolOf(HWND window, UINT_PTR id, const RECT& area) {
    TOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = window;
    tool.uId = id;
    tool.rect = area;
    return tool;
}

RECT ClientOf(HWND control) {
    RECT client{};
    ::GetClientRect(control, &client);
    return client;
}

// The root window's stored tooltip is reused, so every control of one top-level window shares it.
// Only when none is stored is one made, owned by the root, and recorded there. Null when the
// control has no root or creation fails.
HWND TooltipOf(HWND control) {
    HWND root = ::GetAncestor(control, GA_ROOT);
    if (!root) {
        return nullptr;
    }
    if (HWND tooltip = static_cast<HWND>(::GetPropW(root, kTooltipProperty))) {
        return tooltip;
    }
    CWinApp::InitCommonControls();
    HWND tooltip = ::CreateWindowExW(0, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP,
                                     CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                     root, nullptr, AppInstance(), nullptr);
    if (tooltip) {
        ::SetPropW(root, kTooltipProperty, tooltip);
    }
    return tooltip;
}

}  // namespace

HWND AddTool(HWND control, const wchar_t* text) {
    return AddTool(control, kToolId, ClientOf(control), text);
}

void SetToolText(HWND tooltip, HWND control, const wchar_t* text) {
    SetToolText(tooltip, control, kToolId, text);
}

void FollowToolSize(HWND tooltip, HWND control) {
    MoveTool(tooltip, control, kToolId, ClientOf(control));
}

void RemoveTool(HWND tooltip, HWND control) {
    RemoveTool(tooltip, control, kToolId);
}

HWND AddTool(HWND window, UINT_PTR id, const RECT& area, const wchar_t* text) {
    HWND tooltip = TooltipOf(window);
    if (tooltip) {
        AddToolTo(tooltip, window, id, area, text);
    }
    return tooltip;
}

void AddToolTo(HWND tooltip, HWND window, UINT_PTR id, const RECT& area, const wchar_t* text) {
    TOOLINFOW tool = ToolOf(window, id, area);
    // The cast only meets the non-const text field of TOOLINFOW.
    tool.lpszText = const_cast<wchar_t*>(text);
    ::SendMessageW(tooltip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

void MoveTool(HWND tooltip, HWND window, UINT_PTR id, const RECT& area) {
    TOOLINFOW tool = ToolOf(window, id, area);
    ::SendMessageW(tooltip, TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&tool));
}

void SetToolText(HWND tooltip, HWND window, UINT_PTR id, const wchar_t* text) {
    // The rectangle is left empty here; only the window and id name the tool whose text changes.
    TOOLINFOW tool = ToolOf(window, id, RECT{});
    tool.lpszText = const_cast<wchar_t*>(text);
    ::SendMessageW(tooltip, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
}

void RemoveTool(HWND tooltip, HWND window, UINT_PTR id) {
    HWND root = ::GetAncestor(window, GA_ROOT);
    // The tooltip is owned by the top-level window and dies with it, so the handle may be stale.
    // The property is cleared only when it still names this handle, which leaves a newer tooltip
    // of the root alone.
    if (!::IsWindow(tooltip)) {
        // Gone with its owner, the top-level window.
        if (root && ::GetPropW(root, kTooltipProperty) == tooltip) {
            ::RemovePropW(root, kTooltipProperty);
        }
        return;
    }
    TOOLINFOW tool = ToolOf(window, id, RECT{});
    ::SendMessageW(tooltip, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    // After the last tool goes, the property is removed before the window is destroyed, so
    // TooltipOf cannot hand out the dead handle; the next AddTool makes a new tooltip.
    if (::SendMessageW(tooltip, TTM_GETTOOLCOUNT, 0, 0) == 0) {
        if (root) {
            ::RemovePropW(root, kTooltipProperty);
        }
        ::DestroyWindow(tooltip);
    }
}

}  // namespace q5::win
