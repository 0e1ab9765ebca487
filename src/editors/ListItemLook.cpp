/*
 * Chooses how a list item with macro-skin icons is drawn from its state: its fill, its text style,
 * its text indent, its icon place scaled to the display, and the selected or normal icon for its
 * kind. ListIconFile turns that icon name into the skin path for the display's picture DPI.
 */
#include "editors/ListItemLook.h"

#include "ui/PictureSets.h"

namespace q5 {
namespace {

constexpr int kPlainTextLeft = 5;
constexpr int kIconGap = 10;
constexpr std::u16string_view kIconFolder = u"skins\\macro\\";

struct KindIcons {
    int kind;
    std::wstring_view selected;
    std::wstring_view normal;
};

constexpr KindIcons kIcons[] = {
    {2, L"up_select.png", L"up_normal.png"},
    {3, L"down_select.png", L"down_normal.png"},
    {4, L"delay_select.png", L"delay_normal.png"},
};

}  // namespace

ListItemLook ChooseListItemLook(const ListItemState& state, int iconWidth, int iconHeight,
                                const DisplayScale& scale) {
    ListItemLook look;
    if (state.selected || state.selectionChanged) {
        look.fill = ItemFill::Selected;
    }
    // Overrides the fill set above, so an item that just lost its selection is repainted with the
    // background.
    if (!state.selected && state.selectionChanged) {
        look.fill = ItemFill::Background;
    }
    if (state.selected) {
        look.text = ItemText::Selected;
    }
    if (state.focusChanged && state.selected && !state.focused) {
        look.fill = ItemFill::Selected;
    }
    // Checked after the selection, so a disabled item gets the disabled text even when it is
    // selected.
    if (state.disabled) {
        look.text = ItemText::Disabled;
    }
    // Kind 0 has no icon, so its text starts at 5; any other kind starts after the icon plus 10,
    // e.g. 26 for a 16-wide icon, before scaling.
    look.textLeft = scale(state.kind == 0 ? kPlainTextLeft : iconWidth + kIconGap);
    look.iconPlace = scale(
        Rect{kListIconLeft, kListIconTop, kListIconLeft + iconWidth, kListIconTop + iconHeight});
    // A kind with no entry here gets no icon from this loop.
    for (const KindIcons& icons : kIcons) {
        if (icons.kind == state.kind) {
            look.icon = state.selected ? icons.selected : icons.normal;
        }
    }
    return look;
}

std::u16string ListIconFile(std::wstring_view icon, const DisplayScale& scale) {
    std::u16string path(kIconFolder);
    for (const wchar_t c : icon) {
        path += static_cast<char16_t>(c);
    }
    return ScaledSkinPath(path, PictureDpiFor(scale.dpi()));
}

}  // namespace q5
