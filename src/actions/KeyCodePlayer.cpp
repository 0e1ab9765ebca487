/*
 * Turns recorded key codes into input events: a mouse-button code becomes one MouseEvent, and
 * every other code becomes a keyboard event with a scan code from MapVirtualKeyW followed by a
 * pause on the clock. PlayCombination walks the kModifiers table once before its keys and once
 * after, so that table's order fixes the order in which modifiers go down and come up.
 * PressOrReleaseKeyCode also serves macro playback one step at a time.
 */
#include "actions/KeyCodePlayer.h"

#include "editors/KeyNames.h"
#include "platform/VirtualKeys.h"

namespace q5 {
namespace {

struct MouseButtonCode {
    std::uint8_t code;
    std::uint32_t press;
    std::uint32_t release;
};

// Searched before the keyboard path, so a code listed here is never sent as a key and no pause
// follows it.
constexpr MouseButtonCode kMouseButtons[] = {
    {kKeyCodeLeftButton, kMouseEventLeftDown, kMouseEventLeftUp},
    {kKeyCodeRightButton, kMouseEventRightDown, kMouseEventRightUp},
    {kKeyCodeMiddleButton, kMouseEventMiddleDown, kMouseEventMiddleUp},
};

// Each modifier is selected by either of two bits of the mask; they are
// pressed, and released, in this order.
struct ModifierBits {
    std::uint8_t bits;
    std::uint8_t vk;
};

// Example: modifiers 0x12 selects Ctrl (0x10) and Shift (0x02); Ctrl goes down, then Shift.
constexpr ModifierBits kModifiers[] = {
    {0x01 | 0x10, vk::kControl},
    {0x02 | 0x20, vk::kShift},
    {0x04 | 0x40, vk::kMenu},
    {0x08 | 0x80, vk::kLWin},
};

}  // namespace

std::uint8_t FoldSidedModifier(std::uint8_t code) {
    switch (code) {
        case vk::kLShift:
        case vk::kRShift:
            return vk::kShift;
        case vk::kLControl:
        case vk::kRControl:
            return vk::kControl;
        case vk::kLMenu:
        case vk::kRMenu:
            return vk::kMenu;
        default:
            return code;
    }
}

void KeyCodePlayer::SendKey(std::uint8_t vk, bool release) {
    // Only the low byte of the mapping is kept as the scan code.
    const auto scan = static_cast<std::uint8_t>(input_.MapVirtualKeyW(vk, kMapVkToVsc));
    input_.KeybdEvent(vk, scan, release ? kKeyEventKeyUp : 0, kSynthesisedInputTag);
    clock_.Sleep(kKeyEventPauseMs);
}

void KeyCodePlayer::PressOrReleaseKeyCode(std::uint8_t code, bool release) {
    for (const auto& button : kMouseButtons) {
        if (button.code == code) {
            input_.MouseEvent(release ? button.release : button.press, 0, 0, 0,
                              kSynthesisedInputTag);
            return;
        }
    }
    // A right Ctrl, for instance, goes out as the generic Ctrl with the generic key's scan code.
    SendKey(FoldSidedModifier(code), release);
}

void KeyCodePlayer::PlayCombination(const Combination& combination) {
    for (const auto& modifier : kModifiers) {
        if (combination.modifiers & modifier.bits) {
            SendKey(modifier.vk, false);
        }
    }
    // A zero key is skipped; each present key is fully pressed and released before the next one.
    for (std::uint8_t key : {combination.firstKey, combination.secondKey}) {
        if (key != 0) {
            PressOrReleaseKeyCode(key, false);
            PressOrReleaseKeyCode(key, true);
        }
    }
    for (const auto& modifier : kModifiers) {
        if (combination.modifiers & modifier.bits) {
            SendKey(modifier.vk, true);
        }
    }
}

}  // namespace q5
