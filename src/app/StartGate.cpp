#include "app/StartGate.h"

namespace q5 {

StartGate::Outcome StartGate::Decide(bool holdsLock) {
    if (holdsLock) {
        return ByTitle();
    }
    const std::uint32_t start = m_clock.GetTickCount();
    for (;;) {
        m_running = m_calls.findRunning();
        if (m_running) {
            return Outcome::ShowRunning;
        }
        if (m_calls.waitForLock(kLookAgainMs)) {
            // The other start ended before it showed a window.
            return ByTitle();
        }
        if (m_clock.GetTickCount() - start >= kWaitForRunningMs) {
            // It holds the lock but never shows a window: leave it alone
            // rather than start a second channel to the driver.
            return Outcome::Leave;
        }
    }
}

StartGate::Outcome StartGate::ByTitle() {
    m_running = m_calls.findRunning();
    return m_running ? Outcome::ShowRunning : Outcome::Run;
}

}  // namespace q5
