/*
 * Sizes the program menu from its rows' measured text widths, then places each row's icon, name
 * and title inside a row rectangle. PlanProgramRow reads the icon size and column widths that
 * MeasureProgramMenu stored in the geometry, and both scale the 96-DPI lengths with the same
 * DisplayScale.
 */
#include "ui/ProgramMenuLook.h"

#include <algorithm>

namespace q5 {
namespace {

// Where every row's text begins, icon or not: at 96 DPI 6 + 16 + 8 = 30 pixels.
int TextStart(const DisplayScale& scale) {
    return scale(kProgramIconLeft) + scale(kProgramIconSize) + scale(kProgramTextGap);
}

}  // namespace

ProgramMenuGeometry MeasureProgramMenu(std::span<const ProgramRowWidths> rows,
                                       const DisplayScale& scale) {
    ProgramMenuGeometry geometry;
    geometry.rowHeight = scale(kProgramRowHeight);
    geometry.iconSize = scale(kProgramIconSize);
    geometry.fontHeight = scale(kProgramFontHeight);
    int otherText = 0;
    // Program rows widen the name and title columns, each capped at its own maximum; other rows
    // only need room for their single text.
    for (const ProgramRowWidths& row : rows) {
        if (row.program) {
            geometry.nameColumn =
                std::max(geometry.nameColumn, std::min(row.text, scale(kProgramNameMaxWidth)));
            geometry.detailColumn = std::max(geometry.detailColumn,
                                             std::min(row.detail, scale(kProgramDetailMaxWidth)));
        } else {
            otherText = std::max(otherText, std::min(row.text, scale(kProgramTextMaxWidth)));
        }
    }
    // The gap and title column count only when some program row has a title; at 96 DPI, names of
    // 100 and titles of 150 give 270.
    const int columns =
        geometry.nameColumn +
        (geometry.detailColumn > 0 ? scale(kProgramColumnGap) + geometry.detailColumn : 0);
    geometry.rowWidth =
        TextStart(scale) + std::max(columns, otherText) + scale(kProgramRightPadding);
    return geometry;
}

ProgramRowLook PlanProgramRow(const Rect& row, const ProgramMenuGeometry& geometry,
                              const ProgramRowWidths& widths, const DisplayScale& scale) {
    ProgramRowLook look;
    const int iconLeft = row.left + scale(kProgramIconLeft);
    const int iconTop = row.top + (row.bottom - row.top - geometry.iconSize) / 2;
    look.icon = {iconLeft, iconTop, iconLeft + geometry.iconSize, iconTop + geometry.iconSize};
    const int textLeft = row.left + TextStart(scale);
    const int textRight = row.right - scale(kProgramRightPadding);
    if (!widths.program) {
        look.text = {textLeft, row.top, textRight, row.bottom};
        return look;
    }
    // Clamped so a name stops at the right padding when the row is narrower than the measured
    // menu.
    const int nameRight = std::min(textLeft + geometry.nameColumn, textRight);
    look.text = {textLeft, row.top, nameRight, row.bottom};
    if (widths.detail > 0 && geometry.detailColumn > 0) {
        const int detailLeft = nameRight + scale(kProgramColumnGap);
        // The max keeps the title rectangle from turning inside out when the name column already
        // reaches the padding.
        look.detail = {detailLeft, row.top, std::max(detailLeft, textRight), row.bottom};
    }
    return look;
}

}  // namespace q5
