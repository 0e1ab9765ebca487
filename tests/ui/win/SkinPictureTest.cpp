/*
 * Tests that each picture stored as PNG decodes, for every DPI set, to the same pixels as the
 * build's uncompressed reference BMP. PixelsOf reads any bitmap into one 24-bit bottom-up row
 * layout, so a decoded picture and a file-loaded reference compare byte for byte whatever their
 * own formats. Further tests check that a DPI between or above the sets yields the main picture
 * shrunk to the scaled skin size, that pictures are 24-bit bottom-up DIB sections, and that a
 * non-bitmap or unknown id yields null.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/PictureSets.h"
#include "ui/ResourceIds.h"
#include "ui/SkinLayout.h"
#include "ui/win/SkinBitmap.h"

namespace q5::win {
namespace {

// Every window picture that the executables store as PNG.
constexpr int kPictureIds[] = {
    Q5_IDB_MAIN_NORMAL,   Q5_IDB_MAIN_HIGHLIGHT, Q5_IDB_MAIN_PRESSED, Q5_IDB_PAGE1_FADED,
    Q5_IDB_PAGE0_FRAMED,  Q5_IDB_PAGE1_FRAMED,   Q5_IDB_PAGE1_PLAIN,  Q5_IDB_PAGE0_PLAIN,
    Q5_IDB_PAGE0_MARKS,   Q5_IDB_PAGE1_MARKS,    Q5_IDB_PAGE0_FADED,  Q5_IDB_PANEL_BACKGROUND,
    Q5_IDB_MACRO_HOVER,   Q5_IDB_MACRO_PRESSED,  Q5_IDB_MACRO_NORMAL, Q5_IDB_COMBO_HOVER,
    Q5_IDB_COMBO_PRESSED, Q5_IDB_COMBO_NORMAL,   Q5_IDB_INFO_HOVER,   Q5_IDB_INFO_PRESSED,
    Q5_IDB_INFO_NORMAL,   Q5_IDB_MOUSE};

// Width and height come straight from the bitmap; both stay 0 and bytes stays empty when the
// bitmap cannot be read.
struct Pixels {
    LONG width = 0;
    LONG height = 0;
    std::vector<BYTE> bytes;  // 24-bit rows, bottom-up, padded to four bytes
};

// Asks GetDIBits to convert the bitmap into the requested 24-bit BI_RGB format.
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
    // A positive height requests bottom-up rows, the same order for both bitmaps under comparison.
    format.bmiHeader.biHeight = info.bmHeight;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 24;
    format.bmiHeader.biCompression = BI_RGB;
    // Each row is padded to a multiple of four bytes; for a width of 5, 5 * 3 + 3 = 18, and
    // masking off the low two bits gives 16.
    const std::size_t stride = (static_cast<std::size_t>(info.bmWidth) * 3 + 3) & ~std::size_t{3};
    pixels.bytes.resize(stride * static_cast<std::size_t>(info.bmHeight));
    // GetDIBits needs a device context for the conversion, so a memory DC compatible with the
    // screen is created and freed right after.
    HDC dc = ::CreateCompatibleDC(nullptr);
    const int rows = ::GetDIBits(dc, bitmap, 0, static_cast<UINT>(info.bmHeight),
                                 pixels.bytes.data(), &format, DIB_RGB_COLORS);
    ::DeleteDC(dc);
    // GetDIBits returns the number of rows it copied, so anything short of the full height means
    // the bytes are incomplete.
    EXPECT_EQ(info.bmHeight, rows);
    return pixels;
}

// The build's uncompressed reference of picture `id` drawn for set `dpi`.
HBITMAP ReferenceBitmap(int id, int dpi) {
    // At kBaseDpi the file has no suffix; any other set appends "_" and the DPI, so 144 gives
    // "bitmap<id>_144.bmp".
    const std::wstring suffix = dpi == kBaseDpi ? L"" : L"_" + std::to_wstring(dpi);
    const std::wstring path =
        std::wstring(L"" Q5_ARTWORK_DIR) + L"/bitmap" + std::to_wstring(id) + suffix + L".bmp";
    // LR_CREATEDIBSECTION keeps the file's pixels in a DIB section instead of converting them to
    // the screen's format.
    return static_cast<HBITMAP>(::LoadImageW(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0,
                                             LR_LOADFROMFILE | LR_CREATEDIBSECTION));
}

TEST(SkinPicture, EveryPictureOfEverySetDecodesToTheDrawnPixels) {
    for (const int dpi : kPictureDpis) {
        for (int id : kPictureIds) {
            HBITMAP picture = LoadBitmapResource(id, dpi);
            HBITMAP reference = ReferenceBitmap(id, dpi);
            ASSERT_NE(nullptr, picture) << id << " at " << dpi;
            ASSERT_NE(nullptr, reference) << id << " at " << dpi;
            const Pixels decoded = PixelsOf(picture);
            const Pixels drawn = PixelsOf(reference);
            EXPECT_EQ(drawn.width, decoded.width) << id << " at " << dpi;
            EXPECT_EQ(drawn.height, decoded.height) << id << " at " << dpi;
            // Because both sides went through PixelsOf, equal vectors mean equal sizes and
            // identical pixels.
            EXPECT_TRUE(drawn.bytes == decoded.bytes) << "picture " << id << " at " << dpi;
            ::DeleteObject(picture);
            ::DeleteObject(reference);
        }
    }
}

TEST(SkinPicture, BetweenTwoSetsTheLargerIsShrunkToTheScaledSize) {
    // 110 DPI (115 %) and 150 DPI (156 %) have no set of their own; 240 DPI
    // (250 %) is above the largest.
    for (const int dpi : {110, 150, 240}) {
        HBITMAP picture = LoadBitmapResource(Q5_IDB_MAIN_NORMAL, dpi);
        const SIZE size = BitmapSize(picture);
        // DisplayScale(dpi) is called as a function on a length; the picture must have exactly the
        // scaled main skin size.
        EXPECT_EQ(DisplayScale(dpi)(skin::kMainSkinSize.width), size.cx) << dpi;
        EXPECT_EQ(DisplayScale(dpi)(skin::kMainSkinSize.height), size.cy) << dpi;
        DIBSECTION section{};
        ASSERT_EQ(static_cast<int>(sizeof section),
                  ::GetObjectW(picture, sizeof section, &section));
        EXPECT_EQ(24, section.dsBmih.biBitCount) << dpi;
        ::DeleteObject(picture);
    }
    // Where the system cannot tell its DPI, the 96-DPI set.
    HBITMAP unknown = LoadBitmapResource(Q5_IDB_MAIN_NORMAL, 0);
    // A DPI of 0 must give the unscaled base width.
    EXPECT_EQ(skin::kMainSkinSize.width, BitmapSize(unknown).cx);
    ::DeleteObject(unknown);
}

TEST(SkinPicture, IsATwentyFourBitBottomUpSection) {
    // Called without a DPI, so this checks the default set.
    HBITMAP picture = LoadBitmapResource(Q5_IDB_MAIN_NORMAL);
    DIBSECTION section{};
    ASSERT_EQ(static_cast<int>(sizeof section), ::GetObjectW(picture, sizeof section, &section));
    EXPECT_EQ(24, section.dsBmih.biBitCount);
    // A positive height in the section header means the rows are stored bottom-up.
    EXPECT_GT(section.dsBmih.biHeight, 0);
    EXPECT_NE(nullptr, section.dsBm.bmBits);
    ::DeleteObject(picture);
}

TEST(SkinPicture, NoPictureForAnotherResourceOrAMissingId) {
    // The application icon is a resource of another type.
    EXPECT_EQ(nullptr, LoadBitmapResource(Q5_IDI_APP));
    // 4711 is used here as an id with no resource, at the default DPI, at 144 and at 150.
    EXPECT_EQ(nullptr, LoadBitmapResource(4711));
    EXPECT_EQ(nullptr, LoadBitmapResource(4711, 144));
    EXPECT_EQ(nullptr, LoadBitmapResource(4711, 150));
}

}  // namespace
}  // namespace q5::win
