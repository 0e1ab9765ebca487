/*
 * One state of a skinned button drawn at its place: the state image, a part
 * of one of the window's skin pictures, and the caption written over it as
 * ui/ButtonLook decides. The skinned button window (CGDIBitmapBtn), the
 * gesture picture panel and the main window's buttons, which are drawn
 * without a window each, all draw through here.
 */
#pragma once

#include <windows.h>

#include <string>

#include "ui/ButtonLook.h"

namespace q5::win {

// A state image: the part of `source` whose top-left corner is `origin`.
struct StatePicture {
    HBITMAP source = nullptr;
    POINT origin{};
};

// A caption and its offsets in 96-DPI pixels, drawn at `scale`.
struct StateCaption {
    std::u16string text;
    Point offset{};
    DisplayScale scale = DisplayScale();
};

// Draws `image` into `place` of `target`, with the caption (if any) in the
// look's colour and place. Without a picture for the state nothing is
// drawn: the area stays as it was.
void PaintState(HDC target, const RECT& place, const StatePicture& image, const ButtonLook& look,
                const StateCaption& caption);

// The same pixels drawn straight into `target` through `source`, a memory
// DC the caller keeps for a whole paint of many buttons (the state image is
// selected into it for the copy): the caption is written over the copied
// image, clipped to `place`. `target`'s state is left as it was.
void PaintStateThrough(HDC target, HDC source, const RECT& place, const StatePicture& image,
                       const ButtonLook& look, const StateCaption& caption);

}  // namespace q5::win
