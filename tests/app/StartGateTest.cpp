#include <gtest/gtest.h>

#include <optional>

#include "app/StartGate.h"
#include "platform/sim/CallJournal.h"
#include "platform/sim/SimClock.h"

namespace q5 {
namespace {

constexpr WindowHandle kRunningWindow{0x4242};

// A second start as the simulated clock sees it: the first start shows its
// window, or ends, at scripted times.
struct OtherStart {
    sim::CallJournal journal;
    sim::SimClock clock{journal};
    std::optional<std::uint32_t> windowAt;  // when the first start's window exists
    std::optional<std::uint32_t> endsAt;    // when the first start ends, freeing the lock
    int looks = 0;

    StartGate Gate() {
        const std::uint32_t origin = clock.GetTickCount();
        return StartGate({[this, origin](std::uint32_t ms) {
                              const std::uint32_t before = clock.GetTickCount() - origin;
                              if (endsAt && before + ms >= *endsAt) {
                                  clock.Sleep(*endsAt > before ? *endsAt - before : 0);
                                  return true;
                              }
                              clock.Sleep(ms);
                              return false;
                          },
                          [this, origin] {
                              ++looks;
                              const std::uint32_t now = clock.GetTickCount() - origin;
                              const bool shown =
                                  windowAt && now >= *windowAt && !(endsAt && now >= *endsAt);
                              return shown ? kRunningWindow : WindowHandle{};
                          }},
                         clock);
    }
};

TEST(StartGate, AloneItRunsUnlessAWindowHasTheTitle) {
    OtherStart none;
    StartGate alone = none.Gate();
    EXPECT_EQ(alone.Decide(true), StartGate::Outcome::Run);
    EXPECT_EQ(none.looks, 1);

    // Any window with the title, even one of another program, ends the start.
    OtherStart titled;
    titled.windowAt = 0;
    StartGate gate = titled.Gate();
    EXPECT_EQ(gate.Decide(true), StartGate::Outcome::ShowRunning);
    EXPECT_EQ(gate.running(), kRunningWindow);
}

// The logon task and a double-click: the first start holds the lock but has
// no window yet. The second waits for it instead of starting a second
// channel to the driver, and shows it as soon as it exists.
TEST(StartGate, ASecondStartWaitsForTheFirstsWindowAndShowsIt) {
    OtherStart first;
    first.windowAt = 730;
    const std::uint32_t start = first.clock.GetTickCount();
    StartGate gate = first.Gate();
    EXPECT_EQ(gate.Decide(false), StartGate::Outcome::ShowRunning);
    EXPECT_EQ(gate.running(), kRunningWindow);
    const std::uint32_t waited = first.clock.GetTickCount() - start;
    EXPECT_GE(waited, 730u);
    EXPECT_LT(waited, 730u + StartGate::kLookAgainMs + 1);
}

TEST(StartGate, WhenTheFirstEndsWithoutAWindowTheSecondRuns) {
    OtherStart first;
    first.endsAt = 1200;
    StartGate gate = first.Gate();
    EXPECT_EQ(gate.Decide(false), StartGate::Outcome::Run);
}

TEST(StartGate, AFirstThatNeverShowsAWindowIsLeftAloneAfterTheWait) {
    OtherStart first;
    const std::uint32_t start = first.clock.GetTickCount();
    StartGate gate = first.Gate();
    EXPECT_EQ(gate.Decide(false), StartGate::Outcome::Leave);
    const std::uint32_t waited = first.clock.GetTickCount() - start;
    EXPECT_GE(waited, StartGate::kWaitForRunningMs);
    EXPECT_LT(waited, StartGate::kWaitForRunningMs + StartGate::kLookAgainMs + 1);
    EXPECT_FALSE(gate.running());
}

}  // namespace
}  // namespace q5
