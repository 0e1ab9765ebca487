// libFuzzer entry point: arbitrary bytes as the stored "AppSetting" value
// (after a first byte whose bit 0 asks for the value's last four bytes to be
// replaced by its right checksum, so that mutations reach the layout behind
// it),
// read at start as the program reads it (a refused value means no
// applications), made active, then every driver event code performed
// through the dispatcher and the executor on the simulated desktop, once
// with the first application in front (its name in upper case) and once
// with a program that has no functions of its own, and the settings
// command's report. A value that is taken must encode to the same bytes,
// and every slot that an application changes must be one it has a record
// for.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "FuzzedProgram.h"
#include "SettingsCommand.h"
#include "model/AppFunctions.h"
#include "model/ByteImage.h"
#include "platform/Crc32.h"

namespace {

constexpr std::uint32_t kFrontProcessId = 77;

std::u16string UpperCase(std::u16string name) {
    for (char16_t& unit : name) {
        if (unit >= u'a' && unit <= u'z') {
            unit = static_cast<char16_t>(unit - u'a' + u'A');
        }
    }
    return name;
}

void CheckTakenValue(std::span<const std::uint8_t> value, const q5::AppFunctions& apps) {
    const auto decoded = q5::AppFunctions::Decode(value);
    q5::fuzz::Require(decoded ? *decoded == apps : apps.empty());
    if (!decoded) {
        return;
    }
    const std::vector<std::uint8_t> again = decoded->Encode();
    q5::fuzz::Require(std::equal(again.begin(), again.end(), value.begin(), value.end()));
    for (int slot = 0; slot < q5::kSlotCount; ++slot) {
        bool someRecord = false;
        for (const q5::AppEntry& app : decoded->apps()) {
            someRecord = someRecord || app.own[static_cast<std::size_t>(slot)].has_value();
        }
        q5::fuzz::Require(!decoded->ChangesSlot(slot) || someRecord);
    }
}

// The value the input stands for.
std::vector<std::uint8_t> ValueOf(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return {};
    }
    std::vector<std::uint8_t> value(data + 1, data + size);
    if ((data[0] & 1) != 0 && value.size() >= q5::AppFunctions::kChecksumSize) {
        const std::size_t covered = value.size() - q5::AppFunctions::kChecksumSize;
        q5::StoreU32(value.data() + covered, q5::Crc32::Of(std::span(value).first(covered)));
    }
    return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> value = ValueOf(data, size);
    q5::fuzz::FuzzedProgram run;
    run.PlantThreeMacros();
    run.Plant(q5::kAppSettingValue, value.data(), value.size());
    run.program.LoadStoredSettings();
    const q5::AppFunctions& apps = run.program.store.activeApps();
    CheckTakenValue(value, apps);
    if (!apps.empty()) {
        run.desktop.processes.SetWindowProcess(run.notepad, kFrontProcessId,
                                               UpperCase(apps.apps().front().name));
        run.PerformEveryEvent();
    }
    run.desktop.processes.SetWindowProcess(run.notepad, kFrontProcessId + 1, u"other.exe");
    run.PerformEveryEvent();
    (void)q5::tool::SettingsReport(run.desktop.input, run.program.store);
    return 0;
}
