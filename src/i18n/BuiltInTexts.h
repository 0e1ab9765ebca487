/*
 * The texts that the program knows in English itself: those of the keys
 * that came after the first language files (the applications' own
 * functions). A language file made for an older release lacks them; the
 * lookup the windows use gives these texts instead, so that no control of
 * theirs stays empty. Every other key is the language file's alone.
 */
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "ui/TextLookup.h"

namespace q5 {

struct BuiltInText {
    std::string_view key;
    std::u16string_view english;
};

inline constexpr std::size_t kBuiltInTextCount = 11;

// In the order the language table reads them, after its slots.
extern const std::array<BuiltInText, kBuiltInTextCount> kBuiltInTexts;

// The position of `key` in kBuiltInTexts; kBuiltInTextCount for a key
// without a built-in text.
std::size_t BuiltInTextIndex(std::string_view key);

// The English text of `key`; empty for a key without one.
std::u16string_view BuiltInEnglish(std::string_view key);

// `texts`, where a key with a built-in text that `texts` leaves empty gives
// that text instead. Other keys are looked up as they are.
TextLookup WithBuiltInTexts(TextLookup texts);

}  // namespace q5
