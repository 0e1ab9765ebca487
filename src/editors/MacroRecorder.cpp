/*
 * Appends one reported key event to a macro and remembers the report and its tick, which IsRepeat
 * and the next pause measure against. The macro changes only through a copy written back at the
 * end, so a refused report leaves it untouched.
 */
#include "editors/MacroRecorder.h"

#include <algorithm>

namespace q5 {

bool MacroRecorder::Record(tagMACROINFO* macro, std::uintptr_t key, std::intptr_t flags,
                           std::uint32_t now, const RecordingOptions& options,
                           RecordedEvent& event) {
    if (IsRepeat(key, flags) || !macro) {
        return false;
    }
    tagMACROINFO copy = *macro;
    copy.setDelayFlag(options.delay ? 1 : 0);
    copy.setLoopFlag(options.loop ? 1 : 0);
    copy.setLoopCount(options.loopCount);
    const std::size_t steps = copy.stepCount();
    // At 199 steps or more the report is refused, before the options reach the macro.
    if (steps >= tagMACROINFO::kMaxSteps) {
        return false;
    }
    event = RecordedEvent{};
    // lastTick_ 0 means no previous event to measure from, and with no step yet there is none to
    // pause after.
    if (options.delay && lastTick_ != 0 && steps > 0) {
        // Tick counts wrap; a distance read as negative is no pause.
        const auto distance =
            std::min(static_cast<std::int32_t>(now - lastTick_), MacroStep::kMaxPauseMs);
        if (distance > 0) {
            copy.steps[steps - 1].setDelayAfter(distance);
            event.pauseBefore = distance;
        }
    }
    // Only the low byte of the key is kept as the step's key code.
    event.step.vk = static_cast<std::uint8_t>(key & 0xFF);
    event.step.keyUp = (flags & kReportReleased) != 0 ? 1 : 0;
    copy.steps[steps] = event.step;
    copy.setStepCount(static_cast<std::uint16_t>(steps + 1));
    *macro = copy;
    lastTick_ = now;
    lastKey_ = key;
    lastFlags_ = flags;
    return true;
}

}  // namespace q5
