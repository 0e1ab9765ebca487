/*
 * The scale of a monitor: every window is laid out in 96-DPI pixels (the
 * rectangles of ui/SkinLayout.h and the windows' own constants) and drawn at
 * the DPI of the monitor it is on. Lengths scale with rounding to the
 * nearest pixel; a rectangle scales edge by edge, so two rectangles that
 * touch at 96 DPI touch at every scale, and the picture generator rounds
 * the same way, so a button cuts exactly the part of a picture drawn for it.
 */
#pragma once

#include "platform/PlatformTypes.h"

namespace q5 {

// The DPI of a display at 100 %, for which the layout is given.
inline constexpr int kBaseDpi = 96;

class DisplayScale {
public:
    // A DPI of 0 or less (a system that could not tell) is taken as 96.
    constexpr explicit DisplayScale(int dpi = kBaseDpi) : m_dpi(dpi > 0 ? dpi : kBaseDpi) {}

    constexpr int dpi() const { return m_dpi; }
    constexpr bool IsBase() const { return m_dpi == kBaseDpi; }

    // A 96-DPI length or coordinate at this scale, halves rounded away from zero.
    constexpr int operator()(int length) const { return Rounded(length, m_dpi, kBaseDpi); }
    constexpr Rect operator()(const Rect& r) const {
        return {(*this)(r.left), (*this)(r.top), (*this)(r.right), (*this)(r.bottom)};
    }
    constexpr Point operator()(Point p) const { return {(*this)(p.x), (*this)(p.y)}; }

    // A length or coordinate at this scale back in 96-DPI pixels, rounded
    // the same way: for a scale at or above 96 DPI, ToBase of a scaled
    // value gives the value back.
    constexpr int ToBase(int length) const { return Rounded(length, kBaseDpi, m_dpi); }
    constexpr Point ToBase(Point p) const { return {ToBase(p.x), ToBase(p.y)}; }

    constexpr bool operator==(const DisplayScale&) const = default;

private:
    static constexpr int Rounded(int value, int numerator, int denominator) {
        const long long product = static_cast<long long>(value) * numerator;
        const long long half = denominator / 2;
        const long long magnitude = ((product < 0 ? -product : product) + half) / denominator;
        return static_cast<int>(product < 0 ? -magnitude : magnitude);
    }

    int m_dpi;
};

}  // namespace q5
