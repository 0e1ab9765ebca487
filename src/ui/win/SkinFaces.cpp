/*
 * Loads a skinned dialog's normal face whole, but keeps only the button rectangles of its hover
 * and pressed faces, packed by FacePartSheet into two small sheets. LoadNormal records the ids,
 * the 96-DPI areas and the DPI, then makes blank sheets. LoadButtonParts fills the sheets once per
 * load, using the normal face's pixels where a face is missing. Cut then gives each button its
 * origin on the normal face and its origin on the sheets. RelayOutSkinnedDialog redoes all of this
 * for a new DPI before the controls are placed again and the window is resized.
 */
#include "ui/win/SkinFaces.h"

#include "ui/win/SkinBitmap.h"
#include "ui/win/SkinFont.h"
#include "ui/win/WideText.h"

namespace q5::win {

namespace {

// A new 24-bit sheet for the parts `sheet` places, blank; null without
// parts.
HBITMAP NewPartSheet(const FacePartSheet& sheet) {
    // Null rather than an empty bitmap, which Cut reads as no parts, so every look falls back to
    // the normal face.
    if (sheet.placed().empty()) {
        return nullptr;
    }
    return NewDibSection(sheet.size().width, sheet.size().height, 24);
}

// Copies the parts of `face` to where `sheet` places them in `parts`.
void CopyParts(HBITMAP face, const FacePartSheet& sheet, HBITMAP parts) {
    if (!face || !parts) {
        return;
    }
    HDC faceDc = ::CreateCompatibleDC(nullptr);
    HDC partsDc = ::CreateCompatibleDC(nullptr);
    {
        SelectedObject faceSelected(faceDc, face);
        SelectedObject partsSelected(partsDc, parts);
        // Each part is copied at its own size, from its place on the face to its packed origin on
        // the sheet.
        for (const FacePartSheet::Placed& placed : sheet.placed()) {
            ::BitBlt(partsDc, placed.origin.x, placed.origin.y,
                     placed.part.right - placed.part.left, placed.part.bottom - placed.part.top,
                     faceDc, placed.part.left, placed.part.top, SRCCOPY);
        }
    }
    ::DeleteDC(partsDc);
    ::DeleteDC(faceDc);
}

// Draws the buttons' parts of the face `id` at `dpi` into `parts`, those of
// `fallback` when it cannot be loaded; the whole face is let go.
void LoadParts(int id, int dpi, const FacePartSheet& sheet, HBITMAP fallback, HBITMAP parts) {
    if (!parts) {
        return;
    }
    HBITMAP face = LoadBitmapResource(id, dpi);
    // A hover or pressed face that cannot be loaded yields the normal face's pixels, so the button
    // keeps one look in that state.
    CopyParts(face ? face : fallback, sheet, parts);
    if (face) {
        ::DeleteObject(face);
    }
}

}  // namespace

void SkinFaces::Load(int normalId, int hoverId, int pressedId, int dpi,
                     std::vector<Rect> buttonAreas) {
    LoadNormal(normalId, hoverId, pressedId, dpi, std::move(buttonAreas));
    LoadButtonParts();
}

void SkinFaces::LoadNormal(int normalId, int hoverId, int pressedId, int dpi,
                           std::vector<Rect> buttonAreas) {
    // The previous bitmaps are released first, so a reload at another DPI does not leak them.
    Free();
    m_ids = {normalId, hoverId, pressedId};
    m_areas = std::move(buttonAreas);
    m_dpi = dpi;
    const DisplayScale scale(dpi);
    // m_areas stays at 96 DPI for Reload, while the sheet is laid out from the rectangles scaled
    // to this DPI, matching the faces drawn for it.
    std::vector<Rect> scaled;
    scaled.reserve(m_areas.size());
    for (const Rect& area : m_areas) {
        scaled.push_back(scale(area));
    }
    m_sheet = FacePartSheet(scaled);
    m_normal = LoadBitmapResource(normalId, dpi);
    // Without a normal face there is nothing to cut buttons from.
    if (m_normal) {
        m_hoverParts = NewPartSheet(m_sheet);
        m_pressedParts = NewPartSheet(m_sheet);
    }
    // Reset so that the next LoadButtonParts draws into the new blank sheets.
    m_partsLoaded = false;
}

void SkinFaces::LoadButtonParts() {
    if (m_partsLoaded) {
        return;
    }
    // Set before drawing, so the parts are drawn only once per load, even when the faces fail to
    // load.
    m_partsLoaded = true;
    LoadParts(m_ids[1], m_dpi, m_sheet, m_normal, m_hoverParts);
    LoadParts(m_ids[2], m_dpi, m_sheet, m_normal, m_pressedParts);
}

void SkinFaces::Free() {
    // Only these three handles own GDI objects; the ids and areas are kept so Reload can use them
    // after a Free.
    for (HBITMAP* face : {&m_normal, &m_hoverParts, &m_pressedParts}) {
        if (*face) {
            ::DeleteObject(*face);
            *face = nullptr;
        }
    }
}

SkinFaces::ButtonFaces SkinFaces::Cut(const Rect& rect) const {
    // The normal look is always the rectangle's own place on the full normal face.
    const CGDIBitmapBtn::StatePicture normal{m_normal, POINT{rect.left, rect.top}};
    const std::optional<Point> origin = m_sheet.OriginOf(rect);
    // A rectangle the sheet does not know, or sheets that could not be made, gives the normal look
    // in all three states.
    if (!origin || !m_hoverParts || !m_pressedParts) {
        return {normal, normal, normal};
    }
    const POINT inSheet{origin->x, origin->y};
    return {normal, {m_hoverParts, inSheet}, {m_pressedParts, inSheet}};
}

SIZE SkinFaces::Size(SIZE fallback) const {
    return m_normal ? BitmapSize(m_normal) : fallback;
}

void SkinFaces::PaintNormal(HDC dc) const {
    PaintBitmap(dc, m_normal);
}

void SkinFaces::PlaceButton(CGDIBitmapBtn& button, const Rect& rect) const {
    button.PlaceIn(ToRect(rect));
    const ButtonFaces faces = Cut(rect);
    // The normal picture also fills the fourth state slot.
    button.SetStatePictures(faces.normal, faces.hover, faces.pressed, faces.normal);
}

void RelayOutSkinnedDialog(HWND dialog, SkinFaces& faces, DisplayScale& scale, int dpi,
                           skin::Size face, const RECT& suggested,
                           const std::function<void()>& placeControls) {
    // A DPI message that leaves the scale unchanged causes no reload, relayout or repaint.
    if (DisplayScale(dpi) == scale) {
        return;
    }
    scale = DisplayScale(dpi);
    // The faces are reloaded before placeControls, so the controls cut their images from the new
    // bitmaps. The window size then comes from the new normal face, or from `face` scaled when
    // that face failed to load.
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

// The -1 length has DrawTextW measure the text up to its terminator.
void DrawSkinText(HDC dc, const std::u16string& text, const Rect& where, UINT format) {
    RECT rect = ToRect(where);
    ::DrawTextW(dc, Wide(text), -1, &rect, format);
}

}  // namespace q5::win
