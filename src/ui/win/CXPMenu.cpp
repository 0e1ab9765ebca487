/*
 * Measures and draws the owner-drawn items of the menu. MeasureItem reports the item size for the
 * scale set on the menu. DrawItem reads the item's XPMenuItem record from itemData, asks
 * PlanMenuItem for the item's look (frame, fills, icon and text places), and paints in that order:
 * fills, then icon, then text. The same m_scale feeds the size, the plan and the font height, so
 * the measured and drawn items agree. Brushes, the icon and the font are made for each paint and
 * deleted before DrawItem returns.
 */
#include "ui/win/CXPMenu.h"

#include "ui/MenuItemLook.h"
#include "ui/win/CWnd.h"
#include "ui/win/SkinFont.h"
#include "ui/win/WideText.h"

namespace q5::win {
namespace {

constexpr int kTextFontWeight = 500;
constexpr UINT kTextFormat =
    DT_CENTER | DT_VCENTER | DT_WORDBREAK | DT_SINGLELINE | DT_NOCLIP | DT_END_ELLIPSIS;  // 0x8135

// A brush is created and deleted for every fill; the framework's Rect is copied into a RECT for
// FillRect.
void FillColor(HDC dc, const ColorFill& fill) {
    HBRUSH brush = ::CreateSolidBrush(fill.color);
    RECT rect{fill.rect.left, fill.rect.top, fill.rect.right, fill.rect.bottom};
    ::FillRect(dc, &rect, brush);
    ::DeleteObject(brush);
}

// The icon's image of `size` pixels (the icons hold one for each usual
// scale; Windows stretches the nearest for any other).
void DrawResourceIcon(HDC dc, int id, Point at, int size) {
    // The icon is loaded for each paint at the planned size and destroyed after drawing; an id
    // with no icon resource loads null and draws nothing.
    auto* icon = static_cast<HICON>(
        ::LoadImageW(AppInstance(), MAKEINTRESOURCEW(id), IMAGE_ICON, size, size, 0));
    if (icon) {
        ::DrawIconEx(dc, at.x, at.y, icon, size, size, 0, nullptr, DI_NORMAL);
        ::DestroyIcon(icon);
    }
}

}  // namespace

void CXPMenu::MeasureItem(MEASUREITEMSTRUCT* item) {
    const MenuItemSize size = ScaledMenuItemSize(m_scale);
    item->itemWidth = static_cast<UINT>(size.width);
    item->itemHeight = static_cast<UINT>(size.height);
}

void CXPMenu::DrawItem(DRAWITEMSTRUCT* item) {
    // itemData holds the record address given as the item was appended; an item without a record
    // is left undrawn.
    const auto* record = reinterpret_cast<const XPMenuItem*>(item->itemData);
    if (!record) {
        return;
    }
    HDC dc = item->hDC;
    const RECT& r = item->rcItem;
    const bool highlighted = (item->itemState & ODS_SELECTED) != 0;
    const Rect rect{r.left, r.top, r.right, r.bottom};
    // The highlight comes from ODS_SELECTED; the plan decides from it whether the item is framed
    // and which icon shows.
    const MenuItemLook look = PlanMenuItem(rect, highlighted, m_scale);
    // Text is drawn transparently over the fills; the previous mode is put back at the end.
    const int oldMode = ::SetBkMode(dc, TRANSPARENT);
    // The whole item is painted black first, so the edge the fills leave uncovered shows as a
    // black frame.
    if (look.framed) {
        // The fills cover all but the frame.
        FillColor(dc, {rect, Rgb(0, 0, 0)});
    }
    for (const ColorFill& fill : look.fills) {
        FillColor(dc, fill);
    }
    DrawResourceIcon(dc, look.highlightedIcon ? record->highlightedIcon : record->icon, look.iconAt,
                     look.iconSize);
    // The inner block ends the SelectedObject before the font is deleted.
    HFONT font = CreateSkinFont(ScaledMenuFontHeight(m_scale), kTextFontWeight);
    {
        SelectedObject selected(dc, font);
        RECT textRect{look.textRect.left, look.textRect.top, look.textRect.right,
                      look.textRect.bottom};
        std::u16string text = record->text;
        ::DrawTextW(dc, const_cast<wchar_t*>(Wide(text)), -1, &textRect, kTextFormat);
    }
    ::DeleteObject(font);
    ::SetBkMode(dc, oldMode);
}

}  // namespace q5::win
