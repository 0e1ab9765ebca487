#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "WinUiTestSupport.h"
#include "ui/ResourceIds.h"
#include "ui/SkinLayout.h"
#include "ui/win/CGDIBitmapBtn.h"
#include "ui/win/SkinBitmap.h"

namespace q5::win {
namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;

std::uint32_t AsRgb(ColorRef color) {
    return (color & 0xFF) << 16 | (color & 0xFF00) | (color >> 16 & 0xFF);
}

// A skinned button on a plain host window the size of its face, showing
// the faces `normalId`, `hoverId` (the pointer over it) and `pressedId`
// (held down or latched) at the face's rectangle `place`.
class ButtonOnFace : public ::testing::Test {
protected:
    void Place(skin::Size face, int normalId, int hoverId, int pressedId, const Rect& place) {
        const RECT frame{200, 200, 200 + face.width, 200 + face.height};
        ASSERT_TRUE(
            host.CreateEx(0, nullptr, L"button host", WS_POPUP | WS_VISIBLE, frame, nullptr, 0));
        faces = {LoadBitmapResource(normalId), LoadBitmapResource(hoverId),
                 LoadBitmapResource(pressedId)};
        rect = RECT{place.left, place.top, place.right, place.bottom};
        ASSERT_TRUE(button.Create(rect, &host));
        button.SetStateImages(faces[0], faces[1], faces[2], faces[0], rect);
        ::SetCursorPos(1, 1);
        ::SetForegroundWindow(host.GetSafeHwnd());
        ::SetActiveWindow(host.GetSafeHwnd());
        test::Settle();
        ASSERT_EQ(host.GetSafeHwnd(), ::GetActiveWindow());
    }

    void TearDown() override {
        button.DestroyWindow();
        host.DestroyWindow();
        for (HBITMAP b : faces) {
            ::DeleteObject(b);
        }
    }

    RgbImage Shot() {
        button.Invalidate(FALSE);
        ::UpdateWindow(button.GetSafeHwnd());
        return CaptureWindow(button.GetSafeHwnd());
    }

    CWnd host;
    CGDIBitmapBtn button;
    std::array<HBITMAP, 3> faces{};
    RECT rect{};
};

// The information dialog's face with its OK button.
class ButtonLooks : public ButtonOnFace {
protected:
    void SetUp() override {
        Place(skin::kInfoFaceSize, Q5_IDB_INFO_NORMAL, Q5_IDB_INFO_HOVER, Q5_IDB_INFO_PRESSED,
              skin::kInfoOkButton);
    }

    // A corner of the button, clear of the caption.
    std::uint32_t FacePixel(int bitmapId) {
        return test::ResourcePixel(bitmapId, rect.left + 2, rect.top + 2);
    }

    // The caption is drawn over the face's part under the button, in
    // `colour` and nothing else, whatever the font looks like.
    void ExpectCaptionIn(const RgbImage& shot, int faceId, std::uint32_t colour) const {
        const RECT whole{0, 0, shot.width, shot.height};
        const test::CaptionInk ink =
            test::InkOver(shot, faceId, whole, colour, rect.left, rect.top);
        EXPECT_GT(ink.touched, 0);
        EXPECT_EQ(0, ink.offColour);
    }

    void Hover() { button.SendMessageW(WM_MOUSEMOVE, 0, MAKELPARAM(3, 3)); }
};

TEST_F(ButtonLooks, EachStateShowsItsImageAndCaptionColour) {
    button.m_textColors = {Rgb(255, 255, 255), Rgb(83, 97, 103), Rgb(255, 255, 255)};
    button.SetCaption(u"OK");

    const RgbImage rest = Shot();
    ASSERT_EQ(rect.right - rect.left, rest.width);
    EXPECT_EQ(FacePixel(Q5_IDB_INFO_NORMAL), rest.at(2, 2));
    ExpectCaptionIn(rest, Q5_IDB_INFO_NORMAL, AsRgb(Rgb(83, 97, 103)));
    test::SaveShot(rest, "button-normal.png");

    Hover();
    EXPECT_TRUE(button.IsHovering());
    const RgbImage lit = Shot();
    EXPECT_EQ(FacePixel(Q5_IDB_INFO_HOVER), lit.at(2, 2));
    ExpectCaptionIn(lit, Q5_IDB_INFO_HOVER, kWhite);
    test::SaveShot(lit, "button-hover.png");
    ::ReleaseCapture();
    button.SendMessageW(WM_KILLFOCUS);
    EXPECT_FALSE(button.IsHovering());

    button.SetState(TRUE);
    const RgbImage held = Shot();
    EXPECT_EQ(FacePixel(Q5_IDB_INFO_PRESSED), held.at(2, 2));
    ExpectCaptionIn(held, Q5_IDB_INFO_PRESSED, kWhite);
    test::SaveShot(held, "button-pressed.png");
    button.SetState(FALSE);

    button.SetLatched(1);
    const RgbImage latched = Shot();
    EXPECT_EQ(FacePixel(Q5_IDB_INFO_PRESSED), latched.at(2, 2));
    test::SaveShot(latched, "button-latched.png");
    button.SetLatched(0);

    button.EnableWindow(FALSE);
    const RgbImage disabled = Shot();
    EXPECT_EQ(FacePixel(Q5_IDB_INFO_NORMAL), disabled.at(2, 2));
    ExpectCaptionIn(disabled, Q5_IDB_INFO_NORMAL, AsRgb(Rgb(83, 97, 103)));
    test::SaveShot(disabled, "button-disabled.png");
}

TEST_F(ButtonLooks, LatchedButtonStaysPressedWhileHovered) {
    button.SetLatched(1);
    Hover();
    EXPECT_EQ(FacePixel(Q5_IDB_INFO_PRESSED), Shot().at(2, 2));
    ::ReleaseCapture();
}

TEST_F(ButtonLooks, PressedCaptionMovesOnePixelRightAndDown) {
    button.SetCaption(u"OK");  // the button's own colours: pressed differs from the rest
    const RgbImage restShot = Shot();
    const RECT whole{0, 0, restShot.width, restShot.height};
    const test::CaptionInk rest =
        test::InkOver(restShot, Q5_IDB_INFO_NORMAL, whole, AsRgb(button.m_textColors.normal),
                      rect.left, rect.top);
    button.SetLatched(1);
    const test::CaptionInk latched =
        test::InkOver(Shot(), Q5_IDB_INFO_PRESSED, whole, AsRgb(button.m_textColors.pressed),
                      rect.left, rect.top);
    ASSERT_GT(rest.touched, 0);
    EXPECT_EQ(0, rest.offColour);
    EXPECT_EQ(0, latched.offColour);
    EXPECT_EQ(rest.left + 1, latched.left);
    EXPECT_EQ(rest.top + 1, latched.top);
    EXPECT_EQ(rest.right + 1, latched.right);
    EXPECT_EQ(rest.bottom + 1, latched.bottom);
}

TEST_F(ButtonLooks, DraggingInWithTheButtonDownDoesNotHighlight) {
    button.SendMessageW(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(3, 3));
    EXPECT_FALSE(button.IsHovering());
    EXPECT_EQ(FacePixel(Q5_IDB_INFO_NORMAL), Shot().at(2, 2));
}

TEST_F(ButtonLooks, CuttingFromANullSourceKeepsTheImage) {
    button.SetStateImages(nullptr, nullptr, nullptr, nullptr, RECT{0, 0, 10, 10});
    EXPECT_EQ(FacePixel(Q5_IDB_INFO_NORMAL), Shot().at(2, 2));
}

TEST_F(ButtonLooks, WithoutImagesItsAreaStaysUnpaintedEvenWithACaption) {
    constexpr int kSize = 40;
    CGDIBitmapBtn bare;
    ASSERT_TRUE(bare.Create(RECT{0, 0, kSize, kSize}, &host));
    bare.SetCaption(u"OK");
    bare.m_textColors = {Rgb(255, 255, 255), Rgb(83, 97, 103), Rgb(255, 255, 255)};
    constexpr COLORREF kMarker = RGB(0x12, 0x34, 0x56);
    HDC screen = ::GetDC(nullptr);
    HDC dc = ::CreateCompatibleDC(screen);
    HBITMAP canvas = ::CreateCompatibleBitmap(screen, kSize, kSize);
    ::ReleaseDC(nullptr, screen);
    HGDIOBJ previous = ::SelectObject(dc, canvas);
    const RECT all{0, 0, kSize, kSize};
    HBRUSH brush = ::CreateSolidBrush(kMarker);
    ::FillRect(dc, &all, brush);
    ::DeleteObject(brush);

    // Drawn as the parent asks an owner-drawn button to draw, at rest and
    // pressed, into a canvas filled with a marker colour.
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_BUTTON;
    item.hwndItem = bare.GetSafeHwnd();
    item.hDC = dc;
    item.rcItem = all;
    bare.DrawItem(&item);
    item.itemState = ODS_SELECTED;
    bare.DrawItem(&item);

    int changed = 0;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            changed += ::GetPixel(dc, x, y) != kMarker;
        }
    }
    ::SelectObject(dc, previous);
    ::DeleteObject(canvas);
    ::DeleteDC(dc);
    bare.DestroyWindow();
    EXPECT_EQ(0, changed);
}

TEST_F(ButtonLooks, TabStopIsRemoved) {
    EXPECT_EQ(0, button.GetStyle() & (WS_TABSTOP | WS_BORDER));
    EXPECT_EQ(static_cast<LONG_PTR>(CGDIBitmapBtn::kStyle),
              button.GetStyle() & static_cast<LONG_PTR>(CGDIBitmapBtn::kStyle));
}

// A slot button of the main window on its faces, as the main window sets
// it up: the pointer over it shows the grey pressed face, held down or
// selected the orange one.
class MutedSlotButton : public ButtonOnFace {
protected:
    static constexpr ColorRef kCaption = Rgb(66, 66, 66);
    static constexpr ColorRef kCaptionLit = Rgb(55, 55, 55);

    void SetUp() override {
        Place(skin::kMainSkinSize, Q5_IDB_MAIN_NORMAL, Q5_IDB_MAIN_PRESSED, Q5_IDB_MAIN_HIGHLIGHT,
              skin::kMainSlotButtons[0]);
        button.m_textColors = {kCaptionLit, kCaption, kCaptionLit};
        button.SetCaption(u"Left click");
    }

    test::CaptionInk Ink(const RgbImage& shot, int faceId, ColorRef colour) const {
        const RECT whole{0, 0, shot.width, shot.height};
        return test::InkOver(shot, faceId, whole, AsRgb(colour), rect.left, rect.top);
    }

    static int PixelsOf(const RgbImage& shot, ColorRef colour) {
        int count = 0;
        for (int y = 0; y < shot.height; ++y) {
            for (int x = 0; x < shot.width; ++x) {
                count += shot.at(x, y) == AsRgb(colour);
            }
        }
        return count;
    }

    // The caption of `shot` over the face `faceId` is written in the muted
    // grey: every touched pixel blends the face toward it, the full-ink ones
    // are it, and none has the unmuted caption's colour.
    void ExpectMuted(const RgbImage& shot, int faceId, ColorRef unmuted) const {
        const test::CaptionInk ink = Ink(shot, faceId, kMutedCaptionColor);
        EXPECT_GT(ink.touched, 0);
        EXPECT_EQ(0, ink.offColour);
        EXPECT_GT(PixelsOf(shot, kMutedCaptionColor), 0);
        EXPECT_EQ(0, PixelsOf(shot, unmuted));
    }
};

TEST_F(MutedSlotButton, EveryStateWritesTheCaptionInTheMutedGrey) {
    const RgbImage restUnmuted = Shot();
    button.SetMuted(true);
    EXPECT_TRUE(button.IsMuted());

    const RgbImage rest = Shot();
    ExpectMuted(rest, Q5_IDB_MAIN_NORMAL, kCaption);
    test::SaveShot(rest, "button-muted-normal.png");

    button.SendMessageW(WM_MOUSEMOVE, 0, MAKELPARAM(3, 3));
    ASSERT_TRUE(button.IsHovering());
    const RgbImage lit = Shot();
    EXPECT_EQ(test::ResourcePixel(Q5_IDB_MAIN_PRESSED, rect.left + 2, rect.top + 2), lit.at(2, 2));
    ExpectMuted(lit, Q5_IDB_MAIN_PRESSED, kCaptionLit);
    test::SaveShot(lit, "button-muted-hover.png");
    ::ReleaseCapture();
    button.SendMessageW(WM_KILLFOCUS);

    button.SetState(TRUE);
    const RgbImage held = Shot();
    ExpectMuted(held, Q5_IDB_MAIN_HIGHLIGHT, kCaptionLit);
    button.SetState(FALSE);

    button.SetLatched(1);
    const RgbImage latched = Shot();
    EXPECT_EQ(test::ResourcePixel(Q5_IDB_MAIN_HIGHLIGHT, rect.left + 2, rect.top + 2),
              latched.at(2, 2));
    ExpectMuted(latched, Q5_IDB_MAIN_HIGHLIGHT, kCaptionLit);
    test::SaveShot(latched, "button-muted-selected.png");
    button.SetLatched(0);

    // Unmuted again, the button is exactly as before.
    button.SetMuted(false);
    EXPECT_FALSE(button.IsMuted());
    const RgbImage again = Shot();
    ASSERT_EQ(restUnmuted.width, again.width);
    ASSERT_EQ(restUnmuted.height, again.height);
    int differing = 0;
    for (int y = 0; y < again.height; ++y) {
        for (int x = 0; x < again.width; ++x) {
            differing += again.at(x, y) != restUnmuted.at(x, y);
        }
    }
    EXPECT_EQ(0, differing);
    const test::CaptionInk ink = Ink(again, Q5_IDB_MAIN_NORMAL, kCaption);
    EXPECT_GT(ink.touched, 0);
    EXPECT_EQ(0, ink.offColour);
    EXPECT_GT(PixelsOf(again, kCaption), 0);
}

// The muted caption keeps the place of the unmuted one in the same state.
TEST_F(MutedSlotButton, MutedCaptionStaysInItsPlace) {
    button.SetLatched(1);
    const test::CaptionInk plain = Ink(Shot(), Q5_IDB_MAIN_HIGHLIGHT, kCaptionLit);
    button.SetMuted(true);
    const test::CaptionInk muted = Ink(Shot(), Q5_IDB_MAIN_HIGHLIGHT, kMutedCaptionColor);
    ASSERT_GT(plain.touched, 0);
    EXPECT_EQ(plain.left, muted.left);
    EXPECT_EQ(plain.top, muted.top);
    EXPECT_EQ(plain.right, muted.right);
    EXPECT_EQ(plain.bottom, muted.bottom);
}

// A change of the muted look shows without anyone asking for a repaint.
TEST_F(MutedSlotButton, ChangingTheLookRepaints) {
    ::UpdateWindow(button.GetSafeHwnd());
    // What the button shows once Windows had it paint what it asked for.
    auto shown = [this] {
        test::Settle();
        return CaptureWindow(button.GetSafeHwnd());
    };
    button.SetMuted(true);
    ExpectMuted(shown(), Q5_IDB_MAIN_NORMAL, kCaption);
    button.SetMuted(false);
    EXPECT_GT(PixelsOf(shown(), kCaption), 0);
}

}  // namespace
}  // namespace q5::win
