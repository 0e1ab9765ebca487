#include "ui/win/SkinFaces.h"

#include "ui/win/SkinBitmap.h"
#include "ui/win/SkinFont.h"
#include "ui/win/WideText.h"

namespace q5::win {

void SkinFaces::Load(int normalId, int hoverId, int pressedId, int dpi) {
    Free();
    m_ids = {normalId, hoverId, pressedId};
    m_normal = LoadBitmapResource(normalId, dpi);
    m_hover = LoadBitmapResource(hoverId, dpi);
    m_pressed = LoadBitmapResource(pressedId, dpi);
}

void SkinFaces::Free() {
    for (HBITMAP* face : {&m_normal, &m_hover, &m_pressed}) {
        if (*face) {
            ::DeleteObject(*face);
            *face = nullptr;
        }
    }
}

SIZE SkinFaces::Size(SIZE fallback) const {
    return m_normal ? BitmapSize(m_normal) : fallback;
}

void SkinFaces::PaintNormal(HDC dc) const {
    PaintBitmap(dc, m_normal);
}

void SkinFaces::PlaceButton(CGDIBitmapBtn& button, const Rect& rect) const {
    const RECT place = ToRect(rect);
    button.PlaceIn(place);
    button.SetStateImages(m_normal, m_hover, m_pressed, m_normal, place);
}

void RelayOutSkinnedDialog(HWND dialog, SkinFaces& faces, DisplayScale& scale, int dpi,
                           skin::Size face, const RECT& suggested,
                           const std::function<void()>& placeControls) {
    if (DisplayScale(dpi) == scale) {
        return;
    }
    scale = DisplayScale(dpi);
    faces.Reload(scale.dpi());
    placeControls();
    const SIZE size = faces.SizeAt(scale, face);
    ::SetWindowPos(dialog, nullptr, suggested.left, suggested.top, size.cx, size.cy,
                   SWP_NOZORDER | SWP_NOACTIVATE);
    ::InvalidateRect(dialog, nullptr, TRUE);
}

RECT ToRect(const Rect& r) {
    return RECT{r.left, r.top, r.right, r.bottom};
}

void DrawSkinText(HDC dc, const std::u16string& text, const Rect& where, UINT format) {
    RECT rect = ToRect(where);
    ::DrawTextW(dc, Wide(text), -1, &rect, format);
}

}  // namespace q5::win
