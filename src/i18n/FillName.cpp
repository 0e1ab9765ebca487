/*
 * Puts an application's name in place of the first "%s" in a text and leaves a text without one
 * unchanged.
 */
#include "i18n/FillName.h"

namespace q5 {
namespace {

constexpr std::u16string_view kNamePlace = u"%s";

}  // namespace

std::u16string FillName(std::u16string text, std::u16string_view name) {
    const std::size_t at = text.find(kNamePlace);
    if (at != std::u16string::npos) {
        text.replace(at, kNamePlace.size(), name);
    }
    return text;
}

}  // namespace q5
