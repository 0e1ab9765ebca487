/*
 * Checks how MacroRecorder::Record turns key reports into macro steps. The pause between two
 * reports is stored as the earlier step's delayAfter and capped at 60000. A clock that runs
 * backwards gives no pause. The key keeps only its low byte, and state bit 0x80 marks a release. A
 * report with no macro is refused and does not become the last report IsRepeat compares against.
 */
#include "editors/MacroRecorder.h"

#include <gtest/gtest.h>

namespace q5 {
namespace {

constexpr RecordingOptions kWithDelays{true, false, 1};

TEST(MacroRecorder, APauseIsMeasuredAcrossTheTickCountsWrap) {
    MacroRecorder recorder;
    tagMACROINFO macro;
    RecordedEvent event;
    // The unsigned difference across the wrap is 0x100 up to zero plus 0x40, giving 0x140.
    ASSERT_TRUE(recorder.Record(&macro, 'A', 0x00, 0xFFFFFF00u, kWithDelays, event));
    ASSERT_TRUE(recorder.Record(&macro, 'A', 0x80, 0x00000040u, kWithDelays, event));
    EXPECT_EQ(event.pauseBefore, 0x140);
    // The pause goes to the step before it, so the newest step still has no delay.
    EXPECT_EQ(macro.steps[0].delayAfter(), 0x140);
    EXPECT_EQ(macro.steps[1].delayAfter(), 0);
}

TEST(MacroRecorder, APauseAboveAMinuteIsStoredAsAMinute) {
    MacroRecorder recorder;
    tagMACROINFO macro;
    RecordedEvent event;
    ASSERT_TRUE(recorder.Record(&macro, 'A', 0x00, 1000, kWithDelays, event));
    ASSERT_TRUE(recorder.Record(&macro, 'A', 0x80, 1000 + 60000, kWithDelays, event));
    EXPECT_EQ(event.pauseBefore, 60000);
    // One tick over the cap, 60001, is cut back to 60000.
    ASSERT_TRUE(recorder.Record(&macro, 'B', 0x00, 1000 + 60000 + 60001, kWithDelays, event));
    EXPECT_EQ(event.pauseBefore, 60000);
    // Nearly the whole range of the tick count (24.8 days).
    ASSERT_TRUE(
        recorder.Record(&macro, 'B', 0x80, 1000 + 60000 + 60001 + 0x7FFFFFFFu, kWithDelays, event));
    EXPECT_EQ(event.pauseBefore, 60000);
    EXPECT_EQ(macro.steps[0].delayAfter(), 60000);
    EXPECT_EQ(macro.steps[1].delayAfter(), 60000);
    EXPECT_EQ(macro.steps[2].delayAfter(), 60000);
    EXPECT_EQ(macro.steps[3].delayAfter(), 0);
}

TEST(MacroRecorder, AClockThatWentBackStoresNoPause) {
    MacroRecorder recorder;
    tagMACROINFO macro;
    RecordedEvent event;
    ASSERT_TRUE(recorder.Record(&macro, 'A', 0x00, 5000, kWithDelays, event));
    // 4000 minus 5000 wraps to about 0xFFFFFC18, above the 0x7FFFFFFF span accepted as forward
    // time, so it becomes zero rather than the cap.
    ASSERT_TRUE(recorder.Record(&macro, 'B', 0x00, 4000, kWithDelays, event));
    EXPECT_EQ(event.pauseBefore, 0);
    EXPECT_EQ(macro.steps[0].delayAfter(), 0);
}

TEST(MacroRecorder, OnlyTheLowByteOfTheKeyIsStoredAndBit0x80MeansReleased) {
    MacroRecorder recorder;
    tagMACROINFO macro;
    RecordedEvent event;
    // 0x1C1 keeps 0xC1. State 0x81 has bit 0x80 set, so the step is a release, while 0x7F has it
    // clear.
    ASSERT_TRUE(recorder.Record(&macro, 0x1C1, 0x81, 10, {}, event));
    EXPECT_EQ(macro.steps[0].vk, 0xC1);
    EXPECT_EQ(macro.steps[0].keyUp, 1);
    ASSERT_TRUE(recorder.Record(&macro, 0xC1, 0x7F, 20, {}, event));
    EXPECT_EQ(macro.steps[1].keyUp, 0);
}

TEST(MacroRecorder, NoMacroIgnoresTheReportAndKeepsTheLastOne) {
    MacroRecorder recorder;
    tagMACROINFO macro;
    RecordedEvent event;
    EXPECT_FALSE(recorder.Record(nullptr, 'A', 0, 10, {}, event));
    EXPECT_FALSE(recorder.IsRepeat('A', 0));
    EXPECT_TRUE(recorder.Record(&macro, 'A', 0, 10, {}, event));
    EXPECT_TRUE(recorder.IsRepeat('A', 0));
}

}  // namespace
}  // namespace q5
