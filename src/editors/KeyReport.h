/*
 * The reports of the keyboard hook library (KBGetKey.dll) to the editor
 * window that installed it. The library skips input that carries
 * kSynthesisedInputTag (platform/Input.h), which everything this program
 * synthesises carries.
 */
#pragma once

#include <cstdint>
#include <optional>

#include "platform/Input.h"

namespace q5 {

// One key press or release: wParam the key code (low byte), lParam the
// event's flags. Repeated presses of a held key carry equal flags.
inline constexpr std::uint32_t kKeyReportMessage = 0x40A;
// lParam bit of a release.
inline constexpr std::uint32_t kKeyReportReleased = 0x80;

// The program's own key codes for the mouse buttons. Windows gives the same
// numbers to keyboard keys of some layouts (VK_ABNT_C1 and VK_ABNT_C2, the
// "/?" key and the keypad separator of a Brazilian ABNT2 keyboard).
inline constexpr std::uint8_t kKeyCodeLeftButton = 0xC1;
inline constexpr std::uint8_t kKeyCodeRightButton = 0xC2;
inline constexpr std::uint8_t kKeyCodeMiddleButton = 0xC3;

// The key code that reports a keyboard key's virtual-key code, or none for a
// key whose code is a mouse button's: a keyboard key must never play back as
// a click.
inline constexpr std::optional<std::uint8_t> KeyboardKeyCode(std::uint32_t virtualKey) {
    const auto code = static_cast<std::uint8_t>(virtualKey & 0xFF);
    if (code >= kKeyCodeLeftButton && code <= kKeyCodeMiddleButton) {
        return std::nullopt;
    }
    return code;
}

}  // namespace q5
