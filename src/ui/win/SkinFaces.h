/*
 * The three full-window pictures of a skinned dialog (normal, hover and
 * pressed face) loaded from the resources, and what the dialogs share: the
 * normal face as background, buttons cut from the faces, texts. Of the
 * hover and pressed faces only the buttons' parts are kept.
 */
#pragma once

#include <windows.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/PlatformTypes.h"
#include "ui/DisplayScale.h"
#include "ui/FacePartSheet.h"
#include "ui/SkinLayout.h"
#include "ui/win/CGDIBitmapBtn.h"

namespace q5::win {

class SkinFaces {
public:
    SkinFaces() = default;
    SkinFaces(const SkinFaces&) = delete;
    SkinFaces& operator=(const SkinFaces&) = delete;
    ~SkinFaces() { Free(); }

    // The three faces drawn for a window at `dpi`, keeping of the hover and
    // pressed faces only `buttonAreas` (96-DPI rectangles, scaled with the
    // faces).
    void Load(int normalId, int hoverId, int pressedId, int dpi, std::vector<Rect> buttonAreas);
    // The same in two steps, for a window that is seen before its buttons
    // can be hovered: the normal face, with the buttons' parts of the other
    // faces blank until LoadButtonParts draws them in. Cut gives the same
    // pictures before and after.
    void LoadNormal(int normalId, int hoverId, int pressedId, int dpi,
                    std::vector<Rect> buttonAreas);
    void LoadButtonParts();
    // The same faces drawn for another DPI.
    void Reload(int dpi) { Load(m_ids[0], m_ids[1], m_ids[2], dpi, m_areas); }
    void Free();

    HBITMAP Normal() const { return m_normal; }
    // Where a button at `rect` (one of the button areas, at the faces'
    // scale) finds its looks. A rectangle not given at loading shows its
    // part of the normal face in every look.
    struct ButtonFaces {
        CGDIBitmapBtn::StatePicture normal, hover, pressed;
    };
    ButtonFaces Cut(const Rect& rect) const;
    // The normal face's size; `fallback` when it could not be loaded.
    SIZE Size(SIZE fallback) const;
    // The normal face's size, else `face` (its 96-DPI size) at `scale`.
    SIZE SizeAt(DisplayScale scale, skin::Size face) const {
        return Size(SIZE{scale(face.width), scale(face.height)});
    }
    // Copies the normal face to (0, 0) of `dc` in its full size.
    void PaintNormal(HDC dc) const;
    // Moves `button` to `rect` (at the faces' scale) and cuts its images anew.
    void PlaceButton(CGDIBitmapBtn& button, const Rect& rect) const;

private:
    HBITMAP m_normal = nullptr;
    // The buttons' parts of the hover and pressed faces, placed by m_sheet.
    HBITMAP m_hoverParts = nullptr;
    HBITMAP m_pressedParts = nullptr;
    FacePartSheet m_sheet;
    std::array<int, 3> m_ids{};
    std::vector<Rect> m_areas;
    int m_dpi = 0;
    bool m_partsLoaded = false;
};

// A skinned dialog moved to a monitor of `dpi` (WM_DPICHANGED): `scale`
// becomes that DPI's, the faces are drawn for it, the controls placed again
// by `placeControls` (their parts of the new faces taken before anything
// paints), and the window goes to the suggested corner in the size of the
// normal face (`face` is its 96-DPI size). Nothing for the DPI it has.
void RelayOutSkinnedDialog(HWND dialog, SkinFaces& faces, DisplayScale& scale, int dpi,
                           skin::Size face, const RECT& suggested,
                           const std::function<void()>& placeControls);

RECT ToRect(const Rect& r);
// The rectangles of a dialog's (button, rectangle) list.
template <typename Buttons>
std::vector<Rect> AreasOf(const Buttons& buttons) {
    std::vector<Rect> areas;
    for (const auto& [button, rect] : buttons) {
        areas.push_back(rect);
    }
    return areas;
}
// DrawTextW of `text` in `where` with `format`, in the DC's font and colour.
void DrawSkinText(HDC dc, const std::u16string& text, const Rect& where, UINT format);

}  // namespace q5::win
