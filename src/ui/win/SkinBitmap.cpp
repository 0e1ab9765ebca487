#include "ui/win/SkinBitmap.h"

#include <cstdint>
#include <span>

#include "ui/PictureSets.h"
#include "ui/PngReader.h"

namespace q5::win {
namespace {

constexpr WORD kBitsPerPixel = 24;

// The bytes of resource `id` of type `type`, empty where it is missing.
std::span<const std::uint8_t> ResourceBytes(int id, const wchar_t* type) {
    HINSTANCE module = AppInstance();
    HRSRC found = ::FindResourceW(module, MAKEINTRESOURCEW(id), type);
    HGLOBAL loaded = found ? ::LoadResource(module, found) : nullptr;
    const void* bytes = loaded ? ::LockResource(loaded) : nullptr;
    if (!bytes) {
        return {};
    }
    return {static_cast<const std::uint8_t*>(bytes), ::SizeofResource(module, found)};
}

// A new 24-bit section of `size` holding all of `source` resampled.
HBITMAP Resampled(HBITMAP source, SIZE size) {
    HBITMAP target = NewDibSection(size.cx, size.cy, kBitsPerPixel);
    if (!target) {
        return nullptr;
    }
    const SIZE from = BitmapSize(source);
    HDC sourceDc = ::CreateCompatibleDC(nullptr);
    HDC targetDc = ::CreateCompatibleDC(nullptr);
    {
        SelectedObject sourceSelected(sourceDc, source);
        SelectedObject targetSelected(targetDc, target);
        ::SetStretchBltMode(targetDc, HALFTONE);
        ::SetBrushOrgEx(targetDc, 0, 0, nullptr);
        ::StretchBlt(targetDc, 0, 0, size.cx, size.cy, sourceDc, 0, 0, from.cx, from.cy, SRCCOPY);
    }
    ::DeleteDC(targetDc);
    ::DeleteDC(sourceDc);
    return target;
}

// The picture resource `id` as stored, or null.
HBITMAP DecodeResource(int id) {
    PngReader reader;
    if (!reader.Read(ResourceBytes(id, kPictureResourceType))) {
        return nullptr;
    }
    void* bits = nullptr;
    HBITMAP dib = NewDibSection(reader.width(), reader.height(), kBitsPerPixel, &bits);
    if (!dib) {
        return nullptr;
    }
    // DIB rows are padded to four bytes and run from the bottom up.
    const std::size_t stride = (static_cast<std::size_t>(reader.width()) * 3 + 3) & ~std::size_t{3};
    const std::span<std::uint8_t> pixels(static_cast<std::uint8_t*>(bits),
                                         stride * static_cast<std::size_t>(reader.height()));
    if (!reader.WriteBgr(pixels, stride, true)) {
        ::DeleteObject(dib);
        return nullptr;
    }
    return dib;
}

}  // namespace

HBITMAP NewDibSection(LONG width, LONG height, WORD bitsPerPixel, void** bits) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = bitsPerPixel;
    info.bmiHeader.biCompression = BI_RGB;
    void* ignored = nullptr;
    return ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, bits ? bits : &ignored, nullptr, 0);
}

HBITMAP LoadBitmapResource(int id, int dpi) {
    const DisplayScale scale(dpi);
    const int pictureDpi = PictureDpiFor(scale.dpi());
    HBITMAP picture = DecodeResource(ScaledPictureId(id, pictureDpi));
    if (!picture || pictureDpi == scale.dpi()) {
        return picture;
    }
    // The set's picture is its 96-DPI picture scaled with the same rounding,
    // so its 96-DPI size comes back exactly.
    const DisplayScale drawn(pictureDpi);
    const SIZE stored = BitmapSize(picture);
    const SIZE wanted{scale(drawn.ToBase(stored.cx)), scale(drawn.ToBase(stored.cy))};
    HBITMAP resampled = Resampled(picture, wanted);
    ::DeleteObject(picture);
    return resampled;
}

}  // namespace q5::win
