/*
 * Checks that ProgramMenuModel turns a list of program choices into menu rows and maps menu
 * command numbers back to what was picked. Each test builds a model from choices and a text
 * lookup, then compares rows() with expected rows and Resolve() results with Picked values.
 * Program rows carry commands counting from 1 and indices counting from 0, then come a separator
 * and the browse row with kBrowseCommand.
 */
#include "app/ProgramMenuModel.h"

#include <gmock/gmock.h>

namespace q5 {
namespace {

using ::testing::ElementsAre;
using Kind = ProgramMenuRow::Kind;
using What = ProgramMenuModel::Picked::What;

// Answers only the two keys the model asks for; any other key gets an empty string.
TextLookup Texts() {
    return [](std::string_view key) -> std::u16string {
        if (key == "tc_app_browse") {
            return u"Browse for a program...";
        }
        if (key == "tc_app_no_programs") {
            return u"No other program has a window open";
        }
        return {};
    };
}

TEST(ProgramMenuModel, ARowPerProgramASeparatorAndBrowse) {
    const std::vector<ProgramChoice> choices = {
        {u"calc.exe", u"C:\\calc.exe", u"Calculator"},
        {u"notepad.exe", u"", u"Untitled - Notepad"},
    };
    const ProgramMenuModel model(choices, Texts());
    EXPECT_THAT(
        model.rows(),
        ElementsAre(ProgramMenuRow{Kind::Program, u"calc.exe", u"Calculator", 1, 0},
                    ProgramMenuRow{Kind::Program, u"notepad.exe", u"Untitled - Notepad", 2, 1},
                    ProgramMenuRow{Kind::Separator, u"", u"", 0, 0},
                    ProgramMenuRow{Kind::Browse, u"Browse for a program...", u"",
                                   ProgramMenuModel::kBrowseCommand, 0}));
    // Command n picks choice n-1: command 1 resolves to program index 0, command 2 to index 1.
    EXPECT_EQ(model.Resolve(1), (ProgramMenuModel::Picked{What::Program, 0}));
    EXPECT_EQ(model.Resolve(2), (ProgramMenuModel::Picked{What::Program, 1}));
    EXPECT_EQ(model.Resolve(ProgramMenuModel::kBrowseCommand),
              (ProgramMenuModel::Picked{What::Browse, 0}));
}

TEST(ProgramMenuModel, WithoutProgramsADisabledNoteInTheirPlace) {
    // With no choices the disabled note row takes the programs' place and carries command 0.
    const ProgramMenuModel model({}, Texts());
    EXPECT_THAT(model.rows(),
                ElementsAre(ProgramMenuRow{Kind::NoPrograms, u"No other program has a window open",
                                           u"", 0, 0},
                            ProgramMenuRow{Kind::Separator, u"", u"", 0, 0},
                            ProgramMenuRow{Kind::Browse, u"Browse for a program...", u"",
                                           ProgramMenuModel::kBrowseCommand, 0}));
    // Command 1 has no program behind it here, so it resolves to the empty Picked.
    EXPECT_EQ(model.Resolve(1), ProgramMenuModel::Picked{});
}

TEST(ProgramMenuModel, NoChoiceAndUnknownCommandsPickNothing) {
    const ProgramMenuModel model({{u"a.exe", u"", u"A"}}, Texts());
    // Command 0 is no choice; command 2 lies past the single program's command 1; 0xFFFE is an
    // unknown number that is not the browse command.
    EXPECT_EQ(model.Resolve(0), ProgramMenuModel::Picked{});
    EXPECT_EQ(model.Resolve(2), ProgramMenuModel::Picked{});
    EXPECT_EQ(model.Resolve(0xFFFE), ProgramMenuModel::Picked{});
}

TEST(ProgramMenuModel, WithoutATextTableTheRowsStayButAreEmpty) {
    // A default-constructed lookup still gives the same three rows; only their texts come out
    // empty.
    const ProgramMenuModel model({}, TextLookup());
    ASSERT_EQ(model.rows().size(), 3u);
    EXPECT_EQ(model.rows()[2].kind, Kind::Browse);
    EXPECT_EQ(model.rows()[2].text, u"");
}

}  // namespace
}  // namespace q5
