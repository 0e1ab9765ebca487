// The English texts the program knows itself, filling in for a language
// file that lacks a key of theirs or leaves it empty.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "ReaderTestSupport.h"
#include "i18n/BuiltInTexts.h"
#include "i18n/LanguageTable.h"

namespace q5::test {
namespace {

// Fixture that writes a language file into a scratch folder, loads it into a table built on the
// native text services, and checks what the program's lookup gives for it. Members are constructed
// in declaration order, so files must stay above table, which is built from *files.
class BuiltInTextsTest : public ::testing::Test {
protected:
    // The lookup the program makes of the language file `bytes`.
    TextLookup Load(std::string_view bytes) {
        table.Load(folder.Write("language.xml", bytes));
        return Lookup();
    }
    // ProgramTexts wraps the table. The tests below show that it gives the file's text for a key
    // and falls back on the built-in English when the file has no text for that key.
    TextLookup Lookup() const { return ProgramTexts(table); }

    ScratchFolder folder;
    std::unique_ptr<TextFiles> files = MakeNativeTextFiles();
    LanguageTable table{*files};
};

// Each key of the application group has a fixed English text. The two question texts hold %s, the
// place where FillName later puts an application name.
TEST(BuiltInTexts, AreTheEnglishTextsOfTheApplicationKeys) {
    EXPECT_EQ(U8(BuiltInEnglish("tc_app_label")), "Functions for");
    EXPECT_EQ(U8(BuiltInEnglish("tc_app_all")), "All applications");
    EXPECT_EQ(U8(BuiltInEnglish("tc_app_same")), "Same as all applications");
    EXPECT_EQ(U8(BuiltInEnglish("tc_app_add")), "Add...");
    EXPECT_EQ(U8(BuiltInEnglish("tc_app_remove")), "Remove");
    EXPECT_EQ(U8(BuiltInEnglish("tc_app_browse")), "Browse for a program...");
    EXPECT_EQ(U8(BuiltInEnglish("tc_app_browse_filter")), "Programs");
    EXPECT_EQ(U8(BuiltInEnglish("tc_app_no_programs")), "No other program has a window open");
    EXPECT_EQ(U8(BuiltInEnglish("tc_app_remove_question")), "Remove %s and its own functions?");
    EXPECT_EQ(U8(BuiltInEnglish("tc_app_reset_question")),
              "Clear the functions of %s? It will do what all applications do.");
    EXPECT_EQ(U8(BuiltInEnglish("tc_app_full")), "No more applications can be added.");
}

// BuiltInEnglish gives an empty text for any key outside the built-in list. This covers a slot
// key, a prefix of a built-in key, a built-in key with a trailing space and the empty key, so
// matching is exact.
TEST(BuiltInTexts, OnlyTheirOwnKeysHaveOne) {
    EXPECT_TRUE(BuiltInEnglish("tc_ok").empty());
    EXPECT_TRUE(BuiltInEnglish("tc_app").empty());
    EXPECT_TRUE(BuiltInEnglish("tc_app_all ").empty());
    EXPECT_TRUE(BuiltInEnglish("").empty());
}

// Every built-in entry must have a key used once, a non-empty English text, and a key that is not
// the name of any slot. That way built-in texts and slot texts never cover the same key.
TEST(BuiltInTexts, KeysAreDistinctAndNoneIsAnOlderSlot) {
    std::set<std::string_view> keys;
    for (const BuiltInText& text : kBuiltInTexts) {
        EXPECT_TRUE(keys.insert(text.key).second) << text.key;
        EXPECT_FALSE(text.english.empty()) << text.key;
        EXPECT_EQ(std::find(kLanguageSlotNames.begin(), kLanguageSlotNames.end(), text.key),
                  kLanguageSlotNames.end())
            << text.key;
    }
}

// The file holds only tc_ok. Every built-in key falls back to English, while tc_ok still comes
// from the file.
TEST_F(BuiltInTextsTest, AFileWithoutTheKeysGivesTheEnglishTexts) {
    const TextLookup texts = Load("<r><config><tc_ok>OK</tc_ok></config></r>");
    for (const BuiltInText& text : kBuiltInTexts) {
        EXPECT_EQ(U8(texts(text.key)), U8(text.english)) << text.key;
    }
    EXPECT_EQ(U8(texts("tc_ok")), "OK");
}

// With no file, the built-in keys still have English. tc_ok has neither a file text nor a built-in
// one, so it is empty.
TEST_F(BuiltInTextsTest, AMissingFileGivesTheEnglishTexts) {
    table.Load(folder.PathOf("language.xml"));
    const TextLookup texts = Lookup();
    EXPECT_EQ(U8(texts("tc_app_same")), "Same as all applications");
    EXPECT_EQ(U8(texts("tc_ok")), "");
}

// An empty element, written either as an open and close pair or as a self-closing tag, counts as
// missing. A non-empty one, such as Voll, overrides the English.
TEST_F(BuiltInTextsTest, EmptyElementsGiveTheEnglishTexts) {
    const TextLookup texts = Load(
        "<r><config><tc_app_all></tc_app_all><tc_app_add/>"
        "<tc_app_full>Voll</tc_app_full></config></r>");
    EXPECT_EQ(U8(texts("tc_app_all")), "All applications");
    EXPECT_EQ(U8(texts("tc_app_add")), "Add...");
    EXPECT_EQ(U8(texts("tc_app_full")), "Voll");
}

// A file text replaces the English one. tc_app_label, which is absent from the file, still falls
// back.
TEST_F(BuiltInTextsTest, TheFilesOwnTranslationWins) {
    const TextLookup texts = Load(
        "<r><config><tc_app_same>Wie bei allen Anwendungen</tc_app_same>"
        "<tc_app_remove_question>%s entfernen?</tc_app_remove_question></config></r>");
    EXPECT_EQ(U8(texts("tc_app_same")), "Wie bei allen Anwendungen");
    EXPECT_EQ(U8(texts("tc_app_remove_question")), "%s entfernen?");
    EXPECT_EQ(U8(texts("tc_app_label")), "Functions for");
}

// Keys outside the built-in list get no fallback. tc_app_x is in the file, but it has neither a
// slot nor a built-in text, so the lookup cannot reach it. tc_kbmedia_back is read into the
// tc_back slot and has no slot under its own name.
TEST_F(BuiltInTextsTest, OtherKeysAreTheFilesAlone) {
    const TextLookup texts = Load(
        "<r><config><tc_ok>OK</tc_ok><tc_cancel></tc_cancel><tc_app_x>X</tc_app_x>"
        "</config></r>");
    EXPECT_EQ(U8(texts("tc_ok")), "OK");
    EXPECT_EQ(U8(texts("tc_cancel")), "");
    EXPECT_EQ(U8(texts("tc_apply")), "");
    EXPECT_EQ(U8(texts("tc_app_x")), "");  // no slot and no built-in text
    EXPECT_EQ(U8(texts("tc_kbmedia_back")), "");
}

// table.Text reads a built-in key's text from the file but adds no English of its own.
TEST_F(BuiltInTextsTest, TheTableHoldsTheFilesTextsOfTheKeys) {
    Load("<r><config><tc_app_browse_filter>Programme</tc_app_browse_filter></config></r>");
    EXPECT_EQ(U8(table.Text("tc_app_browse_filter")), "Programme");
    EXPECT_EQ(U8(table.Text("tc_app_browse")), "");  // the table alone has no English
}

// WithBuiltInTexts over a default-constructed lookup still answers the built-in keys and gives
// empty for every other key.
TEST(BuiltInTexts, ANullLookupGivesOnlyTheEnglishTexts) {
    const TextLookup texts = WithBuiltInTexts(TextLookup{});
    EXPECT_EQ(U8(texts("tc_app_remove")), "Remove");
    EXPECT_EQ(U8(texts("tc_ok")), "");
}

}  // namespace
}  // namespace q5::test
