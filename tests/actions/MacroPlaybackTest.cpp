/*
 * Tests MacroPlayback. Macros written into a MacroTable by Define are played through a real
 * KeyCodePlayer on the simulated platform, so keyboard steps get the player's 50 ms wait followed
 * by the step's own recorded pause. Recorded pauses are capped at 60000 ms and loops at 99
 * repeats. As it plays, playback checks the foreground window. When there is none, or its title
 * exactly equals the avoid title, playback stops and releases what it pressed, in reverse.
 */
#include "actions/MacroPlayback.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/sim/SimPlatform.h"

namespace q5 {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The avoid title, also given to the fixture's second window so it can be brought to the front to
// stop playback.
constexpr char16_t kTrayTip[] = u"Korvo Q5 Touch Mouse";

// One recorded step: the key or button code, whether it is a release, and the pause after it.
MacroStep Step(std::uint8_t vk, bool up, std::int32_t delay = 0) {
    MacroStep step;
    step.vk = vk;
    step.keyUp = up ? 1 : 0;
    step.setDelayAfter(delay);
    return step;
}

class MacroPlaybackTest : public ::testing::Test {
protected:
    // Notepad starts in front so that playback proceeds. Bringing the tray window to the front
    // triggers the stop.
    MacroPlaybackTest() {
        notepad = desktop.windows.AddWindow({}, u"Notepad", {0, 0, 100, 100}, kWsVisible,
                                            u"Untitled - Notepad");
        tray = desktop.windows.AddWindow({}, u"#32770", {0, 0, 10, 10}, kWsVisible, kTrayTip);
        desktop.windows.SetForeground(notepad);
    }

    // This copies the steps into the macro slot, sets the step count and loop fields, and raises
    // the table count to cover the number: defining slot 1 makes the count at least 2.
    void Define(std::size_t number, std::vector<MacroStep> steps, std::int32_t loopFlag = 0,
                std::int32_t loopCount = 0) {
        tagMACROINFO& macro = table.macros[number];
        for (std::size_t i = 0; i < steps.size(); ++i) {
            macro.steps[i] = steps[i];
        }
        macro.setStepCount(static_cast<std::uint16_t>(steps.size()));
        macro.setLoopFlag(loopFlag);
        macro.setLoopCount(loopCount);
        table.setCount(
            static_cast<std::uint32_t>(std::max<std::size_t>(table.count(), number + 1)));
    }
    std::vector<std::string> Lines() const { return desktop.journal.Lines(); }

    sim::SimPlatform desktop;
    WindowHandle notepad;
    WindowHandle tray;
    MacroTable table;
    // avoid and table are declared before playback because it is built from them.
    std::u16string avoid = kTrayTip;
    KeyCodePlayer keys{desktop.platform()};
    MacroPlayback playback{desktop.platform(), keys, table, avoid};
};

// With loop flag 0 the count of 7 is ignored. The 0xC1 press ends the run with a mouse down and no
// wait.
TEST_F(MacroPlaybackTest, WithoutLoopFlagPlaysOnceWhateverTheCount) {
    Define(0, {Step('A', false), Step('A', true), Step(0xC1, false)}, 0, 7);
    playback.PlayMacro(0);
    EXPECT_THAT(Lines(), ElementsAre("key 0x41 0x1e 0", "wait 50", "key 0x41 0x1e 2", "wait 50",
                                     "mouse 0x0002 0 0 0"));
}

// Three repeats, each ending with only the recorded 30 ms wait, because mouse steps have no fixed
// pause.
TEST_F(MacroPlaybackTest, LoopRepeatsWithoutExtraPauses) {
    Define(1, {Step(0xC2, false), Step(0xC2, true, 30)}, 1, 3);
    playback.PlayMacro(1);
    EXPECT_THAT(Lines(), ElementsAre("mouse 0x0008 0 0 0", "mouse 0x0010 0 0 0", "wait 30",
                                     "mouse 0x0008 0 0 0", "mouse 0x0010 0 0 0", "wait 30",
                                     "mouse 0x0008 0 0 0", "mouse 0x0010 0 0 0", "wait 30"));
}

// A loop count of 0 or -4 means zero repeats.
TEST_F(MacroPlaybackTest, LoopWithZeroOrNegativeCountPlaysNothing) {
    Define(0, {Step('A', false)}, 1, 0);
    Define(1, {Step('A', false)}, 1, -4);
    playback.PlayMacro(0);
    playback.PlayMacro(1);
    EXPECT_THAT(desktop.journal.Calls(), IsEmpty());
}

// 0x7FFFFFFF and 100 are both clamped to 99, and 99 stays 99. Each repeat writes 2 lines, so each
// run writes 198.
TEST_F(MacroPlaybackTest, StoredLoopCountAboveTheEditorsLimitRepeatsNinetyNineTimes) {
    Define(0, {Step(0xC1, false), Step(0xC1, true)}, 1, 0x7FFFFFFF);
    Define(1, {Step(0xC1, false), Step(0xC1, true)}, 1, 100);
    Define(2, {Step(0xC1, false), Step(0xC1, true)}, 1, 99);
    for (std::uint8_t number : {0, 1, 2}) {
        desktop.journal.Clear();
        playback.PlayMacro(number);
        EXPECT_EQ(Lines().size(), 2u * 99u) << "macro " << int{number};
    }
}

// 50 fixed ms plus 120 recorded ms, then 50 more after the release, make 220.
TEST_F(MacroPlaybackTest, RecordedPauseFollowsTheFixedPause) {
    Define(0, {Step('A', false, 120), Step('A', true)});
    const std::uint32_t start = desktop.clock.GetTickCount();
    playback.PlayMacro(0);
    EXPECT_THAT(Lines(), ElementsAre("key 0x41 0x1e 0", "wait 50", "wait 120", "key 0x41 0x1e 2",
                                     "wait 50"));
    EXPECT_EQ(desktop.clock.GetTickCount() - start, 220u);
}

// 0x7FFFFFFF and 60001 both become 60000, so the total is 60000 × 3 + 59999 = 239999.
TEST_F(MacroPlaybackTest, APauseAboveAMinutePlaysAsAMinute) {
    Define(0, {Step(0xC1, false, 0x7FFFFFFF), Step(0xC1, true, 60001), Step(0xC2, false, 60000),
               Step(0xC2, true, 59999)});
    const std::uint32_t start = desktop.clock.GetTickCount();
    playback.PlayMacro(0);
    EXPECT_THAT(Lines(), ElementsAre("mouse 0x0002 0 0 0", "wait 60000", "mouse 0x0004 0 0 0",
                                     "wait 60000", "mouse 0x0008 0 0 0", "wait 60000",
                                     "mouse 0x0010 0 0 0", "wait 59999"));
    EXPECT_EQ(desktop.clock.GetTickCount() - start, 239999u);
}

// 0xA2 plays as the generic 0x11 with Ctrl's scan code.
TEST_F(MacroPlaybackTest, SidedModifiersAreSentAsGeneric) {
    Define(0, {Step(0xA2, false), Step(0xA2, true)});
    playback.PlayMacro(0);
    EXPECT_THAT(Lines(), ElementsAre("key 0x11 0x1d 0", "wait 50", "key 0x11 0x1d 2", "wait 50"));
}

// A -5 pause adds no wait line at all.
TEST_F(MacroPlaybackTest, NegativePausesAreNotWaited) {
    Define(0, {Step(0xC1, false, -5), Step(0xC1, true)});
    playback.PlayMacro(0);
    EXPECT_THAT(Lines(), ElementsAre("mouse 0x0002 0 0 0", "mouse 0x0004 0 0 0"));
}

// The table count is 1 after Define(0). Numbers 1 and up are not played, not even 99, which has a
// step.
TEST_F(MacroPlaybackTest, EmptyOrUnusableNumbersPlayNothing) {
    Define(0, {Step('A', false), Step('A', true)});
    table.macros[99].steps[0] = Step('B', false);
    table.macros[99].setStepCount(1);
    for (int number : {1, 50, 98, 99, 100, 255}) {
        playback.PlayMacro(static_cast<std::uint8_t>(number));
    }
    EXPECT_THAT(desktop.journal.Calls(), IsEmpty());
}

// The tray window's title matches before anything is sent, so the journal stays empty.
TEST_F(MacroPlaybackTest, TrayTitleInTheForegroundStopsBeforeTheFirstEvent) {
    Define(0, {Step('A', false), Step('A', true)});
    desktop.windows.SetForeground(tray);
    playback.PlayMacro(0);
    EXPECT_THAT(desktop.journal.Calls(), IsEmpty());
}

// An empty foreground handle stops playback just as the avoid title does.
TEST_F(MacroPlaybackTest, NoForegroundWindowStopsPlayback) {
    Define(0, {Step('A', false), Step('A', true)});
    desktop.windows.SetForeground({});
    playback.PlayMacro(0);
    EXPECT_THAT(desktop.journal.Calls(), IsEmpty());
}

// The temporary string is gone by the time of PlayMacro, yet its title still stops playback.
TEST_F(MacroPlaybackTest, KeepsItsOwnCopyOfATemporaryTitle) {
    Define(0, {Step('A', false), Step('A', true)});
    MacroPlayback fromTemporary(desktop.platform(), keys, table, std::u16string(kTrayTip));
    desktop.windows.SetForeground(tray);
    fromTemporary.PlayMacro(0);
    EXPECT_THAT(desktop.journal.Calls(), IsEmpty());
}

// Under the other title the tray window does not stop the first run. Going back to the tray title
// makes the second run add nothing.
TEST_F(MacroPlaybackTest, ANewTitleReplacesTheOldOne) {
    Define(0, {Step(0xC1, false), Step(0xC1, true)});
    desktop.windows.SetForeground(tray);
    playback.SetAvoidTitle(u"Another tip");
    playback.PlayMacro(0);
    const auto oneClick = ElementsAre("mouse 0x0002 0 0 0", "mouse 0x0004 0 0 0");
    EXPECT_THAT(Lines(), oneClick);
    // Back to the tray tip: the tray window in front stops the second run.
    playback.SetAvoidTitle(kTrayTip);
    playback.PlayMacro(0);
    EXPECT_THAT(Lines(), oneClick);
}

// The lower-case title does not match, so both events play.
TEST_F(MacroPlaybackTest, TitleComparisonIsExactAndCaseSensitive) {
    Define(0, {Step(0xC1, false), Step(0xC1, true)});
    desktop.windows.Find(tray)->title = u"korvo q5 touch mouse";
    desktop.windows.SetForeground(tray);
    playback.PlayMacro(0);
    EXPECT_EQ(Lines().size(), 2u);
}

// Ctrl goes down at 0 and Shift at 50. The clock callback at 75 fires during Shift's wait. Shift
// and then Ctrl are released, and A is never pressed.
TEST_F(MacroPlaybackTest, AbortReleasesWhatThisPlaybackHeldInReverseOrder) {
    // Ctrl, Shift, A down, then the tray window comes to the front during the
    // pause after the second event.
    Define(0, {Step(0xA2, false), Step(0x10, false), Step('A', false), Step('A', true),
               Step(0x10, true), Step(0xA2, true)});
    desktop.clock.After(75, [this] { desktop.windows.SetForeground(tray); });
    playback.PlayMacro(0);
    EXPECT_THAT(Lines(), ElementsAre("key 0x11 0x1d 0", "wait 50", "key 0x10 0x2a 0", "wait 50",
                                     "key 0x10 0x2a 2", "wait 50", "key 0x11 0x1d 2", "wait 50"));
    EXPECT_FALSE(desktop.input.AnythingDown());
}

// The callback at 10 fires inside the 100 ms pause. The held button is released with no fixed 50
// ms wait after it.
TEST_F(MacroPlaybackTest, AbortReleasesHeldMouseButtonsWithoutPause) {
    Define(0, {Step(0xC1, false, 100), Step(0xC1, true)});
    desktop.clock.After(10, [this] { desktop.windows.SetForeground(tray); });
    playback.PlayMacro(0);
    EXPECT_THAT(Lines(), ElementsAre("mouse 0x0002 0 0 0", "wait 100", "mouse 0x0004 0 0 0"));
}

// A goes down at 0 and up at 50. The callback at 99 fires in the wait after that, so B is never
// pressed and A is not released again.
TEST_F(MacroPlaybackTest, KeysReleasedBeforeTheAbortAreNotReleasedAgain) {
    Define(0, {Step('A', false), Step('A', true), Step('B', false), Step('B', true)});
    desktop.clock.After(99, [this] { desktop.windows.SetForeground(tray); });
    playback.PlayMacro(0);
    EXPECT_THAT(Lines(), ElementsAre("key 0x41 0x1e 0", "wait 50", "key 0x41 0x1e 2", "wait 50"));
}

// Without an abort, a step that leaves Shift down is not undone at the end.
TEST_F(MacroPlaybackTest, ACompletedMacroLeavesItsRecordedStateAlone) {
    Define(0, {Step(0x10, false)});
    playback.PlayMacro(0);
    EXPECT_TRUE(desktop.input.IsDown(0x10));
}

}  // namespace
}  // namespace q5
