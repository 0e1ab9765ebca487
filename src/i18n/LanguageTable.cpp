/*
 * Reads the language file once into fixed slots and into the texts of the later keys, then answers
 * every lookup by name from memory.
 */
#include "i18n/LanguageTable.h"

#include <algorithm>

namespace q5 {
namespace {

// The keys are ASCII, so each byte becomes one UTF-16 unit with the same value.
std::u16string Widen(std::string_view ascii) {
    return std::u16string(ascii.begin(), ascii.end());
}

}  // namespace

void LanguageTable::Load(std::u16string_view path) {
    // The file is parsed only when it loads; the slots are filled after that either way.
    if (reader_.LoadFile(path)) {
        reader_.Parse();
    }
    const std::u16string section(kSection);
    for (const LanguageLookup& lookup : kLanguageLookups) {
        slots_[lookup.slot] = Lookup(section, Widen(lookup.key));
    }
    for (std::size_t i = 0; i < kBuiltInTexts.size(); ++i) {
        laterTexts_[i] = Lookup(section, Widen(kBuiltInTexts[i].key));
    }
}

std::u16string LanguageTable::Lookup(std::u16string_view section, std::u16string_view key) {
    // Rewinds so that each lookup searches from the root and does not depend on the lookup before
    // it.
    reader_.Rewind();
    // Each pass enters one level deeper, so the search ends.
    while (reader_.FindNextChild(section)) {
        reader_.StepIntoChild();
        if (reader_.FindNextChild(key)) {
            return reader_.ChildText();
        }
    }
    return {};
}

TextLookup ProgramTexts(const LanguageTable& language) {
    return WithBuiltInTexts([&language](std::string_view key) { return language.Text(key); });
}

const std::u16string& LanguageTable::Text(std::string_view slotName) const {
    static const std::u16string kNone;
    // Slot names are searched first, then the later keys. An unknown name gets a shared static
    // empty string, so the returned reference stays valid.
    const auto found = std::find(kLanguageSlotNames.begin(), kLanguageSlotNames.end(), slotName);
    if (found != kLanguageSlotNames.end()) {
        return slots_[static_cast<std::size_t>(found - kLanguageSlotNames.begin())];
    }
    const std::size_t later = BuiltInTextIndex(slotName);
    return later < kBuiltInTextCount ? laterTexts_[later] : kNone;
}

}  // namespace q5
