/*
 * Tests KeyCodePlayer against the simulated platform. A combination is a modifier mask plus up to
 * two keys, and every keyboard event is followed by a 50 ms wait, while mouse button events get
 * none. Keyboard lines carry a scan code, and press and release show as 0 and 2 in the last field.
 * Elapsed measures the simulated clock from fixture construction, so waits can be totalled.
 */
#include "actions/KeyCodePlayer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/sim/SimPlatform.h"

namespace q5 {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class KeyCodePlayerTest : public ::testing::Test {
protected:
    // This returns the whole journal, including any calls made earlier in the test.
    std::vector<std::string> Play(std::uint8_t mask, std::uint8_t first, std::uint8_t second) {
        player.PlayCombination({mask, first, second});
        return desktop.journal.Lines();
    }
    std::uint32_t Elapsed() { return desktop.clock.GetTickCount() - start; }

    sim::SimPlatform desktop;
    // start is read before the player exists, so it counts every wait the player makes.
    std::uint32_t start = desktop.clock.GetTickCount();
    KeyCodePlayer player{desktop.platform()};
};

// Four keyboard events at 50 ms each make 200 ms.
TEST_F(KeyCodePlayerTest, CtrlCWithScanCodesAndPauses) {
    EXPECT_THAT(Play(0x01, 0x43, 0),
                ElementsAre("key 0x11 0x1d 0", "wait 50", "key 0x43 0x2e 0", "wait 50",
                            "key 0x43 0x2e 2", "wait 50", "key 0x11 0x1d 2", "wait 50"));
    EXPECT_EQ(Elapsed(), 200u);
    EXPECT_FALSE(desktop.input.AnythingDown());
}

// 0x11 sets two bits that both select Ctrl, yet Ctrl is pressed and released only once.
TEST_F(KeyCodePlayerTest, EitherBitSelectsAModifierOnce) {
    EXPECT_THAT(Play(0x11, 0, 0),
                ElementsAre("key 0x11 0x1d 0", "wait 50", "key 0x11 0x1d 2", "wait 50"));
}

// The release order repeats the press order (Ctrl, Shift, Alt, Win) rather than reversing it.
TEST_F(KeyCodePlayerTest, ModifiersAreReleasedInTheOrderTheyWerePressed) {
    EXPECT_THAT(Play(0x0F, 0, 0),
                ElementsAre("key 0x11 0x1d 0", "wait 50", "key 0x10 0x2a 0", "wait 50",
                            "key 0x12 0x38 0", "wait 50", "key 0x5b 0x5b 0", "wait 50",
                            "key 0x11 0x1d 2", "wait 50", "key 0x10 0x2a 2", "wait 50",
                            "key 0x12 0x38 2", "wait 50", "key 0x5b 0x5b 2", "wait 50"));
}

// The high nibble selects the same four keys as the low nibble, in the same order.
TEST_F(KeyCodePlayerTest, HighModifierBitsSelectTheSameKeysInTheSameOrder) {
    EXPECT_THAT(Play(0xF0, 0, 0),
                ElementsAre("key 0x11 0x1d 0", "wait 50", "key 0x10 0x2a 0", "wait 50",
                            "key 0x12 0x38 0", "wait 50", "key 0x5b 0x5b 0", "wait 50",
                            "key 0x11 0x1d 2", "wait 50", "key 0x10 0x2a 2", "wait 50",
                            "key 0x12 0x38 2", "wait 50", "key 0x5b 0x5b 2", "wait 50"));
}

// Alone, 0x20 gives Shift, 0x40 gives Alt and 0x80 gives Win.
TEST_F(KeyCodePlayerTest, EachHighBitAloneSelectsItsModifier) {
    EXPECT_THAT(Play(0x20, 0, 0),
                ElementsAre("key 0x10 0x2a 0", "wait 50", "key 0x10 0x2a 2", "wait 50"));
    desktop.journal.Clear();
    EXPECT_THAT(Play(0x40, 0, 0),
                ElementsAre("key 0x12 0x38 0", "wait 50", "key 0x12 0x38 2", "wait 50"));
    desktop.journal.Clear();
    EXPECT_THAT(Play(0x80, 0, 0),
                ElementsAre("key 0x5b 0x5b 0", "wait 50", "key 0x5b 0x5b 2", "wait 50"));
}

// 0xA3 as a key is sent as the generic 0x11 with Ctrl's scan code 0x1d.
TEST_F(KeyCodePlayerTest, SidedModifiersAreSentAsGenericOnes) {
    EXPECT_THAT(Play(0, 0xA3, 0),
                ElementsAre("key 0x11 0x1d 0", "wait 50", "key 0x11 0x1d 2", "wait 50"));
}

// Mask 0x02 selects Shift. Key 0xC1 plays as a left button down then up with no wait, between
// Shift's waited events. Every event carries the input tag.
TEST_F(KeyCodePlayerTest, MouseButtonsHaveNoPause) {
    EXPECT_THAT(Play(0x02, 0xC1, 0),
                ElementsAre("key 0x10 0x2a 0", "wait 50", "mouse 0x0002 0 0 0",
                            "mouse 0x0004 0 0 0", "key 0x10 0x2a 2", "wait 50"));
    const auto calls = desktop.journal.Calls();
    EXPECT_EQ(std::get<sim::KeyCall>(calls[0]).extraInfo, kSynthesisedInputTag);
    EXPECT_EQ(std::get<sim::MouseCall>(calls[2]).extraInfo, kSynthesisedInputTag);
    EXPECT_EQ(std::get<sim::MouseCall>(calls[3]).extraInfo, kSynthesisedInputTag);
    EXPECT_EQ(std::get<sim::KeyCall>(calls[4]).extraInfo, kSynthesisedInputTag);
}

TEST_F(KeyCodePlayerTest, OnlyTheSecondKey) {
    EXPECT_THAT(Play(0, 0, 0x41),
                ElementsAre("key 0x41 0x1e 0", "wait 50", "key 0x41 0x1e 2", "wait 50"));
}

// The first key is released before the second is pressed.
TEST_F(KeyCodePlayerTest, TwoKeysAreNeverHeldTogether) {
    EXPECT_THAT(Play(0, 0x41, 0x42),
                ElementsAre("key 0x41 0x1e 0", "wait 50", "key 0x41 0x1e 2", "wait 50",
                            "key 0x42 0x30 0", "wait 50", "key 0x42 0x30 2", "wait 50"));
}

// Twelve keyboard events at 50 ms each make 600 ms.
TEST_F(KeyCodePlayerTest, FullCombinationTakes600Milliseconds) {
    // Modifiers down, each key pressed and released alone, modifiers up.
    EXPECT_THAT(
        Play(0x0F, 0x41, 0x42),
        ElementsAre("key 0x11 0x1d 0", "wait 50", "key 0x10 0x2a 0", "wait 50", "key 0x12 0x38 0",
                    "wait 50", "key 0x5b 0x5b 0", "wait 50", "key 0x41 0x1e 0", "wait 50",
                    "key 0x41 0x1e 2", "wait 50", "key 0x42 0x30 0", "wait 50", "key 0x42 0x30 2",
                    "wait 50", "key 0x11 0x1d 2", "wait 50", "key 0x10 0x2a 2", "wait 50",
                    "key 0x12 0x38 2", "wait 50", "key 0x5b 0x5b 2", "wait 50"));
    EXPECT_EQ(Elapsed(), 600u);
    EXPECT_FALSE(desktop.input.AnythingDown());
}

// A zero mask and zero keys send nothing and take no time.
TEST_F(KeyCodePlayerTest, EmptyCombinationDoesNothing) {
    EXPECT_THAT(Play(0, 0, 0), IsEmpty());
    EXPECT_EQ(Elapsed(), 0u);
}

// A true second argument releases: 0x2e gives an up event. 0xC2 pressed gives a right button down
// and 0xC3 released gives a middle button up, as RightClick and MiddleClick journal them. Only the
// keyboard step waits.
TEST_F(KeyCodePlayerTest, SingleSteps) {
    player.PressOrReleaseKeyCode(0x2E, true);
    player.PressOrReleaseKeyCode(0xC2, false);
    player.PressOrReleaseKeyCode(0xC3, true);
    EXPECT_THAT(desktop.journal.Lines(), ElementsAre("key 0x2e 0x53 2", "wait 50",
                                                     "mouse 0x0008 0 0 0", "mouse 0x0040 0 0 0"));
}

// 0xE8 is sent with scan code 0x00 and still gets its wait.
TEST_F(KeyCodePlayerTest, InvalidKeysArePassedUnchanged) {
    player.PressOrReleaseKeyCode(0xE8, false);
    EXPECT_THAT(desktop.journal.Lines(), ElementsAre("key 0xe8 0x00 0", "wait 50"));
}

}  // namespace
}  // namespace q5
