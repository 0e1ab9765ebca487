/*
 * A question about one application names it where its text holds "%s":
 * "Remove %s and its own functions?" with the name put in.
 */
#pragma once

#include <string>
#include <string_view>

namespace q5 {

// `text` with its first "%s" replaced by `name`; a text without "%s" (a lone
// "%", "%" at the end) is given back as it is. Only the text's own "%s" is
// replaced: one in `name` stays.
std::u16string FillName(std::u16string text, std::u16string_view name);

}  // namespace q5
