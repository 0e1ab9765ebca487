/*
 * Runs the settings subcommand, which either hands --export and --import to the backup command or
 * prints a text report of stored settings. For the report, the files named by options are planted
 * into a simulated registry. A SettingsStore then resets to the factory assignment, using labels
 * from an optional language file, and loads the planted values. SettingsReport walks the working
 * assignment in a fixed order: each slot with its name and detail, the extra records, the
 * per-application overrides, then every macro with its steps. A per-report cache names the keys of
 * the macro steps.
 */
#include "SettingsCommand.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "BackupCommand.h"
#include "StoredFiles.h"
#include "ToolArguments.h"
#include "editors/KeyNames.h"
#include "i18n/Unicode.h"
#include "model/ActionCodeTable.h"
#include "model/SettingsStore.h"
#include "platform/TextFormat.h"
#include "platform/sim/SimPlatform.h"

namespace q5::tool {
namespace {

// Pairs of registry value name and file path for the report; the backup options collect the same
// pairs with UTF-8 names.
struct SettingsOptions {
    std::vector<std::pair<std::u16string, std::string>> storedFiles;
    std::string languagePath;
    BackupOptions backup;
};

// Looks at the whole argument list, so a file named before --import is excused from existing too.
bool HasImport(std::span<const std::string_view> args) {
    return std::find(args.begin(), args.end(), "--import") != args.end();
}

int ParseOptions(std::span<const std::string_view> args, SettingsOptions& options) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        std::u16string valueName;
        // valueName stays empty only for --language, which is how the shared code below tells the
        // two kinds apart.
        if (arg == "--settings") {
            valueName = kButtonSettingValue;
        } else if (arg == "--names") {
            valueName = kButtonNameValue;
        } else if (arg == "--macros") {
            valueName = kMacroSettingValue;
        } else if (arg == "--apps") {
            valueName = kAppSettingValue;
        } else if (arg == "--export" || arg == "--import") {
            if (i + 1 >= args.size()) {
                return UsageError(std::string(arg) + " needs a file");
            }
            (arg == "--export" ? options.backup.exportPath : options.backup.importPath) =
                std::string(args[++i]);
            // Skips the shared file handling below, since the path has already been taken.
            continue;
        } else if (arg != "--language") {
            return UsageError("unknown argument '" + std::string(arg) + "'");
        }
        if (i + 1 >= args.size()) {
            return UsageError(std::string(arg) + " needs a file");
        }
        const std::string path(args[++i]);
        // The language file is not passed to the backup.
        if (!valueName.empty()) {
            options.backup.storedFiles.emplace_back(Utf16ToUtf8(valueName), path);
        }
        // For example, in "--settings new.bin --import b.txt", at i = 0 importPath is still empty
        // but HasImport finds --import, so new.bin is not read.
        if (!options.backup.importPath.empty() || HasImport(args)) {
            continue;  // an import writes these files: they need not exist yet
        }
        if (!ReadFileBytes(path)) {
            return UsageError("cannot read '" + path + "'");
        }
        // Only files that passed the read check reach the report lists.
        if (valueName.empty()) {
            options.languagePath = path;
        } else {
            options.storedFiles.emplace_back(valueName, path);
        }
    }
    // -1 means go on; any status of 0 or more ends the command.
    return -1;
}

// What the record holds for its code: the bytes that code reads.
std::string RecordDetail(Input& input, const ActionRecord& record, const MacroTable& macros) {
    // Each case reads only the part of the record its code uses.
    switch (record.code()) {
        case ActionCode::CombinationKeys: {
            const Combination c = record.combination();
            return StringPrintf(
                "keys 0x%02x 0x%02x 0x%02x (%s)", unsigned{c.modifiers}, unsigned{c.firstKey},
                unsigned{c.secondKey},
                Utf16ToUtf8(CombinationText(input, c.modifiers, c.firstKey, c.secondKey)).c_str());
        }
        case ActionCode::Macro: {
            const tagMACROINFO* macro = macros.Macro(record.macroNumber());
            // A macro counts as stored only when the pointer is non-null and the number is below
            // the in-use count, so a number past count() prints "no such macro".
            const bool stored = macro && record.macroNumber() < macros.count();
            // The temporary string whose c_str() is passed lives until the end of the full
            // expression, so it outlasts the StringPrintf call.
            return StringPrintf(
                "macro %u (%s)", unsigned{record.macroNumber()},
                stored ? ("\"" + Utf16ToUtf8(macro->name()) + "\"").c_str() : "no such macro");
        }
        case ActionCode::RunProgram:
            return "path \"" + Utf16ToUtf8(record.path()) + "\"";
        default:
            // Known codes without extra fields give an empty detail; a code byte missing from the
            // table gives "unknown code".
            return FindActionCode(record.codeByte()) ? "" : "unknown code";
    }
}

void AppendRecord(std::string& report, const std::string& label, Input& input,
                  const ActionRecord& record, const std::u16string& name,
                  const MacroTable& macros) {
    const std::string detail = RecordDetail(input, record, macros);
    // The two-space separator is added only for a non-empty detail, so a line ends right after the
    // closing quote of the name when there is none.
    report += label + StringPrintf(" code %3u \"", unsigned{record.codeByte()}) +
              Utf16ToUtf8(name) + "\"" + (detail.empty() ? "" : "  ") + detail + "\n";
}

// Key names, looked up once per report: a table of a hundred macros can hold
// twenty thousand steps.
class StepKeyNames {
public:
    // Each name is converted to UTF-8 on its first use only; later uses of the same code return
    // the cached string.
    explicit StepKeyNames(Input& input) : input_(input) {}

    // The returned reference points into names_ and stays valid while this object lives.
    const std::string& Of(std::uint8_t code) {
        std::optional<std::string>& name = names_[code];
        if (!name) {
            name = Utf16ToUtf8(KeyName(input_, code));
        }
        return *name;
    }

private:
    Input& input_;
    // 256 entries, one per value of a std::uint8_t, so any code indexes within range.
    std::array<std::optional<std::string>, 256> names_;
};

void AppendStep(std::string& report, std::size_t number, const MacroStep& step,
                StepKeyNames& names) {
    // The caller numbers steps from 1.
    StringAppendF(report, "  %3u ", static_cast<unsigned>(number));
    report += names.Of(step.vk);
    StringAppendF(report, " (0x%02x) %s", unsigned{step.vk}, step.keyUp ? "up" : "down");
    // A zero delay is left out of the line.
    if (step.delayAfter() != 0) {
        StringAppendF(report, ", then %d ms", step.delayAfter());
    }
    report += '\n';
}

void AppendMacros(std::string& report, Input& input, const MacroTable& table) {
    // The in-use count and the stored count are printed side by side because they can differ.
    StringAppendF(report, "macros: %u in use (stored count %u)\n",
                  static_cast<unsigned>(table.count()), table.storedCount());
    StepKeyNames names(input);
    for (std::size_t n = 0; n < table.count(); ++n) {
        const tagMACROINFO& macro = table.macros[n];
        StringAppendF(report, "macro %2u \"", static_cast<unsigned>(n));
        report += Utf16ToUtf8(macro.name());
        StringAppendF(report, "\" delay=%d loop=%d count=%d steps=%u\n", macro.delayFlag(),
                      macro.loopFlag(), macro.loopCount(), unsigned{macro.stepCount()});
        // The steps printed are usedSteps(), while the steps= figure in the header comes from
        // stepCount().
        for (std::size_t i = 0; i < macro.usedSteps(); ++i) {
            AppendStep(report, i + 1, macro.steps[i], names);
        }
    }
}

// Each application with the slots it gives functions of its own; the other
// slots follow the main assignment. Names are the code's labels, as the
// main window shows them for the application.
void AppendApplications(std::string& report, Input& input, SettingsStore& store) {
    const AppFunctions& apps = store.workingApps();
    // The section is left out only when there are no applications and the stored value was not
    // refused; a refused value prints its header even with no entries.
    if (apps.empty() && !store.appsRefused()) {
        return;
    }
    report += StringPrintf("applications: %u%s\n", static_cast<unsigned>(apps.size()),
                           store.appsRefused() ? " (the stored value was refused)" : "");
    for (const AppEntry& app : apps.apps()) {
        report += "application \"" + Utf16ToUtf8(app.name) + "\"\n";
        for (int slot = 0; slot < kSlotCount; ++slot) {
            // An empty entry means the slot follows the main assignment.
            const auto& own = app.own[static_cast<std::size_t>(slot)];
            // The width of 24 plus the two leading spaces matches the 26 used for main slots, so
            // the columns line up.
            const std::string label =
                StringPrintf("  slot %2d %-24s", slot, std::string(GestureLabelKey(slot)).c_str());
            if (own) {
                // Application records have no names of their own, so an empty name is passed.
                AppendRecord(report, label, input, *own, {}, store.macros());
            } else {
                report += label + " as all applications\n";
            }
        }
    }
}

}  // namespace

// The sections come in a fixed order: slots, extra records, applications, then macros.
std::string SettingsReport(Input& input, SettingsStore& store) {
    std::string report = "slots:\n";
    const ButtonSetting& working = store.working();
    for (int slot = 0; slot < kSlotCount; ++slot) {
        AppendRecord(
            report,
            StringPrintf("slot %2d %-26s", slot, std::string(GestureLabelKey(slot)).c_str()), input,
            working.slot(slot), store.names().name(slot), store.macros());
    }
    report += StringPrintf("extra records: %u in use (stored count %u)\n",
                           static_cast<unsigned>(working.extraCount()), working.storedExtraCount());
    // Only the records in use are printed, not the stored count.
    for (std::size_t j = 0; j < working.extraCount(); ++j) {
        AppendRecord(report, StringPrintf("extra %2u", static_cast<unsigned>(j)), input,
                     working.extra[j], {}, store.macros());
    }
    AppendApplications(report, input, store);
    AppendMacros(report, input, store.macros());
    return report;
}

int RunSettings(std::span<const std::string_view> args) {
    SettingsOptions options;
    if (const int status = ParseOptions(args, options); status >= 0) {
        return status;
    }
    // Export and import take the place of the report; the stored files are not planted and no
    // language is loaded.
    if (!options.backup.exportPath.empty() || !options.backup.importPath.empty()) {
        return RunBackup(options.backup);
    }
    sim::SimPlatform desktop;
    std::string error;
    for (const auto& [valueName, path] : options.storedFiles) {
        PlantStoredValue(desktop.registry, valueName, path, error);
    }
    ToolLanguage language;
    language.Load(options.languagePath);
    SettingsStore store(desktop.registry, desktop.dialogs);
    // The factory labels come from the language table, and the values loaded next are laid over
    // them.
    store.ResetToFactory([&](ActionCode code) { return LabelOfCode(language.table, code); });
    store.LoadSettings();
    std::fputs(SettingsReport(desktop.input, store).c_str(), stdout);
    return 0;
}

}  // namespace q5::tool
