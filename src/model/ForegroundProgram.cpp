#include "model/ForegroundProgram.h"

namespace q5 {

const std::u16string& ForegroundProgram::Name() {
    const WindowHandle window = windows_.GetForegroundWindow();
    // A window handle can come back for a window of another process once
    // the first one is gone: the process identifies the cached name too.
    const std::uint32_t processId = window ? processes_.GetWindowThreadProcessId(window) : 0;
    if (window == window_ && processId == processId_) {
        return name_;
    }
    window_ = window;
    processId_ = processId;
    name_ = processId != 0 ? processes_.ExeNameOfProcess(processId) : std::u16string();
    return name_;
}

}  // namespace q5
