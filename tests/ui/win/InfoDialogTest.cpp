/*
 * Tests the modal info dialog by acting on it from a TimerScript while ShowInfoDialog runs its
 * modal loop. RunWith queues two steps: the first is retried on each tick until a visible dialog
 * with the expected title exists, then applies the test's action; the second ends the dialog if it
 * stays open too long, so a broken test returns instead of hanging. Each test checks the returned
 * code, plus what the action recorded (button places, the frame, screenshots) after the dialog has
 * closed. The cases are buttons, keys, WM_CLOSE, a DPI change, drawn pixels and placement on a
 * second monitor.
 */
#include <gtest/gtest.h>

#include "WinDeskTestSupport.h"
#include "WinUiTestSupport.h"
#include "ui/DialogPlacement.h"
#include "ui/ResourceIds.h"
#include "ui/SkinLayout.h"
#include "ui/win/CInfoDlg.h"
#include "ui/win/CWinApp.h"
#include "ui/win/WindowDpi.h"

namespace q5::win {
namespace {

using test::TimerScript;

// The handle from the title lookup is mapped back to its CInfoDlg object; the dynamic_cast gives
// null when that window is not a CInfoDlg.
CInfoDlg* OpenInfoDialog() {
    return dynamic_cast<CInfoDlg*>(CWnd::FromHandle(::FindWindowW(nullptr, L"KorvoZ100InfoDlg")));
}

// Runs ShowInfoDialog while `act` is applied to the open dialog.
INT_PTR RunWith(const std::function<void(CInfoDlg&)>& act) {
    ::SetCursorPos(1, 1);  // away from the buttons, so none hovers by chance
    int ticks = 0;
    TimerScript script({
        [&] {
            CInfoDlg* dialog = OpenInfoDialog();
            if (!dialog || !dialog->IsWindowVisible()) {
                return false;  // not open yet: try again on the next tick
            }
            // Pending messages are handled first, so the action meets a dialog that has finished
            // laying out and painting.
            test::Settle();
            act(*dialog);
            return true;
        },
        [&] {
            // Still open long after the action: give up instead of hanging.
            if (++ticks < 100) {
                return false;
            }
            if (CInfoDlg* dialog = OpenInfoDialog()) {
                // Ending with -2 makes ShowInfoDialog return, so the test cannot hang on an open
                // dialog.
                dialog->EndDialog(-2);
            }
            return true;
        },
    });
    // Control stays in here until the dialog ends; the script's steps fire inside its modal loop.
    return ShowInfoDialog(u"Reset every gesture to its factory function?", test::SampleTexts());
}

TEST(InfoDialog, OkButtonReturnsIdok) {
    EXPECT_EQ(IDOK, RunWith([](CInfoDlg& d) { d.OkButton().SendMessageW(BM_CLICK); }));
}

TEST(InfoDialog, CancelButtonReturnsIdcancel) {
    EXPECT_EQ(IDCANCEL, RunWith([](CInfoDlg& d) { d.CancelButton().SendMessageW(BM_CLICK); }));
}

TEST(InfoDialog, CloseButtonReturnsIdcancel) {
    EXPECT_EQ(IDCANCEL, RunWith([](CInfoDlg& d) { d.CloseButton().SendMessageW(BM_CLICK); }));
}

TEST(InfoDialog, EscapeReturnsIdcancelAndEnterIdok) {
    EXPECT_EQ(IDCANCEL, RunWith([](CInfoDlg& d) {
                  ::PostMessageW(d.GetSafeHwnd(), WM_KEYDOWN, VK_ESCAPE, 0);
              }));
    EXPECT_EQ(IDOK, RunWith([](CInfoDlg& d) {
                  ::PostMessageW(d.GetSafeHwnd(), WM_KEYDOWN, VK_RETURN, 0);
              }));
}

TEST(InfoDialog, WindowCloseReturnsIdcancel) {
    EXPECT_EQ(IDCANCEL, RunWith([](CInfoDlg& d) { d.PostMessageW(WM_CLOSE); }));
}

// A real click at the centre of `place` (96-DPI client coordinates) at the
// dialog's scale.
void ClickScaled(CInfoDlg& d, const Rect& place) {
    // The 96-DPI layout rectangle is scaled to the window's own DPI. Its centre, e.g. (10+30)/2 =
    // 20 across, is then moved to screen coordinates, because ClickAt takes screen points.
    const Rect at = ScaleOf(d.GetSafeHwnd())(place);
    POINT centre{(at.left + at.right) / 2, (at.top + at.bottom) / 2};
    ::ClientToScreen(d.GetSafeHwnd(), &centre);
    test::ClickAt(centre.x, centre.y);
}

TEST(InfoDialog, RealMouseClickOnOk) {
    const INT_PTR result = RunWith([](CInfoDlg& d) {
        ::SetForegroundWindow(d.GetSafeHwnd());
        ClickScaled(d, skin::kInfoOkButton);
    });
    EXPECT_EQ(IDOK, result);
}

TEST(InfoDialog, RealMouseClicksOnCancelAndTheCross) {
    for (const Rect& place : {skin::kInfoCancelButton, skin::kInfoCloseButton}) {
        EXPECT_EQ(IDCANCEL, RunWith([&](CInfoDlg& d) {
                      ::SetForegroundWindow(d.GetSafeHwnd());
                      ClickScaled(d, place);
                  }));
    }
}

Rect PlaceOf(CWnd& control) {
    return test::PlaceInParent(control.GetSafeHwnd());
}

TEST(InfoDialog, ButtonsSitAtTheScaleOfTheWindow) {
    DisplayScale scale;
    Rect ok, cancel, close;
    // Places are read inside the action because the buttons are gone once the dialog closes; the
    // posted WM_CLOSE ends the run.
    RunWith([&](CInfoDlg& d) {
        scale = ScaleOf(d.GetSafeHwnd());
        ok = PlaceOf(d.OkButton());
        cancel = PlaceOf(d.CancelButton());
        close = PlaceOf(d.CloseButton());
        d.PostMessageW(WM_CLOSE);
    });
    EXPECT_EQ(scale(skin::kInfoOkButton), ok);
    EXPECT_EQ(scale(skin::kInfoCancelButton), cancel);
    EXPECT_EQ(scale(skin::kInfoCloseButton), close);
}

TEST(InfoDialog, LaysOutAgainOnAMonitorOfAnotherScale) {
    DisplayScale other;
    RECT frame{};
    Rect ok, cancel;
    const INT_PTR result = RunWith([&](CInfoDlg& d) {
        // The other of 96 and 144 is picked, so the message always changes the scale.
        other = DisplayScale(ScaleOf(d.GetSafeHwnd()).IsBase() ? 144 : 96);
        // This suggested rectangle is 170x80, and the checks below expect only its top-left (30,
        // 20) to be taken. The size must come from the face at the new scale.
        RECT suggested{30, 20, 200, 100};
        d.SendMessageW(WM_DPICHANGED, MAKEWPARAM(other.dpi(), other.dpi()),
                       reinterpret_cast<LPARAM>(&suggested));
        frame = d.GetWindowRect();
        ok = PlaceOf(d.OkButton());
        cancel = PlaceOf(d.CancelButton());
        ::SetForegroundWindow(d.GetSafeHwnd());
        // Clicked where the button is at the new scale.
        POINT centre{(cancel.left + cancel.right) / 2, (cancel.top + cancel.bottom) / 2};
        ::ClientToScreen(d.GetSafeHwnd(), &centre);
        // The cancel place was measured after the change, so it is already in new-scale pixels and
        // is not scaled again.
        test::ClickAt(centre.x, centre.y);
    });
    EXPECT_EQ(IDCANCEL, result);
    EXPECT_EQ(30, frame.left);
    EXPECT_EQ(20, frame.top);
    EXPECT_EQ(other(skin::kInfoFaceSize.width), frame.right - frame.left);
    EXPECT_EQ(other(skin::kInfoFaceSize.height), frame.bottom - frame.top);
    EXPECT_EQ(other(skin::kInfoOkButton), ok);
    EXPECT_EQ(other(skin::kInfoCancelButton), cancel);
}

TEST(InfoDialog, FaceTitleAndButtonsShowAsDrawn) {
    RgbImage shot;
    RgbImage hoverShot;
    RECT frame{};
    DisplayScale scale;
    const INT_PTR result = RunWith([&](CInfoDlg& d) {
        scale = ScaleOf(d.GetSafeHwnd());
        ::UpdateWindow(d.GetSafeHwnd());
        test::Settle();
        shot = CaptureWindow(d.GetSafeHwnd());
        frame = d.GetWindowRect();
        ::SetActiveWindow(d.GetSafeHwnd());
        // A synthetic move at (4, 4) in the button's client area gives it the hover look, and
        // UpdateWindow paints that look before the capture.
        d.OkButton().SendMessageW(WM_MOUSEMOVE, 0, MAKELPARAM(4, 4));
        ::UpdateWindow(d.OkButton().GetSafeHwnd());
        hoverShot = CaptureWindow(d.GetSafeHwnd());
        // Cancel closes the dialog, so the run returns IDCANCEL.
        d.CancelButton().SendMessageW(BM_CLICK);
    });
    EXPECT_EQ(IDCANCEL, result);
    const int dpi = scale.dpi();
    // Screenshot names carry the DPI when it is not the base scale, e.g. "-144dpi" at 144; at base
    // scale the suffix is empty.
    const std::string suffix = scale.IsBase() ? "" : "-" + std::to_string(dpi) + "dpi";
    test::SaveShot(shot, "info-dialog" + suffix + ".png");
    test::SaveShot(hoverShot, "info-dialog-ok-hover" + suffix + ".png");

    ASSERT_EQ(scale(skin::kInfoFaceSize.width), shot.width);
    ASSERT_EQ(scale(skin::kInfoFaceSize.height), shot.height);
    // Centred in the full-screen work area.
    EXPECT_EQ((::GetSystemMetrics(SM_CXFULLSCREEN) - shot.width) / 2, frame.left);
    // The face where nothing is drawn over it: the warning sign's centre.
    const Rect sign = scale(skin::kInfoWarningSign);
    // Offsets are scaled as well, so the sampled point stays at the same spot on the face at any
    // DPI.
    const int sx = sign.left + scale(8);
    const int sy = sign.bottom - scale(8);
    EXPECT_EQ(test::ResourcePixel(Q5_IDB_INFO_NORMAL, sx, sy, dpi), shot.at(sx, sy));
    // A corner of the OK button shows the normal face, then the hover face.
    const Rect ok = scale(skin::kInfoOkButton);
    EXPECT_EQ(test::ResourcePixel(Q5_IDB_INFO_NORMAL, ok.left + 2, ok.top + 2, dpi),
              shot.at(ok.left + 2, ok.top + 2));
    EXPECT_EQ(test::ResourcePixel(Q5_IDB_INFO_HOVER, ok.left + 2, ok.top + 2, dpi),
              hoverShot.at(ok.left + 2, ok.top + 2));
    // The hovered caption is written in white: whatever the font, every
    // pixel it touches lies between the hover face and white, and some do.
    const test::CaptionInk ink =
        test::InkOver(hoverShot, Q5_IDB_INFO_HOVER, ok, 0xFFFFFF, 0, 0, dpi);
    EXPECT_GT(ink.touched, 0);
    EXPECT_EQ(0, ink.offColour);
}

// The Reset question speaks for the main window: with the main window on the
// second monitor it opens there, centred on that monitor's work area.
TEST(InfoDialog, OnTwoMonitorsOpensOnTheMonitorOfTheMainWindow) {
    Q5_ON_TWO_MONITORS(monitors);
    const RECT second = monitors[1].area;
    CWinApp app;
    CWnd mainWindow;
    ASSERT_TRUE(mainWindow.CreateEx(0, nullptr, L"main window", WS_POPUP | WS_VISIBLE,
                                    RECT{second.left + 40, 60, second.left + 718, 529}, nullptr,
                                    0));
    // The main window is registered for the dialog to find, then cleared before that window is
    // destroyed, so the app never points at a destroyed window.
    app.m_pMainWnd = &mainWindow;
    RECT frame{};
    const INT_PTR result = RunWith([&](CInfoDlg& d) {
        frame = d.GetWindowRect();
        d.CancelButton().SendMessageW(BM_CLICK);
    });
    app.m_pMainWnd = nullptr;
    mainWindow.DestroyWindow();

    EXPECT_EQ(IDCANCEL, result);
    EXPECT_TRUE(test::Inside(frame, second));
    const RECT& work = monitors[1].work;
    // The expected top-left is derived from the 96-DPI face size centred over the second monitor's
    // work area.
    const Point centred = CentredOver({work.left, work.top, work.right, work.bottom},
                                      skin::kInfoFaceSize.width, skin::kInfoFaceSize.height);
    EXPECT_EQ(centred.x, frame.left);
    EXPECT_EQ(centred.y, frame.top);
}

}  // namespace
}  // namespace q5::win
