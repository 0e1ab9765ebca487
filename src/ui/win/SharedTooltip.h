/*
 * One tooltip control per top-level window, shared by all the buttons in
 * it (the main window's and its picture panel's alike): each button window
 * is a tool of it covering the button's client area, and each button or
 * picture that a window draws itself (the main window's buttons, the
 * panel's pictures) a tool covering its rectangle of that window. A tooltip window per button cost
 * the window tens of them, each made at start-up.
 */
#pragma once

#include <windows.h>

namespace q5::win {

// Makes `control`'s whole client area a tool showing `text` of the tooltip
// of its top-level window, which is made on first use. Returns that tooltip,
// null when none can be made.
HWND AddTool(HWND control, const wchar_t* text);

// Replaces the text of `control`'s tool.
void SetToolText(HWND tooltip, HWND control, const wchar_t* text);

// The tool's area after `control` changed its size.
void FollowToolSize(HWND tooltip, HWND control);

// Removes `control`'s tool; the last tool takes the tooltip with it.
void RemoveTool(HWND tooltip, HWND control);

// The same for tool `id` covering `area` of `window`'s client area (an
// empty area: the tool shows nowhere). The id is the window's to choose.
HWND AddTool(HWND window, UINT_PTR id, const RECT& area, const wchar_t* text);
// The same with the tooltip an earlier AddTool of the window returned:
// finding it again asks the window system twice.
void AddToolTo(HWND tooltip, HWND window, UINT_PTR id, const RECT& area, const wchar_t* text);
void MoveTool(HWND tooltip, HWND window, UINT_PTR id, const RECT& area);
void SetToolText(HWND tooltip, HWND window, UINT_PTR id, const wchar_t* text);
void RemoveTool(HWND tooltip, HWND window, UINT_PTR id);

}  // namespace q5::win
