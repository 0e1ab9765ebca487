/*
 * Tests ChooseListItemLook and ListIconFile. ChooseListItemLook maps a list item's state and icon
 * size, optionally with a DisplayScale, to what to draw: icon file, icon rectangle, text start,
 * fill and text colour. ListIconFile picks the picture-set folder for a scale. Kinds 2, 3 and 4
 * have icons. Kind 0 is plain text, and any other kind keeps the icon's space empty. Scaling moves
 * geometry only and leaves the choice of icon and colours as at the base scale.
 */
#include "editors/ListItemLook.h"

#include <gtest/gtest.h>

namespace q5 {
namespace {

constexpr int kIconWidth = 16;

// At the default scale, with a 16 by 16 icon.
ListItemLook Look(ListItemState state) {
    return ChooseListItemLook(state, kIconWidth, kIconWidth);
}

ListItemLook LookAt(int dpi, ListItemState state) {
    return ChooseListItemLook(state, kIconWidth, kIconWidth, DisplayScale(dpi));
}

TEST(ListItemLook, TextItemsHaveNoIconAndStartFivePixelsIn) {
    // Kind 0 has no icon, so the text starts at the 5-pixel inset.
    const ListItemLook look = Look({.kind = 0});
    EXPECT_EQ(look.icon, L"");
    EXPECT_EQ(look.textLeft, 5);
    EXPECT_EQ(look.fill, ItemFill::None);
    EXPECT_EQ(look.text, ItemText::Normal);
}

TEST(ListItemLook, EventKindsShowTheirIconSelectedOrNormal) {
    EXPECT_EQ(Look({.kind = 2}).icon, L"up_normal.png");
    EXPECT_EQ(Look({.kind = 2, .selected = true}).icon, L"up_select.png");
    EXPECT_EQ(Look({.kind = 3}).icon, L"down_normal.png");
    EXPECT_EQ(Look({.kind = 3, .selected = true}).icon, L"down_select.png");
    EXPECT_EQ(Look({.kind = 4}).icon, L"delay_normal.png");
    EXPECT_EQ(Look({.kind = 4, .selected = true}).icon, L"delay_select.png");
    // 26 = 5 inset + 16 icon width + 5 gap.
    EXPECT_EQ(Look({.kind = 2}).textLeft, 26);
}

TEST(ListItemLook, OtherKindsPlaceTheTextAfterTheIconPlaceWithoutAnIcon) {
    EXPECT_EQ(Look({.kind = 1}).icon, L"");
    EXPECT_EQ(Look({.kind = 1}).textLeft, 26);
    EXPECT_EQ(Look({.kind = 9}).icon, L"");
    EXPECT_EQ(Look({.kind = 9}).textLeft, 26);
}

TEST(ListItemLook, SelectionFillsAndColoursTheItem) {
    const ListItemLook selected = Look({.kind = 3, .selected = true, .focused = true});
    EXPECT_EQ(selected.fill, ItemFill::Selected);
    EXPECT_EQ(selected.text, ItemText::Selected);
    // Losing the selection paints the background back.
    const ListItemLook left = Look({.kind = 3, .selectionChanged = true});
    EXPECT_EQ(left.fill, ItemFill::Background);
    EXPECT_EQ(left.text, ItemText::Normal);
}

TEST(ListItemLook, ASelectedItemLosingTheFocusStaysFilled) {
    // The focus change alone does not drop the Selected fill of a selected item.
    const ListItemLook look = Look({.kind = 0, .selected = true, .focusChanged = true});
    EXPECT_EQ(look.fill, ItemFill::Selected);
    EXPECT_EQ(look.text, ItemText::Selected);
}

TEST(ListItemLook, DisabledItemsUseTheShadowColourEvenWhenSelected) {
    // Disabled wins over selected for the text colour.
    EXPECT_EQ(Look({.kind = 0, .selected = true, .disabled = true}).text, ItemText::Disabled);
}

TEST(ListItemLook, TheIconSitsFiveInAndOneDownInItsOwnSize) {
    // The icon rectangle starts at (5, 1) and spans the icon's own width and height: 16 by 12
    // gives (5, 1, 21, 13).
    EXPECT_EQ(Look({.kind = 3}).iconPlace, (Rect{5, 1, 21, 17}));
    EXPECT_EQ(ChooseListItemLook({.kind = 3}, 16, 12).iconPlace, (Rect{5, 1, 21, 13}));
}

TEST(ListItemLook, AtLargerScalesIconAndTextMoveWithTheirEdgesScaled) {
    // 150 %: every edge and the text's start half as far again, rounded up
    // from halves; the icon is 24 pixels square.
    EXPECT_EQ(LookAt(144, {.kind = 3}).iconPlace, (Rect{8, 2, 32, 26}));
    EXPECT_EQ(LookAt(144, {.kind = 3}).textLeft, 39);
    EXPECT_EQ(LookAt(144, {.kind = 0}).textLeft, 8);
    // 125 %: a 20-pixel icon.
    EXPECT_EQ(LookAt(120, {.kind = 2}).iconPlace, (Rect{6, 1, 26, 21}));
    EXPECT_EQ(LookAt(120, {.kind = 2}).textLeft, 33);
    // 200 %.
    EXPECT_EQ(LookAt(192, {.kind = 4}).iconPlace, (Rect{10, 2, 42, 34}));
    EXPECT_EQ(LookAt(192, {.kind = 4}).textLeft, 52);
}

TEST(ListItemLook, TheScaleChangesNeitherIconNorColours) {
    const ListItemState state{.kind = 4, .selected = true, .focused = true};
    const ListItemLook base = Look(state);
    // 168 dpi changes geometry only, not icon name, fill or text colour.
    const ListItemLook large = LookAt(168, state);
    EXPECT_EQ(large.icon, base.icon);
    EXPECT_EQ(large.fill, base.fill);
    EXPECT_EQ(large.text, base.text);
}

TEST(ListItemLook, IconFilesComeFromThePictureSetOfTheScale) {
    // The base set sits directly in skins\macro. Scaled sets sit in a subfolder named by their
    // dpi, as with 144.
    EXPECT_EQ(ListIconFile(L"down_normal.png", DisplayScale(96)), u"skins\\macro\\down_normal.png");
    EXPECT_EQ(ListIconFile(L"up_select.png", DisplayScale(144)),
              u"skins\\macro\\144\\up_select.png");
    // Between two sets, the larger one (drawn shrunk to the scale's size).
    EXPECT_EQ(ListIconFile(L"delay_normal.png", DisplayScale(110)),
              u"skins\\macro\\120\\delay_normal.png");
    // Above the largest set, the largest.
    EXPECT_EQ(ListIconFile(L"delay_normal.png", DisplayScale(288)),
              u"skins\\macro\\192\\delay_normal.png");
}

}  // namespace
}  // namespace q5
