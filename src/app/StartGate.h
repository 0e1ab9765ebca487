/*
 * Whether a start of the program runs, or hands over to an instance that
 * runs already. Two starts close together (the logon task and a user's
 * double-click) both find no main window yet, because it gets its title
 * only during initialisation; a lock per logon session, held for the whole
 * run, orders them first. The second waits until the first's window exists
 * and asks it to show itself, or takes the lock over when the first ends
 * meanwhile. The title test stays behind the lock: any window with the
 * main window's title, even another program's, ends the start.
 */
#pragma once

#include <cstdint>
#include <functional>

#include "platform/Clock.h"
#include "platform/PlatformTypes.h"

namespace q5 {

class StartGate {
public:
    enum class Outcome { Run, ShowRunning, Leave };

    struct Calls {
        // Waits up to the given milliseconds for the lock; true once this
        // process holds it (also when its holder ended without releasing it).
        std::function<bool(std::uint32_t milliseconds)> waitForLock;
        // The running instance's main window, or null.
        std::function<WindowHandle()> findRunning;
    };

    // How long a start waits for the instance that holds the lock to show
    // its window: that instance may still be loading, at logon on a busy
    // machine.
    static constexpr std::uint32_t kWaitForRunningMs = 15000;
    // How often the waiting start looks again.
    static constexpr std::uint32_t kLookAgainMs = 50;

    StartGate(Calls calls, Clock& clock) : m_calls(std::move(calls)), m_clock(clock) {}

    // `holdsLock`: whether the lock was free when this process asked for it.
    Outcome Decide(bool holdsLock);
    // The window that ShowRunning refers to.
    WindowHandle running() const { return m_running; }

private:
    Outcome ByTitle();

    Calls m_calls;
    Clock& m_clock;
    WindowHandle m_running{};
};

}  // namespace q5
