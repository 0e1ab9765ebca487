#include "ui/win/SkinBitmap.h"

// clang-format off
#include <objidl.h>
#include <gdiplus.h>
// clang-format on
#include <shlwapi.h>

#include <cstring>

#include "ui/PictureSets.h"

namespace q5::win {
namespace {

constexpr WORD kBitsPerPixel = 24;

// GDI+ for as long as it lives; a nested start where the program has started
// it already only counts up.
class GdiplusSession {
public:
    GdiplusSession() {
        const Gdiplus::GdiplusStartupInput input;
        m_started = Gdiplus::GdiplusStartup(&m_token, &input, nullptr) == Gdiplus::Ok;
    }
    GdiplusSession(const GdiplusSession&) = delete;
    GdiplusSession& operator=(const GdiplusSession&) = delete;
    ~GdiplusSession() {
        if (m_started) {
            Gdiplus::GdiplusShutdown(m_token);
        }
    }
    bool Started() const { return m_started; }

private:
    ULONG_PTR m_token = 0;
    bool m_started = false;
};

// A stream over a copy of resource `id` of type `type`, or null.
IStream* OpenResource(int id, const wchar_t* type) {
    HINSTANCE module = AppInstance();
    HRSRC found = ::FindResourceW(module, MAKEINTRESOURCEW(id), type);
    HGLOBAL loaded = found ? ::LoadResource(module, found) : nullptr;
    const void* bytes = loaded ? ::LockResource(loaded) : nullptr;
    if (!bytes) {
        return nullptr;
    }
    return ::SHCreateMemStream(static_cast<const BYTE*>(bytes), ::SizeofResource(module, found));
}

// A new 24-bit bottom-up DIB section of the size, its pixels at `bits`; null
// where the system refuses it.
HBITMAP NewSection(LONG width, LONG height, void** bits) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = kBitsPerPixel;
    info.bmiHeader.biCompression = BI_RGB;
    return ::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, bits, nullptr, 0);
}

// A 24-bit bottom-up DIB section holding the pixels of `image`, or null.
HBITMAP DibSectionOf(Gdiplus::GpBitmap* image) {
    UINT width = 0;
    UINT height = 0;
    if (Gdiplus::DllExports::GdipGetImageWidth(image, &width) != Gdiplus::Ok ||
        Gdiplus::DllExports::GdipGetImageHeight(image, &height) != Gdiplus::Ok || !width ||
        !height) {
        return nullptr;
    }
    void* bits = nullptr;
    HBITMAP dib = NewSection(static_cast<LONG>(width), static_cast<LONG>(height), &bits);
    if (!dib) {
        return nullptr;
    }
    const Gdiplus::Rect whole(0, 0, static_cast<INT>(width), static_cast<INT>(height));
    Gdiplus::BitmapData locked{};
    if (Gdiplus::DllExports::GdipBitmapLockBits(image, &whole, Gdiplus::ImageLockModeRead,
                                                PixelFormat24bppRGB, &locked) != Gdiplus::Ok) {
        ::DeleteObject(dib);
        return nullptr;
    }
    // DIB rows are padded to four bytes and run from the bottom up; GDI+
    // and a DIB both keep a pixel's bytes as blue, green, red.
    const std::size_t rowBytes = std::size_t{width} * 3;
    const std::size_t dibStride = (rowBytes + 3) & ~std::size_t{3};
    for (UINT y = 0; y < height; ++y) {
        const auto* source =
            static_cast<const BYTE*>(locked.Scan0) + static_cast<std::ptrdiff_t>(y) * locked.Stride;
        std::memcpy(static_cast<BYTE*>(bits) + (height - 1 - y) * dibStride, source, rowBytes);
    }
    Gdiplus::DllExports::GdipBitmapUnlockBits(image, &locked);
    return dib;
}

// A new 24-bit section of `size` holding all of `source` resampled.
HBITMAP Resampled(HBITMAP source, SIZE size) {
    void* bits = nullptr;
    HBITMAP target = NewSection(size.cx, size.cy, &bits);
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
    const GdiplusSession gdiplus;
    IStream* stream = gdiplus.Started() ? OpenResource(id, kPictureResourceType) : nullptr;
    if (!stream) {
        return nullptr;
    }
    Gdiplus::GpBitmap* image = nullptr;
    HBITMAP dib = nullptr;
    if (Gdiplus::DllExports::GdipCreateBitmapFromStream(stream, &image) == Gdiplus::Ok) {
        dib = DibSectionOf(image);
        Gdiplus::DllExports::GdipDisposeImage(image);
    }
    stream->Release();
    return dib;
}

}  // namespace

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
