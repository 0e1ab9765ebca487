// The main window's buttons drawn without windows (DrawnButtons) on the
// main face: each state pixel for pixel as the skinned button windows
// (CGDIBitmapBtn) draw it, and real clicks, hovers and tooltips through the
// mouse messages of the window that draws them.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "WinUiTestSupport.h"
#include "ui/ResourceIds.h"
#include "ui/SkinLayout.h"
#include "ui/win/CGDIBitmapBtn.h"
#include "ui/win/DrawnButtons.h"
#include "ui/win/SkinFaces.h"
#include "ui/win/SkinFont.h"
#include "ui/win/WideText.h"

namespace q5::win {
namespace {

// The main window's buttons, singles first, as the main window numbers them.
constexpr std::array<Rect, 10> kSingles{skin::kMainMinimiseButton, skin::kMainCloseButton,
                                        skin::kMainApplyButton,    skin::kMainResetButton,
                                        skin::kMainPageLeftButton, skin::kMainPageRightButton,
                                        skin::kMainFunctionButton, skin::kMainRestoreButton,
                                        skin::kMainAppAddButton,   skin::kMainAppRemoveButton};
constexpr std::array<const char16_t*, 10> kSingleCaptions{
    u"", u"", u"Apply", u"Reset", u"", u"", u"Copy", u"Reset", u"Add...", u"Remove"};
constexpr std::array<const char16_t*, 13> kSlotCaptions{
    u"Left click",   u"Right click", u"Middle click", u"Scroll up", u"Scroll down",
    u"Charms",       u"Switch apps", u"Minimise",     u"Restore",   u"Start screen",
    u"Show desktop", u"Forward",     u"Back"};
constexpr int kButtonCount = 23;
constexpr int kApply = 2;
constexpr int kFunction = 6;
constexpr int kRestore = 7;
constexpr int kRemove = 9;
constexpr CaptionColors kColours{Rgb(55, 55, 55), Rgb(66, 66, 66), Rgb(55, 55, 55)};

// Maps a slot number to its button index, after the 10 singles; for example, Slot(3) is 10 + 3 =
// 13 and Slot(12) is 22, the last button.
constexpr int Slot(int slot) {
    return static_cast<int>(kSingles.size()) + slot;
}

// Indices below 10 read kSingles; higher ones read kMainSlotButtons at button - 10, so button 15
// gives slot area 5.
Rect AreaOf(int button) {
    return button < static_cast<int>(kSingles.size())
               ? kSingles[static_cast<std::size_t>(button)]
               : skin::kMainSlotButtons[static_cast<std::size_t>(button - Slot(0))];
}

// Splits the indices the same way as AreaOf, so each button's caption sits at the same place as
// its area.
std::u16string CaptionOf(int button) {
    return button < static_cast<int>(kSingles.size())
               ? kSingleCaptions[static_cast<std::size_t>(button)]
               : kSlotCaptions[static_cast<std::size_t>(button - Slot(0))];
}

// The faces cut as the main window cuts them; slots take hover from the
// pressed picture and pressed from the highlight picture.
void LoadMainFaces(SkinFaces& faces) {
    // The areas go in button order, so the faces are cut once for each of the 23 buttons.
    std::vector<Rect> areas;
    for (int button = 0; button < kButtonCount; ++button) {
        areas.push_back(AreaOf(button));
    }
    faces.Load(Q5_IDB_MAIN_NORMAL, Q5_IDB_MAIN_HIGHLIGHT, Q5_IDB_MAIN_PRESSED, kBaseDpi,
               std::move(areas));
}

// Both kinds of button take their disabled look from the normal picture. For slots, the hover look
// comes from the cut's pressed picture and the pressed look from its hover picture, so a latched
// or pressed slot shows the highlight picture.
DrawnButtons::Looks LooksOf(const SkinFaces& faces, int button) {
    const SkinFaces::ButtonFaces cut = faces.Cut(AreaOf(button));
    return button >= Slot(0) ? DrawnButtons::Looks{cut.normal, cut.pressed, cut.hover, cut.normal}
                             : DrawnButtons::Looks{cut.normal, cut.hover, cut.pressed, cut.normal};
}

// A borderless window showing the normal face at `origin`.
class FaceWindow : public CWnd {
public:
    // The faces are loaded at construction, so they are ready before Open creates the window or
    // cuts the button looks.
    FaceWindow() { LoadMainFaces(faces); }

    // The popup is exactly the skin's size, so client coordinates match the skin's own button
    // rectangles.
    bool Open(POINT origin, const wchar_t* title) {
        const RECT frame{origin.x, origin.y, origin.x + skin::kMainSkinSize.width,
                         origin.y + skin::kMainSkinSize.height};
        return CreateEx(0, nullptr, title, WS_POPUP | WS_VISIBLE, frame, nullptr, 0) != FALSE;
    }

    SkinFaces faces;
};

// The main face with every button a skinned button window.
class ButtonWindows : public FaceWindow {
public:
    // The button objects are released before the face window is destroyed.
    ~ButtonWindows() override {
        buttons.clear();
        DestroyWindow();
    }

    bool Open(POINT origin) {
        if (!FaceWindow::Open(origin, L"button windows")) {
            return false;
        }
        // Each child window gets the same area, looks, caption and colours that DrawnButtonWindow
        // gives its drawn button, so the two windows can be compared pixel for pixel.
        for (int button = 0; button < kButtonCount; ++button) {
            auto made = std::make_unique<CGDIBitmapBtn>();
            made->Create(ToRect(AreaOf(button)), this);
            const DrawnButtons::Looks looks = LooksOf(faces, button);
            made->SetStatePictures(looks.normal, looks.hover, looks.pressed, looks.disabled);
            made->SetCaption(CaptionOf(button));
            made->m_textColors = kColours;
            buttons.push_back(std::move(made));
        }
        return true;
    }

    std::vector<std::unique_ptr<CGDIBitmapBtn>> buttons;

protected:
    // Only the normal face is painted here; the child button windows paint their own states over
    // it.
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override {
        switch (msg) {
            case WM_PAINT: {
                PAINTSTRUCT paint{};
                HDC dc = ::BeginPaint(m_hWnd, &paint);
                faces.PaintNormal(dc);
                ::EndPaint(m_hWnd, &paint);
                return 0;
            }
            // Returning TRUE reports the background as erased, so nothing is cleared before
            // WM_PAINT paints the whole face.
            case WM_ERASEBKGND:
                return TRUE;
            default:
                return CWnd::HandleMessage(msg, wParam, lParam);
        }
    }
};

// The main face drawing every button itself, as the main window does:
// its clicks and presses on the background are kept.
class DrawnButtonWindow : public FaceWindow {
public:
    // The click callback records each clicked button's index in order; the tests compare this list
    // with the clicks they expect.
    DrawnButtonWindow() : buttons(kButtonCount, [this](int button) { clicks.push_back(button); }) {}
    ~DrawnButtonWindow() override { DestroyWindow(); }

    bool Open(POINT origin) {
        if (!FaceWindow::Open(origin, L"drawn buttons")) {
            return false;
        }
        // The drawn buttons attach to the window handle as soon as it exists, before any button is
        // placed.
        buttons.Attach(m_hWnd);
        for (int button = 0; button < kButtonCount; ++button) {
            buttons.Place(button, AreaOf(button), LooksOf(faces, button));
            buttons.SetCaption(button, CaptionOf(button));
            buttons.SetColors(button, kColours);
            // Each tooltip differs from the caption by a " tip" suffix, so a tip text can be told
            // apart from a caption.
            buttons.SetTooltip(button, CaptionOf(button) + u" tip");
        }
        return true;
    }

    // Every message passes through the tooltip relay; returning FALSE still lets the message be
    // dispatched normally.
    BOOL PreTranslateMessage(MSG* msg) override {
        buttons.RelayToTooltip(msg);
        return FALSE;
    }

    DrawnButtons buttons;
    std::vector<int> clicks;
    int backgroundPresses = 0;

protected:
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override {
        switch (msg) {
            case WM_PAINT:
                return OnPaint();
            case WM_ERASEBKGND:
                return TRUE;
            case WM_LBUTTONDOWN:
                // A press that OnMouseMessage does not claim fell outside every shown, enabled
                // button; it counts as a background press and gets no default handling.
                if (!buttons.OnMouseMessage(msg, wParam, lParam)) {
                    ++backgroundPresses;
                }
                return 0;
            case WM_MOUSEMOVE:
            case WM_MOUSELEAVE:
            case WM_LBUTTONDBLCLK:
            case WM_LBUTTONUP:
            case WM_CAPTURECHANGED:
                // The buttons see these messages first, for hover, leave, release and loss of
                // capture, and default handling still follows.
                buttons.OnMouseMessage(msg, wParam, lParam);
                return CWnd::HandleMessage(msg, wParam, lParam);
            case WM_DESTROY:
                // The tooltip tools are removed while the window still exists.
                buttons.RemoveTools();
                return CWnd::HandleMessage(msg, wParam, lParam);
            default:
                return CWnd::HandleMessage(msg, wParam, lParam);
        }
    }

private:
    // The whole normal face is copied first; the buttons then draw only inside the update
    // rectangle, using the same memory DC as their source.
    LRESULT OnPaint() {
        PAINTSTRUCT paint{};
        HDC dc = ::BeginPaint(m_hWnd, &paint);
        HDC source = ::CreateCompatibleDC(dc);
        {
            // The block ends the normal face's selection before Paint receives the memory DC.
            SelectedObject selected(source, faces.Normal());
            ::BitBlt(dc, 0, 0, skin::kMainSkinSize.width, skin::kMainSkinSize.height, source, 0, 0,
                     SRCCOPY);
        }
        buttons.Paint(dc, source, paint.rcPaint);
        ::DeleteDC(source);
        ::EndPaint(m_hWnd, &paint);
        return 0;
    }
};

// The condition is never true, so messages are pumped for the full ms milliseconds.
void Pump(int ms) {
    test::PumpUntil([] { return false; }, ms);
}

// The 60 ms pump gives the window time to handle the move and repaint its hover state.
void SendMove(POINT screen) {
    test::SendMove(screen);
    Pump(60);
}

// The mouse event carries no position flags, so the press or release happens wherever the cursor
// already is.
void SendButton(DWORD flag) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flag;
    ::SendInput(1, &input, sizeof input);
    Pump(60);
}

// Narrows each UTF-16 unit to a char; the result is used only for failure messages.
std::string AsText(const std::u16string& text) {
    return std::string(text.begin(), text.end());
}

// The pixels of `area` where two pictures differ.
int Differing(const RgbImage& a, const RgbImage& b, const Rect& area) {
    int differing = 0;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            differing += a.at(x, y) != b.at(x, y);
        }
    }
    return differing;
}

class DrawnButtonsTest : public ::testing::Test {
protected:
    // The cursor is parked at screen (1,1), away from the window opened at (40,40), so no button
    // starts out hovered; activation lets the sent input reach the window.
    void SetUp() override {
        ::SetCursorPos(1, 1);
        ASSERT_TRUE(drawn.Open(POINT{40, 40}));
        Activate();
    }
    void TearDown() override {
        // Releases the left button in case a test ended in the middle of a press.
        SendButton(MOUSEEVENTF_LEFTUP);
        ::SetCursorPos(1, 1);
    }
    void Activate() {
        ::SetForegroundWindow(drawn.GetSafeHwnd());
        ::SetActiveWindow(drawn.GetSafeHwnd());
        Pump(100);
    }

    // Integer division rounds the centre down; the point is converted to screen coordinates
    // because sent input uses the cursor's screen position.
    POINT CentreOf(int button) const {
        const Rect r = AreaOf(button);
        POINT p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        ::ClientToScreen(drawn.GetSafeHwnd(), &p);
        return p;
    }
    // The client point (300,20) serves as a place on the face that the tests treat as outside
    // every button.
    POINT Background() const {
        POINT p{300, 20};
        ::ClientToScreen(drawn.GetSafeHwnd(), &p);
        return p;
    }
    void Click(POINT at) {
        SendMove(at);
        SendButton(MOUSEEVENTF_LEFTDOWN);
        SendButton(MOUSEEVENTF_LEFTUP);
    }
    // What the window shows now, without asking it to repaint.
    RgbImage AsShown() {
        // The pump lets repaints that are already queued finish before the capture.
        Pump(60);
        return CaptureWindow(drawn.GetSafeHwnd());
    }
    // Whether the button's corner shows picture `id`.
    bool CornerShows(const RgbImage& shot, int button, int id) const {
        const Rect r = AreaOf(button);
        // A single pixel two in from the top-left corner is compared with the same pixel of the
        // resource picture.
        return shot.at(r.left + 2, r.top + 2) == test::ResourcePixel(id, r.left + 2, r.top + 2);
    }

    DrawnButtonWindow drawn;
};

TEST_F(DrawnButtonsTest, EveryStateLooksAsTheButtonWindowsDrawIt) {
    ButtonWindows windows;
    // The comparison window opens one skin height plus 10 pixels below, so the two windows don't
    // overlap on screen.
    ASSERT_TRUE(windows.Open(POINT{40, 40 + skin::kMainSkinSize.height + 10}));
    // Latched, muted, disabled and muted, and hidden buttons.
    windows.buttons[static_cast<std::size_t>(Slot(7))]->SetLatched(1);
    drawn.buttons.SetLatched(Slot(7), true);
    windows.buttons[static_cast<std::size_t>(Slot(5))]->SetMuted(true);
    drawn.buttons.SetMuted(Slot(5), true);
    windows.buttons[static_cast<std::size_t>(Slot(8))]->SetLatched(1);
    windows.buttons[static_cast<std::size_t>(Slot(8))]->SetMuted(true);
    drawn.buttons.SetLatched(Slot(8), true);
    drawn.buttons.SetMuted(Slot(8), true);
    windows.buttons[static_cast<std::size_t>(kRemove)]->EnableWindow(FALSE);
    windows.buttons[static_cast<std::size_t>(kRemove)]->SetMuted(true);
    drawn.buttons.Enable(kRemove, false);
    drawn.buttons.SetMuted(kRemove, true);
    windows.buttons[static_cast<std::size_t>(kRestore)]->ShowWindow(SW_HIDE);
    drawn.buttons.Show(kRestore, false);
    // Apply held down in both.
    windows.buttons[static_cast<std::size_t>(kApply)]->SetState(TRUE);
    Activate();
    SendMove(CentreOf(kApply));
    SendButton(MOUSEEVENTF_LEFTDOWN);
    // The drawn Apply must report itself as the pressed button before the captures.
    ASSERT_EQ(kApply, drawn.buttons.Set().Pointer().Pressed());
    ::RedrawWindow(windows.GetSafeHwnd(), nullptr, nullptr,
                   RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    const RgbImage held = AsShown();
    const RgbImage heldWindows = CaptureWindow(windows.GetSafeHwnd());
    SendButton(MOUSEEVENTF_LEFTUP);
    windows.buttons[static_cast<std::size_t>(kApply)]->SetState(FALSE);
    test::SaveShot(held, "drawn-buttons.png");
    test::SaveShot(heldWindows, "drawn-buttons-as-windows.png");

    ASSERT_EQ(held.width, heldWindows.width);
    ASSERT_EQ(held.height, heldWindows.height);
    for (int button = 0; button < kButtonCount; ++button) {
        EXPECT_EQ(0, Differing(held, heldWindows, AreaOf(button))) << "button " << button;
    }
    // The pressed single shows the pressed picture, while the latched slot shows the highlight
    // picture, as LooksOf swaps them for slots.
    EXPECT_TRUE(CornerShows(held, kApply, Q5_IDB_MAIN_PRESSED));
    EXPECT_TRUE(CornerShows(held, Slot(7), Q5_IDB_MAIN_HIGHLIGHT));

    // Each button hovered, one at a time: the hover looks match as well.
    for (const int button : {kApply, kFunction, Slot(3), Slot(5), Slot(12)}) {
        // The drawn button is hovered by moving the real cursor; the matching child window is
        // hovered by placing the cursor over it and sending it a mouse move.
        SendMove(CentreOf(button));
        ASSERT_TRUE(drawn.buttons.Set().Pointer().LooksHovered(button)) << button;
        CGDIBitmapBtn& window = *windows.buttons[static_cast<std::size_t>(button)];
        const RECT frame = window.GetWindowRect();
        ::SetCursorPos((frame.left + frame.right) / 2, (frame.top + frame.bottom) / 2);
        window.SendMessageW(WM_MOUSEMOVE, 0, MAKELPARAM(3, 3));
        ASSERT_TRUE(window.IsHovering()) << button;
        window.Invalidate(FALSE);
        ::UpdateWindow(window.GetSafeHwnd());
        const RgbImage lit = CaptureWindow(windows.GetSafeHwnd());
        ::ReleaseCapture();
        window.SendMessageW(WM_KILLFOCUS);
        ::SetCursorPos(CentreOf(button).x, CentreOf(button).y);
        EXPECT_EQ(0, Differing(AsShown(), lit, AreaOf(button))) << "hovered " << button;
    }
}

// The buttons of a hidden window mark nothing to repaint (the window is
// drawn whole as it is shown): what changed meanwhile shows once it is.
TEST_F(DrawnButtonsTest, ChangesWhileTheWindowIsHiddenShowOnceItIsShown) {
    const HWND window = drawn.GetSafeHwnd();
    ::ShowWindow(window, SW_HIDE);
    Pump(60);
    drawn.buttons.SetCaption(kApply, u"Later");
    drawn.buttons.SetLatched(Slot(3), true);
    drawn.buttons.Show(kRestore, false);
    drawn.buttons.Enable(kRemove, false);
    drawn.buttons.SetMuted(Slot(4), true);

    ::ShowWindow(window, SW_SHOWNA);
    const RgbImage shown = AsShown();
    // The slot latched while hidden must show the highlight picture once the window is shown.
    EXPECT_TRUE(CornerShows(shown, Slot(3), Q5_IDB_MAIN_HIGHLIGHT));
    ButtonWindows windows;
    ASSERT_TRUE(windows.Open(POINT{40, 40 + skin::kMainSkinSize.height + 10}));
    windows.buttons[static_cast<std::size_t>(kApply)]->SetCaption(u"Later");
    windows.buttons[static_cast<std::size_t>(Slot(3))]->SetLatched(1);
    ::RedrawWindow(windows.GetSafeHwnd(), nullptr, nullptr,
                   RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    const RgbImage expected = CaptureWindow(windows.GetSafeHwnd());
    // The changed caption and the latched slot are checked against child windows given the same
    // changes.
    EXPECT_EQ(0, Differing(shown, expected, AreaOf(kApply)));
    EXPECT_EQ(0, Differing(shown, expected, AreaOf(Slot(3))));
}

TEST_F(DrawnButtonsTest, APressAndReleaseOnAButtonClicksItOnce) {
    Click(CentreOf(Slot(4)));
    EXPECT_EQ(std::vector<int>{Slot(4)}, drawn.clicks);
    EXPECT_EQ(0, drawn.backgroundPresses);
    // Capture does not outlast the release.
    EXPECT_EQ(nullptr, ::GetCapture());
    Click(CentreOf(kApply));
    EXPECT_EQ((std::vector<int>{Slot(4), kApply}), drawn.clicks);
}

TEST_F(DrawnButtonsTest, APressReleasedOutsideTheButtonDoesNotClick) {
    SendMove(CentreOf(Slot(0)));
    SendButton(MOUSEEVENTF_LEFTDOWN);
    // A pressed slot shows the highlight picture, from the swap in LooksOf.
    EXPECT_TRUE(CornerShows(AsShown(), Slot(0), Q5_IDB_MAIN_HIGHLIGHT));  // pressed
    SendMove(CentreOf(Slot(1)));
    // Off the pressed button: neither pressed nor hovered looks.
    const RgbImage off = AsShown();
    // While the button is held and the pointer is on another slot, both show the normal face.
    EXPECT_TRUE(CornerShows(off, Slot(0), Q5_IDB_MAIN_NORMAL));
    EXPECT_TRUE(CornerShows(off, Slot(1), Q5_IDB_MAIN_NORMAL));
    SendButton(MOUSEEVENTF_LEFTUP);
    EXPECT_TRUE(drawn.clicks.empty());
    // A press that starts on the background and is released on a slot is not a click; it counts
    // only as one background press.
    SendMove(Background());
    SendButton(MOUSEEVENTF_LEFTDOWN);
    SendMove(CentreOf(Slot(2)));
    SendButton(MOUSEEVENTF_LEFTUP);
    EXPECT_TRUE(drawn.clicks.empty());
    EXPECT_EQ(1, drawn.backgroundPresses);
}

TEST_F(DrawnButtonsTest, ThePointerOverAButtonShowsItsHoverLookUntilItLeaves) {
    SendMove(CentreOf(Slot(3)));
    // A hovered slot shows the pressed picture, because LooksOf gives slots their hover look from
    // it.
    EXPECT_TRUE(CornerShows(AsShown(), Slot(3), Q5_IDB_MAIN_PRESSED));  // darkened
    SendMove(CentreOf(kApply));
    const RgbImage moved = AsShown();
    EXPECT_TRUE(CornerShows(moved, Slot(3), Q5_IDB_MAIN_NORMAL));
    EXPECT_TRUE(CornerShows(moved, kApply, Q5_IDB_MAIN_HIGHLIGHT));
    // The leave is awaited by polling screen captures for up to 3000 ms.
    SendMove(POINT{1, 1});  // off the window: the leave comes a moment later
    EXPECT_TRUE(test::PumpUntil(
        [&] { return CornerShows(CaptureWindow(drawn.GetSafeHwnd()), kApply, Q5_IDB_MAIN_NORMAL); },
        3000));
}

TEST_F(DrawnButtonsTest, HiddenAndDisabledButtonsIgnoreClicksAndTheBackgroundTakesThem) {
    drawn.buttons.Show(kFunction, false);
    drawn.buttons.Enable(kRemove, false);
    // Presses on a hidden button and on a disabled one both fall to the background, which makes
    // two background presses.
    Click(CentreOf(kFunction));
    Click(CentreOf(kRemove));
    EXPECT_TRUE(drawn.clicks.empty());
    EXPECT_EQ(2, drawn.backgroundPresses);
    // A hidden button is not drawn: the face shows there.
    EXPECT_TRUE(CornerShows(AsShown(), kFunction, Q5_IDB_MAIN_NORMAL));
    drawn.buttons.Show(kFunction, true);
    drawn.buttons.Enable(kRemove, true);
    Click(CentreOf(kFunction));
    Click(CentreOf(kRemove));
    EXPECT_EQ((std::vector<int>{kFunction, kRemove}), drawn.clicks);
}

TEST_F(DrawnButtonsTest, HidingThePressedButtonEndsThePressWithoutAClick) {
    SendMove(CentreOf(kFunction));
    SendButton(MOUSEEVENTF_LEFTDOWN);
    // The press captures the mouse to the drawn window; hiding the pressed button must release
    // that capture, so the later release clicks nothing.
    ASSERT_EQ(drawn.GetSafeHwnd(), ::GetCapture());
    drawn.buttons.Show(kFunction, false);
    EXPECT_EQ(nullptr, ::GetCapture());
    SendButton(MOUSEEVENTF_LEFTUP);
    EXPECT_TRUE(drawn.clicks.empty());
}

// The main window is first drawn with only its normal face loaded; the
// other looks are drawn into the pictures the buttons already point at.
TEST_F(DrawnButtonsTest, LooksDrawnInLaterShowOnTheButtonsShowingThem) {
    // The same areas as LoadMainFaces, in button order.
    std::vector<Rect> areas;
    for (int button = 0; button < kButtonCount; ++button) {
        areas.push_back(AreaOf(button));
    }
    // LoadNormal loads the normal face first; each button is placed again with looks cut from it.
    drawn.faces.LoadNormal(Q5_IDB_MAIN_NORMAL, Q5_IDB_MAIN_HIGHLIGHT, Q5_IDB_MAIN_PRESSED, kBaseDpi,
                           std::move(areas));
    std::vector<DrawnButtons::Looks> before;
    for (int button = 0; button < kButtonCount; ++button) {
        before.push_back(LooksOf(drawn.faces, button));
        drawn.buttons.Place(button, AreaOf(button), before.back());
    }
    drawn.buttons.SetLatched(Slot(3), true);  // a slot held shows the highlight face
    const RgbImage blank = AsShown();
    // Before the other parts are loaded, the latched slot doesn't yet show the highlight picture.
    EXPECT_FALSE(CornerShows(blank, Slot(3), Q5_IDB_MAIN_HIGHLIGHT));
    EXPECT_TRUE(CornerShows(blank, Slot(4), Q5_IDB_MAIN_NORMAL));

    // The other looks are drawn in afterwards; RedrawOtherThanNormal repaints the buttons showing
    // them.
    drawn.faces.LoadButtonParts();
    drawn.buttons.RedrawOtherThanNormal();
    const RgbImage shown = AsShown();
    EXPECT_TRUE(CornerShows(shown, Slot(3), Q5_IDB_MAIN_HIGHLIGHT));
    EXPECT_TRUE(CornerShows(shown, Slot(4), Q5_IDB_MAIN_NORMAL));
    for (int button = 0; button < kButtonCount; ++button) {
        const DrawnButtons::Looks after = LooksOf(drawn.faces, button);
        const DrawnButtons::Looks& was = before[static_cast<std::size_t>(button)];
        // The looks cut after loading must name the same source and origin as those the buttons
        // were placed with.
        EXPECT_EQ(after.hover.source, was.hover.source) << button;
        EXPECT_EQ(after.pressed.source, was.pressed.source) << button;
        EXPECT_EQ(after.pressed.origin.x, was.pressed.origin.x) << button;
        EXPECT_EQ(after.pressed.origin.y, was.pressed.origin.y) << button;
    }
}

// A face that cannot be loaded leaves its looks those of the normal face.
TEST_F(DrawnButtonsTest, AMissingFaceLeavesItsLooksThoseOfTheNormalFace) {
    // 9999 is used as a resource id that loads nothing, given in place of the highlight picture.
    constexpr int kNoSuchFace = 9999;
    drawn.faces.Load(Q5_IDB_MAIN_NORMAL, kNoSuchFace, Q5_IDB_MAIN_PRESSED, kBaseDpi,
                     {AreaOf(Slot(3)), AreaOf(Slot(4))});
    // Slots take their pressed look from the hover picture.
    const DrawnButtons::Looks looks = LooksOf(drawn.faces, Slot(3));
    drawn.buttons.Place(Slot(3), AreaOf(Slot(3)), looks);
    drawn.buttons.SetLatched(Slot(3), true);
    // With the highlight missing, the latched slot shows the normal face.
    EXPECT_TRUE(CornerShows(AsShown(), Slot(3), Q5_IDB_MAIN_NORMAL));
}

TEST_F(DrawnButtonsTest, TheTooltipShowsTheTextOfTheButtonThePointerRestsOn) {
    // No tooltip until the pointer first moves over the window, however
    // long the window is shown; the texts wait for it. A change before
    // then is the one shown.
    EXPECT_FALSE(test::PumpUntil(
        [&] {
            return drawn.buttons.Tooltip() != nullptr ||
                   test::TooltipsOwnedBy(drawn.GetSafeHwnd()) != 0;
        },
        1000));
    drawn.buttons.SetTooltip(Slot(6), u"Switched");
    // A text set before the tooltip exists is still kept and returned.
    EXPECT_EQ(drawn.buttons.TooltipText(Slot(6)), L"Switched");
    // The first move over the window creates the tooltip, which owns exactly one tooltip window.
    SendMove(CentreOf(Slot(6)));
    HWND tooltip = drawn.buttons.Tooltip();
    ASSERT_NE(nullptr, tooltip);
    EXPECT_EQ(1, test::TooltipsOwnedBy(drawn.GetSafeHwnd()));
    // Waits up to 5000 ms for the tip to appear, printing whatever tip is shown if it fails.
    EXPECT_TRUE(test::PumpUntil([&] { return test::ShownTip(tooltip) == u"Switched"; }, 5000))
        << AsText(test::ShownTip(tooltip));
    // A new text follows the button's caption.
    drawn.buttons.SetTooltip(Slot(9), u"Copy");
    SendMove(CentreOf(Slot(9)));
    EXPECT_TRUE(test::PumpUntil([&] { return test::ShownTip(tooltip) == u"Copy"; }, 5000))
        << AsText(test::ShownTip(tooltip));
    // A hidden button shows no tip.
    drawn.buttons.Show(kFunction, false);
    SendMove(CentreOf(kFunction));
    // Over a hidden button the shown tip must become empty and stay empty for a further 1500 ms.
    EXPECT_TRUE(test::PumpUntil([&] { return test::ShownTip(tooltip).empty(); }, 3000));
    EXPECT_FALSE(test::PumpUntil([&] { return !test::ShownTip(tooltip).empty(); }, 1500));
}

}  // namespace
}  // namespace q5::win
