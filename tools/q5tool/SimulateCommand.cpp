/*
 * Runs the simulate subcommand, which replays a list of timed device event codes through a
 * simulated copy of the program and prints the journal the simulated desktop kept. ParseOptions
 * gathers the processes, window classes, foreground titles with their times, stored setting files,
 * OS release and start tick. SetUpDesktop creates the processes and windows and applies or
 * schedules the foreground changes. Replay plants the stored files and loads the settings through
 * SimulatedProgram. For each event it advances the clock to the time the event is due, then hands
 * the code to the dispatcher.
 */
#include "SimulateCommand.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "SimulatedProgram.h"
#include "StoredFiles.h"
#include "ToolArguments.h"
#include "i18n/Unicode.h"
#include "model/ButtonSetting.h"
#include "platform/TextFormat.h"
#include "platform/sim/SimPlatform.h"

namespace q5::tool {
namespace {

// The tick count the clock starts at unless --start-tick gives another.
constexpr std::uint32_t kDefaultStartTick = 100000;
// Both the default release and the highest value --os-release accepts.
constexpr unsigned kLatestRelease = 7;

// The simulated screen; the cursor rests in its middle, and every window
// given with --window covers all of it.
constexpr Rect kScreen{0, 0, 1024, 768};
// The middle of the 1024 by 768 screen.
constexpr Point kCursor{512, 384};
constexpr std::uint32_t kWindowStyle = kWsVisible | kWsOverlappedWindow | kWsHScroll;

// The title of the foreground window from a moment on; no window for none.
struct ForegroundChange {
    // An empty title means no foreground window from fromMs on.
    std::optional<std::u16string> title;
    std::uint64_t fromMs = 0;
};

// The foreground window of a dry run unless told otherwise.
constexpr char16_t kDefaultForegroundTitle[] = u"Untitled - Notepad";

struct StoredFile {
    std::u16string valueName;
    std::string path;
};

// Defaults apply to every option not given; at least one event is required.
struct SimulateOptions {
    unsigned osRelease = kLatestRelease;
    std::uint32_t startTick = kDefaultStartTick;
    std::vector<StoredFile> storedFiles;
    std::string languagePath;
    std::vector<ForegroundChange> foreground;
    std::vector<TimedEvent> events;
    std::vector<std::u16string> processes;
    std::vector<std::u16string> windowClasses;
    std::u16string foregroundProcess;
};

// The process of the foreground window, when --foreground-process names it.
constexpr std::uint32_t kForegroundProcessId = 4242;

// Splits at the last '@', so a title that holds '@' keeps it: "a@b@250" gives the title "a@b" from
// 250 ms, "-@500" gives no window from 500 ms, and text without '@' applies from 0.
std::optional<ForegroundChange> ParseForeground(std::string_view text) {
    ForegroundChange change;
    const auto at = text.rfind('@');
    if (at != std::string_view::npos) {
        const auto ms = ParseNumber(text.substr(at + 1), UINT32_MAX);
        if (!ms) {
            return std::nullopt;
        }
        change.fromMs = *ms;
        text = text.substr(0, at);
    }
    // Only "-" means no window; an empty text becomes an empty title.
    if (text != "-") {
        change.title = Utf8ToUtf16(text);
    }
    return change;
}

// Parses the options; returns the exit status to end with, or -1 to go on.
int ParseOptions(std::span<const std::string_view> args, SimulateOptions& options) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // Computed once here, before any branch consumes the next argument.
        const bool hasValue = i + 1 < args.size();
        if (arg == "--process" || arg == "--window") {
            if (!hasValue) {
                return UsageError(std::string(arg) + " needs a value");
            }
            // The value is consumed here even when the check below rejects it.
            const std::string_view value = args[++i];
            if (value.empty()) {
                return UsageError(std::string(arg) + " needs a non-empty name");
            }
            auto& names = arg == "--process" ? options.processes : options.windowClasses;
            names.push_back(Utf8ToUtf16(value));
        } else if (arg == "--foreground-process") {
            // Checks the next argument before consuming it, so an empty name is refused.
            if (!hasValue || args[i + 1].empty()) {
                return UsageError("--foreground-process needs a non-empty name");
            }
            options.foregroundProcess = Utf8ToUtf16(args[++i]);
        } else if (arg == "--settings" || arg == "--macros" || arg == "--apps" ||
                   arg == "--language") {
            if (!hasValue) {
                return UsageError(std::string(arg) + " needs a value");
            }
            const std::string path(args[++i]);
            // Files must be readable at parse time, unlike in the settings command.
            if (!ReadFileBytes(path)) {
                return UsageError("cannot read '" + path + "'");
            }
            if (arg == "--language") {
                options.languagePath = path;
            } else {
                // --macros is the only flag left by this point, so it takes the final branch.
                const std::u16string_view value = arg == "--settings" ? kButtonSettingValue
                                                  : arg == "--apps"   ? kAppSettingValue
                                                                      : kMacroSettingValue;
                options.storedFiles.push_back({std::u16string(value), path});
            }
        } else if (arg == "--foreground") {
            if (!hasValue) {
                return UsageError("--foreground needs a value");
            }
            const auto change = ParseForeground(args[++i]);
            if (!change) {
                return UsageError("bad foreground '" + std::string(args[i]) +
                                  "': expected TEXT, TEXT@MS, - or -@MS");
            }
            options.foreground.push_back(*change);
        } else if (arg == "--os-release" || arg == "--start-tick") {
            if (!hasValue) {
                return UsageError(std::string(arg) + " needs a value");
            }
            const std::string_view value = args[++i];
            if (arg == "--os-release") {
                // Bounded by kLatestRelease, which the message states as 7.
                const auto release = ParseNumber(value, kLatestRelease);
                if (!release) {
                    return UsageError("--os-release takes a number from 0 to 7");
                }
                options.osRelease = static_cast<unsigned>(*release);
            } else if (arg == "--start-tick") {
                const auto tick = ParseNumber(value, UINT32_MAX);
                if (!tick) {
                    return UsageError("--start-tick takes a tick count from 0 to 4294967295");
                }
                options.startTick = static_cast<std::uint32_t>(*tick);
            }
        } else if (arg.starts_with("--")) {
            return UsageError("unknown option " + std::string(arg));
        } else {
            const auto event = ParseTimedEvent(arg);
            if (!event) {
                return UsageError("bad event '" + std::string(arg) +
                                  "': expected CODE or CODE+MS (code in hex with 0x or decimal)");
            }
            options.events.push_back(*event);
        }
    }
    // A run with no events has nothing to replay.
    if (options.events.empty()) {
        return UsageError("simulate needs at least one event");
    }
    return -1;
}

// The code is printed as eight hex digits, followed by the tick it was dispatched at.
std::string DescribeEvent(std::uint32_t code, std::uint32_t tick) {
    return StringPrintf("event 0x%08x at tick %u", code, tick);
}

void ApplyForeground(sim::SimPlatform& desktop, WindowHandle window,
                     const ForegroundChange& change) {
    // No title clears the foreground instead of changing a title.
    if (!change.title) {
        desktop.windows.SetForeground({});
        return;
    }
    // The same window is retitled and brought forward, so every change keeps one foreground
    // window.
    desktop.windows.Find(window)->title = *change.title;
    desktop.windows.SetForeground(window);
}

// The running processes and the windows of the options; the first window
// given is the topmost and the foreground window. Without windows, the
// foreground window is a Notepad that lies nowhere under the cursor.
void SetUpDesktop(const SimulateOptions& options, sim::SimPlatform& desktop) {
    for (const auto& name : options.processes) {
        desktop.processes.AddProcess(name);
    }
    for (const auto& className : options.windowClasses) {
        desktop.windows.AddWindow({}, className, kScreen, kWindowStyle);
    }
    // With windows given, the foreground is the window FindWindowW returns for the first class
    // name.
    const WindowHandle foreground =
        options.windowClasses.empty()
            ? desktop.windows.AddWindow({}, u"Notepad", Rect{}, kWsVisible)
            : desktop.windows.FindWindowW(options.windowClasses.front().c_str(), nullptr);
    if (!options.foregroundProcess.empty()) {
        desktop.processes.SetWindowProcess(foreground, kForegroundProcessId,
                                           options.foregroundProcess);
    }
    // The default title is applied first, so a change at 0 ms overrides it; changes given later
    // apply in their order.
    ApplyForeground(desktop, foreground, {kDefaultForegroundTitle, 0});
    for (const auto& change : options.foreground) {
        // A change at 0 ms is applied at once instead of being scheduled on the clock.
        if (change.fromMs == 0) {
            ApplyForeground(desktop, foreground, change);
        } else {
            // The change is captured by value and the desktop by reference, so the desktop must
            // outlive any pending callback; it lives to the end of Replay.
            desktop.clock.After(change.fromMs, [&desktop, foreground, change] {
                ApplyForeground(desktop, foreground, change);
            });
        }
    }
    desktop.windows.SetCursor(kCursor);
}

void Replay(const SimulateOptions& options) {
    sim::SimPlatform desktop;
    // The clock is set before setup schedules any foreground changes on it.
    desktop.clock.SetTick(options.startTick);
    desktop.system.SetVersion(sim::SimSystemInfo::VersionOfRelease(options.osRelease));
    SetUpDesktop(options, desktop);
    ToolLanguage language;
    language.Load(options.languagePath);
    std::string error;
    for (const auto& file : options.storedFiles) {
        PlantStoredValue(desktop.registry, file.valueName, file.path, error);
    }
    // The store is kept here, outside the program, as the SimulatedProgram constructor requires.
    SettingsStore store(desktop.registry, desktop.dialogs);
    SimulatedProgram program(desktop, language.table, store);
    program.LoadStoredSettings();

    // Times are kept as milliseconds since the start, so that a run crossing
    // the wrap of the tick count keeps its order.
    std::uint64_t postedAt = 0;
    std::uint64_t now = 0;
    for (const auto& event : options.events) {
        // Delays accumulate, so each event is due at the sum of all delays so far; +100 then +50
        // makes them due at 100 and 150 ms.
        postedAt += event.delayMs;
        // If handling the first event took 80 ms, now is 180, which is past 150, so the second
        // event runs at once and the clock is not moved back.
        if (postedAt > now) {
            desktop.clock.Advance(static_cast<std::uint32_t>(postedAt - now));
            now = postedAt;
        }
        const std::uint32_t before = desktop.clock.GetTickCount();
        desktop.journal.Note(DescribeEvent(event.code, before));
        program.dispatcher.OnDeviceEvent(event.code);
        // Dispatch may move the clock. Unsigned subtraction keeps the elapsed time right across a
        // wrap: from 0xFFFFFFF0 to 0x10 it gives 0x20, 32 ms.
        now += desktop.clock.GetTickCount() - before;
    }
    // The journal holds the event lines noted above, along with whatever the program wrote during
    // dispatch.
    for (const auto& line : desktop.journal.AllLines()) {
        std::printf("%s\n", line.c_str());
    }
}

}  // namespace

int RunSimulate(std::span<const std::string_view> args) {
    SimulateOptions options;
    if (const int status = ParseOptions(args, options); status >= 0) {
        return status;
    }
    Replay(options);
    return 0;
}

}  // namespace q5::tool
