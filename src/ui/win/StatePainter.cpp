/*
 * Paints one button state by copying its part of a skin bitmap and, when there is a caption,
 * writing the caption over it in the skin font. PaintState builds the result in an offscreen
 * bitmap and copies it to the target with one BitBlt. PaintStateThrough draws straight into the
 * target through the caller's memory DC, clips the caption to the button and restores the target's
 * state afterwards. Both place the caption through CaptionRect, from the text's height, the
 * caption offset, the pressed look and the scale.
 */
#include "ui/win/StatePainter.h"

#include "ui/win/SkinFont.h"
#include "ui/win/WideText.h"

namespace q5::win {
namespace {

constexpr int kCaptionFontHeight = 14;
constexpr int kCaptionFontWeight = 300;
constexpr UINT kCaptionFormat =
    DT_CENTER | DT_WORDBREAK | DT_SINGLELINE | DT_NOCLIP | DT_END_ELLIPSIS;  // 0x8131

// The picture stays selected only for the copy; the source DC gets its previous object back, so
// the caller can reuse it for the next button.
void CopyImage(HDC target, HDC source, POINT at, const StatePicture& image, int width, int height) {
    SelectedObject selected(source, image.source);
    ::BitBlt(target, at.x, at.y, width, height, source, image.origin.x, image.origin.y, SRCCOPY);
}

void DrawImage(HDC target, POINT at, const StatePicture& image, int width, int height) {
    HDC imageDc = ::CreateCompatibleDC(target);
    CopyImage(target, imageDc, at, image, width, height);
    ::DeleteDC(imageDc);
}

// The caption in `place` of `target`, whose font, colour and background
// mode are the caption's.
void WriteCaption(HDC target, const RECT& place, const ButtonLook& look,
                  const StateCaption& caption) {
    // Only the text's height feeds CaptionRect. CaptionRect works relative to the button's corner,
    // and its result is shifted by the place's corner below.
    SIZE extent{};
    ::GetTextExtentPoint32W(target, Wide(caption.text), static_cast<int>(caption.text.size()),
                            &extent);
    const Rect where = CaptionRect({0, 0, place.right - place.left, place.bottom - place.top},
                                   extent.cy, caption.offset, look.pressedLook, caption.scale);
    RECT textRect{place.left + where.left, place.top + where.top, place.left + where.right,
                  place.top + where.bottom};
    std::u16string text = caption.text;
    ::DrawTextW(target, const_cast<wchar_t*>(Wide(text)), -1, &textRect, kCaptionFormat);
}

// The caption is written on a copy of the image, which then goes to the
// target in one piece.
void DrawWithCaption(HDC target, const RECT& place, const StatePicture& image,
                     const ButtonLook& look, const StateCaption& caption) {
    const int width = place.right - place.left;
    const int height = place.bottom - place.top;
    HDC offscreen = ::CreateCompatibleDC(target);
    // Made compatible with the target rather than the fresh memory DC, so the canvas gets the
    // target's colour format instead of a monochrome one.
    HBITMAP canvas = ::CreateCompatibleBitmap(target, width, height);
    // The caption height is 14 px at 96 DPI, scaled by the caption's own scale.
    HFONT font = CreateSkinFont(caption.scale(kCaptionFontHeight), kCaptionFontWeight);
    {
        SelectedObject canvasSelected(offscreen, canvas);
        DrawImage(offscreen, POINT{0, 0}, image, width, height);
        // The font is selected after the image is drawn. The scope's destructors run in reverse
        // order, so the font is deselected before the canvas and both are free to delete
        // afterwards.
        SelectedObject fontSelected(offscreen, font);
        ::SetBkMode(offscreen, TRANSPARENT);
        ::SetTextColor(offscreen, look.textColor);
        WriteCaption(offscreen, RECT{0, 0, width, height}, look, caption);
        ::BitBlt(target, place.left, place.top, width, height, offscreen, 0, 0, SRCCOPY);
    }
    ::DeleteObject(font);
    ::DeleteObject(canvas);
    ::DeleteDC(offscreen);
}

}  // namespace

void PaintState(HDC target, const RECT& place, const StatePicture& image, const ButtonLook& look,
                const StateCaption& caption) {
    // Without a state picture nothing is drawn, caption included, and the area keeps its old
    // pixels.
    if (!image.source) {
        return;
    }
    // An empty caption needs no offscreen copy, so the image goes straight to the target.
    if (caption.text.empty()) {
        DrawImage(target, POINT{place.left, place.top}, image, place.right - place.left,
                  place.bottom - place.top);
    } else {
        DrawWithCaption(target, place, image, look, caption);
    }
}

void PaintStateThrough(HDC target, HDC source, const RECT& place, const StatePicture& image,
                       const ButtonLook& look, const StateCaption& caption) {
    if (!image.source) {
        return;
    }
    CopyImage(target, source, POINT{place.left, place.top}, image, place.right - place.left,
              place.bottom - place.top);
    if (caption.text.empty()) {
        return;
    }
    // SaveDC and RestoreDC undo the clip, font, background mode and text colour, leaving the
    // target as the caller had it. The font is deleted only after RestoreDC has deselected it.
    const int saved = ::SaveDC(target);
    ::IntersectClipRect(target, place.left, place.top, place.right, place.bottom);
    HFONT font = CreateSkinFont(caption.scale(kCaptionFontHeight), kCaptionFontWeight);
    ::SelectObject(target, font);
    ::SetBkMode(target, TRANSPARENT);
    ::SetTextColor(target, look.textColor);
    WriteCaption(target, place, look, caption);
    ::RestoreDC(target, saved);
    ::DeleteObject(font);
}

}  // namespace q5::win
