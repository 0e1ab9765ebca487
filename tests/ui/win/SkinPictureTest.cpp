#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/ResourceIds.h"
#include "ui/win/SkinBitmap.h"

namespace q5::win {
namespace {

// Every window picture that the executables store as PNG.
constexpr int kPictureIds[] = {Q5_IDB_MAIN_NORMAL, Q5_IDB_MAIN_HIGHLIGHT, Q5_IDB_MAIN_PRESSED,
                               Q5_IDB_PAGE1_FADED, Q5_IDB_PAGE0_FRAMED,   Q5_IDB_PAGE1_FRAMED,
                               Q5_IDB_PAGE1_PLAIN, Q5_IDB_PAGE0_PLAIN,    Q5_IDB_PAGE0_MARKS,
                               Q5_IDB_PAGE1_MARKS, Q5_IDB_PAGE0_FADED,    Q5_IDB_PANEL_BACKGROUND,
                               Q5_IDB_MACRO_HOVER, Q5_IDB_MACRO_PRESSED,  Q5_IDB_MACRO_NORMAL,
                               Q5_IDB_COMBO_HOVER, Q5_IDB_COMBO_PRESSED,  Q5_IDB_COMBO_NORMAL,
                               Q5_IDB_INFO_HOVER,  Q5_IDB_INFO_PRESSED,   Q5_IDB_INFO_NORMAL};

struct Pixels {
    LONG width = 0;
    LONG height = 0;
    std::vector<BYTE> bytes;  // 24-bit rows, bottom-up, padded to four bytes
};

Pixels PixelsOf(HBITMAP bitmap) {
    Pixels pixels;
    BITMAP info{};
    if (!bitmap || !::GetObjectW(bitmap, sizeof info, &info)) {
        return pixels;
    }
    pixels.width = info.bmWidth;
    pixels.height = info.bmHeight;
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = info.bmWidth;
    format.bmiHeader.biHeight = info.bmHeight;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 24;
    format.bmiHeader.biCompression = BI_RGB;
    const std::size_t stride = (static_cast<std::size_t>(info.bmWidth) * 3 + 3) & ~std::size_t{3};
    pixels.bytes.resize(stride * static_cast<std::size_t>(info.bmHeight));
    HDC dc = ::CreateCompatibleDC(nullptr);
    const int rows = ::GetDIBits(dc, bitmap, 0, static_cast<UINT>(info.bmHeight),
                                 pixels.bytes.data(), &format, DIB_RGB_COLORS);
    ::DeleteDC(dc);
    EXPECT_EQ(info.bmHeight, rows);
    return pixels;
}

// The build's uncompressed reference of picture `id`, drawn with it.
HBITMAP ReferenceBitmap(int id) {
    const std::wstring path =
        std::wstring(L"" Q5_ARTWORK_DIR) + L"/bitmap" + std::to_wstring(id) + L".bmp";
    return static_cast<HBITMAP>(::LoadImageW(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0,
                                             LR_LOADFROMFILE | LR_CREATEDIBSECTION));
}

TEST(SkinPicture, EveryPictureDecodesToTheDrawnPixels) {
    for (int id : kPictureIds) {
        HBITMAP picture = LoadBitmapResource(id);
        HBITMAP reference = ReferenceBitmap(id);
        ASSERT_NE(nullptr, picture) << id;
        ASSERT_NE(nullptr, reference) << id;
        const Pixels decoded = PixelsOf(picture);
        const Pixels drawn = PixelsOf(reference);
        EXPECT_EQ(drawn.width, decoded.width) << id;
        EXPECT_EQ(drawn.height, decoded.height) << id;
        EXPECT_TRUE(drawn.bytes == decoded.bytes) << "picture " << id << " differs";
        ::DeleteObject(picture);
        ::DeleteObject(reference);
    }
}

TEST(SkinPicture, IsATwentyFourBitBottomUpSection) {
    HBITMAP picture = LoadBitmapResource(Q5_IDB_MAIN_NORMAL);
    DIBSECTION section{};
    ASSERT_EQ(static_cast<int>(sizeof section), ::GetObjectW(picture, sizeof section, &section));
    EXPECT_EQ(24, section.dsBmih.biBitCount);
    EXPECT_GT(section.dsBmih.biHeight, 0);
    EXPECT_NE(nullptr, section.dsBm.bmBits);
    ::DeleteObject(picture);
}

TEST(SkinPicture, NoPictureForAnotherResourceOrAMissingId) {
    // The mouse picture is a bitmap resource, not a stored picture.
    EXPECT_EQ(nullptr, LoadBitmapResource(Q5_IDB_MOUSE));
    EXPECT_EQ(nullptr, LoadBitmapResource(4711));
}

}  // namespace
}  // namespace q5::win
