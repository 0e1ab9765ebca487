/*
 * Geometry of the menu of programs to add: one row per program with its
 * icon, its executable name and, in a second column, a window title of it;
 * rows without an icon (browsing, the note that there is nothing to add)
 * start their text where the names start. Lengths are given at 96 DPI and
 * scaled to the monitor the menu opens on; text widths are measured at that
 * scale by the caller.
 */
#pragma once

#include <span>

#include "platform/PlatformTypes.h"
#include "ui/DisplayScale.h"

namespace q5 {

inline constexpr int kProgramRowHeight = 24;
inline constexpr int kProgramIconSize = 16;
inline constexpr int kProgramIconLeft = 6;
inline constexpr int kProgramTextGap = 8;     // from the icon to the name
inline constexpr int kProgramColumnGap = 20;  // from the name column to the title
inline constexpr int kProgramRightPadding = 16;
inline constexpr int kProgramFontHeight = 15;
// Longer texts end in an ellipsis.
inline constexpr int kProgramNameMaxWidth = 240;
inline constexpr int kProgramDetailMaxWidth = 220;
inline constexpr int kProgramTextMaxWidth = 360;

// The measured widths of one row's texts, in pixels at the menu's scale.
struct ProgramRowWidths {
    int text = 0;
    int detail = 0;        // 0: the row has no title
    bool program = false;  // a program's row (icon, name column, title column)
};

struct ProgramMenuGeometry {
    int rowHeight = 0;
    int rowWidth = 0;
    int iconSize = 0;
    int fontHeight = 0;
    int nameColumn = 0;    // width of the names' column
    int detailColumn = 0;  // width of the titles' column; 0 without titles

    bool operator==(const ProgramMenuGeometry&) const = default;
};

struct ProgramRowLook {
    Rect icon;
    Rect text;
    Rect detail;  // empty for a row without a title

    bool operator==(const ProgramRowLook&) const = default;
};

ProgramMenuGeometry MeasureProgramMenu(std::span<const ProgramRowWidths> rows,
                                       const DisplayScale& scale);

// Where the parts of a row go inside its rectangle `row` (screen or
// client pixels at the menu's scale).
ProgramRowLook PlanProgramRow(const Rect& row, const ProgramMenuGeometry& geometry,
                              const ProgramRowWidths& widths, const DisplayScale& scale);

}  // namespace q5
