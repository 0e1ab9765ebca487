// The language table: the lookup rules of the config section, the slots and
// their order, and the language files shipped with the program.
#include <gtest/gtest.h>
#include <fstream>
#include <iterator>
#include <string>
#include "i18n/Unicode.h"

#include <set>

#include "ReaderTestSupport.h"
#include "i18n/LanguageTable.h"

namespace q5::test {
namespace {

// The loader's result text for the shipped English file (UTF-8 with a mark):
// the byte length after the mark and the number of UTF-16 units it gives.
std::string EnglishResultText() {
    // Reads the shipped English file as raw bytes. Q5_SOURCE_DIR is the source tree root the build
    // defines.
    std::ifstream file(std::string(Q5_SOURCE_DIR) + "/languages/language.xml", std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // Drops the three bytes of the UTF-8 byte order mark, because the length in the result text
    // counts only the bytes after the mark.
    const std::string content = bytes.substr(3);
    // The unit count comes from converting those bytes. For example, a single three-byte character
    // gives length 3 to 1 wide chars. The expected text keeps the trailing space.
    const std::size_t units = q5::Utf8ToUtf16(content).size();
    return "UTF-8 BOM + length " + std::to_string(content.size()) + " to " + std::to_string(units) +
           " wide chars ";
}

class LanguageTableTest : public ::testing::Test {
protected:
    void Load(std::string_view bytes) { table.Load(folder.Write("language.xml", bytes)); }
    std::string Text(std::string_view slot) const { return U8(table.Text(slot)); }

    // The slots that hold a text.
    std::vector<std::string_view> FilledSlots() const {
        // Walks the slots by index and collects the names of the non-empty ones, in slot order.
        // The tests use it to show that a load filled exactly the expected slots.
        std::vector<std::string_view> filled;
        for (std::size_t i = 0; i < kLanguageSlotCount; ++i) {
            if (!table.Slot(i).empty()) {
                filled.push_back(kLanguageSlotNames[i]);
            }
        }
        return filled;
    }

    ScratchFolder folder;
    std::unique_ptr<TextFiles> files = MakeNativeTextFiles();
    LanguageTable table{*files};
};

TEST_F(LanguageTableTest, SlotsAndLookupsAreThoseOfTheKeyList) {
    // 173 lookups write 169 distinct slots, each slot index must be in range, and the number of
    // distinct keys must equal kLanguageKeyCount.
    EXPECT_EQ(kLanguageLookups.size(), 173u);
    std::set<std::string_view> keys;
    std::set<std::string_view> slotNames(kLanguageSlotNames.begin(), kLanguageSlotNames.end());
    EXPECT_EQ(slotNames.size(), 169u);
    for (const auto& lookup : kLanguageLookups) {
        keys.insert(lookup.key);
        ASSERT_LT(lookup.slot, kLanguageSlotCount);
    }
    EXPECT_EQ(keys.size(), kLanguageKeyCount);
    // Slots are numbered in the order the lookups first write them.
    std::size_t nextNew = 0;
    for (const auto& lookup : kLanguageLookups) {
        ASSERT_LE(lookup.slot, nextNew);
        if (lookup.slot == nextNew) {
            ++nextNew;
        }
    }
    EXPECT_EQ(kLanguageLookups.front().key, "tc_mouse_title");
    EXPECT_EQ(kLanguageLookups.back().key, "tc_singleedgescrollright");
}

TEST_F(LanguageTableTest, KeysReadTwiceAndSharedSlots) {
    // Gives the index of the named slot, or kLanguageSlotCount when no slot has that name, since
    // std::find then returns end.
    auto slotOf = [](std::string_view name) {
        return static_cast<std::size_t>(
            std::find(kLanguageSlotNames.begin(), kLanguageSlotNames.end(), name) -
            kLanguageSlotNames.begin());
    };
    // Pairs each lookup key with the name of the slot it writes, so count shows how often a key
    // writes a given slot.
    std::vector<std::pair<std::string_view, std::string_view>> writes;
    for (const auto& lookup : kLanguageLookups) {
        writes.emplace_back(lookup.key, kLanguageSlotNames[lookup.slot]);
    }
    auto count = [&](std::string_view key, std::string_view slot) {
        return std::count(writes.begin(), writes.end(), std::make_pair(key, slot));
    };
    // These three keys are each read twice: once into their own slot and once into a "#2" slot
    // numbered after it.
    for (std::string_view key : {"tc_reset", "tc_kbmedia_pre", "tc_kbmedia_next"}) {
        EXPECT_EQ(count(key, key), 1) << key;
        EXPECT_EQ(count(key, std::string(key) + "#2"), 1) << key;
        EXPECT_LT(slotOf(key), slotOf(std::string(key) + "#2")) << key;
    }
    // The office keys are read twice into the same slot.
    EXPECT_EQ(count("tc_office_word", "tc_office_word"), 2);
    EXPECT_EQ(count("tc_office_excel", "tc_office_excel"), 2);
    // The media back and forward keys write into the tc_back and tc_forward slots.
    EXPECT_EQ(count("tc_kbmedia_back", "tc_back"), 1);
    EXPECT_EQ(count("tc_kbmedia_forword", "tc_forward"), 1);
    EXPECT_EQ(slotOf("tc_reset#2"), slotOf("tc_reset") + 1);
    EXPECT_EQ(slotOf("tc_kbmedia_back"), kLanguageSlotCount);  // no slot of its own
}

TEST_F(LanguageTableTest, MissingFileLeavesEverySlotEmpty) {
    table.Load(folder.PathOf("language.xml"));
    EXPECT_TRUE(FilledSlots().empty());
}

TEST_F(LanguageTableTest, OneKey) {
    Load("<r><config><tc_ok>OK</tc_ok></config></r>");
    EXPECT_EQ(Text("tc_ok"), "OK");
    EXPECT_EQ(FilledSlots(), std::vector<std::string_view>{"tc_ok"});
}

// The config section must lie below the root element. A root named config is not searched.
TEST_F(LanguageTableTest, SectionAsRootGivesNothing) {
    Load("<config><tc_ok>OK</tc_ok></config>");
    EXPECT_TRUE(FilledSlots().empty());
}

// The first config element is the empty one, and the second is never read.
TEST_F(LanguageTableTest, OnlyTheFirstSectionIsRead) {
    Load("<r><config/><config><tc_ok>OK</tc_ok></config></r>");
    EXPECT_TRUE(FilledSlots().empty());
}

// A config nested inside the first one is searched as well, so keys at both levels are found.
TEST_F(LanguageTableTest, NestedSectionIsSearchedDownwards) {
    Load("<r><config><tc_cancel>C</tc_cancel><config><tc_ok>OK</tc_ok></config></config></r>");
    EXPECT_EQ(Text("tc_ok"), "OK");
    EXPECT_EQ(Text("tc_cancel"), "C");
}

// The later media lookups overwrite tc_back and tc_forward. tc_back ends empty because the file
// lacks tc_kbmedia_back, and tc_forward takes MF.
TEST_F(LanguageTableTest, BackAndForwardEndWithTheMediaKeys) {
    Load(
        "<r><config><tc_back>B</tc_back><tc_forward>F</tc_forward>"
        "<tc_kbmedia_forword>MF</tc_kbmedia_forword></config></r>");
    EXPECT_EQ(Text("tc_back"), "");
    EXPECT_EQ(Text("tc_forward"), "MF");
}

// One element fills both of its slots.
TEST_F(LanguageTableTest, KeysReadTwiceFillBothSlots) {
    Load(
        "<r><config><tc_reset>R</tc_reset><tc_kbmedia_pre>P</tc_kbmedia_pre>"
        "<tc_kbmedia_next>N</tc_kbmedia_next></config></r>");
    EXPECT_EQ(Text("tc_reset"), "R");
    EXPECT_EQ(Text("tc_reset#2"), "R");
    EXPECT_EQ(Text("tc_kbmedia_pre#2"), "P");
    EXPECT_EQ(Text("tc_kbmedia_next#2"), "N");
}

// Spaces are kept and the entity is decoded. Only the first of two tc_apply elements counts, and
// an element that holds a child element gives empty.
TEST_F(LanguageTableTest, TextsAreTakenAsTheReaderGivesThem) {
    Load(
        "<r><config><tc_ok> OK </tc_ok><tc_cancel>A &amp; B</tc_cancel>"
        "<tc_apply>1</tc_apply><tc_apply>2</tc_apply><tc_help><b/>x</tc_help></config></r>");
    EXPECT_EQ(Text("tc_ok"), " OK ");
    EXPECT_EQ(Text("tc_cancel"), "A & B");
    EXPECT_EQ(Text("tc_apply"), "1");
    EXPECT_EQ(Text("tc_help"), "");
}

// The close tag does not match its element. Recovery leaves tc_cancel unclosed with no text, yet
// tc_apply after it is still read.
TEST_F(LanguageTableTest, BrokenFileKeepsWhatRecoveryReaches) {
    Load("<r><config><tc_ok>OK</tc_ok><tc_cancel>C</tc_apply><tc_apply>A</tc_apply></config></r>");
    EXPECT_EQ(Text("tc_ok"), "OK");
    EXPECT_EQ(Text("tc_cancel"), "");  // left unclosed
    EXPECT_EQ(Text("tc_apply"), "A");
}

TEST_F(LanguageTableTest, UnknownSlotNameIsEmpty) {
    Load("<r><config><tc_ok>OK</tc_ok></config></r>");
    EXPECT_EQ(Text("tc_nothing"), "");
    EXPECT_EQ(Text("tc_kbmedia_back"), "");
}

// Every language file shipped with the program.
struct ShippedFile {
    // The path is relative to the languages folder. resultPrefix is how the reader's result text
    // must start, naming the encoding it found.
    const char* path;
    const char* resultPrefix;
};

class ShippedLanguageTest : public ::testing::TestWithParam<ShippedFile> {};

// Every shipped file must load with its expected encoding and give no double space in the result
// text. Every slot and every built-in key must be non-empty and free of markup characters and line
// breaks.
TEST_P(ShippedLanguageTest, FillsEverySlotAndParsesCleanly) {
    auto files = MakeNativeTextFiles();
    LanguageTable table(*files);
    const std::u16string path = U16(std::string(Q5_SOURCE_DIR) + "/languages/" + GetParam().path);
    table.Load(path);
    const std::string result = U8(table.Reader().ResultText());
    EXPECT_EQ(result.rfind(GetParam().resultPrefix, 0), 0u) << result;
    EXPECT_EQ(result.find("  "), std::string::npos) << "a parse problem: " << result;
    for (std::size_t i = 0; i < kLanguageSlotCount; ++i) {
        EXPECT_FALSE(table.Slot(i).empty()) << kLanguageSlotNames[i];
        EXPECT_EQ(table.Slot(i).find_first_of(u"<>&\r\n"), std::u16string::npos)
            << kLanguageSlotNames[i];
    }
    for (const BuiltInText& later : kBuiltInTexts) {
        EXPECT_FALSE(table.Text(later.key).empty()) << later.key;
        EXPECT_EQ(table.Text(later.key).find_first_of(u"<>&\r\n"), std::u16string::npos)
            << later.key;
    }
    // The tray tooltip holds at most 127 characters and is not the main window's title.
    EXPECT_LE(table.Text("tc_mouse_title").size(), 127u);
    EXPECT_NE(U8(table.Text("tc_mouse_title")), "Korvo Q5 Mouse Driver");
}

// Runs once per shipped file: English in UTF-8 with a mark, German in UTF-8 without one, and
// Chinese in UTF-16LE with a mark.
INSTANTIATE_TEST_SUITE_P(Languages, ShippedLanguageTest,
                         ::testing::Values(ShippedFile{"language.xml", "UTF-8 BOM + length "},
                                           ShippedFile{"de/language.xml", "UTF-8 length "},
                                           ShippedFile{"zh-CN/language.xml",
                                                       "UTF-16LE BOM + length "}));

TEST(ShippedLanguages, EnglishTexts) {
    auto files = MakeNativeTextFiles();
    LanguageTable table(*files);
    table.Load(U16(std::string(Q5_SOURCE_DIR) + "/languages/language.xml"));
    EXPECT_EQ(U8(table.Text("tc_ok")), "OK");
    EXPECT_EQ(U8(table.Text("tc_apply")), "Apply");
    EXPECT_EQ(U8(table.Text("tc_back")), "Back");
    EXPECT_EQ(U8(table.Text("tc_reset#2")), "Reset");
    // The whole result text must equal the one computed from the file's own bytes, so both counts
    // have to match.
    EXPECT_EQ(U8(table.Reader().ResultText()), EnglishResultText());
}

// The English file's texts must equal the built-in English, so a file text and the fallback never
// disagree.
TEST(ShippedLanguages, EnglishFileHoldsTheBuiltInTexts) {
    auto files = MakeNativeTextFiles();
    LanguageTable table(*files);
    table.Load(U16(std::string(Q5_SOURCE_DIR) + "/languages/language.xml"));
    for (const BuiltInText& later : kBuiltInTexts) {
        EXPECT_EQ(U8(table.Text(later.key)), U8(later.english)) << later.key;
    }
}

// The questions about one application name it where the text says "%s".
TEST(ShippedLanguages, QuestionsNameTheApplicationOnce) {
    auto files = MakeNativeTextFiles();
    for (const char* path : {"language.xml", "de/language.xml", "zh-CN/language.xml"}) {
        LanguageTable table(*files);
        table.Load(U16(std::string(Q5_SOURCE_DIR) + "/languages/" + path));
        for (const char* key : {"tc_app_remove_question", "tc_app_reset_question"}) {
            const std::u16string& text = table.Text(key);
            // Requires a %s and no other % after it, because FillName fills only the first %s. The
            // check starts after the %s.
            const std::size_t at = text.find(u"%s");
            ASSERT_NE(at, std::u16string::npos) << path << " " << key;
            EXPECT_EQ(text.find(u'%', at + 1), std::u16string::npos) << path << " " << key;
        }
    }
}

TEST(ShippedLanguages, TranslationsDifferFromEnglish) {
    auto files = MakeNativeTextFiles();
    LanguageTable english(*files);
    LanguageTable german(*files);
    LanguageTable chinese(*files);
    english.Load(U16(std::string(Q5_SOURCE_DIR) + "/languages/language.xml"));
    german.Load(U16(std::string(Q5_SOURCE_DIR) + "/languages/de/language.xml"));
    chinese.Load(U16(std::string(Q5_SOURCE_DIR) + "/languages/zh-CN/language.xml"));
    EXPECT_EQ(U8(german.Text("tc_apply")), "\u00DCbernehmen");
    EXPECT_EQ(U8(chinese.Text("tc_ok")), "\u786E\u5B9A");
    EXPECT_NE(english.Text("tc_cancel"), german.Text("tc_cancel"));
}

}  // namespace
}  // namespace q5::test
