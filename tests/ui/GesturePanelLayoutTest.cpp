/*
 * Checks the fixed layout of the gesture panel's 13 slots. Slots 0 to 6 form page 0 and slots 7 to
 * 12 form page 1. For each slot it checks the picture and label rectangles, the image ids used for
 * its states and its label's text key. It also checks which of the nine loaded bitmaps each page
 * needs.
 */
#include <gtest/gtest.h>

#include <set>

#include "ui/GesturePanelLayout.h"
#include "ui/ResourceIds.h"

namespace q5 {
namespace {

// On page 0 the faded set shares three ids with the picture set but starts with 139, and all four
// label ids are 139.
TEST(GesturePanelLayout, PageZeroPicturesTakePlainMarksFramedAndFaded) {
    const PanelSlotLayout slot = PanelSlotLayoutOf(3);
    EXPECT_EQ((Rect{258, 38, 342, 147}), slot.picture);
    EXPECT_EQ((Rect{258, 149, 342, 169}), slot.label);
    EXPECT_EQ((StateImageIds{136, 137, 133, 139}), slot.pictureImages);
    EXPECT_EQ((StateImageIds{139, 137, 133, 139}), slot.fadedImages);
    EXPECT_EQ((StateImageIds{139, 139, 139, 139}), slot.labelImages);
    EXPECT_EQ("tc_singlescrollup", slot.labelKey);
}

// Page 1 pictures end at 149, where the label begins, two pixels lower than page 0's 147.
TEST(GesturePanelLayout, PageOnePicturesAreTwoPixelsTallerAndTakeTheirStrips) {
    const PanelSlotLayout slot = PanelSlotLayoutOf(7);
    EXPECT_EQ((Rect{4, 38, 87, 149}), slot.picture);
    EXPECT_EQ((Rect{4, 149, 87, 169}), slot.label);
    EXPECT_EQ((StateImageIds{135, 138, 134, 139}), slot.pictureImages);
    EXPECT_EQ((StateImageIds{132, 138, 134, 132}), slot.fadedImages);
    EXPECT_EQ((StateImageIds{139, 139, 139, 139}), slot.labelImages);
    EXPECT_EQ("tc_singleedgescrollright", slot.labelKey);
}

// Slots on a page run left to right, each starting one pixel after the previous right edge, with
// the label as wide as the picture above it. Slots 0 and 7 start a page, so they have no left
// neighbour to compare.
TEST(GesturePanelLayout, EverySlotOfAPageSharesItsImagesAndSitsBesideItsNeighbour) {
    for (int slot = 0; slot < 13; ++slot) {
        const PanelSlotLayout layout = PanelSlotLayoutOf(slot);
        const PanelSlotLayout first = PanelSlotLayoutOf(slot < 7 ? 0 : 7);
        EXPECT_EQ(first.pictureImages, layout.pictureImages) << slot;
        EXPECT_EQ(first.fadedImages, layout.fadedImages) << slot;
        EXPECT_EQ(layout.picture.left, layout.label.left) << slot;
        EXPECT_EQ(layout.picture.right, layout.label.right) << slot;
        EXPECT_EQ(slot < 7 ? 147 : 149, layout.picture.bottom) << slot;
        if (slot != 0 && slot != 7) {
            EXPECT_EQ(PanelSlotLayoutOf(slot - 1).picture.right + 1, layout.picture.left) << slot;
        }
    }
    EXPECT_EQ("tc_singleleftclk", PanelSlotLayoutOf(0).labelKey);
    EXPECT_EQ("tc_dblscrollright", PanelSlotLayoutOf(12).labelKey);
    EXPECT_EQ((Rect{514, 38, 599, 147}), PanelSlotLayoutOf(6).picture);
    EXPECT_EQ((Rect{429, 149, 513, 169}), PanelSlotLayoutOf(12).label);
}

// Duplicates in kPanelBitmapIds fold together in the set, so only the distinct ids are compared.
TEST(GesturePanelLayout, NineDistinctBitmapsAreLoaded) {
    const std::set<int> ids(kPanelBitmapIds.begin(), kPanelBitmapIds.end());
    EXPECT_EQ((std::set<int>{132, 133, 134, 135, 136, 137, 138, 139, 150}), ids);
}

// 139 and 150 are used by both pages and the other ids split between them; a page number other
// than 0 or 1 uses none.
TEST(GesturePanelLayout, EachPageNeedsItsOwnStripsTheLabelFaceAndTheBackground) {
    const auto used = [](int page) {
        std::set<int> ids;
        for (const int id : kPanelBitmapIds) {
            if (PanelPageUsesBitmap(page, id)) {
                ids.insert(id);
            }
        }
        return ids;
    };
    EXPECT_EQ((std::set<int>{133, 136, 137, 139, 150}), used(0));
    EXPECT_EQ((std::set<int>{132, 134, 135, 138, 139, 150}), used(1));
    EXPECT_EQ(std::set<int>{}, used(2));
    EXPECT_EQ(std::set<int>{}, used(-1));
}

}  // namespace
}  // namespace q5
