/*
 * Tests ActionExecutor by running action records against a simulated platform whose journal
 * records every key, mouse and wait call. Each test checks either the journal lines or gmock
 * expectations on the FakeCollaborators that receive actions handed on. The fixture sets the
 * simulated system release before each run, so one test can show how an action code changes from
 * release to release. Most checks compare whole sequences, so an extra, missing or reordered event
 * fails them. Journal lines accumulate across runs until Clear is called.
 */
#include "actions/ActionExecutor.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "actions/FakeCollaborators.h"
#include "platform/sim/SimPlatform.h"

namespace q5 {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::Return;
using ::testing::StrictMock;

// One simulated desktop and one set of fake collaborators are shared by every Run in a test. The
// executor is declared last because it is built from both.
class ActionExecutorTest : public ::testing::Test {
protected:
    // The default release is 7, the one on which the Win8 codes play their keys (see
    // Windows8KeysOnlyFromWindows8).
    void Run(ActionCode code, unsigned release = 7) { Run(ActionRecord::WithCode(code), release); }
    void Run(const ActionRecord& record, unsigned release = 7) {
        // The version is set on every run, so a loop over releases reuses the same executor
        // without rebuilding it.
        desktop.system.SetVersion(sim::SimSystemInfo::VersionOfRelease(release));
        executor.ExecuteAction(record);
    }
    std::vector<std::string> Lines() const { return desktop.journal.Lines(); }

    sim::SimPlatform desktop;
    test::FakeCollaborators with;
    ActionExecutor executor{desktop.platform(), with.collaborators()};
};

// Three clicks give six lines, each click a down then an up, in left, right, middle order.
// AnythingDown confirms that no button is left pressed.
TEST_F(ActionExecutorTest, ClicksAreButtonDownThenUp) {
    Run(ActionCode::LeftClick);
    Run(ActionCode::RightClick);
    Run(ActionCode::MiddleClick);
    EXPECT_THAT(Lines(),
                ElementsAre("mouse 0x0002 0 0 0", "mouse 0x0004 0 0 0", "mouse 0x0008 0 0 0",
                            "mouse 0x0010 0 0 0", "mouse 0x0020 0 0 0", "mouse 0x0040 0 0 0"));
    EXPECT_FALSE(desktop.input.AnythingDown());
}

// The last field tells the X buttons apart: Forward sends 2 and Back sends 1, each as a down then
// an up.
TEST_F(ActionExecutorTest, ForwardAndBackAreTheXButtons) {
    Run(ActionCode::Forward);
    Run(ActionCode::Back);
    EXPECT_THAT(Lines(), ElementsAre("mouse 0x0080 0 0 2", "mouse 0x0100 0 0 2",
                                     "mouse 0x0080 0 0 1", "mouse 0x0100 0 0 1"));
}

// One notch is 120 in the last field, negative for scrolling down.
TEST_F(ActionExecutorTest, WheelIsOneNotch) {
    Run(ActionCode::ScrollUp);
    Run(ActionCode::ScrollDown);
    EXPECT_THAT(Lines(), ElementsAre("mouse 0x0800 0 0 120", "mouse 0x0800 0 0 -120"));
}

// The two clicks follow each other with no wait line in between.
TEST_F(ActionExecutorTest, DoubleClickIsFourEventsWithoutPause) {
    Run(ActionCode::DoubleClick);
    EXPECT_THAT(Lines(), ElementsAre("mouse 0x0002 0 0 0", "mouse 0x0004 0 0 0",
                                     "mouse 0x0002 0 0 0", "mouse 0x0004 0 0 0"));
}

// Copy gives 4 key events (Ctrl and C, each down and up). SwitchWindow at release 7 gives the 6 of
// SwitcherVista. That makes 4 + 6 keys, while the left click adds 2 mouse events.
TEST_F(ActionExecutorTest, KeyAndMouseEventsCarryTheProgramsTag) {
    Run(ActionCode::LeftClick);
    Run(ActionCode::Copy);
    Run(ActionCode::SwitchWindow);
    std::size_t keys = 0;
    std::size_t mice = 0;
    for (const auto& call : desktop.journal.Calls()) {
        if (const auto* key = std::get_if<sim::KeyCall>(&call)) {
            ++keys;
            EXPECT_EQ(key->extraInfo, kSynthesisedInputTag) << keys;
        } else if (const auto* mouse = std::get_if<sim::MouseCall>(&call)) {
            ++mice;
            EXPECT_EQ(mouse->extraInfo, kSynthesisedInputTag) << mice;
        }
    }
    EXPECT_EQ(keys, 4u + 6u);
    EXPECT_EQ(mice, 2u);
}

// Flag 1 marks each press and 3 each release in these chords. The scan code field stays 0x00,
// unlike the lines KeyCodePlayer writes.
TEST_F(ActionExecutorTest, ChordsPressInOrderAndReleaseInReverse) {
    Run(ActionCode::Cut);
    EXPECT_THAT(Lines(), ElementsAre("key 0x11 0x00 1", "key 0x58 0x00 1", "key 0x58 0x00 3",
                                     "key 0x11 0x00 3"));
    EXPECT_FALSE(desktop.input.AnythingDown());
}

// The two keys of a fixed chord, in the order they are pressed.
struct ChordCase {
    ActionCode code;
    std::uint8_t first;
    std::uint8_t second;
};

// The journal is cleared for each case, and the whole PlatformCall values are compared, including
// the input tag.
TEST_F(ActionExecutorTest, EveryFixedChord) {
    const ChordCase cases[] = {
        {ActionCode::Copy, 0x11, 'C'},         {ActionCode::Paste, 0x11, 'V'},
        {ActionCode::SelectAll, 0x11, 'A'},    {ActionCode::New, 0x11, 'N'},
        {ActionCode::Print, 0x11, 'P'},        {ActionCode::Save, 0x11, 'S'},
        {ActionCode::Search, 0x11, 'F'},       {ActionCode::CloseWindow, 0xA4, 0x73},
        {ActionCode::FileExplorer, 0x5B, 'E'}, {ActionCode::RunDialog, 0x5B, 'R'},
        {ActionCode::ShowDesktop, 0x5B, 'D'},
    };
    for (const auto& c : cases) {
        desktop.journal.Clear();
        Run(c.code);
        // The streamed code byte tells which case failed.
        EXPECT_THAT(
            desktop.journal.Calls(),
            ElementsAre(sim::PlatformCall{sim::KeyCall{c.first, 0, 1, kSynthesisedInputTag}},
                        sim::PlatformCall{sim::KeyCall{c.second, 0, 1, kSynthesisedInputTag}},
                        sim::PlatformCall{sim::KeyCall{c.second, 0, 3, kSynthesisedInputTag}},
                        sim::PlatformCall{sim::KeyCall{c.first, 0, 3, kSynthesisedInputTag}}))
            << int{ToByte(c.code)};
    }
}

// Each key is pressed and released at once, with nothing in between: Delete, then 0xad, 0xaf and
// 0xae in run order.
TEST_F(ActionExecutorTest, SingleKeysAreTapped) {
    Run(ActionCode::Delete);
    Run(ActionCode::Mute);
    Run(ActionCode::VolumeUp);
    Run(ActionCode::VolumeDown);
    EXPECT_THAT(Lines(), ElementsAre("key 0x2e 0x00 1", "key 0x2e 0x00 3", "key 0xad 0x00 1",
                                     "key 0xad 0x00 3", "key 0xaf 0x00 1", "key 0xaf 0x00 3",
                                     "key 0xae 0x00 1", "key 0xae 0x00 3"));
}

// Alt down, Tab down, a 100 ms wait, Tab up, then Alt up.
const std::vector<std::string> kSwitcherXp = {"key 0xa4 0x00 1", "key 0x09 0x00 0", "wait 100",
                                              "key 0x09 0x00 2", "key 0xa4 0x00 3"};

// From release 5 on, a second 100 ms wait and an extra Alt tap follow the pre-Vista sequence.
std::vector<std::string> SwitcherVista() {
    auto lines = kSwitcherXp;
    lines.insert(lines.end(), {"wait 100", "key 0xa4 0x00 1", "key 0xa4 0x00 3"});
    return lines;
}

// A clock advance of exactly 100 shows that only one wait ran.
TEST_F(ActionExecutorTest, WindowSwitcherBeforeVistaHasOnePause) {
    const std::uint32_t start = desktop.clock.GetTickCount();
    Run(ActionCode::SwitchWindow, 4);
    EXPECT_THAT(Lines(), ElementsAreArray(kSwitcherXp));
    EXPECT_EQ(desktop.clock.GetTickCount() - start, 100u);
}

TEST_F(ActionExecutorTest, WindowSwitcherFromVistaTapsAltAgain) {
    for (unsigned release : {5u, 6u, 7u}) {
        desktop.journal.Clear();
        Run(ActionCode::SwitchWindow, release);
        EXPECT_THAT(Lines(), ElementsAreArray(SwitcherVista())) << release;
    }
    EXPECT_FALSE(desktop.input.AnythingDown());
}

// At release 7 Flip3D sends nothing, at 5 and 6 it sends a Ctrl+Win+Tab chord, and below 5 it
// falls back to the window switcher.
TEST_F(ActionExecutorTest, Flip3DDependsOnTheRelease) {
    Run(ActionCode::Flip3D, 7);
    EXPECT_THAT(Lines(), IsEmpty());

    for (unsigned release : {5u, 6u}) {
        desktop.journal.Clear();
        Run(ActionCode::Flip3D, release);
        EXPECT_THAT(Lines(), ElementsAre("key 0x11 0x00 1", "key 0x5b 0x00 1", "key 0x09 0x00 1",
                                         "key 0x09 0x00 3", "key 0x5b 0x00 3", "key 0x11 0x00 3"));
    }
    for (unsigned release : {0u, 1u, 2u, 3u, 4u}) {
        desktop.journal.Clear();
        Run(ActionCode::Flip3D, release);
        EXPECT_THAT(Lines(), ElementsAreArray(kSwitcherXp)) << release;
    }
}

// Releases 0 to 6 give 21 runs that write nothing. Then at the default release 7, StartScreen is a
// Win tap, AllApps is Win+Q and Charms is Win+C.
TEST_F(ActionExecutorTest, Windows8KeysOnlyFromWindows8) {
    for (unsigned release = 0; release <= 6; ++release) {
        Run(ActionCode::Win8StartScreen, release);
        Run(ActionCode::Win8AllApps, release);
        Run(ActionCode::Win8Charms, release);
    }
    EXPECT_THAT(Lines(), IsEmpty());

    Run(ActionCode::Win8StartScreen);
    Run(ActionCode::Win8AllApps);
    Run(ActionCode::Win8Charms);
    EXPECT_THAT(Lines(), ElementsAre("key 0x5b 0x00 1", "key 0x5b 0x00 3", "key 0x5b 0x00 1",
                                     "key 0x51 0x00 1", "key 0x51 0x00 3", "key 0x5b 0x00 3",
                                     "key 0x5b 0x00 1", "key 0x43 0x00 1", "key 0x43 0x00 3",
                                     "key 0x5b 0x00 3"));
}

// Release 5 hands the zoom to the scroll collaborator instead of writing keys.
TEST_F(ActionExecutorTest, Windows8ZoomBeforeWindows7UsesTheScrollZoom) {
    EXPECT_CALL(with.scroll, ZoomIn()).Times(1);
    EXPECT_CALL(with.scroll, ZoomOut()).Times(1);
    Run(ActionCode::Win8ZoomIn, 5);
    Run(ActionCode::Win8ZoomOut, 5);
    EXPECT_THAT(Lines(), IsEmpty());
}

// Releases 6 and 7 both play Win with 0x6b to zoom in and with 0x6d to zoom out.
TEST_F(ActionExecutorTest, Windows8ZoomFromWindows7IsWinPlusOrMinus) {
    Run(ActionCode::Win8ZoomIn, 6);
    Run(ActionCode::Win8ZoomOut, 7);
    EXPECT_THAT(Lines(), ElementsAre("key 0x5b 0x00 1", "key 0x6b 0x00 1", "key 0x6b 0x00 3",
                                     "key 0x5b 0x00 3", "key 0x5b 0x00 1", "key 0x6d 0x00 1",
                                     "key 0x6d 0x00 3", "key 0x5b 0x00 3"));
}

// Six releases times two codes gives 12 ZoomOut calls and no journal lines.
TEST_F(ActionExecutorTest, Windows8SwitchAndF23ZoomOutBeforeWindows7) {
    EXPECT_CALL(with.scroll, ZoomOut()).Times(12);
    for (unsigned release = 0; release <= 5; ++release) {
        Run(ActionCode::Win8Switch, release);
        Run(ActionCode::Win8F23, release);
    }
    EXPECT_THAT(Lines(), IsEmpty());
}

// Left Ctrl (0xa2) and Win wrap 0x08 for Switch and 0x86 for F23, released in reverse.
TEST_F(ActionExecutorTest, Windows8SwitchAndF23FromWindows7AreLeftCtrlWinChords) {
    Run(ActionCode::Win8Switch, 6);
    Run(ActionCode::Win8F23, 7);
    EXPECT_THAT(Lines(), ElementsAre("key 0xa2 0x00 1", "key 0x5b 0x00 1", "key 0x08 0x00 1",
                                     "key 0x08 0x00 3", "key 0x5b 0x00 3", "key 0xa2 0x00 3",
                                     "key 0xa2 0x00 1", "key 0x5b 0x00 1", "key 0x86 0x00 1",
                                     "key 0x86 0x00 3", "key 0x5b 0x00 3", "key 0xa2 0x00 3"));
}

// Only the journal is checked here: none of these codes, including 200 and 255, sends input.
TEST_F(ActionExecutorTest, UnknownCodesHeadingsAndDisabledDoNothing) {
    for (int code :
         {0, 6, 7, 11, 12, 13, 14, 15, 21, 22, 23, 24, 26, 27, 28, 29, 30, 31, 32, 200, 255}) {
        Run(ActionRecord::WithCode(static_cast<ActionCode>(code)));
    }
    EXPECT_THAT(desktop.journal.Calls(), IsEmpty());
}

// InSequence makes the call order part of the check. ScrollLeft passes 3 and ScrollRight passes
// -3.
TEST_F(ActionExecutorTest, HorizontalScrollAndZoomAreHandedOn) {
    ::testing::InSequence order;
    EXPECT_CALL(with.scroll, ScrollHorizontally(3));
    EXPECT_CALL(with.scroll, ScrollHorizontally(-3));
    EXPECT_CALL(with.scroll, ZoomIn());
    EXPECT_CALL(with.scroll, ZoomOut());
    Run(ActionCode::ScrollLeft);
    Run(ActionCode::ScrollRight);
    Run(ActionCode::ZoomIn);
    Run(ActionCode::ZoomOut);
}

// Bytes 3, 4 and 5 become the mask, first key and second key of the Combination.
TEST_F(ActionExecutorTest, CombinationGetsBytesThreeToFive) {
    ActionRecord record = ActionRecord::WithCode(ActionCode::CombinationKeys);
    record.bytes[3] = 0x05;
    record.bytes[4] = 0x41;
    record.bytes[5] = 0x42;
    EXPECT_CALL(with.combination, PlayCombination(Combination{0x05, 0x41, 0x42}));
    Run(record);
}

// Byte 2 is handed over as the macro number.
TEST_F(ActionExecutorTest, MacroGetsByteTwo) {
    ActionRecord record = ActionRecord::WithCode(ActionCode::Macro);
    record.bytes[2] = 98;
    EXPECT_CALL(with.macro, PlayMacro(98));
    Run(record);
}

// The record's path goes to the shell unchanged, and the Open codes pass fixed program names in
// the order run.
TEST_F(ActionExecutorTest, ProgramsOpenThroughTheShell) {
    ActionRecord record = ActionRecord::WithCode(ActionCode::RunProgram);
    record.setPath(u"C:\\Tools\\app.exe");
    ::testing::InSequence order;
    EXPECT_CALL(with.system, OpenWithShell(std::u16string_view(u"C:\\Tools\\app.exe")));
    EXPECT_CALL(with.system, OpenWithShell(std::u16string_view(u"Winword")));
    EXPECT_CALL(with.system, OpenWithShell(std::u16string_view(u"excel")));
    EXPECT_CALL(with.system, OpenWithShell(std::u16string_view(u"POWERPNT")));
    Run(record);
    Run(ActionCode::OpenWord);
    Run(ActionCode::OpenExcel);
    Run(ActionCode::OpenPowerPoint);
}

TEST_F(ActionExecutorTest, LockIsHandedOn) {
    EXPECT_CALL(with.system, LockWorkstationAction());
    Run(ActionCode::LockWorkstation);
}

// The first call sees no remembered window and minimises; the second sees one and does nothing.
TEST_F(ActionExecutorTest, MinimiseOnlyWhileNothingIsRemembered) {
    EXPECT_CALL(with.system, HasRememberedWindow()).WillOnce(Return(false)).WillOnce(Return(true));
    EXPECT_CALL(with.system, MinimiseForegroundWindow()).Times(1);
    Run(ActionCode::MinimiseWindow);
    Run(ActionCode::MinimiseWindow);
}

// This is the mirror of the minimise case: only the second run, with a window remembered,
// restores.
TEST_F(ActionExecutorTest, RestoreOnlyWhileAWindowIsRemembered) {
    EXPECT_CALL(with.system, HasRememberedWindow()).WillOnce(Return(false)).WillOnce(Return(true));
    EXPECT_CALL(with.system, RestoreRememberedWindow()).Times(1);
    Run(ActionCode::RestoreWindow);
    Run(ActionCode::RestoreWindow);
}

TEST_F(ActionExecutorTest, MediaCodesAreHandedOn) {
    ::testing::InSequence order;
    EXPECT_CALL(with.media, MediaPlayPause());
    EXPECT_CALL(with.media, MediaPrevious());
    EXPECT_CALL(with.media, MediaNext());
    EXPECT_CALL(with.media, MediaStop());
    Run(ActionCode::PlayPause);
    Run(ActionCode::PreviousTrack);
    Run(ActionCode::NextTrack);
    Run(ActionCode::Stop);
}

// The expectations are in sequence, so the seven page codes must reach OpenSocialPage before the
// seven entry codes reach CallSocialEntry, matching the run order of the numeric list. The empty
// journal shows that neither kind sends input.
TEST_F(ActionExecutorTest, SocialPagesAndEntries) {
    ::testing::InSequence order;
    for (auto code : {ActionCode::SocialHome, ActionCode::SocialMessages, ActionCode::SocialNotes,
                      ActionCode::SocialMessagesAgain, ActionCode::SocialEvents,
                      ActionCode::SocialMessageMedia, ActionCode::SocialMedia}) {
        EXPECT_CALL(with.social, OpenSocialPage(code));
    }
    for (const char* name :
         {"OpenZoomOutWindow", "OpenZoomInWindow", "OpenSearchFriend", "OpenAllFriend",
          "OpenAllMessage", "OpenAllNotify", "OpenFriendAlign"}) {
        EXPECT_CALL(with.social, CallSocialEntry(std::string_view(name)));
    }
    for (int code : {128, 133, 137, 154, 155, 156, 157, 129, 130, 131, 132, 134, 135, 136}) {
        Run(ActionRecord::WithCode(static_cast<ActionCode>(code)));
    }
    EXPECT_THAT(desktop.journal.Calls(), IsEmpty());
}

// Macro number, combination and path are set but ignored for a Copy record.
TEST_F(ActionExecutorTest, UnusedFieldsDoNotChangeWhatIsPerformed) {
    ActionRecord record = ActionRecord::WithCode(ActionCode::Copy);
    record.setMacroNumber(5);
    record.setCombination({1, 2, 3});
    record.setPath(u"ignored");
    Run(record);
    // Ctrl+C exactly, as for a bare Copy record.
    EXPECT_THAT(desktop.journal.Calls(),
                ElementsAre(sim::PlatformCall{sim::KeyCall{0x11, 0, 1, kSynthesisedInputTag}},
                            sim::PlatformCall{sim::KeyCall{'C', 0, 1, kSynthesisedInputTag}},
                            sim::PlatformCall{sim::KeyCall{'C', 0, 3, kSynthesisedInputTag}},
                            sim::PlatformCall{sim::KeyCall{0x11, 0, 3, kSynthesisedInputTag}}));
}

}  // namespace
}  // namespace q5
