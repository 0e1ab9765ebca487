/*
 * Tests FillName, which copies a text and puts an application name in place of its first "%s", as
 * the question texts need. Filled makes the call with UTF-16 inputs and gives UTF-8 so results
 * compare with plain literals.
 */
#include <gtest/gtest.h>

#include "ReaderTestSupport.h"
#include "i18n/FillName.h"

namespace q5::test {
namespace {

std::string Filled(std::u16string_view text, std::u16string_view name) {
    return U8(FillName(std::u16string(text), name));
}

TEST(FillName, PutsTheNameWhereTheTextHoldsPercentS) {
    EXPECT_EQ(Filled(u"Remove %s and its own functions?", u"notepad.exe"),
              "Remove notepad.exe and its own functions?");
    EXPECT_EQ(Filled(u"%s?", u"Word"), "Word?");
    EXPECT_EQ(Filled(u"Clear %s", u"Word"), "Clear Word");
    EXPECT_EQ(Filled(u"%s", u"\u8BB0\u4E8B\u672C"), "\u8BB0\u4E8B\u672C");
}

TEST(FillName, OnlyTheFirstPercentSIsReplaced) {
    EXPECT_EQ(Filled(u"%s and %s", u"A"), "A and %s");
}

TEST(FillName, APercentSInTheNameIsNotFilledAgain) {
    // The name is inserted after the search, so a %s inside the name is not searched again.
    EXPECT_EQ(Filled(u"Remove %s?", u"%s.exe"), "Remove %s.exe?");
}

TEST(FillName, TextWithoutPercentSIsGivenBackAsItIs) {
    EXPECT_EQ(Filled(u"Remove this application?", u"Word"), "Remove this application?");
    EXPECT_EQ(Filled(u"", u"Word"), "");
    EXPECT_EQ(Filled(u"100%", u"Word"), "100%");
    EXPECT_EQ(Filled(u"%", u"Word"), "%");
    EXPECT_EQ(Filled(u"%d and %S", u"Word"), "%d and %S");
    EXPECT_EQ(Filled(u"s%", u"Word"), "s%");
}

TEST(FillName, APercentBeforeThePlaceStays) {
    // There is no %% escape. The search skips the first "%", which is not followed by "s", and
    // fills the "%s" that starts at the second character, keeping the first percent.
    EXPECT_EQ(Filled(u"%%s", u"Word"), "%Word");
}

TEST(FillName, AnEmptyNameLeavesNothingInItsPlace) {
    EXPECT_EQ(Filled(u"Remove %s?", u""), "Remove ?");
}

}  // namespace
}  // namespace q5::test
