/*
 * The programs the user may give functions of their own: one entry per
 * executable behind the windows a user sees in the taskbar (visible and not
 * cloaked, titled, top-level windows that are neither tool windows nor
 * owned, unless they ask for a taskbar button), without the applications that have functions
 * already and without our own programs, sorted by name ignoring case.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/AppFunctions.h"
#include "platform/Processes.h"
#include "platform/WindowSystem.h"

namespace q5 {

struct ProgramChoice {
    std::u16string exeName;  // the executable's file name
    std::u16string path;     // its full path; empty when it cannot be read
    std::u16string title;    // the first window title seen of it

    bool operator==(const ProgramChoice&) const = default;
};

class ProgramChoices {
public:
    // A menu of more would reach past the screen.
    static constexpr std::size_t kMaxChoices = 30;

    ProgramChoices(WindowSystem& windows, Processes& processes)
        : windows_(windows), processes_(processes) {}

    // `leaveOut`: executable names never offered (our own programs).
    std::vector<ProgramChoice> List(const AppFunctions& added,
                                    std::span<const std::u16string_view> leaveOut) const;

private:
    bool IsTaskbarWindow(WindowHandle window) const;
    // The program a process runs; none when its name cannot be read.
    std::optional<ProgramChoice> ProgramOf(std::uint32_t processId, std::u16string title) const;

    WindowSystem& windows_;
    Processes& processes_;
};

// The executable name to store for a program the user browsed to: the
// path's file name; none when it is not an .exe (ignoring case), has
// nothing before the extension or is longer than an application's name may
// be.
std::optional<std::u16string> ExeNameToStore(std::u16string_view chosenPath);

}  // namespace q5
