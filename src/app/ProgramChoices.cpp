/*
 * Enumerates top-level windows, keeps the titled ones that would have a taskbar button, and asks
 * each window's process for its executable once per process. It drops names already added or left
 * out and returns the distinct names, sorted and capped at kMaxChoices. ExeNameToStore separately
 * checks a browsed path's file name before it is stored.
 */
#include "app/ProgramChoices.h"

#include <algorithm>
#include <set>

#include "platform/WindowStyles.h"

namespace q5 {
namespace {

constexpr std::u16string_view kExeExtension = u".exe";

// An owned window with this extended style has a taskbar button all the same.
constexpr std::uint32_t kWsExAppWindow = 0x00040000;

// Each listed name is compared with SameExeName rather than ==.
bool Listed(std::span<const std::u16string_view> names, std::u16string_view name) {
    return std::any_of(names.begin(), names.end(),
                       [name](std::u16string_view listed) { return SameExeName(listed, name); });
}

}  // namespace

// Hidden or cloaked windows never count; the app-window style counts even for an owned or tool
// window; otherwise tool windows and owned windows are left out.
bool ProgramChoices::IsTaskbarWindow(WindowHandle window) const {
    if (!windows_.IsWindowVisible(window) || windows_.IsWindowCloaked(window)) {
        return false;
    }
    const auto exStyle = static_cast<std::uint32_t>(windows_.GetWindowLongW(window, kGwlExStyle));
    if ((exStyle & kWsExAppWindow) != 0) {
        return true;
    }
    return (exStyle & kWsExToolWindow) == 0 && !windows_.GetWindow(window, kGwOwner);
}

std::optional<ProgramChoice> ProgramChoices::ProgramOf(std::uint32_t processId,
                                                       std::u16string title) const {
    if (processId == 0) {
        return std::nullopt;
    }
    // The full path is preferred; when it cannot be read, the name comes from ExeNameOfProcess and
    // `path` stays empty.
    std::u16string path = processes_.ImagePathOfProcess(processId);
    std::u16string exeName = path.empty() ? processes_.ExeNameOfProcess(processId)
                                          : std::u16string(FileNameOfPath(path));
    if (exeName.empty()) {
        return std::nullopt;
    }
    return ProgramChoice{std::move(exeName), std::move(path), std::move(title)};
}

std::vector<ProgramChoice> ProgramChoices::List(
    const AppFunctions& added, std::span<const std::u16string_view> leaveOut) const {
    std::vector<ProgramChoice> found;
    // A process with several windows is asked for its program once.
    std::set<std::uint32_t> seenProcesses;
    windows_.EnumWindows([&](WindowHandle window) {
        if (!IsTaskbarWindow(window)) {
            return true;
        }
        std::u16string title = windows_.GetWindowTextW(window);
        if (title.empty()) {
            return true;
        }
        const std::uint32_t processId = processes_.GetWindowThreadProcessId(window);
        // Only the first titled taskbar window of a process is used, so its title is the one kept.
        if (!seenProcesses.insert(processId).second) {
            return true;
        }
        std::optional<ProgramChoice> program = ProgramOf(processId, std::move(title));
        if (!program || added.Find(program->exeName) || Listed(leaveOut, program->exeName)) {
            return true;
        }
        // Several processes of the same executable give one entry, the first one seen.
        const bool known =
            std::any_of(found.begin(), found.end(), [&](const ProgramChoice& choice) {
                return SameExeName(choice.exeName, program->exeName);
            });
        if (!known) {
            found.push_back(std::move(*program));
        }
        return true;
    });
    // stable_sort keeps names that ExeNameLess ranks equal in the order they were found.
    std::stable_sort(found.begin(), found.end(),
                     [](const ProgramChoice& a, const ProgramChoice& b) {
                         return ExeNameLess(a.exeName, b.exeName);
                     });
    // The cap applies after sorting, so the first kMaxChoices names in sorted order remain.
    if (found.size() > kMaxChoices) {
        found.resize(kMaxChoices);
    }
    return found;
}

std::optional<std::u16string> ExeNameToStore(std::u16string_view chosenPath) {
    const std::u16string_view name = FileNameOfPath(chosenPath);
    // A name of just ".exe" (4 units) fails the size test because nothing precedes the extension;
    // a name with an embedded NUL is refused as well.
    if (name.size() <= kExeExtension.size() || name.size() > AppFunctions::kMaxNameUnits ||
        name.find(u'\0') != std::u16string_view::npos ||
        !SameExeName(name.substr(name.size() - kExeExtension.size()), kExeExtension)) {
        return std::nullopt;
    }
    return std::u16string(name);
}

}  // namespace q5
