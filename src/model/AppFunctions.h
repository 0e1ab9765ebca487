/*
 * AppFunctions: the functions of single applications. Each application is
 * named by its executable's file name (compared ignoring case) and may give
 * any gesture slot a record of its own; a slot without one follows the
 * main assignment ("All applications").
 *
 * Stored as the registry value "AppSetting" beside the three images of the
 * assignment, little-endian:
 *
 *   0      4 bytes   signature "Q5AP"
 *   4      2 bytes   version, 1
 *   6      2 bytes   number of applications, 0..32
 *   8      per application:
 *            2 bytes          name length n, 1..259 code units
 *            2n bytes         the executable name, UTF-16, no terminator
 *            2 bytes          slot mask: bit i set when slot i has its own record
 *            526 bytes each   the own records (ActionRecord) in slot order
 *   end    4 bytes   CRC-32 of every byte before it
 *
 * A value that is not exactly this (short, long, damaged, over the bounds,
 * a name twice or a name with a NUL) is refused as a whole.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/ActionRecord.h"
#include "model/ButtonSetting.h"
#include "model/GestureSlots.h"

namespace q5 {

inline constexpr std::u16string_view kAppSettingValue = u"AppSetting";

// One application: its executable name and the records of its own slots.
struct AppEntry {
    std::u16string name;
    std::array<std::optional<ActionRecord>, kSlotCount> own{};

    bool operator==(const AppEntry&) const = default;
};

class AppFunctions {
public:
    static constexpr std::uint16_t kVersion = 1;
    static constexpr std::size_t kMaxApplications = 32;
    static constexpr std::size_t kMaxNameUnits = 259;
    static constexpr std::size_t kHeaderSize = 8;
    static constexpr std::size_t kChecksumSize = 4;
    // The longest value: every application with the longest name and a
    // record for every slot.
    static constexpr std::size_t kMaxEncodedSize =
        kHeaderSize +
        kMaxApplications * (2 + 2 * kMaxNameUnits + 2 + kSlotCount * ActionRecord::kSize) +
        kChecksumSize;

    // The stored value; none when it is refused.
    static std::optional<AppFunctions> Decode(std::span<const std::uint8_t> value);
    std::vector<std::uint8_t> Encode() const;

    bool empty() const { return apps_.empty(); }
    std::size_t size() const { return apps_.size(); }
    const std::vector<AppEntry>& apps() const { return apps_; }
    std::vector<AppEntry>& apps() { return apps_; }

    // The application of that executable name, ignoring case; none if absent.
    const AppEntry* Find(std::u16string_view exeName) const;
    AppEntry* Find(std::u16string_view exeName);
    // Adds an application without functions of its own; false when the name
    // is empty, too long, holds a NUL, is there already or the list is full.
    bool Add(std::u16string_view exeName);
    // Removes the application; false when it is not there.
    bool Remove(std::u16string_view exeName);

    // The record a gesture of `slot` performs with `exeName` in front: the
    // application's own record, else the main assignment's.
    const ActionRecord& RecordFor(const ButtonSetting& main, std::u16string_view exeName,
                                  int slot) const;
    // Whether some application gives `slot` a code other than its factory code.
    bool ChangesSlot(int slot) const;

    bool operator==(const AppFunctions&) const = default;

private:
    std::vector<AppEntry> apps_;
};

// Whether two executable names are the same, ignoring case.
bool SameExeName(std::u16string_view a, std::u16string_view b);
// Whether `a` sorts before `b`, ignoring case as SameExeName does.
bool ExeNameLess(std::u16string_view a, std::u16string_view b);

}  // namespace q5
