/*
 * The three full-window pictures of a skinned dialog (normal, hover and
 * pressed face) loaded from the resources, and what the dialogs share: the
 * normal face as background, buttons cut from the faces, texts.
 */
#pragma once

#include <windows.h>

#include <array>
#include <functional>
#include <string>

#include "platform/PlatformTypes.h"
#include "ui/DisplayScale.h"
#include "ui/SkinLayout.h"
#include "ui/win/CGDIBitmapBtn.h"

namespace q5::win {

class SkinFaces {
public:
    SkinFaces() = default;
    SkinFaces(const SkinFaces&) = delete;
    SkinFaces& operator=(const SkinFaces&) = delete;
    ~SkinFaces() { Free(); }

    // The three faces drawn for a window at `dpi`.
    void Load(int normalId, int hoverId, int pressedId, int dpi = kBaseDpi);
    // The same faces drawn for another DPI.
    void Reload(int dpi) { Load(m_ids[0], m_ids[1], m_ids[2], dpi); }
    void Free();

    HBITMAP Normal() const { return m_normal; }
    HBITMAP Hover() const { return m_hover; }
    HBITMAP Pressed() const { return m_pressed; }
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
    HBITMAP m_hover = nullptr;
    HBITMAP m_pressed = nullptr;
    std::array<int, 3> m_ids{};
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
// DrawTextW of `text` in `where` with `format`, in the DC's font and colour.
void DrawSkinText(HDC dc, const std::u16string& text, const Rect& where, UINT format);

}  // namespace q5::win
