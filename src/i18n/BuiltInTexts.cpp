/*
 * Holds English texts for keys added after the first language files, and wraps a text lookup so
 * that such a key falls back to its English text when the lookup gives nothing.
 */
#include "i18n/BuiltInTexts.h"

#include <algorithm>
#include <string>
#include <utility>

namespace q5 {

const std::array<BuiltInText, kBuiltInTextCount> kBuiltInTexts = {{
    {"tc_app_label", u"Functions for"},
    {"tc_app_all", u"All applications"},
    {"tc_app_same", u"Same as all applications"},
    {"tc_app_add", u"Add..."},
    {"tc_app_remove", u"Remove"},
    {"tc_app_browse", u"Browse for a program..."},
    {"tc_app_browse_filter", u"Programs"},
    {"tc_app_no_programs", u"No other program has a window open"},
    {"tc_app_remove_question", u"Remove %s and its own functions?"},
    {"tc_app_reset_question", u"Clear the functions of %s? It will do what all applications do."},
    {"tc_app_full", u"No more applications can be added."},
}};

// A linear search; a key that is not found yields end minus begin, which is kBuiltInTextCount, the
// value callers test for.
std::size_t BuiltInTextIndex(std::string_view key) {
    const auto found = std::find_if(kBuiltInTexts.begin(), kBuiltInTexts.end(),
                                    [key](const BuiltInText& text) { return text.key == key; });
    return static_cast<std::size_t>(found - kBuiltInTexts.begin());
}

std::u16string_view BuiltInEnglish(std::string_view key) {
    const std::size_t index = BuiltInTextIndex(key);
    return index < kBuiltInTextCount ? kBuiltInTexts[index].english : std::u16string_view();
}

TextLookup WithBuiltInTexts(TextLookup texts) {
    return [texts = std::move(texts)](std::string_view key) {
        // A null lookup counts as giving empty text for every key. A non-empty text from the
        // lookup always wins, and a key without a built-in text stays empty.
        std::u16string text = texts ? texts(key) : std::u16string();
        if (text.empty()) {
            text = BuiltInEnglish(key);
        }
        return text;
    };
}

}  // namespace q5
