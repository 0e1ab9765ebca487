/*
 * A test that lays the main window's skin out as a borderless popup and places every button at its
 * layout rectangle, with state pictures cut from the normal, highlight and pressed face bitmaps.
 * It then latches one slot, holds Apply down and hovers another slot. It captures the window and
 * checks each probed button's top rows and left columns against the face bitmap that state should
 * show. SkinWindow's constructor must load the faces with every button rectangle before Open
 * creates the buttons, because MakeButton cuts each button's looks from those faces.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "WinUiTestSupport.h"
#include "ui/ResourceIds.h"
#include "ui/SkinLayout.h"
#include "ui/win/CGDIBitmapBtn.h"
#include "ui/win/SkinBitmap.h"
#include "ui/win/SkinFaces.h"
#include "ui/win/SkinFont.h"

namespace q5::win {
namespace {

// The main window's skin with every button placed at its layout rectangle,
// as the main dialog places them, its looks cut from the faces: slot
// buttons take hover from the pressed picture and pressed from the
// highlight picture, the others the reverse.
class SkinWindow : public CWnd {
public:
    SkinWindow() {
        // Single buttons come first, then the slots, so each rectangle later passed to Cut has
        // been handed to Load.
        std::vector<Rect> areas(std::begin(kSingles), std::end(kSingles));
        areas.insert(areas.end(), skin::kMainSlotButtons.begin(), skin::kMainSlotButtons.end());
        faces.Load(Q5_IDB_MAIN_NORMAL, Q5_IDB_MAIN_HIGHLIGHT, Q5_IDB_MAIN_PRESSED, kBaseDpi,
                   std::move(areas));
    }
    ~SkinWindow() override {
        buttons.clear();
        slots.clear();
        DestroyWindow();
    }

    bool Open() {
        // A WS_POPUP window without border styles has no non-client area, so its client area is
        // exactly the skin's size and layout rectangles serve directly as client coordinates.
        const RECT frame{40, 40, 40 + skin::kMainSkinSize.width, 40 + skin::kMainSkinSize.height};
        if (!CreateEx(0, nullptr, L"Korvo Q5 skin", WS_POPUP | WS_VISIBLE, frame, nullptr, 0)) {
            return false;
        }
        // Parallel to kSingles: index 2 is Apply and 3 is Reset, which the test reaches as
        // buttons[2] and buttons[3]. Empty captions get neither a caption nor a tooltip.
        const char16_t* captions[] = {u"", u"", u"Apply", u"Reset", u"", u""};
        for (std::size_t i = 0; i < std::size(kSingles); ++i) {
            buttons.push_back(MakeButton(kSingles[i], false, captions[i]));
        }
        // Parallel to kMainSlotButtons, so slots[3] is "Scroll up" and slots[7] is "Minimise".
        const char16_t* names[] = {u"Left click",  u"Right click",  u"Middle click", u"Scroll up",
                                   u"Scroll down", u"Charms",       u"Switch apps",  u"Minimise",
                                   u"Restore",     u"Start screen", u"Show desktop", u"Forward",
                                   u"Back"};
        for (std::size_t i = 0; i < skin::kMainSlotButtons.size(); ++i) {
            slots.push_back(MakeButton(skin::kMainSlotButtons[i], true, names[i]));
        }
        return true;
    }

    std::vector<std::unique_ptr<CGDIBitmapBtn>> buttons;
    std::vector<std::unique_ptr<CGDIBitmapBtn>> slots;
    SkinFaces faces;

protected:
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override {
        switch (msg) {
            case WM_PAINT:
                return OnPaint();
            case WM_ERASEBKGND:
                // The erase is reported as done, so no background fill precedes OnPaint, which
                // covers the client area with the normal face.
                return TRUE;
            default:
                return CWnd::HandleMessage(msg, wParam, lParam);
        }
    }

private:
    static constexpr Rect kSingles[] = {skin::kMainMinimiseButton, skin::kMainCloseButton,
                                        skin::kMainApplyButton,    skin::kMainResetButton,
                                        skin::kMainPageLeftButton, skin::kMainPageRightButton};

    std::unique_ptr<CGDIBitmapBtn> MakeButton(const Rect& where, bool slot,
                                              const char16_t* caption) {
        auto button = std::make_unique<CGDIBitmapBtn>();
        button->Create(ToRect(where), this);
        const SkinFaces::ButtonFaces looks = faces.Cut(where);
        if (slot) {
            button->SetStatePictures(looks.normal, looks.pressed, looks.hover, looks.normal);
        } else {
            button->SetStatePictures(looks.normal, looks.hover, looks.pressed, looks.normal);
        }
        if (*caption) {
            button->SetCaption(caption);
            button->m_textColors = {Rgb(55, 55, 55), Rgb(66, 66, 66), Rgb(55, 55, 55)};
            button->SetTooltip(caption);
        }
        return button;
    }

    LRESULT OnPaint() {
        PAINTSTRUCT paint{};
        HDC dc = ::BeginPaint(m_hWnd, &paint);
        // The normal face is the backdrop; each button draws its own state picture over its
        // rectangle.
        faces.PaintNormal(dc);
        ::EndPaint(m_hWnd, &paint);
        return 0;
    }
};

TEST(MainSkin, ButtonsAtTheLayoutShowTheirPartsOfTheSkins) {
    SkinWindow window;
    ASSERT_TRUE(window.Open());
    ::SetForegroundWindow(window.GetSafeHwnd());
    ::SetActiveWindow(window.GetSafeHwnd());
    ::SetCursorPos(1, 1);
    test::Settle();
    // The remaining steps only run if the skin window is active.
    ASSERT_EQ(window.GetSafeHwnd(), ::GetActiveWindow());

    // A latched slot should show the highlight picture, which the probe of slot 7 checks.
    window.slots[7]->SetLatched(1);
    window.buttons[2]->SetState(TRUE);  // Apply held down
    test::Settle();
    // The pointer rests on slot 3.
    CGDIBitmapBtn& slot3 = *window.slots[3];
    const RECT slotFrame = slot3.GetWindowRect();
    ::SetCursorPos((slotFrame.left + slotFrame.right) / 2, (slotFrame.top + slotFrame.bottom) / 2);
    // Client point (2,2) lies inside the slot, so this move puts the button into its hover state.
    slot3.SendMessageW(WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
    EXPECT_TRUE(slot3.IsHovering());
    ::RedrawWindow(window.GetSafeHwnd(), nullptr, nullptr,
                   RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    // Capture is released only after the shot, so the hover look is still on screen when it is
    // taken.
    const RgbImage shot = CaptureWindow(window.GetSafeHwnd());
    ::ReleaseCapture();
    test::SaveShot(shot, "main-window.png");

    // With equal widths, shot.at(x, y) in skin coordinates addresses the same pixel as the face
    // bitmap.
    ASSERT_EQ(skin::kMainSkinSize.width, shot.width);
    // The buttons' top rows and left columns, clear of their captions.
    const auto probe = [&](const Rect& r, int bitmapId) {
        HBITMAP face = LoadBitmapResource(bitmapId);
        HDC faceDc = ::CreateCompatibleDC(nullptr);
        int differing = 0;
        {
            SelectedObject selected(faceDc, face);
            for (int y = r.top; y < r.bottom; ++y) {
                for (int x = r.left; x < r.right; ++x) {
                    const COLORREF c = ::GetPixel(faceDc, x, y);
                    // COLORREF holds 0x00BBGGRR; this reorders it to 0xRRGGBB to match the shot,
                    // e.g. 0x000000FF (red) becomes 0xFF0000.
                    const std::uint32_t rgb = (c & 0xFF) << 16 | (c & 0xFF00) | (c >> 16 & 0xFF);
                    // Only a three-pixel band counts: for a rectangle at left 10, top 20, pixels
                    // with y < 23 or x < 13.
                    const bool edge = y < r.top + 3 || x < r.left + 3;
                    differing += edge && rgb != shot.at(x, y);
                }
            }
        }
        ::DeleteDC(faceDc);
        ::DeleteObject(face);
        // On failure, the rectangle's corner identifies which button differed.
        EXPECT_EQ(differing, 0) << r.left << "," << r.top;
    };
    // An idle slot and the untouched Reset button both show the normal face.
    probe(skin::kMainSlotButtons[0], Q5_IDB_MAIN_NORMAL);
    probe(skin::kMainSlotButtons[3], Q5_IDB_MAIN_PRESSED);    // hovered slot: darkened
    probe(skin::kMainSlotButtons[7], Q5_IDB_MAIN_HIGHLIGHT);  // latched slot: orange
    probe(skin::kMainApplyButton, Q5_IDB_MAIN_PRESSED);       // held button: darkened
    probe(skin::kMainResetButton, Q5_IDB_MAIN_NORMAL);
}

}  // namespace
}  // namespace q5::win
