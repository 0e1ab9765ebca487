/*
 * Tests ComboCapture and the ComboDialogLook key filter. ComboCapture turns key reports, each a
 * code and press/release flags, into a combination of a modifier mask and at most two keys. Each
 * fixture test feeds reports through OnKeyReport, whose outcome says whether the report was
 * accepted and whether the dialog must repaint. It then reads Result as three bytes {mask, first
 * key, second key} and renders them with ComboCombinationText against the simulated desktop's
 * layout. A capture runs from the first accepted press until the key that started it is released,
 * and the next press after that starts a fresh combination.
 */
#include "editors/ComboCapture.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "editors/ComboDialogLook.h"
#include "editors/KeyNames.h"
#include "platform/sim/SimPlatform.h"

namespace q5 {
namespace {

// Report flags: the 0x80 bit marks a release. The flags as a whole also take part in spotting
// auto-repeat, as RepeatIsJudgedByKeyAndFlagsTogether shows.
constexpr std::uint32_t kPress = 0x00;
constexpr std::uint32_t kRelease = 0x80;
constexpr std::uint32_t kCtrl = 0xA2;
constexpr std::uint32_t kAlt = 0xA4;
constexpr std::uint32_t kF4 = 0x73;
constexpr std::uint32_t kEsc = 0x1B;

using Bytes = std::array<std::uint8_t, 3>;

class ComboCaptureTest : public ::testing::Test {
protected:
    // One key report, in the form OnKeyReport takes it.
    struct Report {
        std::uint32_t key;
        std::uint32_t flags;
    };

    // Feeds the reports and returns how many the capture accepted.
    int Feed(const std::vector<Report>& reports) {
        int accepted = 0;
        for (const auto& r : reports) {
            // Refused reports, such as repeats and mouse button codes, add nothing to the count.
            accepted += capture.OnKeyReport(r.key, r.flags).accepted ? 1 : 0;
        }
        return accepted;
    }
    std::u16string Text() {
        // The three result bytes go through the dialog's naming, so the text depends on the
        // simulated desktop's layout.
        const auto r = capture.Result();
        return ComboCombinationText(desktop.input, r[0], r[1], r[2]);
    }

    sim::SimPlatform desktop;
    ComboCapture capture;
};

TEST_F(ComboCaptureTest, StartsEmptyAndIdle) {
    EXPECT_EQ(Bytes({0, 0, 0}), capture.Result());
    EXPECT_FALSE(capture.Capturing());
    EXPECT_EQ(u"", Text());
}

TEST_F(ComboCaptureTest, CtrlThenA) {
    // Releases are accepted too, so all four count. Mask 0x01 is Ctrl and 0x41 is 'A'.
    EXPECT_EQ(4, Feed({{kCtrl, kPress}, {'A', kPress}, {'A', kRelease}, {kCtrl, kRelease}}));
    EXPECT_EQ(Bytes({0x01, 0x41, 0}), capture.Result());
    EXPECT_FALSE(capture.Capturing());
    EXPECT_EQ(u"Ctrl+A", Text());
}

TEST_F(ComboCaptureTest, AThenCtrlGivesTheSameCombination) {
    // Ctrl pressed after the key still goes into the mask and not into the second key slot, so
    // press order does not change the result.
    Feed({{'A', kPress}, {kCtrl, kPress}, {'A', kRelease}, {kCtrl, kRelease}});
    EXPECT_EQ(Bytes({0x01, 0x41, 0}), capture.Result());
    EXPECT_EQ(u"Ctrl+A", Text());
}

TEST_F(ComboCaptureTest, CaptureEndsOnlyWithTheStartKey) {
    // Releasing A, which did not start the capture, leaves it running. Only Ctrl's release ends
    // it.
    Feed({{kCtrl, kPress}, {'A', kPress}, {'A', kRelease}});
    EXPECT_TRUE(capture.Capturing());
    Feed({{kCtrl, kRelease}});
    EXPECT_FALSE(capture.Capturing());
}

TEST_F(ComboCaptureTest, ThirdKeyIsDropped) {
    // Both key slots are full after A and B, so C changes nothing in the result.
    Feed({{kCtrl, kPress}, {'A', kPress}, {'B', kPress}, {'C', kPress}});
    EXPECT_EQ(Bytes({0x01, 'A', 'B'}), capture.Result());
    EXPECT_EQ(u"Ctrl+A+B", Text());
}

TEST_F(ComboCaptureTest, SameKeyAgainSetsNoSecondKey) {
    // A pressed again matches the first key and is not taken as the second.
    Feed({{kCtrl, kPress}, {'A', kPress}, {'A', kRelease}, {'A', kPress}});
    EXPECT_EQ(Bytes({0x01, 'A', 0}), capture.Result());
}

TEST_F(ComboCaptureTest, SecondKeyStaysOnceSet) {
    // B fills the second slot. Later releases and a new C press inside the same capture do not
    // replace it.
    Feed({{kCtrl, kPress},
          {'A', kPress},
          {'B', kPress},
          {'B', kRelease},
          {'A', kRelease},
          {'C', kPress}});
    EXPECT_EQ(Bytes({0x01, 'A', 'B'}), capture.Result());
}

TEST_F(ComboCaptureTest, AutoRepeatIsIgnored) {
    // A press that repeats the previous report's key and flags is refused and asks for no repaint.
    // A's release differs in flags and is accepted.
    EXPECT_TRUE(capture.OnKeyReport(kCtrl, kPress).accepted);
    const auto repeat = capture.OnKeyReport(kCtrl, kPress);
    EXPECT_FALSE(repeat.accepted);
    EXPECT_FALSE(repeat.repaint);
    EXPECT_TRUE(capture.OnKeyReport('A', kPress).accepted);
    EXPECT_FALSE(capture.OnKeyReport('A', kPress).accepted);
    EXPECT_FALSE(capture.OnKeyReport('A', kPress).accepted);
    EXPECT_TRUE(capture.OnKeyReport('A', kRelease).accepted);
    EXPECT_EQ(Bytes({0x01, 'A', 0}), capture.Result());
}

TEST_F(ComboCaptureTest, RepeatIsJudgedByKeyAndFlagsTogether) {
    // Same key with other flags (an extended twin) is not a repeat.
    EXPECT_TRUE(capture.OnKeyReport(0x2E, 0x01).accepted);
    // Same code, different flags: the second report is not taken as a repeat.
    EXPECT_TRUE(capture.OnKeyReport(0x2E, 0x00).accepted);
}

TEST_F(ComboCaptureTest, ANewCaptureClearsTheShownCombination) {
    Feed({{kCtrl, kPress}, {'A', kPress}, {'A', kRelease}, {kCtrl, kRelease}});
    // The first capture ended at Ctrl's release, so Q starts a new one. The new one wipes the mask
    // and puts Q first.
    Feed({{'Q', kPress}});
    EXPECT_EQ(Bytes({0, 'Q', 0}), capture.Result());
    EXPECT_EQ(u"Q", Text());
}

TEST_F(ComboCaptureTest, ReleaseWhileIdleChangesNothing) {
    // Releasing Ctrl, the start key, ends the capture while A is still down. A's later release is
    // accepted but changes nothing and needs no repaint.
    Feed({{kCtrl, kPress}, {'A', kPress}, {kCtrl, kRelease}});
    const auto outcome = capture.OnKeyReport('A', kRelease);
    EXPECT_TRUE(outcome.accepted);
    EXPECT_FALSE(outcome.repaint);
    EXPECT_EQ(Bytes({0x01, 'A', 0}), capture.Result());
    EXPECT_FALSE(capture.Capturing());
}

TEST_F(ComboCaptureTest, LeftAndRightModifiersSetTheSameBits) {
    // Left, right and generic codes of Ctrl, Alt, Shift and Win each fold into one bit: 0x01 Ctrl,
    // 0x02 Shift, 0x04 Alt and 0x08 Win together give mask 0x0F.
    Feed({{0xA2, kPress},
          {0xA3, kPress},
          {0xA1, kPress},
          {0x10, kPress},
          {0xA5, kPress},
          {0x5C, kPress},
          {0x5B, kPress},
          {'K', kPress}});
    EXPECT_EQ(Bytes({0x0F, 'K', 0}), capture.Result());
    EXPECT_EQ(u"Ctrl+Alt+Shift+Win+K", Text());
}

TEST_F(ComboCaptureTest, ModifiersStayWhenReleasedDuringTheCapture) {
    // Z started the capture, so it keeps running through both modifier releases. Shift 0x02 plus
    // Ctrl 0x01 stay as 0x03.
    Feed({{'Z', kPress}, {0x10, kPress}, {0x10, kRelease}, {0x11, kPress}, {0x11, kRelease}});
    EXPECT_EQ(Bytes({0x03, 'Z', 0}), capture.Result());
}

TEST_F(ComboCaptureTest, EscapeIsRecordedAsAKey) {
    // Esc does not cancel the capture. It is recorded as the first key.
    Feed({{kEsc, kPress}, {kEsc, kRelease}});
    EXPECT_EQ(Bytes({0, kEsc, 0}), capture.Result());
    EXPECT_EQ(u"Esc", Text());
}

TEST_F(ComboCaptureTest, AltF4IsRecorded) {
    Feed({{kAlt, kPress}, {kF4, kPress}, {kF4, kRelease}, {kAlt, kRelease}});
    EXPECT_EQ(Bytes({kComboAlt, kF4, 0}), capture.Result());
    EXPECT_EQ(u"Alt+F4", Text());
}

TEST_F(ComboCaptureTest, EnterAndSpaceAreRecorded) {
    Feed({{kCtrl, kPress}, {0x0D, kPress}, {0x20, kPress}});
    EXPECT_EQ(Bytes({0x01, 0x0D, 0x20}), capture.Result());
    EXPECT_EQ(u"Ctrl+Enter+Space", Text());
}

TEST_F(ComboCaptureTest, EveryPressDuringACaptureRepaints) {
    // Every press during a capture asks for a repaint, the dropped C included. A release that does
    // not end the capture asks for none.
    EXPECT_TRUE(capture.OnKeyReport(kCtrl, kPress).repaint);
    EXPECT_TRUE(capture.OnKeyReport('A', kPress).repaint);
    EXPECT_TRUE(capture.OnKeyReport('B', kPress).repaint);
    EXPECT_TRUE(capture.OnKeyReport('C', kPress).repaint);  // dropped, still repainted
    EXPECT_FALSE(capture.OnKeyReport('C', kRelease).repaint);
}

TEST_F(ComboCaptureTest, MouseButtonsNeitherStartNorChangeACombination) {
    Feed({{kCtrl, kPress}, {'A', kPress}, {'A', kRelease}, {kCtrl, kRelease}});
    // The click on OK that follows.
    const auto down = capture.OnKeyReport(0xC1, kPress);
    const auto up = capture.OnKeyReport(0xC1, kRelease);
    EXPECT_FALSE(down.accepted);
    EXPECT_FALSE(up.accepted);
    EXPECT_EQ(Bytes({0x01, 'A', 0}), capture.Result());
    EXPECT_FALSE(capture.Capturing());
    // And while capturing.
    Feed({{'B', kPress}, {0xC2, kPress}, {0xC3, kPress}});
    EXPECT_EQ(Bytes({0, 'B', 0}), capture.Result());
}

TEST_F(ComboCaptureTest, OnlyTheLowByteOfTheReportNamesTheKey) {
    // 0x1241 is cut to its low byte 0x41, which is 'A'.
    Feed({{0x1241, kPress}});
    EXPECT_EQ(Bytes({0, 'A', 0}), capture.Result());
}

TEST(ComboDialogLook, SwallowsEnterEscapeSpaceAndAltF4) {
    // Bit 29 of the message's lParam marks Alt as held.
    constexpr std::intptr_t kAltHeld = 1 << 29;
    for (std::uint32_t message : {0x100u, 0x101u}) {
        // For messages 0x100 and 0x101, Enter, Esc and Space are swallowed whatever the lParam. F4
        // with Alt held is not.
        EXPECT_TRUE(combo::IsSwallowedKeyMessage(message, 0x0D, 0));
        EXPECT_TRUE(combo::IsSwallowedKeyMessage(message, 0x1B, 0));
        EXPECT_TRUE(combo::IsSwallowedKeyMessage(message, 0x20, 0));
        EXPECT_FALSE(combo::IsSwallowedKeyMessage(message, 'A', 0));
        EXPECT_FALSE(combo::IsSwallowedKeyMessage(message, 0x73, kAltHeld));
    }
    for (std::uint32_t message : {0x104u, 0x105u}) {
        // For messages 0x104 and 0x105, only F4 with the Alt bit set is swallowed. F3 and Enter
        // are not, nor F4 without the bit.
        EXPECT_TRUE(combo::IsSwallowedKeyMessage(message, 0x73, kAltHeld));
        EXPECT_FALSE(combo::IsSwallowedKeyMessage(message, 0x73, 0));
        EXPECT_FALSE(combo::IsSwallowedKeyMessage(message, 0x72, kAltHeld));
        EXPECT_FALSE(combo::IsSwallowedKeyMessage(message, 0x0D, kAltHeld));
    }
    EXPECT_FALSE(combo::IsSwallowedKeyMessage(0x102, 0x0D, 0));  // WM_CHAR
}

}  // namespace
}  // namespace q5
