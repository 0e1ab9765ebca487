/*
 * The executable name of the program in front: the process that owns the
 * foreground window. Every gesture asks, so the name is read from the
 * system only when the foreground window changed since the last question:
 * a gesture costs one GetForegroundWindow, and the running processes are
 * never enumerated.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/Processes.h"
#include "platform/WindowSystem.h"

namespace q5 {

class ForegroundProgram {
public:
    ForegroundProgram(WindowSystem& windows, Processes& processes)
        : windows_(windows), processes_(processes) {}

    // Empty when no window is in front or its process cannot be read.
    const std::u16string& Name();

private:
    WindowSystem& windows_;
    Processes& processes_;
    WindowHandle window_;
    bool known_ = false;
    std::u16string name_;
};

}  // namespace q5
