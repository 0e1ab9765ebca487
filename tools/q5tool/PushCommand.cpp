/*
 * Runs the push subcommand: it builds a working button setting and an application list, then hands
 * both to a device-presence object that pushes them through a driver on a simulated platform. The
 * working setting starts as the factory image, with the bytes of an optional settings file laid
 * over it. The applications come from an optional file. Once the driver and the presence are gone,
 * every command the simulated receiver recorded is printed, each optionally followed by its bytes.
 * The exit status is 0 only when both the open and the push succeeded.
 */
#include "PushCommand.h"

#include <cstdio>
#include <optional>
#include <string>

#include "ToolArguments.h"
#include "device/CUSBDriver.h"
#include "device/DevicePresence.h"
#include "model/AppFunctions.h"
#include "model/ButtonSetting.h"
#include "model/ByteImage.h"
#include "platform/sim/SimPlatform.h"

namespace q5::tool {
namespace {

// The one handle is given to both the presence object and the driver thread.
constexpr WindowHandle kToolDialog{0x10};
// Returned when the open or the push fails; argument and file errors return what UsageError gives
// instead.
constexpr int kExitPushFailed = 1;

// An absent path leaves the factory setting or an empty application list in place.
struct PushOptions {
    std::optional<std::string> settingsPath;
    std::optional<std::string> appsPath;
    bool hex = false;
};

// Parses the options; returns the exit status to end with, or -1 to go on.
int ParseOptions(std::span<const std::string_view> args, PushOptions& options) {
    // A flag that takes a value consumes the next argument by advancing i, so a repeated flag
    // keeps its last value.
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--hex") {
            options.hex = true;
        } else if (args[i] == "--settings" || args[i] == "--apps") {
            const bool apps = args[i] == "--apps";
            // For example, the arguments ["--apps"] give i + 1 = 1 >= size 1, so the flag has no
            // value.
            if (i + 1 >= args.size()) {
                return UsageError(std::string(args[i]) + " needs a value");
            }
            (apps ? options.appsPath : options.settingsPath) = std::string(args[++i]);
        } else {
            return UsageError("push: unknown argument '" + std::string(args[i]) + "'");
        }
    }
    // The caller treats any status of 0 or more as final, so -1 can never be taken for an exit
    // status.
    return -1;
}

// Lists the commands in the order Commands() returns them; with --hex each one is followed by a
// second line holding its bytes.
void PrintCommands(const sim::SimReceiver& receiver, bool hex) {
    for (const sim::ReceivedCommand& received : receiver.Commands()) {
        std::printf("%s\n", sim::FormatReceivedCommand(received.record).c_str());
        if (hex) {
            std::printf("%s\n", sim::FormatCommandBytes(received.record).c_str());
        }
    }
}

}  // namespace

int RunPush(std::span<const std::string_view> args) {
    PushOptions options;
    if (const int status = ParseOptions(args, options); status >= 0) {
        return status;
    }
    // Starts from the factory image, over which a settings file is laid.
    ButtonSetting working = ButtonSetting::Factory();
    if (options.settingsPath) {
        const auto bytes = ReadFileBytes(*options.settingsPath);
        if (!bytes) {
            return UsageError("cannot read settings file '" + *options.settingsPath + "'");
        }
        // A value longer than the image is not taken, as the registry read does.
        OverlayStoredValue(std::span(working.data(), ButtonSetting::kSize), *bytes);
    }

    // Stays empty when --apps is not given.
    AppFunctions apps;
    if (options.appsPath) {
        const auto bytes = ReadFileBytes(*options.appsPath);
        if (!bytes) {
            return UsageError("cannot read applications file '" + *options.appsPath + "'");
        }
        // A value the program refuses means no applications, as at start.
        apps = AppFunctions::Decode(*bytes).value_or(AppFunctions());
    }

    // The receiver is plugged in before the driver is made.
    sim::SimPlatform sim;
    sim.receiver.PlugIn();
    bool pushed = false;
    {
        CUSBDriver driver(sim.platform());
        DevicePresence presence(sim.platform(), driver, kToolDialog, working);
        presence.UseApplications(apps);
        driver.StartDriverThread(kToolDialog);
        // The && skips the push when the device fails to open.
        pushed = driver.OpenDevice() && presence.PushConfiguration();
    }
    PrintCommands(sim.receiver, options.hex);
    return pushed ? 0 : kExitPushFailed;
}

}  // namespace q5::tool
