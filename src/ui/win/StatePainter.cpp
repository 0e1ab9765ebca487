#include "ui/win/StatePainter.h"

#include "ui/win/SkinFont.h"
#include "ui/win/WideText.h"

namespace q5::win {
namespace {

constexpr int kCaptionFontHeight = 14;
constexpr int kCaptionFontWeight = 300;
constexpr UINT kCaptionFormat =
    DT_CENTER | DT_WORDBREAK | DT_SINGLELINE | DT_NOCLIP | DT_END_ELLIPSIS;  // 0x8131

void DrawImage(HDC target, POINT at, const StatePicture& image, int width, int height) {
    HDC imageDc = ::CreateCompatibleDC(target);
    {
        SelectedObject selected(imageDc, image.source);
        ::BitBlt(target, at.x, at.y, width, height, imageDc, image.origin.x, image.origin.y,
                 SRCCOPY);
    }
    ::DeleteDC(imageDc);
}

// The caption is written on a copy of the image, which then goes to the
// target in one piece.
void DrawWithCaption(HDC target, const RECT& place, const StatePicture& image,
                     const ButtonLook& look, const StateCaption& caption) {
    const int width = place.right - place.left;
    const int height = place.bottom - place.top;
    HDC offscreen = ::CreateCompatibleDC(target);
    HBITMAP canvas = ::CreateCompatibleBitmap(target, width, height);
    HFONT font = CreateSkinFont(caption.scale(kCaptionFontHeight), kCaptionFontWeight);
    {
        SelectedObject canvasSelected(offscreen, canvas);
        DrawImage(offscreen, POINT{0, 0}, image, width, height);
        SelectedObject fontSelected(offscreen, font);
        ::SetBkMode(offscreen, TRANSPARENT);
        ::SetTextColor(offscreen, look.textColor);
        SIZE extent{};
        ::GetTextExtentPoint32W(offscreen, Wide(caption.text),
                                static_cast<int>(caption.text.size()), &extent);
        const Rect where = CaptionRect({0, 0, width, height}, extent.cy, caption.offset,
                                       look.pressedLook, caption.scale);
        RECT textRect{where.left, where.top, where.right, where.bottom};
        std::u16string text = caption.text;
        ::DrawTextW(offscreen, const_cast<wchar_t*>(Wide(text)), -1, &textRect, kCaptionFormat);
        ::BitBlt(target, place.left, place.top, width, height, offscreen, 0, 0, SRCCOPY);
    }
    ::DeleteObject(font);
    ::DeleteObject(canvas);
    ::DeleteDC(offscreen);
}

}  // namespace

void PaintState(HDC target, const RECT& place, const StatePicture& image, const ButtonLook& look,
                const StateCaption& caption) {
    if (!image.source) {
        return;
    }
    if (caption.text.empty()) {
        DrawImage(target, POINT{place.left, place.top}, image, place.right - place.left,
                  place.bottom - place.top);
    } else {
        DrawWithCaption(target, place, image, look, caption);
    }
}

}  // namespace q5::win
