/*
 * Checks the fixed-size record array the function menu is built from. Each 88-byte record holds a
 * parent index, an action code and a label, written little-endian in table order, and unused
 * records are zero. Labels come from a lookup called with a text key; the tests pass one that
 * returns the key itself, so each label shows which key was asked. With the follow-all option an
 * extra item comes first, and every function record, along with any parent other than the top
 * marker, moves one place later.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "ui/FunctionMenu.h"

namespace q5 {
namespace {

// Every label is its own key, so the test sees which key each item asks.
std::u16string KeyAsText(std::string_view key) {
    return std::u16string(key.begin(), key.end());
}

// One expected row per record: its code, its parent (the index of its heading record, or 255 at
// the top level), and the text key of its label.
struct Expected {
    std::uint32_t code;
    std::uint32_t parent;
    const char* key;
};

constexpr std::uint32_t T = 255;
// Parents 4 to 8 are indices into this same table: 4 is code 23, 5 is 22, 6 is 26, 7 is 24 and 8
// is 32.
const Expected kTable[] = {
    {19, T, "tc_combokey"},     {8, T, "tc_flip_3d"},
    {20, T, "tc_mac_def"},      {21, T, "tc_key_off"},
    {23, T, "tc_base_fun"},     {22, T, "tc_advance"},
    {26, T, "tc_mouse_fun"},    {24, T, "tc_media"},
    {32, T, "tc_win8"},         {64, 4, "tc_cut"},
    {65, 4, "tc_copy"},         {66, 4, "tc_past"},
    {68, 4, "tc_all"},          {101, 4, "tc_kbmedia_search"},
    {70, 4, "tc_new"},          {71, 4, "tc_print"},
    {72, 4, "tc_save"},         {80, 5, "tc_swap"},
    {81, 5, "tc_close"},        {83, 5, "tc_explor"},
    {84, 5, "tc_run"},          {85, 5, "tc_show"},
    {82, 5, "tc_lock"},         {88, 5, "tc_max_win"},
    {89, 5, "tc_min_win"},      {86, 5, "tc_zoomin"},
    {87, 5, "tc_zoomout"},      {1, 6, "tc_click"},
    {2, 6, "tc_menu"},          {3, 6, "tc_middle"},
    {4, 6, "tc_forward"},       {5, 6, "tc_back"},
    {9, 6, "tc_scrollup"},      {10, 6, "tc_scrolldw"},
    {16, 6, "tc_scrolllt"},     {17, 6, "tc_scrollrt"},
    {110, 7, "tc_PL"},          {114, 7, "tc_stop"},
    {112, 7, "tc_kbmedia_pre"}, {113, 7, "tc_kbmedia_next"},
    {116, 7, "tc_vol_up"},      {117, 7, "tc_vol_dw"},
    {115, 7, "tc_mute"},        {33, 8, "tc_win8_desktop"},
    {34, 8, "tc_win8_allapp"},  {163, 8, "tc_win8_warechange"},
    {37, 8, "tc_win8_charms"},  {35, 8, "tc_win8_zoomin"},
    {36, 8, "tc_win8_zoomout"},
};
// Keeps the table in step with the item count of 49 records.
static_assert(std::size(kTable) == kFunctionMenuItemCount);

// 17600 / 88 gives 200 records. Each has 8 header bytes and then 80 label bytes, room for 40
// UTF-16 units.
TEST(FunctionMenu, ArrayIs17600BytesOf88ByteRecords) {
    EXPECT_EQ(88u, sizeof(MenuItemRecord));
    EXPECT_EQ(17600u, sizeof(MenuItemArray));
}

TEST(FunctionMenu, ItemsCarryCodesParentsAndLabelsInTableOrder) {
    const MenuItemArray items = BuildFunctionMenuItems(&KeyAsText);
    for (std::size_t i = 0; i < kFunctionMenuItemCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(kTable[i].code, items[i].Code());
        EXPECT_EQ(kTable[i].parent, items[i].Parent());
        EXPECT_EQ(KeyAsText(kTable[i].key), items[i].Label());
    }
}

// Bytes 0 to 3 hold the parent and 4 to 7 the code, each a 32-bit little-endian value, so record
// 10 (Copy under heading 4) starts 4, 0, 0, 0, 65, 0, 0, 0.
TEST(FunctionMenu, RecordBytesAreLittleEndianAtTheirOffsets) {
    const MenuItemArray items = BuildFunctionMenuItems(&KeyAsText);
    const auto& copy = items[10].bytes;  // code 65 under heading 4, "tc_copy"
    EXPECT_EQ((std::array<std::uint8_t, 8>{4, 0, 0, 0, 65, 0, 0, 0}),
              (std::array<std::uint8_t, 8>{copy[0], copy[1], copy[2], copy[3], copy[4], copy[5],
                                           copy[6], copy[7]}));
    const auto& top = items[3].bytes;  // code 21 at the top
    EXPECT_EQ(255, top[0]);
    EXPECT_EQ(0, top[1]);
    EXPECT_EQ(21, top[4]);
    // "tc_copy" in UTF-16LE from byte 8, then the terminator and zeros.
    const char16_t* text = u"tc_copy";
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(static_cast<std::uint8_t>(text[i]), copy[8 + 2 * i]);
        EXPECT_EQ(0, copy[9 + 2 * i]);
    }
    // Everything after the seven characters, the terminator and the unused rest of the label
    // field, is zero.
    for (std::size_t b = 8 + 14; b < 88; ++b) {
        EXPECT_EQ(0, copy[b]) << b;
    }
}

// Records 49 to 199 are zero throughout.
TEST(FunctionMenu, RecordsAfterTheUsedOnesAreZero) {
    const MenuItemArray items = BuildFunctionMenuItems(&KeyAsText);
    for (std::size_t i = kFunctionMenuItemCount; i < kMenuItemCapacity; ++i) {
        for (std::uint8_t byte : items[i].bytes) {
            ASSERT_EQ(0, byte) << "record " << i;
        }
    }
}

// 80 label bytes hold 39 units plus a two-byte terminator, so 60 units are cut to 39 and the last
// two bytes stay zero.
TEST(FunctionMenu, LongLabelIsCutTo39UnitsWithTerminator) {
    const std::u16string longText(60, u'x');
    const MenuItemArray items = BuildFunctionMenuItems([&](std::string_view) { return longText; });
    EXPECT_EQ(std::u16string(39, u'x'), items[0].Label());
    EXPECT_EQ(0, items[0].bytes[8 + 78]);
    EXPECT_EQ(0, items[0].bytes[8 + 79]);
}

// The pair would need units 39 and 40 but only the 39th fits, so the whole pair is dropped and 38
// units remain.
TEST(FunctionMenu, LabelNeverEndsInHalfASurrogatePair) {
    // 38 letters, then a character outside the basic plane (two units).
    std::u16string text(38, u'a');
    text += u"\U0001F600";
    const MenuItemArray items = BuildFunctionMenuItems([&](std::string_view) { return text; });
    EXPECT_EQ(std::u16string(38, u'a'), items[0].Label());
}

// An empty text still leaves the record's code in place.
TEST(FunctionMenu, MissingTextsGiveEmptyLabels) {
    const MenuItemArray items =
        BuildFunctionMenuItems([](std::string_view) { return std::u16string(); });
    EXPECT_EQ(u"", items[5].Label());
    EXPECT_EQ(22u, items[5].Code());
}

// With an application selected, "Same as all applications" comes first
// and every function's record follows one place later, its parent too.
TEST(FunctionMenu, FollowAllItemComesFirstWithItsOwnCode) {
    // 0x100 is stored little-endian as 00 01 in bytes 4 and 5, just above any one-byte function
    // code.
    const MenuItemArray items = BuildFunctionMenuItems(&KeyAsText, FunctionMenuTop::WithFollowAll);
    EXPECT_EQ(0x100u, items[0].Code());
    EXPECT_EQ(255u, items[0].Parent());
    EXPECT_EQ(u"tc_app_same", items[0].Label());
    const auto& bytes = items[0].bytes;
    EXPECT_EQ((std::array<std::uint8_t, 8>{255, 0, 0, 0, 0x00, 0x01, 0, 0}),
              (std::array<std::uint8_t, 8>{bytes[0], bytes[1], bytes[2], bytes[3], bytes[4],
                                           bytes[5], bytes[6], bytes[7]}));
}

// The follow-all code sits above every one-byte function code and within 16 bits, so it can never
// equal a function's code.
TEST(FunctionMenu, FollowAllCodeIsNoFunctionsCode) {
    const MenuItemArray items = BuildFunctionMenuItems(&KeyAsText);
    for (std::size_t i = 0; i < kFunctionMenuItemCount; ++i) {
        EXPECT_NE(kFollowAllMenuCode, items[i].Code());
        EXPECT_LE(items[i].Code(), 0xFFu);  // a function's code is one byte
    }
    EXPECT_GT(kFollowAllMenuCode, 0xFFu);
    EXPECT_LE(kFollowAllMenuCode, 0xFFFFu);  // the choice message carries a word
}

// Parents shift by one as well, since the headings they point to moved one place, while 255 stays
// the top marker. The records after the 50 used ones stay zero.
TEST(FunctionMenu, WithFollowAllTheFunctionsMoveDownByOne) {
    const MenuItemArray items = BuildFunctionMenuItems(&KeyAsText, FunctionMenuTop::WithFollowAll);
    for (std::size_t i = 0; i < kFunctionMenuItemCount; ++i) {
        SCOPED_TRACE(i);
        const MenuItemRecord& item = items[i + 1];
        EXPECT_EQ(kTable[i].code, item.Code());
        EXPECT_EQ(kTable[i].parent == T ? T : kTable[i].parent + 1, item.Parent());
        EXPECT_EQ(KeyAsText(kTable[i].key), item.Label());
    }
    for (std::size_t i = kFunctionMenuItemCount + 1; i < kMenuItemCapacity; ++i) {
        for (std::uint8_t byte : items[i].bytes) {
            ASSERT_EQ(0, byte) << "record " << i;
        }
    }
}

// Without the option the array matches the default one byte for byte, with Combination keys (19)
// first.
TEST(FunctionMenu, WithoutFollowAllTheRecordsAreTheFunctionsAlone) {
    const MenuItemArray plain = BuildFunctionMenuItems(&KeyAsText);
    const MenuItemArray functions = BuildFunctionMenuItems(&KeyAsText, FunctionMenuTop::Functions);
    for (std::size_t i = 0; i < kMenuItemCapacity; ++i) {
        EXPECT_EQ(plain[i].bytes, functions[i].bytes) << "record " << i;
    }
    EXPECT_EQ(19u, functions[0].Code());
}

// 49 functions, plus one with follow-all, both within the 200 records.
TEST(FunctionMenu, ItemCountsFitTheCapacity) {
    EXPECT_EQ(49u, FunctionMenuItemCount(FunctionMenuTop::Functions));
    EXPECT_EQ(50u, FunctionMenuItemCount(FunctionMenuTop::WithFollowAll));
    EXPECT_LE(FunctionMenuItemCount(FunctionMenuTop::WithFollowAll), kMenuItemCapacity);
}

// Eight paths under skins\Menu of the given folder: four for plain items, then the same four with
// HaveSub; the fourth and eighth repeat the normal pictures.
TEST(FunctionMenu, ImagePathsFollowTheFolderInOrder) {
    const auto paths = FunctionMenuImagePaths(u"C:\\Q5\\");
    const std::array<std::u16string, 8> expected = {
        u"C:\\Q5\\skins\\Menu\\MenuNor.BMP",         u"C:\\Q5\\skins\\Menu\\MenuOver.BMP",
        u"C:\\Q5\\skins\\Menu\\MenuDown.BMP",        u"C:\\Q5\\skins\\Menu\\MenuNor.BMP",
        u"C:\\Q5\\skins\\Menu\\MenuNorHaveSub.BMP",  u"C:\\Q5\\skins\\Menu\\MenuOverHaveSub.BMP",
        u"C:\\Q5\\skins\\Menu\\MenuDownHaveSub.BMP", u"C:\\Q5\\skins\\Menu\\MenuNorHaveSub.BMP",
    };
    EXPECT_EQ(expected, paths);
}

}  // namespace
}  // namespace q5
