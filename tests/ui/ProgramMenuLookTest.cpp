/*
 * Checks MeasureProgramMenu, which sizes a program menu from each row's name width, title width
 * and whether the row has an icon. It also checks PlanProgramRow, which uses that result to place
 * one row's icon, name and title inside a row rectangle. Base lengths are at 96 DPI and scale with
 * DisplayScale.
 */
#include "ui/ProgramMenuLook.h"

#include <gtest/gtest.h>

namespace q5 {
namespace {

// icon left 6 + icon 16 + gap 8: texts start 30 pixels in at 96 DPI.
constexpr int kTextStart = 30;

TEST(ProgramMenuLook, TheRowFitsTheWidestNameAndTitleColumns) {
    const ProgramRowWidths rows[] = {
        {50, 100, true}, {80, 40, true}, {0, 0, false}, {120, 0, false}};
    const ProgramMenuGeometry geometry = MeasureProgramMenu(rows, DisplayScale());
    // Width is 30 + widest name 80 + column gap 20 + widest title 100 + padding 16 = 246. The
    // icon-less 120 fits within 80 + 20 + 100.
    EXPECT_EQ(geometry,
              (ProgramMenuGeometry{24, kTextStart + 80 + 20 + 100 + 16, 16, 15, 80, 100}));
}

TEST(ProgramMenuLook, AWideLoneTextWidensTheRow) {
    const ProgramRowWidths rows[] = {{40, 0, true}, {300, 0, false}};
    const ProgramMenuGeometry geometry = MeasureProgramMenu(rows, DisplayScale());
    EXPECT_EQ(geometry.nameColumn, 40);
    EXPECT_EQ(geometry.detailColumn, 0);
    // No row has a title, so the lone 300 sets the width: 30 + 300 + 16 = 346.
    EXPECT_EQ(geometry.rowWidth, kTextStart + 300 + 16);
}

TEST(ProgramMenuLook, LongTextsAreCut) {
    const ProgramRowWidths rows[] = {{900, 900, true}, {900, 0, false}};
    const ProgramMenuGeometry geometry = MeasureProgramMenu(rows, DisplayScale());
    EXPECT_EQ(geometry.nameColumn, kProgramNameMaxWidth);
    EXPECT_EQ(geometry.detailColumn, kProgramDetailMaxWidth);
    EXPECT_EQ(geometry.rowWidth,
              kTextStart + kProgramNameMaxWidth + 20 + kProgramDetailMaxWidth + 16);
    // A lone text alone is cut at its own bound.
    const ProgramRowWidths lone[] = {{900, 0, false}};
    EXPECT_EQ(MeasureProgramMenu(lone, DisplayScale()).rowWidth,
              kTextStart + kProgramTextMaxWidth + 16);
}

TEST(ProgramMenuLook, AtOneHundredFiftyPercentEveryLengthIsScaled) {
    const DisplayScale scale(144);
    const ProgramRowWidths rows[] = {{120, 150, true}};
    const ProgramMenuGeometry geometry = MeasureProgramMenu(rows, scale);
    // icon left 9 + icon 24 + gap 12 = 45; column gap 30; padding 24.
    EXPECT_EQ(geometry, (ProgramMenuGeometry{36, 45 + 120 + 30 + 150 + 24, 24, 23, 120, 150}));
    const ProgramRowLook look =
        PlanProgramRow({0, 36, geometry.rowWidth, 72}, geometry, rows[0], scale);
    // The 36-high row centres the 24-pixel icon at 36 + 6 = 42, and the title starts at 45 + 120 +
    // 30 = 195.
    EXPECT_EQ(look.icon, (Rect{9, 42, 33, 66}));
    EXPECT_EQ(look.text, (Rect{45, 36, 165, 72}));
    EXPECT_EQ(look.detail, (Rect{195, 36, geometry.rowWidth - 24, 72}));
}

TEST(ProgramMenuLook, AProgramRowHasAnIconANameAndATitleColumn) {
    const ProgramRowWidths rows[] = {{50, 100, true}, {80, 0, true}, {120, 0, false}};
    const ProgramMenuGeometry geometry = MeasureProgramMenu(rows, DisplayScale());
    const Rect row{10, 100, 10 + geometry.rowWidth, 124};
    const ProgramRowLook first = PlanProgramRow(row, geometry, rows[0], DisplayScale());
    // The 16-pixel icon sits at 10 + 6 across and 100 + 4 down. The name spans the 80-pixel column
    // rather than its own 50, and the title starts 20 after it, at 140.
    EXPECT_EQ(first.icon, (Rect{16, 104, 32, 120}));
    EXPECT_EQ(first.text, (Rect{40, 100, 120, 124}));
    EXPECT_EQ(first.detail, (Rect{140, 100, row.right - 16, 124}));
    // Without a title nothing goes into its column.
    EXPECT_EQ(PlanProgramRow(row, geometry, rows[1], DisplayScale()).detail, Rect{});
    // A row without an icon starts where the names start and may use the whole row.
    const ProgramRowLook lone = PlanProgramRow(row, geometry, rows[2], DisplayScale());
    EXPECT_EQ(lone.text, (Rect{40, 100, row.right - 16, 124}));
}

}  // namespace
}  // namespace q5
