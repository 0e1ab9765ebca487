/*
 * Wraps Input's keyboard and mouse calls in the executor's press, release, tap and chord helpers,
 * all built on PressKey and ReleaseKey so that every key event shares the same flags and tag.
 * PlayWindowSwitcher mixes these with raw KeybdEvent calls and sleeps on the platform clock.
 */
#include "actions/InputSequences.h"

#include "platform/VirtualKeys.h"

namespace q5 {
namespace {

constexpr std::uint32_t kPressFlags = kKeyEventExtendedKey;
constexpr std::uint32_t kReleaseFlags = kKeyEventExtendedKey | kKeyEventKeyUp;
constexpr std::uint32_t kSwitcherHoldMs = 100;
// PlayWindowSwitcher adds its second Alt tap for any release at or above this value.
constexpr OsRelease kVista = 5;

}  // namespace

void PressKey(Input& input, std::uint8_t vk) {
    input.KeybdEvent(vk, 0, kPressFlags, kSynthesisedInputTag);
}

void ReleaseKey(Input& input, std::uint8_t vk) {
    input.KeybdEvent(vk, 0, kReleaseFlags, kSynthesisedInputTag);
}

void TapKey(Input& input, std::uint8_t vk) {
    PressKey(input, vk);
    ReleaseKey(input, vk);
}

void PressChord(Input& input, std::span<const std::uint8_t> keys) {
    for (std::uint8_t key : keys) {
        PressKey(input, key);
    }
    // Reverse order keeps the keys pressed first down until every later key is up.
    for (auto it = keys.rbegin(); it != keys.rend(); ++it) {
        ReleaseKey(input, *it);
    }
}

void PressChord(Input& input, std::initializer_list<std::uint8_t> keys) {
    PressChord(input, std::span(keys.begin(), keys.size()));
}

void SendMouse(Input& input, std::uint32_t flags, std::int32_t data) {
    input.MouseEvent(flags, 0, 0, data, kSynthesisedInputTag);
}

void PlayWindowSwitcher(Platform& platform, OsRelease release) {
    Input& input = platform.input;
    PressKey(input, vk::kLMenu);
    input.KeybdEvent(vk::kTab, 0, 0, kSynthesisedInputTag);
    // Alt and Tab are both still down during this pause; Tab comes up before Alt.
    platform.clock.Sleep(kSwitcherHoldMs);
    input.KeybdEvent(vk::kTab, 0, kKeyEventKeyUp, kSynthesisedInputTag);
    ReleaseKey(input, vk::kLMenu);
    if (release >= kVista) {
        platform.clock.Sleep(kSwitcherHoldMs);
        TapKey(input, vk::kLMenu);
    }
}

}  // namespace q5
