/*
 * The reports of the keyboard hook library (KBGetKey.dll) to the editor
 * window that installed it. The library skips input that carries
 * kSynthesisedInputTag (platform/Input.h), which everything this program
 * synthesises carries.
 */
#pragma once

#include <cstdint>

#include "platform/Input.h"

namespace q5 {

// One key press or release: wParam the key code (low byte), lParam the
// event's flags. Repeated presses of a held key carry equal flags.
inline constexpr std::uint32_t kKeyReportMessage = 0x40A;
// lParam bit of a release.
inline constexpr std::uint32_t kKeyReportReleased = 0x80;

}  // namespace q5
