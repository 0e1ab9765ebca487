#include "model/ForegroundProgram.h"

namespace q5 {

// Window handles carry a reuse count, so that a handle does not come back
// soon for another window: the handle alone identifies the cached name.
const std::u16string& ForegroundProgram::Name() {
    const WindowHandle window = windows_.GetForegroundWindow();
    if (window == window_ && known_) {
        return name_;
    }
    window_ = window;
    known_ = true;
    const std::uint32_t processId = window ? processes_.GetWindowThreadProcessId(window) : 0;
    name_ = processId != 0 ? processes_.ExeNameOfProcess(processId) : std::u16string();
    return name_;
}

}  // namespace q5
