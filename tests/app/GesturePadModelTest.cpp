/*
 * Tests for the gesture pad model, which lays out one button per gesture slot plus zoom buttons
 * and a status line, each button firing event codes, and for PlaceBeside, which puts the pad next
 * to an owner window on a work area. Texts builds a lookup from a map and answers an empty string
 * for a missing key, so tests can drive both translated and fallback labels. The layout is checked
 * at 96 DPI and at a scale, and scaling back must restore the 96 DPI layout exactly.
 */
#include "app/GesturePadModel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "model/GestureDispatcher.h"
#include "model/GestureSlots.h"

namespace q5 {
namespace {

using ::testing::ElementsAre;

// std::less<> lets find take the string_view directly; a missing key yields an empty string, the
// same as an empty entry.
TextLookup Texts(std::map<std::string, std::u16string, std::less<>> texts) {
    return [texts = std::move(texts)](std::string_view key) {
        const auto found = texts.find(key);
        return found == texts.end() ? std::u16string() : found->second;
    };
}

// Edges are treated as half-open, so rectangles that only touch do not overlap.
bool Overlap(const Rect& a, const Rect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// Each slot button fires exactly one event code, and that code maps back through its gesture to
// the same slot; the last three buttons carry the fixed codes shown, the last two after the same
// first code.
TEST(GesturePadModel, OneButtonPerSlotFiringItsDriverEventThenTheZooms) {
    const GesturePadModel model(Texts({}));
    const auto& buttons = model.buttons();
    ASSERT_EQ(buttons.size(), 16u);
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const auto& codes = buttons[static_cast<std::size_t>(slot)].codes;
        ASSERT_EQ(codes.size(), 1u);
        EXPECT_EQ(SlotOfGesture(*GestureOfEvent(codes[0])), slot);
    }
    EXPECT_THAT(buttons[13].codes, ElementsAre(0x80000001));
    EXPECT_THAT(buttons[14].codes, ElementsAre(0x80000001, 0x00000101));
    EXPECT_THAT(buttons[15].codes, ElementsAre(0x80000001, 0x000001FF));
}

// Labels are looked up by their language-table keys.
TEST(GesturePadModel, LabelsComeFromTheLanguageTable) {
    const GesturePadModel model(Texts({{"tc_singleleftclk", u"Linksklick"},
                                       {"tc_dblscrollright", u"Zwei Finger rechts"},
                                       {"tc_win8_zoomin", u"Vergrößern"}}));
    EXPECT_EQ(model.buttons()[0].label, u"Linksklick");
    EXPECT_EQ(model.buttons()[12].label, u"Zwei Finger rechts");
    EXPECT_EQ(model.buttons()[14].label, u"Vergrößern");
}

// An empty translation counts as missing, and every button still ends up with a non-empty built-in
// name.
TEST(GesturePadModel, EmptyTextsFallBackToReadableNames) {
    const GesturePadModel model(Texts({{"tc_singleleftclk", u""}}));
    EXPECT_EQ(model.buttons()[0].label, u"One-finger left click");
    EXPECT_EQ(model.buttons()[7].label, u"Swipe from right edge");
    EXPECT_EQ(model.buttons()[13].label, u"Zoom mark");
    EXPECT_EQ(model.buttons()[15].label, u"Zoom out");
    for (const auto& button : model.buttons()) {
        EXPECT_FALSE(button.label.empty());
    }
}

// Each of the 16 buttons and the status line must lie inside the client area and be wider than
// 100, and each pair is checked once (j > i) for overlap.
TEST(GesturePadModel, ButtonsAndStatusLineLieApartInsideThePad) {
    const GesturePadModel model(Texts({}));
    const PadSize size = model.clientSize();
    const Rect client{0, 0, size.width, size.height};
    std::vector<Rect> rects;
    for (const auto& button : model.buttons()) {
        rects.push_back(button.rect);
    }
    rects.push_back(model.statusRect());
    for (std::size_t i = 0; i < rects.size(); ++i) {
        EXPECT_TRUE(Inside(rects[i], client)) << i;
        EXPECT_GT(rects[i].right - rects[i].left, 100) << i;
        for (std::size_t j = i + 1; j < rects.size(); ++j) {
            EXPECT_FALSE(Overlap(rects[i], rects[j])) << i << " and " << j;
        }
    }
    // Two columns in slot order: slot 1 beside slot 0, slot 2 below it.
    EXPECT_EQ(model.buttons()[1].rect.top, model.buttons()[0].rect.top);
    EXPECT_GT(model.buttons()[1].rect.left, model.buttons()[0].rect.right);
    EXPECT_GT(model.buttons()[2].rect.top, model.buttons()[0].rect.bottom);
    EXPECT_GT(model.statusRect().top, model.buttons().back().rect.bottom);
}

// The status gives the label, the code as eight hex digits and the receiver's answer; a code
// without a button falls back to its hex form, so it appears twice.
TEST(GesturePadModel, StatusNamesTheEventAndTheReceiversAnswer) {
    const GesturePadModel model(Texts({{"tc_dblscrollup", u"Two fingers up"}}));
    EXPECT_EQ(model.StatusText(0x80000008, true),
              u"Two fingers up (0x80000008): taken by the receiver");
    EXPECT_EQ(model.StatusText(0x80000001, false),
              u"Zoom mark (0x80000001): refused by the receiver");
    EXPECT_EQ(model.StatusText(0x00000201, true),
              u"0x00000201 (0x00000201): taken by the receiver");
}

// A 1280 x 1000 work area and a 380 x 300 pad shared by the placement tests.
constexpr Rect kScreen{0, 0, 1280, 1000};
constexpr PadSize kPad{380, 300};

// The owner's right edge 778 plus the gap 8 gives left 786; 786 + 380 = 1166 fits, and the tops
// match at 50.
TEST(PlaceBeside, RightOfTheOwnerWithTopsAligned) {
    EXPECT_EQ(PlaceBeside({100, 50, 778, 519}, kPad, kScreen), (Rect{786, 50, 1166, 350}));
}

// To the right 1178 + 8 + 380 = 1566 exceeds 1280, so the pad ends at 500 - 8 = 492 and starts at
// 112.
TEST(PlaceBeside, LeftOfTheOwnerWhenTheRightSideIsTooNarrow) {
    EXPECT_EQ(PlaceBeside({500, 50, 1178, 519}, kPad, kScreen), (Rect{112, 50, 492, 350}));
}

// Aligned with the owner's top 900 the pad would end at 1200, so it moves up to 1000 - 300 = 700.
TEST(PlaceBeside, KeptWholeOnTheWorkArea) {
    // The owner is low on the screen: the pad moves up to stay whole.
    EXPECT_EQ(PlaceBeside({100, 900, 778, 1369}, kPad, kScreen), (Rect{786, 700, 1166, 1000}));
    // The owner is above the screen.
    EXPECT_EQ(PlaceBeside({100, -300, 778, 169}, kPad, {0, 40, 1280, 1000}).top, 40);
}

// Right needs 1100 + 8 + 380 = 1488 and left would start at 200 - 8 - 380 = -188, so the pad goes
// below at 519 + 8 = 527.
TEST(PlaceBeside, BelowTheOwnerWhenNeitherSideHasRoom) {
    // Centred and wide: the pad goes under it, left edges aligned.
    EXPECT_EQ(PlaceBeside({200, 50, 1100, 519}, kPad, kScreen), (Rect{200, 527, 580, 827}));
}

// Below would start at 1008, past the bottom, so the pad ends at 600 - 8 = 592 above the owner and
// starts at 292.
TEST(PlaceBeside, AboveTheOwnerWhenBelowHasNoRoomEither) {
    EXPECT_EQ(PlaceBeside({200, 600, 1100, 1000}, kPad, kScreen), (Rect{200, 292, 580, 592}));
}

// The owner spans 200 to 1100 by 100 to 900; a left corner overlaps 380 - 200 = 180 by 900 - 700 =
// 200, and of the tied corners the lower is chosen.
TEST(PlaceBeside, OverTheOwnerOnlyWhenNoSideHasRoomAndThenOverTheLeast) {
    // Corners on the left cover least (180 x 200); the lower one comes first.
    EXPECT_EQ(PlaceBeside({200, 100, 1100, 900}, kPad, kScreen), (Rect{0, 700, 380, 1000}));
    // The main window centred on a 1280 x 1024 screen: the pad takes the
    // bottom-left corner and covers 79 x 22 of it, not a strip of its right
    // side with the caption buttons.
    const Rect screen{0, 0, 1280, 1024};
    const Rect owner{301, 277, 979, 746};
    // 380 - 301 = 79 wide and 746 - 724 = 22 high is the overlap in the bottom-left corner.
    EXPECT_EQ(PlaceBeside(owner, kPad, screen), (Rect{0, 724, 380, 1024}));
    // Tall and narrow: beside it on the right still covers least.
    EXPECT_EQ(PlaceBeside({0, 0, 1000, 1000}, {300, 1000}, {0, 0, 1200, 1000}),
              (Rect{900, 0, 1200, 1000}));
}

// At 144 DPI every rectangle and size is the 96 DPI one scaled by 1.5, so the font height 14
// becomes 21; labels do not change.
TEST(GesturePadModel, AtAnotherScaleTheLayoutIsThe96DpiOneScaled) {
    const GesturePadModel base(Texts({}));
    GesturePadModel model(Texts({}), DisplayScale(144));
    EXPECT_EQ(model.scale().dpi(), 144);
    ASSERT_EQ(model.buttons().size(), base.buttons().size());
    for (std::size_t i = 0; i < model.buttons().size(); ++i) {
        EXPECT_EQ(model.buttons()[i].rect, DisplayScale(144)(base.buttons()[i].rect)) << i;
        EXPECT_EQ(model.buttons()[i].label, base.buttons()[i].label) << i;
    }
    EXPECT_EQ(model.buttons()[0].rect, (Rect{12, 12, 282, 51}));
    EXPECT_EQ(model.statusRect(), DisplayScale(144)(base.statusRect()));
    EXPECT_EQ(model.clientSize(), (PadSize{DisplayScale(144)(base.clientSize().width),
                                           DisplayScale(144)(base.clientSize().height)}));
    EXPECT_EQ(base.fontHeight(), 14);
    EXPECT_EQ(model.fontHeight(), 21);

    // Back on a monitor at 96 DPI: the original layout.
    model.SetScale(DisplayScale());
    for (std::size_t i = 0; i < model.buttons().size(); ++i) {
        EXPECT_EQ(model.buttons()[i].rect, base.buttons()[i].rect) << i;
    }
    EXPECT_EQ(model.clientSize(), base.clientSize());
    EXPECT_EQ(model.fontHeight(), 14);
}

}  // namespace
}  // namespace q5
