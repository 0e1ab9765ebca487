/*
 * The skin pictures as GDI bitmaps: loading one from the program's
 * resources, its size, and painting it whole at a window's top-left corner
 * (the background of every skinned window).
 */
#pragma once

#include <windows.h>

#include "ui/DisplayScale.h"
#include "ui/win/CWnd.h"
#include "ui/win/SkinFont.h"

namespace q5::win {

// The resource type of the window pictures.
inline constexpr wchar_t kPictureResourceType[] = L"PNG";

// The picture `id` of the program's resources for a window at `dpi`, as a
// 24-bit bottom-up DIB section (as LoadImage makes of a bitmap resource),
// or null. It has exactly DisplayScale(dpi) of the picture's 96-DPI size:
// the set drawn for that DPI, or the next larger set shrunk (halftone)
// where the DPI falls between sets; above the largest set, that one
// stretched. The pictures are stored as PNG resources
// (kPictureResourceType) and decoded by PngReader. Every window picture
// is found here, by its id.
HBITMAP LoadBitmapResource(int id, int dpi = kBaseDpi);

// A new DIB section of `width` x `height` at `bitsPerPixel`, its rows
// bottom-up (top-down for a negative height), its pixels at `bits` when
// asked for; null where the system refuses it. Its pixels are mapped for it
// alone and go back to the system when it is deleted.
HBITMAP NewDibSection(LONG width, LONG height, WORD bitsPerPixel, void** bits = nullptr);

// Zero for a null bitmap.
inline SIZE BitmapSize(HBITMAP bitmap) {
    BITMAP info{};
    if (!bitmap || !::GetObjectW(bitmap, sizeof info, &info)) {
        return SIZE{0, 0};
    }
    return SIZE{info.bmWidth, info.bmHeight};
}

// Copies the whole bitmap to (0, 0) of `dc`; nothing for a null bitmap.
inline void PaintBitmap(HDC dc, HBITMAP bitmap) {
    if (!bitmap) {
        return;
    }
    const SIZE size = BitmapSize(bitmap);
    HDC bitmapDc = ::CreateCompatibleDC(dc);
    {
        SelectedObject selected(bitmapDc, bitmap);
        ::BitBlt(dc, 0, 0, size.cx, size.cy, bitmapDc, 0, 0, SRCCOPY);
    }
    ::DeleteDC(bitmapDc);
}

}  // namespace q5::win
