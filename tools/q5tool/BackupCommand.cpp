/*
 * Exports the settings values under the settings key to a backup file, or imports such a file back
 * into the key. Export reads each named value, keeps only those the program would accept, and
 * encodes them. Import first parses the whole file, then writes every value, and when the backup
 * has no AppSetting it resets a stored one to no applications. Both paths work through the
 * Registry interface, so the file mode fills a SimRegistry from the given files, runs the same
 * Export or Import, and writes the results back to those files.
 */
#include "BackupCommand.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "ToolArguments.h"
#include "i18n/Unicode.h"
#include "model/AppFunctions.h"
#include "model/SettingsBackup.h"
#include "model/SettingsStore.h"
#include "platform/sim/SimRegistry.h"

#if defined(_WIN32)
#include "platform/win/WinRegistry.h"
#endif

namespace q5::tool {
namespace {

constexpr int kExitFailed = 1;
// Export reads the values in this order.
constexpr std::string_view kValueNames[] = {"ButtonSetting", "ButtonName", "MacroSetting",
                                            "AppSetting"};
constexpr std::string_view kAppSettingName = "AppSetting";

// The stream is checked after close, so a failure to open, write or flush all return false.
bool WriteFileBytes(const std::string& path, std::string_view bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    return static_cast<bool>(file);
}

// Returns the exit code so callers can either return it directly or keep it as the overall result.
int Failure(const std::string& message) {
    std::fprintf(stderr, "q5tool: %s\n", message.c_str());
    return kExitFailed;
}

// The value's bytes when it is stored as the program takes it: with exactly
// its image's size, or applications that their reader takes. Without
// applications nothing is said about them, as before there were any.
std::optional<std::vector<std::uint8_t>> ReadStoredValue(Registry& registry, RegistryKey key,
                                                         std::string_view name) {
    // The buffer has one byte to spare, so a value just longer than the image still reports a size
    // above expected and is rejected below.
    const std::size_t expected = SettingsBackup::ImageSize(name);
    std::vector<std::uint8_t> buffer(expected + 1);
    std::uint32_t type = 0;
    std::uint32_t size = 0;
    const long status = registry.RegQueryValueExW(key, Utf8ToUtf16(name), type, buffer, size);
    // A missing AppSetting is left out silently; each other missing value is reported.
    if (status == kErrorFileNotFound) {
        if (name != kAppSettingName) {
            std::printf("%.*s: not stored, left out\n", static_cast<int>(name.size()), name.data());
        }
        return std::nullopt;
    }
    // AppSetting has no fixed size, so it is judged by Fits on the bytes actually read. The min
    // keeps the span inside the buffer when the reported size exceeds it.
    if (name == kAppSettingName) {
        if (status != kErrorSuccess || type != kRegBinary ||
            !SettingsBackup::Fits(
                name, std::span(buffer).first(std::min<std::size_t>(size, buffer.size())))) {
            std::printf("AppSetting: refused by the program, left out\n");
            return std::nullopt;
        }
        // Trims the spare capacity down to the stored length.
        buffer.resize(size);
        return buffer;
    }
    // Every other value must be binary with exactly its image size; a 10-byte value where 12 are
    // expected is reported and skipped.
    if (status != kErrorSuccess || type != kRegBinary || size != expected) {
        std::printf("%.*s: stored with %u bytes, not %u, left out\n", static_cast<int>(name.size()),
                    name.data(), size, static_cast<unsigned>(expected));
        return std::nullopt;
    }
    buffer.resize(expected);
    return buffer;
}

// A key that cannot be opened ends up the same as a key with no acceptable values: no file is
// written, and the command fails.
int Export(Registry& registry, const std::string& path) {
    RegistryKey key;
    std::vector<BackupValue> values;
    if (registry.RegOpenKeyExW(kHkeyLocalMachine, kSettingsKey, kKeyRead, key) == kErrorSuccess) {
        for (std::string_view name : kValueNames) {
            if (auto bytes = ReadStoredValue(registry, key, name)) {
                values.push_back({std::string(name), std::move(*bytes)});
            }
        }
        registry.RegCloseKey(key);
    }
    if (values.empty()) {
        return Failure("no settings are stored: nothing to export");
    }
    if (!WriteFileBytes(path, SettingsBackup::Encode(values))) {
        return Failure("cannot write '" + path + "'");
    }
    std::printf("exported %u value(s) to %s\n", static_cast<unsigned>(values.size()), path.c_str());
    return 0;
}

// Checks the whole file; the values when it is a sound backup.
std::optional<std::vector<BackupValue>> ReadBackup(const std::string& path) {
    const auto bytes = ReadFileBytes(path);
    if (!bytes) {
        Failure("cannot read '" + path + "'");
        return std::nullopt;
    }
    // The whole file is parsed before anything is written, so a damaged backup changes no value.
    BackupParseResult parsed = SettingsBackup::Parse(
        std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    if (!parsed.ok()) {
        Failure(path + " is " + SettingsBackup::Describe(parsed) + "; nothing was written");
        return std::nullopt;
    }
    return std::move(parsed.values);
}

int Import(Registry& registry, const std::vector<BackupValue>& values) {
    RegistryKey key;
    if (const long status =
            registry.RegCreateKeyExW(kHkeyLocalMachine, kSettingsKey, kSettingsAccess, key);
        status != kErrorSuccess) {
        return Failure("cannot open the settings key (error " + std::to_string(status) +
                       "; importing needs administrator rights)");
    }
    int result = 0;
    // A backup from before the applications, or of none, restores none: its
    // macro numbers are not those that applications stored now would play.
    const bool hasApps = std::any_of(values.begin(), values.end(), [](const BackupValue& value) {
        return value.name == kAppSettingName;
    });
    std::uint32_t type = 0;
    std::uint32_t size = 0;
    // Only the returned status matters here; it tells whether an AppSetting is stored, and the
    // one-byte buffer is not read.
    std::vector<std::uint8_t> probe(1);
    const long appsStatus =
        registry.RegQueryValueExW(key, Utf8ToUtf16(kAppSettingName), type, probe, size);
    // Only a backup without AppSetting, imported over a key that holds one, replaces it with a
    // default AppFunctions encoding, reported as no applications.
    if (!hasApps && appsStatus != kErrorFileNotFound) {
        const std::vector<std::uint8_t> none = AppFunctions().Encode();
        if (registry.RegSetValueExW(key, Utf8ToUtf16(kAppSettingName), kRegBinary, none) !=
            kErrorSuccess) {
            result = Failure("cannot write AppSetting");
        } else {
            std::printf("AppSetting: not in the backup, no applications\n");
        }
    }
    // Every value is attempted even after a failure; result stays 1 if any write failed.
    for (const BackupValue& value : values) {
        const long status =
            registry.RegSetValueExW(key, Utf8ToUtf16(value.name), kRegBinary, value.bytes);
        if (status != kErrorSuccess) {
            result =
                Failure("cannot write " + value.name + " (error " + std::to_string(status) + ")");
        } else {
            std::printf("%s: imported, %u bytes\n", value.name.c_str(),
                        static_cast<unsigned>(value.bytes.size()));
        }
    }
    registry.RegCloseKey(key);
    return result;
}

// The file mode: the given files stand in for the registry values.
int RunOnFiles(const BackupOptions& options) {
    // An in-memory registry that stands in for the real one in this mode.
    sim::SimRegistry registry;
    // An unreadable file stops an export, but on import it only leaves that value absent, so the
    // import can still create it.
    for (const auto& [name, path] : options.storedFiles) {
        if (const auto bytes = ReadFileBytes(path)) {
            registry.SetValue(kSettingsKey, Utf8ToUtf16(name), {kRegBinary, *bytes});
        } else if (!options.exportPath.empty()) {
            return UsageError("cannot read '" + path + "'");
        }
    }
    if (!options.exportPath.empty()) {
        return Export(registry, options.exportPath);
    }
    const auto values = ReadBackup(options.importPath);
    if (!values) {
        return kExitFailed;
    }
    // When the import fails, no file is rewritten.
    if (const int status = Import(registry, *values); status != 0) {
        return status;
    }
    // Each given file receives its value as the registry now holds it.
    int result = 0;
    for (const auto& file : options.storedFiles) {
        const auto& [name, path] = file;
        const auto stored = registry.Value(kSettingsKey, Utf8ToUtf16(name));
        const bool inBackup =
            std::any_of(values->begin(), values->end(),
                        [&](const BackupValue& v) { return v.name == file.first; });
        // A file is written when its value came from the backup, or when it is AppSetting and the
        // registry now holds one, as after Import's reset to no applications.
        const bool written = inBackup || (name == kAppSettingName && stored);
        if (!written || !stored) {
            std::printf("%s: not in the backup, %s left alone\n", name.c_str(), path.c_str());
        } else if (!WriteFileBytes(
                       path, std::string_view(reinterpret_cast<const char*>(stored->data.data()),
                                              stored->data.size()))) {
            result = Failure("cannot write '" + path + "'");
        }
    }
    return result;
}

}  // namespace

// Decides between file mode and the real registry, and between export and import.
int RunBackup(const BackupOptions& options) {
    if (!options.exportPath.empty() && !options.importPath.empty()) {
        return UsageError("settings: --export and --import exclude each other");
    }
    // Files given on the command line take precedence over the registry on every platform.
    if (!options.storedFiles.empty()) {
        return RunOnFiles(options);
    }
#if defined(_WIN32)
    win::WinRegistry registry;
    if (!options.exportPath.empty()) {
        return Export(registry, options.exportPath);
    }
    const auto values = ReadBackup(options.importPath);
    // A backup that fails to read or parse writes nothing and fails.
    return values ? Import(registry, *values) : kExitFailed;
#else
    // Without Windows, only the file mode can work.
    return UsageError(
        "settings --export/--import use the Windows registry; elsewhere give the values as "
        "--settings/--names/--macros files");
#endif
}

}  // namespace q5::tool
