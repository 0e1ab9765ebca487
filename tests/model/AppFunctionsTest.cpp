/*
 * Checks AppFunctions, a table of programs that override slots of the main button assignment. It
 * covers the sealed binary value that Encode writes and Decode reads back or refuses, and the name
 * rules that Add, Find and Remove apply while ignoring case. It also covers the choice RecordFor
 * makes between a program's own record and the main setting's slot. The values built by hand here
 * follow one order: a signature and version, a program count, and then for each program a
 * length-prefixed UTF-16 name, a slot mask and the records of the marked slots. Sealed closes each
 * value with a CRC-32.
 */
#include "model/AppFunctions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/Crc32.h"

namespace q5 {
namespace {

using ::testing::ElementsAreArray;

ActionRecord Copy() {
    return ActionRecord::WithCode(ActionCode::Copy);
}

// Adds the CRC-32 of `body` after it, as the stored value ends.
std::vector<std::uint8_t> Sealed(std::vector<std::uint8_t> body) {
    const std::uint32_t crc = Crc32::Of(body);
    // The checksum is appended low byte first. A body changed after sealing fails Decode's check,
    // while a body sealed again passes it.
    for (int i = 0; i < 4; ++i) {
        body.push_back(static_cast<std::uint8_t>(crc >> (8 * i)));
    }
    return body;
}

// One application "Ab" whose slot 3 copies.
std::vector<std::uint8_t> OneAppBody() {
    // Bytes 6–7 hold the program count. The name is its unit count 2 followed by 'A' and 'b' in
    // little-endian UTF-16. The mask 0x08 sets bit 3, so the one record appended after it is slot
    // 3's.
    std::vector<std::uint8_t> body = {'Q',  '5', 'A', 'P', 1,   0, 1, 0,  // header
                                      2,    0,   'A', 0,   'b', 0,        // name
                                      0x08, 0x00};                        // slot 3
    const ActionRecord record = Copy();
    body.insert(body.end(), record.bytes.begin(), record.bytes.end());
    return body;
}

// Builds through the public calls the same table that OneAppBody lays out by hand, so the two can
// be compared byte for byte.
AppFunctions OneApp() {
    AppFunctions functions;
    EXPECT_TRUE(functions.Add(u"Ab"));
    functions.apps()[0].own[3] = Copy();
    return functions;
}

TEST(AppFunctionsTest, EncodesExactBytes) {
    EXPECT_THAT(OneApp().Encode(), ElementsAreArray(Sealed(OneAppBody())));
}

TEST(AppFunctionsTest, EncodesNoApplicationsAsHeaderAndChecksum) {
    EXPECT_THAT(AppFunctions().Encode(),
                ElementsAreArray(Sealed({'Q', '5', 'A', 'P', 1, 0, 0, 0})));
}

TEST(AppFunctionsTest, DecodesWhatItEncodes) {
    AppFunctions functions = OneApp();
    ASSERT_TRUE(functions.Add(u"notepad.exe"));
    ActionRecord path = ActionRecord::WithCode(ActionCode::RunProgram);
    path.setPath(u"C:\\x.exe");
    // Overwrites the record's first byte with a value no setter chose, so the round trip is also
    // checked on bytes the setters did not produce.
    path.bytes[0] = 0x77;
    functions.apps()[1].own[0] = path;
    // Slots 0 and 12, the lowest and the highest, are both set on the second program, so both ends
    // of its mask are exercised.
    functions.apps()[1].own[12] = Copy();
    const auto decoded = AppFunctions::Decode(functions.Encode());
    ASSERT_TRUE(decoded);
    EXPECT_EQ(*decoded, functions);
}

TEST(AppFunctionsTest, RefusesShortLongAndDamagedValues) {
    const std::vector<std::uint8_t> good = Sealed(OneAppBody());
    ASSERT_TRUE(AppFunctions::Decode(good));
    // An empty value and a value that lost its last checksum byte are both refused.
    EXPECT_FALSE(AppFunctions::Decode({}));
    EXPECT_FALSE(AppFunctions::Decode(std::span(good).first(good.size() - 1)));
    // A record cut short, sealed again: the checksum is right, the layout not.
    std::vector<std::uint8_t> cut = OneAppBody();
    cut.pop_back();
    EXPECT_FALSE(AppFunctions::Decode(Sealed(cut)));
    std::vector<std::uint8_t> longer = OneAppBody();
    longer.push_back(0);
    EXPECT_FALSE(AppFunctions::Decode(Sealed(longer)));
    std::vector<std::uint8_t> trailing = good;
    // A byte after the checksum is refused as well, so the checksum must end the value.
    trailing.push_back(0);
    EXPECT_FALSE(AppFunctions::Decode(trailing));
    std::vector<std::uint8_t> flipped = good;
    // Byte 20 lies inside slot 3's record, since the header, name and mask take bytes 0–15. The
    // flip is not sealed again, so only the checksum catches it.
    flipped[20] ^= 0x01;
    EXPECT_FALSE(AppFunctions::Decode(flipped));
}

TEST(AppFunctionsTest, RefusesForeignSignatureAndOtherVersions) {
    std::vector<std::uint8_t> body = OneAppBody();
    body[0] = 'X';
    EXPECT_FALSE(AppFunctions::Decode(Sealed(body)));
    body = OneAppBody();
    // Byte 4 holds the version, 1 in every value written here. A value with 2 there is refused
    // even though its checksum is right.
    body[4] = 2;
    EXPECT_FALSE(AppFunctions::Decode(Sealed(body)));
}

TEST(AppFunctionsTest, RefusesValuesOverTheBounds) {
    std::vector<std::uint8_t> body = {'Q', '5', 'A', 'P', 1, 0, 33, 0};
    for (int i = 0; i < 33; ++i) {
        // Each program takes 6 bytes: unit count 1, one UTF-16 unit and an empty mask. The unit's
        // high byte i / 26 keeps names 26 to 32 from repeating names 0 to 6; for i = 27 the unit
        // is 0x0162, not 'b'.
        body.insert(body.end(), {1, 0, static_cast<std::uint8_t>('a' + i % 26),
                                 static_cast<std::uint8_t>(i / 26), 0, 0});
    }
    EXPECT_FALSE(AppFunctions::Decode(Sealed(body)));
    // Lowering the count to 32 and dropping the last 6-byte program gives the largest table Decode
    // accepts.
    body[6] = 32;
    body.resize(body.size() - 6);
    EXPECT_TRUE(AppFunctions::Decode(Sealed(body)));

    // An empty name, a name of 260 units, a name with a NUL, a bit beyond slot 12.
    EXPECT_FALSE(AppFunctions::Decode(Sealed({'Q', '5', 'A', 'P', 1, 0, 1, 0, 0, 0, 0, 0})));
    // Bytes 8–9, 4 and 1, give a name length of 0x0104 = 260 units, each unit two 'a' bytes,
    // followed by an empty mask.
    std::vector<std::uint8_t> longName = {'Q', '5', 'A', 'P', 1, 0, 1, 0, 4, 1};
    longName.insert(longName.end(), 2 * 260, 'a');
    longName.insert(longName.end(), {0, 0});
    EXPECT_FALSE(AppFunctions::Decode(Sealed(longName)));
    // The length becomes 0x0103 = 259 units and two bytes are removed, so 259 units is the longest
    // name accepted.
    longName[8] = 3;
    longName.erase(longName.begin() + 10, longName.begin() + 12);
    EXPECT_TRUE(AppFunctions::Decode(Sealed(longName)));
    EXPECT_FALSE(
        AppFunctions::Decode(Sealed({'Q', '5', 'A', 'P', 1, 0, 1, 0, 2, 0, 'a', 0, 0, 0, 0, 0})));
    // The mask bytes 0x00, 0x20 make 0x2000, which is bit 13, one past slot 12.
    EXPECT_FALSE(
        AppFunctions::Decode(Sealed({'Q', '5', 'A', 'P', 1, 0, 1, 0, 1, 0, 'a', 0, 0, 0x20})));
}

TEST(AppFunctionsTest, RefusesTheSameNameTwiceIgnoringCase) {
    // The two programs differ only in the case of their one-letter name, so Decode refuses the
    // same duplicates that Add refuses.
    const std::vector<std::uint8_t> app = {1, 0, 'a', 0, 0, 0};
    const std::vector<std::uint8_t> upper = {1, 0, 'A', 0, 0, 0};
    std::vector<std::uint8_t> body = {'Q', '5', 'A', 'P', 1, 0, 2, 0};
    body.insert(body.end(), app.begin(), app.end());
    body.insert(body.end(), upper.begin(), upper.end());
    EXPECT_FALSE(AppFunctions::Decode(Sealed(body)));
}

TEST(AppFunctionsTest, FindsApplicationsIgnoringCase) {
    AppFunctions functions;
    ASSERT_TRUE(functions.Add(u"WinWord.EXE"));
    // The name starts with U+00C9 and is found below by U+00E9, so case folding reaches beyond
    // ASCII.
    ASSERT_TRUE(functions.Add(u"\u00C9diteur.exe"));
    EXPECT_NE(functions.Find(u"winword.exe"), nullptr);
    EXPECT_NE(functions.Find(u"\u00E9DITEUR.EXE"), nullptr);
    EXPECT_EQ(functions.Find(u"winword.ex"), nullptr);
    EXPECT_FALSE(functions.Add(u"WINWORD.exe"));
    EXPECT_FALSE(functions.Add(u""));
    // A 260-unit name is refused by Add just as it is by Decode.
    EXPECT_FALSE(functions.Add(std::u16string(260, u'a')));
    EXPECT_TRUE(functions.Remove(u"WINWORD.EXE"));
    EXPECT_EQ(functions.Find(u"winword.exe"), nullptr);
    EXPECT_FALSE(functions.Remove(u"winword.exe"));
}

TEST(AppFunctionsTest, OrdersNamesIgnoringCaseAsTheyAreCompared) {
    EXPECT_TRUE(ExeNameLess(u"apple.exe", u"Banana.exe"));
    EXPECT_FALSE(ExeNameLess(u"Banana.exe", u"apple.exe"));
    EXPECT_FALSE(ExeNameLess(u"WinWord.exe", u"WINWORD.EXE"));
    EXPECT_FALSE(ExeNameLess(u"WINWORD.EXE", u"WinWord.exe"));
    // U+00E9 and U+00C9 compare equal, so the order falls to a later character, where '.' comes
    // before 's'.
    EXPECT_TRUE(ExeNameLess(u"\u00E9diteur.exe", u"\u00C9DITEURS.EXE"));
    // A name that is a prefix of another orders first.
    EXPECT_TRUE(ExeNameLess(u"word", u"WORD.exe"));
    EXPECT_FALSE(ExeNameLess(u"", u""));
}

TEST(AppFunctionsTest, AddsAtMostThirtyTwoApplications) {
    AppFunctions functions;
    for (int i = 0; i < 32; ++i) {
        // The names use u'A' + i for i up to 31, ending at '`'. None of them matches another when
        // case is ignored.
        ASSERT_TRUE(functions.Add(u"app" + std::u16string(1, static_cast<char16_t>(u'A' + i))));
    }
    EXPECT_FALSE(functions.Add(u"one.more"));
    // Decode accepts the encoding of a full table.
    EXPECT_TRUE(AppFunctions::Decode(functions.Encode()));
}

TEST(AppFunctionsTest, ChoosesTheOwnRecordElseTheMainOnePerSlot) {
    const ButtonSetting main = ButtonSetting::Factory();
    const AppFunctions functions = OneApp();
    // "AB" finds "Ab" ignoring case, and slot 3 gives the program's own record. Slot 4 was never
    // set, so RecordFor returns the main setting's slot itself, as the address comparison shows.
    EXPECT_EQ(functions.RecordFor(main, u"AB", 3), Copy());
    EXPECT_EQ(&functions.RecordFor(main, u"ab", 4), &main.slot(4));
    EXPECT_EQ(&functions.RecordFor(main, u"other.exe", 3), &main.slot(3));
    // An empty name matches no program.
    EXPECT_EQ(&functions.RecordFor(main, u"", 3), &main.slot(3));
}

TEST(AppFunctionsTest, ChangesOnlySlotsWhoseOwnCodeIsNotTheFactoryOne) {
    AppFunctions functions = OneApp();
    functions.apps()[0].own[4] = ActionRecord::WithCode(ActionCode::ScrollDown);
    // Slot 3's own code Copy differs from its factory code, while slot 4's ScrollDown equals it.
    // Slot 0 is set on no program.
    EXPECT_TRUE(functions.ChangesSlot(3));
    EXPECT_FALSE(functions.ChangesSlot(4));
    EXPECT_FALSE(functions.ChangesSlot(0));
}

}  // namespace
}  // namespace q5
