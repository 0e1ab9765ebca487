/*
 * Checks the artwork files the program's resources are built from, read straight from the artwork
 * folder. Each bitmap face must have its window's size at every picture DPI, and the pictures of
 * one window's button states may differ only inside the button rectangles. Small helpers parse
 * little-endian BMP and ICO headers, and Picture reads single pixels from a 24-bit bottom-up BMP.
 * Rectangles and sizes come from the skin layout in 96-DPI units and are scaled with DisplayScale
 * before comparing, so artwork and layout must change together. Icon files and skin files beside
 * the program are checked for the sizes each scale needs.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ui/DisplayScale.h"
#include "ui/PictureSets.h"
#include "ui/SkinLayout.h"

namespace q5 {
namespace {

// A missing or unreadable file gives an empty vector, which Bitmap and IconSizes then report as a
// failure.
std::vector<std::uint8_t> ReadFile(const std::string& name) {
    std::ifstream file(std::string(Q5_ARTWORK_DIR) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Reads four bytes little-endian; the top byte is widened first so that shifting it by 24 does not
// pass through a signed int.
std::uint32_t Le32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

std::uint16_t Le16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

// A 24-bit bottom-up BMP as the resource compiler takes it.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;

    std::uint32_t at(int x, int y) const {
        // Rows are padded to a multiple of four bytes: width 45 gives 135 bytes, rounded up to
        // 136.
        const std::size_t row = (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t{3};
        // Pixel data starts at the offset stored at byte 10, and the last stored row is the top of
        // the picture, hence height - 1 - y.
        const std::size_t p = Le32(bytes, 10) + row * static_cast<std::size_t>(height - 1 - y) +
                              3 * static_cast<std::size_t>(x);
        // Pixels are stored blue, green, red, and the result is 0xRRGGBB.
        return static_cast<std::uint32_t>(bytes[p + 2] << 16 | bytes[p + 1] << 8 | bytes[p]);
    }
};

// The picture files of one scale: the 96-DPI set has the plain names.
std::string Suffix(int dpi) {
    // At other scales the DPI is appended to the name, for example bitmap127_144.bmp.
    return dpi == kBaseDpi ? std::string() : "_" + std::to_string(dpi);
}

Picture Bitmap(int id, int dpi = kBaseDpi) {
    Picture picture;
    picture.bytes = ReadFile("bitmap" + std::to_string(id) + Suffix(dpi) + ".bmp");
    // The 54 bytes are the file and info headers; anything shorter, or without the BM signature,
    // fails the test and returns an empty 0 x 0 picture.
    if (picture.bytes.size() < 54 || picture.bytes[0] != 'B' || picture.bytes[1] != 'M') {
        ADD_FAILURE() << "bitmap " << id << " missing or not a BMP";
        return picture;
    }
    // Offset 28 holds bits per pixel, 18 the width and 22 the height, and at() relies on all
    // three.
    EXPECT_EQ(24, Le16(picture.bytes, 28)) << "bitmap " << id;
    picture.width = static_cast<int>(Le32(picture.bytes, 18));
    picture.height = static_cast<int>(Le32(picture.bytes, 22));
    return picture;
}

// Rectangles are half-open, so right and bottom lie outside.
bool Inside(int x, int y, const Rect& r) {
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// Declared ahead because the DPI overload below calls it before its definition.
void ExpectButtonsOnlyAt(const Picture& normal, const Picture& other,
                         const std::vector<Rect>& buttons, int otherId);

// Outside the button rectangles the state pictures are the same picture;
// inside each one they differ, so every button changes its look.
// Checked at every scale, with the rectangles scaled as the windows scale them.
void ExpectButtonsOnlyAt(int normalId, int otherId, const std::vector<Rect>& buttons96) {
    for (const int dpi : kPictureDpis) {
        SCOPED_TRACE(dpi);
        std::vector<Rect> buttons;
        for (const Rect& r : buttons96) {
            // Each rectangle is scaled as the window scales it at this DPI.
            buttons.push_back(DisplayScale(dpi)(r));
        }
        ExpectButtonsOnlyAt(Bitmap(normalId, dpi), Bitmap(otherId, dpi), buttons, otherId);
    }
}

void ExpectButtonsOnlyAt(const Picture& normal, const Picture& other,
                         const std::vector<Rect>& buttons, int otherId) {
    // A failing ASSERT returns only from this helper, so the caller's loop goes on to the next
    // DPI.
    ASSERT_EQ(normal.width, other.width);
    ASSERT_EQ(normal.height, other.height);
    std::vector<int> changed(buttons.size(), 0);
    int strayPixels = 0;
    for (int y = 0; y < normal.height; ++y) {
        for (int x = 0; x < normal.width; ++x) {
            const bool differs = normal.at(x, y) != other.at(x, y);
            bool inButton = false;
            for (std::size_t i = 0; i < buttons.size(); ++i) {
                if (Inside(x, y, buttons[i])) {
                    inButton = true;
                    // A pixel inside overlapping rectangles counts for each of them.
                    changed[i] += differs;
                }
            }
            // A differing pixel outside every rectangle means the state picture changed something
            // that is not a button.
            strayPixels += differs && !inButton;
        }
    }
    EXPECT_EQ(0, strayPixels) << otherId;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // Every button must differ somewhere, or that state would show no change for it.
        EXPECT_GT(changed[i], 0) << "button " << i << " of " << otherId;
    }
}

// Every picture at every scale has its 96-DPI size scaled as a window scales it.
void ExpectSize(int id, skin::Size size96) {
    for (const int dpi : kPictureDpis) {
        const Picture picture = Bitmap(id, dpi);
        // DisplayScale scales a length the same way as a rectangle, so picture sizes follow window
        // sizes.
        EXPECT_EQ(DisplayScale(dpi)(size96.width), picture.width) << id << " at " << dpi;
        EXPECT_EQ(DisplayScale(dpi)(size96.height), picture.height) << id << " at " << dpi;
    }
}

TEST(Artwork, FacesHaveTheirWindowsSizesAtEveryScale) {
    for (int id : {161, 162, 163}) {
        ExpectSize(id, skin::kInfoFaceSize);
    }
    for (int id : {127, 129, 130}) {
        ExpectSize(id, skin::kMainSkinSize);
    }
    for (int id : {158, 159, 160}) {
        ExpectSize(id, skin::kComboFaceSize);
    }
    for (int id : {155, 156, 157}) {
        ExpectSize(id, skin::kMacroFaceSize);
    }
    ExpectSize(151, skin::kMousePictureSize);
    // One fixed check at 144 DPI pins the main skin to 1017 x 704 pixels.
    EXPECT_EQ(1017, Bitmap(127, 144).width);
    EXPECT_EQ(704, Bitmap(127, 144).height);
}

TEST(Artwork, InformationDialogButtonsSitAtTheirRectangles) {
    const std::vector<Rect> buttons = {skin::kInfoOkButton, skin::kInfoCancelButton,
                                       skin::kInfoCloseButton};
    ExpectButtonsOnlyAt(163, 161, buttons);
    ExpectButtonsOnlyAt(163, 162, buttons);
    ExpectButtonsOnlyAt(161, 162, buttons);
}

TEST(Artwork, MainWindowButtonsSitAtTheirRectangles) {
    std::vector<Rect> buttons = {skin::kMainMinimiseButton, skin::kMainCloseButton,
                                 skin::kMainApplyButton,    skin::kMainResetButton,
                                 skin::kMainPageLeftButton, skin::kMainPageRightButton,
                                 skin::kMainFunctionButton, skin::kMainRestoreButton,
                                 skin::kMainAppAddButton,   skin::kMainAppRemoveButton};
    // The slot buttons join the fixed buttons, so their areas may also differ.
    buttons.insert(buttons.end(), skin::kMainSlotButtons.begin(), skin::kMainSlotButtons.end());
    ExpectButtonsOnlyAt(127, 129, buttons);
    ExpectButtonsOnlyAt(127, 130, buttons);
}

TEST(Artwork, EditorButtonsSitAtTheirRectangles) {
    const std::vector<Rect> combo = {skin::kComboOkButton, skin::kComboCancelButton,
                                     skin::kComboCloseButton};
    ExpectButtonsOnlyAt(160, 158, combo);
    ExpectButtonsOnlyAt(160, 159, combo);
    const std::vector<Rect> macro = {skin::kMacroOkButton,     skin::kMacroCancelButton,
                                     skin::kMacroCloseButton,  skin::kMacroNewButton,
                                     skin::kMacroDeleteButton, skin::kMacroRecordButton,
                                     skin::kMacroLoopBox,      skin::kMacroDelayBox};
    ExpectButtonsOnlyAt(157, 155, macro);
    ExpectButtonsOnlyAt(157, 156, macro);
}

TEST(Artwork, GesturePicturesSitAtThePanelButtons) {
    // The first seven panel buttons belong to page 0 and the rest to page 1.
    const std::vector<Rect> page0(skin::kPanelPictureButtons.begin(),
                                  skin::kPanelPictureButtons.begin() + 7);
    const std::vector<Rect> page1(skin::kPanelPictureButtons.begin() + 7,
                                  skin::kPanelPictureButtons.end());
    for (int id : {132, 133, 134, 135, 136, 137, 138, 139}) {
        ExpectSize(id, skin::kPanelStripSize);
    }
    // Plain against marked, framed and faded pictures.
    for (int id : {137, 133, 139}) {
        ExpectButtonsOnlyAt(136, id, page0);
    }
    for (int id : {138, 134, 132}) {
        ExpectButtonsOnlyAt(135, id, page1);
    }
    ExpectButtonsOnlyAt(137, 133, page0);
    // Picture 150 spans the main panel's width at the strip height.
    ExpectSize(150, {skin::kMainPanel.right - skin::kMainPanel.left, skin::kPanelStripSize.height});
}

// The sizes of the images of an icon file, in their order.
std::vector<int> IconSizes(const std::string& name) {
    const std::vector<std::uint8_t> icon = ReadFile(name);
    std::vector<int> sizes;
    // Bytes 2 and 3 hold the type, which is 1 for icons, and bytes 4 and 5 hold the image count.
    if (icon.size() < 6 || Le16(icon, 2) != 1) {
        ADD_FAILURE() << name << " is not an icon file";
        return sizes;
    }
    const std::size_t count = Le16(icon, 4);
    // Each 16-byte directory entry follows the 6-byte header, and the loop stops at any entry that
    // would run past the end of the file.
    for (std::size_t i = 0; i < count && 6 + 16 * (i + 1) <= icon.size(); ++i) {
        const std::size_t entry = 6 + 16 * i;
        // Width and height bytes must match, bits per pixel at +6 must be 32, and offset (+12)
        // plus size (+8) must lie within the file.
        EXPECT_EQ(icon[entry], icon[entry + 1]) << name;
        EXPECT_EQ(32, Le16(icon, entry + 6)) << name;
        EXPECT_LE(Le32(icon, entry + 12) + Le32(icon, entry + 8), icon.size()) << name;
        sizes.push_back(icon[entry]);
    }
    return sizes;
}

TEST(Artwork, IconsHoldASizeForEveryScale) {
    // Small icons at 100 % to 200 % (16 to 32 pixels), the program's own
    // also at the sizes of the taskbar and Alt+Tab.
    EXPECT_EQ((std::vector<int>{16, 20, 24, 28, 32, 40, 48}), IconSizes("icon128.ico"));
    for (int id : {142, 143, 144, 145, 146}) {
        EXPECT_EQ((std::vector<int>{16, 20, 24, 28, 32}),
                  IconSizes("icon" + std::to_string(id) + ".ico"))
            << id;
    }
}

TEST(Artwork, SkinFilesBesideTheProgramAtEveryScale) {
    for (const int dpi : kPictureDpis) {
        // The 96-DPI skins sit directly in their folder; other scales sit in a subfolder named by
        // the DPI.
        const std::string folder = dpi == kBaseDpi ? "" : std::to_string(dpi) + "/";
        const DisplayScale scale(dpi);
        for (const char* name : {"MenuNor", "MenuOver", "MenuDown", "MenuNorHaveSub",
                                 "MenuOverHaveSub", "MenuDownHaveSub"}) {
            const std::vector<std::uint8_t> bmp = ReadFile("skins/Menu/" + folder + name + ".BMP");
            ASSERT_GE(bmp.size(), 54u) << name << dpi;
            EXPECT_EQ('B', bmp[0]) << name;
            // Menu bitmaps are 160 x 24 at 96 DPI, scaled for each DPI.
            EXPECT_EQ(static_cast<std::uint32_t>(scale(160)), Le32(bmp, 18)) << name << dpi;
            EXPECT_EQ(static_cast<std::uint32_t>(scale(24)), Le32(bmp, 22)) << name << dpi;
        }
        for (const char* name : {"up_normal", "up_select", "down_normal", "down_select",
                                 "delay_normal", "delay_select"}) {
            const std::vector<std::uint8_t> png = ReadFile("skins/macro/" + folder + name + ".png");
            ASSERT_GE(png.size(), 24u) << name << dpi;
            // 0x89 is the first byte of the PNG signature; the width is stored big-endian at bytes
            // 16 to 19, so its bytes are reversed to reuse Le32.
            EXPECT_EQ(0x89, png[0]) << name;
            EXPECT_EQ(static_cast<std::uint32_t>(scale(16)),
                      Le32({png[19], png[18], png[17], png[16]}, 0))
                << name << dpi;
        }
    }
}

}  // namespace
}  // namespace q5
