/*
 * Tests the key naming helpers KeyName and ComboKeyName and the combination texts built from them,
 * all resolved against the simulated desktop's keyboard layout. A code in the fixed table gets its
 * table name. Any other code falls back to the layout's unshifted character through ToAscii,
 * upper-cased for letters, or to an empty name when the layout gives none. Combination texts join
 * the names of the set modifier bits (0x01 Ctrl, 0x02 Shift, 0x04 Alt, 0x08 Win) with the key
 * names, using '+'. The Combo variants differ only for the low codes and the mouse button codes.
 */
#include "editors/KeyNames.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/sim/SimPlatform.h"

namespace q5 {
namespace {

class KeyNamesTest : public ::testing::Test {
protected:
    std::u16string Text(std::uint8_t mask, std::uint8_t first, std::uint8_t second) {
        return CombinationText(desktop.input, mask, first, second);
    }
    sim::SimPlatform desktop;
};

TEST_F(KeyNamesTest, CombinationTexts) {
    EXPECT_EQ(Text(0x03, 0x41, 0), u"Ctrl+Shift+A");
    EXPECT_EQ(Text(0x0F, 0x70, 0x2E), u"Ctrl+Alt+Shift+Win+F1+Delete");
    // 0x60 has the fixed name "(0)" from the numpad digit loop.
    EXPECT_EQ(Text(0, 0x60, 0), u"(0)");
    // A zero first key is skipped and leaves no stray '+'.
    EXPECT_EQ(Text(0, 0, 0x41), u"A");
    // 0xFF names as empty, yet with Ctrl set it still leaves its separator, giving "Ctrl++A". With
    // no modifiers, as two lines below, the same empty name leaves none.
    EXPECT_EQ(Text(0x01, 0xFF, 0x41), u"Ctrl++A");
    // 0x10 is none of the four modifier bits, so nothing is named.
    EXPECT_EQ(Text(0x10, 0, 0), u"");
    // Of 0xF4 only the 0x04 bit is a modifier, so the text is just "Alt".
    EXPECT_EQ(Text(0xF4, 0, 0), u"Alt");
    EXPECT_EQ(Text(0, 0xFF, 0x41), u"A");
    // Codes outside the fixed table, 0xBA and 0xDE here, are named by the layout's characters.
    EXPECT_EQ(Text(0x08, 0xBA, 0xDE), u"Win+;+'");
}

// Every fixed name, keyed by its code; every other code is named by the
// layout.
std::map<std::uint8_t, std::u16string> FixedNameTable() {
    // Holds 48 listed entries. 0x0D and 0x2B both read "Enter", and 0x00 and 0xFF are fixed as
    // empty.
    std::map<std::uint8_t, std::u16string> names = {
        {0x00, u""},         {0xFF, u""},        {0x08, u"Backspace"},   {0x09, u"Tab"},
        {0x0C, u"Clr"},      {0x0D, u"Enter"},   {0x2B, u"Enter"},       {0x10, u"Shift"},
        {0x11, u"Ctrl"},     {0x12, u"Alt"},     {0x13, u"Pause"},       {0x14, u"CapsLock"},
        {0x1B, u"Esc"},      {0x20, u"Space"},   {0x21, u"PageUp"},      {0x22, u"PageDown"},
        {0x23, u"End"},      {0x24, u"Home"},    {0x25, u"Left"},        {0x26, u"Up"},
        {0x27, u"Right"},    {0x28, u"Down"},    {0x29, u"Select"},      {0x2A, u"Print"},
        {0x2C, u"Snapshot"}, {0x2D, u"Insert"},  {0x2E, u"Delete"},      {0x2F, u"Help"},
        {0x5B, u"LWin"},     {0x5C, u"RWin"},    {0x5D, u"App"},         {0x6A, u"(*)"},
        {0x6B, u"(+)"},      {0x6C, u"\\"},      {0x6D, u"(-)"},         {0x6E, u"(.)"},
        {0x6F, u"(/)"},      {0x90, u"Numlock"}, {0x91, u"Scroll Lock"}, {0xA0, u"LShift"},
        {0xA1, u"RShift"},   {0xA2, u"LCtrl"},   {0xA3, u"RCtrl"},       {0xA4, u"LAlt"},
        {0xA5, u"RAlt"},     {0xC1, u"LButton"}, {0xC2, u"RButton"},     {0xC3, u"MButton"},
    };
    // Numpad digits 0x60 to 0x69 become "(0)" to "(9)".
    for (int digit = 0; digit <= 9; ++digit) {
        names[static_cast<std::uint8_t>(0x60 + digit)] =
            u"(" + std::u16string(1, static_cast<char16_t>(u'0' + digit)) + u")";
    }
    for (int function = 1; function <= 12; ++function) {
        std::u16string name = u"F";
        if (function >= 10) {
            name += u'1';
        }
        // For function 10, '1' is added first, then '0' + 10 % 10 = '0', giving "F10". F12 lands
        // on 0x70 + 11 = 0x7B.
        name += static_cast<char16_t>(u'0' + function % 10);
        names[static_cast<std::uint8_t>(0x70 + function - 1)] = name;
    }
    return names;
}

// The fallback: the unshifted character of the layout, letters upper case.
std::u16string LayoutCharacter(Input& input, std::uint8_t code) {
    std::uint16_t character = 0;
    // The scan code comes from MapVirtualKeyW and the key state is empty, so no modifier changes
    // the character. A zero result means the layout gives no character.
    if (input.ToAscii(code, input.MapVirtualKeyW(code, kMapVkToVsc), KeyState{}, character, 0) ==
        0) {
        return u"";
    }
    const auto c = static_cast<char16_t>(character & 0xFF);
    // Only the low byte counts. 'a'..'z' drop by 0x20 to upper case, so 'q' becomes 'Q'.
    return std::u16string(1, c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 0x20) : c);
}

using KeyNamer = std::u16string (*)(Input&, std::uint8_t);

// Every code named by `name`: its fixed name where the table has one and
// `hasEntry` keeps it, else the layout's character.
void ExpectEveryCode(Input& input, KeyNamer name, bool (*hasEntry)(int code)) {
    const auto names = FixedNameTable();
    // 48 listed entries plus 10 digits plus 12 function keys make 70. Any other count means the
    // table itself has changed.
    ASSERT_EQ(names.size(), 70u);
    // Checks all 256 codes, so a fixed name added or lost anywhere fails here.
    for (int code = 0; code <= 0xFF; ++code) {
        const auto key = static_cast<std::uint8_t>(code);
        const auto fixed = names.find(key);
        const std::u16string expected =
            fixed != names.end() && hasEntry(code) ? fixed->second : LayoutCharacter(input, key);
        EXPECT_EQ(name(input, key), expected) << "code " << code;
    }
}

TEST_F(KeyNamesTest, FixedNames) {
    ExpectEveryCode(desktop.input, &KeyName, [](int) { return true; });
}

TEST_F(KeyNamesTest, DialogNamesAreTheFixedNamesExceptLowCodesAndMouseButtons) {
    // ComboKeyName ignores fixed names for 0x00 to 0x07 and for 0xC1 to 0xC3 and asks the layout
    // instead. 0xFF keeps its fixed empty name.
    ExpectEveryCode(desktop.input, &ComboKeyName,
                    [](int code) { return code > 0x07 && (code < 0xC1 || code > 0xC3); });
}

TEST_F(KeyNamesTest, OtherKeysAreNamedByTheLayout) {
    Input& input = desktop.input;
    EXPECT_EQ(KeyName(input, 'A'), u"A");
    EXPECT_EQ(KeyName(input, 'Z'), u"Z");
    EXPECT_EQ(KeyName(input, '7'), u"7");
    EXPECT_EQ(KeyName(input, 0xBA), u";");
    EXPECT_EQ(KeyName(input, 0xBF), u"/");
    EXPECT_EQ(KeyName(input, 0xC0), u"`");
    // No character on the layout: an empty name.
    EXPECT_EQ(KeyName(input, 0x7C), u"");
    EXPECT_EQ(KeyName(input, 0xB3), u"");
}

TEST_F(KeyNamesTest, DeadKeysAreNamedByTheirAccent) {
    desktop.input.SetLayout(sim::SimLayoutVariant::UnitedStatesInternational);
    Input& input = desktop.input;
    std::uint16_t accent = 0;
    // On this layout ToAscii returns -1 for 0xDE, marking a dead key. That is non-zero, so the
    // accent it reports is still used as the name.
    ASSERT_EQ(-1, input.ToAscii(0xDE, 0x28, KeyState{}, accent, 0));
    EXPECT_EQ(KeyName(input, 0xDE), u"'");
    EXPECT_EQ(KeyName(input, 0xC0), u"`");
    EXPECT_EQ(ComboKeyName(input, 0xDE), u"'");
    // Mask 0x02 is Shift, and the dead key 0xC0 is named by its accent.
    EXPECT_EQ(CombinationText(input, 0x02, 0xC0, 'E'), u"Shift+`+E");
    // The other keys of the layout are unchanged.
    EXPECT_EQ(KeyName(input, 0xBA), u";");
    EXPECT_EQ(KeyName(input, 'Q'), u"Q");
}

TEST_F(KeyNamesTest, DialogNamesUseTheLayoutForLowCodesAndMouseButtons) {
    Input& input = desktop.input;
    // Neither 0xC1 nor 0x03 has a character on this layout, so the dialog names them empty.
    EXPECT_EQ(ComboKeyName(input, 0xC1), u"");
    EXPECT_EQ(ComboKeyName(input, 0x03), u"");
    EXPECT_EQ(ComboKeyName(input, 0xFF), u"");
    EXPECT_EQ(ComboKeyName(input, 0x11), u"Ctrl");
    EXPECT_EQ(ComboKeyName(input, 'Q'), u"Q");
    // 0xC2 names as empty but still leaves its '+' after Ctrl.
    EXPECT_EQ(ComboCombinationText(input, 0x01, 0xC2, 'V'), u"Ctrl++V");
}

}  // namespace
}  // namespace q5
