/*
 * How a skinned button looks in each state: which of its four state images
 * it shows, in which colour its caption is written, and where the caption
 * goes. The Windows button (CGDIBitmapBtn) asks these functions and only
 * paints what they decide.
 */
#pragma once

#include <cstdint>

#include "platform/PlatformTypes.h"
#include "ui/DisplayScale.h"

namespace q5 {

// A Windows COLORREF: 0x00BBGGRR.
using ColorRef = std::uint32_t;

constexpr ColorRef Rgb(int r, int g, int b) {
    return static_cast<ColorRef>(r) | static_cast<ColorRef>(g) << 8 |
           static_cast<ColorRef>(b) << 16;
}

enum class StateImage { Normal, Hover, Pressed, Disabled };

// Of four things, one for each state image, the one for `image`.
template <typename T>
const T& ForStateImage(StateImage image, const T& normal, const T& hover, const T& pressed,
                       const T& disabled) {
    switch (image) {
        case StateImage::Hover:
            return hover;
        case StateImage::Pressed:
            return pressed;
        case StateImage::Disabled:
            return disabled;
        case StateImage::Normal:
            break;
    }
    return normal;
}

struct CaptionColors {
    ColorRef hover = Rgb(200, 200, 200);
    ColorRef normal = Rgb(83, 92, 107);
    ColorRef pressed = Rgb(250, 250, 250);
};

// The caption of a muted button (one that shows what it takes over from
// elsewhere, a slot that follows "All applications"), in every state: a
// grey clearly lighter than the dark captions of the skinned windows that
// stays readable on each of their light, grey and orange faces.
inline constexpr ColorRef kMutedCaptionColor = Rgb(112, 112, 112);

// What the button knows about itself when it draws.
struct ButtonState {
    bool latched = false;
    bool selected = false;  // the mouse button is held down on it
    bool hovering = false;
    bool disabled = false;
    bool muted = false;
};

struct ButtonLook {
    StateImage image = StateImage::Normal;
    ColorRef textColor = 0;
    // The caption is drawn one pixel right and down.
    bool pressedLook = false;

    bool operator==(const ButtonLook&) const = default;
};

// The first rule that applies: latched, selected, hovering, disabled, rest.
// A muted button looks the same but for its caption's colour.
ButtonLook ChooseButtonLook(const ButtonState& state, const CaptionColors& colors);

// The rectangle in which the caption is drawn, for a client rectangle, the
// height of the caption's text and the caption offsets.
Rect CaptionRect(const Rect& client, int textHeight, Point offset, bool pressedLook,
                 DisplayScale scale = DisplayScale());

}  // namespace q5
