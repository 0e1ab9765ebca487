/*
 * The menu that the "Add..." button opens: the programs the user may add,
 * each with its icon, its executable name and a window title of it in grey,
 * then "Browse for a program...", which asks for an .exe with the open-file
 * dialog. Drawn at the scale of the monitor at the anchor point.
 */
#pragma once

#include <windows.h>

#include <optional>
#include <vector>

#include "app/ProgramChoices.h"
#include "app/win/ProgramIcons.h"
#include "ui/TextLookup.h"

namespace q5::win {

// Opens the menu with its top-left corner at `anchor` (physical screen
// pixels) and returns the program chosen in it or browsed to; none when
// the menu or the file dialog was closed without a choice, or the file
// chosen is no program name an application may have (ExeNameToStore).
// `owner` is a window of this thread: it owns the menu and the file
// dialog, and receives the menu's measuring and drawing while it is open.
// A browsed program comes with its path and no title.
std::optional<ProgramChoice> ChooseProgramToAdd(HWND owner, POINT anchor,
                                                const std::vector<ProgramChoice>& choices,
                                                ProgramIcons& icons, const TextLookup& texts);

// The open-file dialog of ChooseProgramToAdd's "Browse for a program...".
std::optional<ProgramChoice> BrowseForProgram(HWND owner, const TextLookup& texts);

}  // namespace q5::win
