#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "WinUiTestSupport.h"
#include "model/GestureSlots.h"
#include "ui/GesturePanelLayout.h"
#include "ui/ResourceIds.h"
#include "ui/SkinLayout.h"
#include "ui/win/CDlgHand1.h"
#include "ui/win/CWinApp.h"
#include "ui/win/SkinBitmap.h"
#include "ui/win/WideText.h"
#include "ui/win/WindowDpi.h"

namespace q5::win {
namespace {

constexpr std::uint32_t kLabelColour = 0x424242;
constexpr std::uint32_t kMarkColour = 0x536164;  // RGB(83, 97, 100)

// Short gesture names, so every label fits under its picture.
const std::array<std::u16string, kSlotCount> kNames = {
    u"Left click", u"Right click", u"Two-finger click", u"Up",        u"Down",
    u"Left",       u"Right",       u"Right edge",       u"Left edge", u"Two up",
    u"Two down",   u"Two left",    u"Two right"};

const std::u16string& NameOf(int slot) {
    return kNames.at(static_cast<std::size_t>(slot));
}

TextLookup PanelTexts() {
    return [](std::string_view key) {
        for (int slot = 0; slot < kSlotCount; ++slot) {
            if (key == GestureLabelKey(slot)) {
                return NameOf(slot);
            }
        }
        return key == "tc_mark" ? std::u16string(u"Gestures") : std::u16string();
    };
}

int PageOf(int slot) {
    return slot < 7 ? 0 : 1;
}

// A picture of the resources as drawn for a window at `dpi`, whole.
RgbImage ResourceImage(int id, int dpi) {
    HBITMAP bitmap = LoadBitmapResource(id, dpi);
    const SIZE size = BitmapSize(bitmap);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = size.cx;
    info.bmiHeader.biHeight = -size.cy;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    RgbImage image{size.cx, size.cy, {}};
    image.pixels.resize(static_cast<std::size_t>(size.cx) * static_cast<std::size_t>(size.cy));
    HDC dc = ::GetDC(nullptr);
    ::GetDIBits(dc, bitmap, 0, static_cast<UINT>(size.cy), image.pixels.data(), &info,
                DIB_RGB_COLORS);
    ::ReleaseDC(nullptr, dc);
    ::DeleteObject(bitmap);
    for (std::uint32_t& pixel : image.pixels) {
        pixel &= 0xFFFFFF;
    }
    return image;
}

// Stands in for the main dialog: its skin as background, the panel where
// the main dialog puts it, and a record of the panel's notifications.
class PanelHost : public CWnd {
public:
    explicit PanelHost(DisplayScale scale)
        : m_skin(LoadBitmapResource(Q5_IDB_MAIN_NORMAL, scale.dpi())) {}
    ~PanelHost() override {
        DestroyWindow();
        ::DeleteObject(m_skin);
    }

    std::vector<std::pair<WPARAM, LPARAM>> notifications;

protected:
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override {
        switch (msg) {
            case CDlgHand1::kSlotMessage:
                notifications.emplace_back(wParam, lParam);
                return 1;
            case WM_PAINT:
                return OnPaint();
            case WM_ERASEBKGND:
                return TRUE;
            default:
                return CWnd::HandleMessage(msg, wParam, lParam);
        }
    }

private:
    LRESULT OnPaint() {
        PAINTSTRUCT paint{};
        PaintBitmap(::BeginPaint(m_hWnd, &paint), m_skin);
        ::EndPaint(m_hWnd, &paint);
        return 0;
    }

    HBITMAP m_skin;
};

using Notification = std::pair<WPARAM, LPARAM>;

// The one tooltip of this thread that `owner` owns, or null.
HWND TooltipOwnedBy(HWND owner) {
    const std::vector<HWND> tooltips = test::TooltipsOf(owner);
    return tooltips.size() == 1 ? tooltips.front() : nullptr;
}

int CountColour(const RgbImage& shot, const Rect& r, std::uint32_t colour) {
    int count = 0;
    for (int y = r.top; y < r.bottom; ++y) {
        for (int x = r.left; x < r.right; ++x) {
            count += shot.at(x, y) == colour;
        }
    }
    return count;
}

int CountChildWindows(HWND parent) {
    int count = 0;
    ::EnumChildWindows(
        parent,
        [](HWND, LPARAM counter) {
            ++*reinterpret_cast<int*>(counter);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&count));
    return count;
}

class GesturePanel : public ::testing::Test {
protected:
    // What a slot's picture place shows: the picture in one of its looks,
    // or nothing (the panel's background).
    enum class Look { Plain, Hover, Framed, Faded, FadedHover, Background };

    void SetUp() override {
        ASSERT_TRUE(
            host.CreateEx(0, nullptr, L"panel host", WS_POPUP | WS_VISIBLE, RECT{}, nullptr, 0));
        ASSERT_TRUE(panel.Create(&host));
        panel.ShowWindow(SW_SHOW);
        LayOutAt(scale);
        ::SetForegroundWindow(host.GetSafeHwnd());
        ::SetActiveWindow(host.GetSafeHwnd());
        MoveAway();
        ASSERT_EQ(host.GetSafeHwnd(), ::GetActiveWindow());
    }

    void TearDown() override {
        ReleaseButton();
        MoveAway();
        panel.DestroyWindow();
        host.DestroyWindow();
    }

    // The host and the panel at their places at `at`, as the main dialog
    // lays itself out at a scale.
    void LayOutAt(DisplayScale at) {
        const skin::Size skinSize = skin::kMainSkinSize;
        host.MoveWindow(40, 40, at(skinSize.width), at(skinSize.height));
        const Rect place = at(skin::kMainPanel);
        panel.MoveWindow(place.left, place.top, place.right - place.left, place.bottom - place.top);
    }

    // A point of the panel's client area (96-DPI layout pixels) on the screen.
    POINT OnScreen(Point p) {
        POINT point{scale(p.x), scale(p.y)};
        ::ClientToScreen(panel.GetSafeHwnd(), &point);
        return point;
    }
    static Point Centre(const Rect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }
    static Point PictureCentre(int slot) { return Centre(PanelSlotLayoutOf(slot).picture); }

    static void MoveTo(POINT screen) {
        test::SendMove(screen);
        test::Settle();
    }

    static void SendButton(DWORD flag) {
        INPUT input{};
        input.type = INPUT_MOUSE;
        input.mi.dwFlags = flag;
        ::SendInput(1, &input, sizeof input);
        test::Settle();
    }
    void PressButton() {
        SendButton(MOUSEEVENTF_LEFTDOWN);
        m_buttonDown = true;
    }
    void ReleaseButton() {
        if (m_buttonDown) {
            SendButton(MOUSEEVENTF_LEFTUP);
            m_buttonDown = false;
        }
    }

    // The pointer off the panel, so no picture shows its hover look.
    void MoveAway() { MoveTo(OnScreen({300, 15})); }

    // A real left click at the middle of `slot`'s picture; waits for the
    // panel's notification.
    void ClickPicture(int slot) {
        MoveTo(OnScreen(PictureCentre(slot)));
        INPUT clicks[2]{};
        clicks[0].type = clicks[1].type = INPUT_MOUSE;
        clicks[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
        clicks[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
        const std::size_t before = host.notifications.size();
        ::SendInput(2, clicks, sizeof(INPUT));
        for (int round = 0; round < 40 && host.notifications.size() == before; ++round) {
            test::Settle();
        }
    }

    RgbImage Shot() {
        ::RedrawWindow(panel.GetSafeHwnd(), nullptr, nullptr,
                       RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        test::Settle();
        return CaptureWindow(panel.GetSafeHwnd());
    }
    // What the panel shows now, without asking it to repaint: only what it
    // invalidated itself has been drawn anew.
    RgbImage AsShown() {
        test::Settle();
        return CaptureWindow(panel.GetSafeHwnd());
    }

    const RgbImage& Resource(int id, DisplayScale at) {
        const auto key = std::make_pair(id, at.dpi());
        auto found = m_resources.find(key);
        if (found == m_resources.end()) {
            found = m_resources.emplace(key, ResourceImage(id, at.dpi())).first;
        }
        return found->second;
    }

    // The pixels of `area` (96-DPI layout, drawn at `at`) where `shot`
    // differs from the same part of picture `id`.
    int Differences(const RgbImage& shot, int id, const Rect& area, DisplayScale at) {
        const RgbImage& picture = Resource(id, at);
        const Rect r = at(area);
        if (r.left < 0 || r.top < 0 || r.right > shot.width || r.bottom > shot.height ||
            r.right > picture.width || r.bottom > picture.height) {
            ADD_FAILURE() << "outside the panel: " << r.left << "," << r.top << "," << r.right
                          << "," << r.bottom;
            return -1;
        }
        int count = 0;
        for (int y = r.top; y < r.bottom; ++y) {
            for (int x = r.left; x < r.right; ++x) {
                count += shot.at(x, y) != picture.at(x, y);
            }
        }
        return count;
    }

    static int PictureOf(int slot, Look look) {
        const PanelSlotLayout layout = PanelSlotLayoutOf(slot);
        switch (look) {
            case Look::Plain:
                return layout.pictureImages.normal;
            case Look::Hover:
                return layout.pictureImages.hover;
            case Look::Framed:
                return layout.pictureImages.pressed;
            case Look::Faded:
                return layout.fadedImages.normal;
            case Look::FadedHover:
                return layout.fadedImages.hover;
            case Look::Background:
                break;
        }
        return Q5_IDB_PANEL_BACKGROUND;
    }

    // The slot's picture place shows exactly that part of the look's strip.
    void ExpectLook(const RgbImage& shot, int slot, Look look, DisplayScale at) {
        const int id = PictureOf(slot, look);
        EXPECT_EQ(0, Differences(shot, id, PanelSlotLayoutOf(slot).picture, at))
            << "slot " << slot << " look " << static_cast<int>(look);
    }
    void ExpectLook(const RgbImage& shot, int slot, Look look) {
        ExpectLook(shot, slot, look, scale);
    }

    // The label under the picture: dark grey text on the faded strip's face
    // while shown, the background where none is.
    void ExpectLabel(const RgbImage& shot, int slot, bool shown) {
        const Rect label = PanelSlotLayoutOf(slot).label;
        if (!shown) {
            EXPECT_EQ(0, Differences(shot, Q5_IDB_PANEL_BACKGROUND, label, scale)) << slot;
            return;
        }
        const test::CaptionInk ink =
            test::InkOver(shot, Q5_IDB_PAGE0_FADED, scale(label), kLabelColour, 0, 0, scale.dpi());
        EXPECT_GT(ink.touched, 0) << slot;
        EXPECT_EQ(0, ink.offColour) << slot;
        const Rect r = scale(label);
        EXPECT_EQ(Resource(Q5_IDB_PAGE0_FADED, scale).at(r.left + 1, r.top + 1),
                  shot.at(r.left + 1, r.top + 1))
            << slot;
    }

    // Every picture of `page` plain, or with `framedSlot` framed and the rest
    // faded, each with its label; page 1 leaves the seventh place empty.
    void ExpectPage(const RgbImage& shot, int page, int framedSlot) {
        for (int slot = 0; slot < kSlotCount; ++slot) {
            if (PageOf(slot) != page) {
                continue;
            }
            const Look want = framedSlot < 0       ? Look::Plain
                              : slot == framedSlot ? Look::Framed
                                                   : Look::Faded;
            ExpectLook(shot, slot, want);
            ExpectLabel(shot, slot, true);
        }
        if (page == 1) {
            ExpectLook(shot, 6, Look::Background);
            ExpectLabel(shot, 6, false);
        }
    }

    // The tooltip shows `slot`'s name once the pointer rests at `p`.
    // The program's loop hands the move to the tooltip, which the first
    // move over the panel makes.
    void ExpectTipAt(Point p, int slot) {
        test::SendMove(OnScreen(p));
        EXPECT_TRUE(test::PumpUntil(
            [&] { return test::ShownTip(TooltipOwnedBy(host.GetSafeHwnd())) == NameOf(slot); },
            5000))
            << "slot " << slot;
    }

    const DisplayScale scale{ScaleOf(nullptr)};
    PanelHost host{scale};
    CDlgHand1 panel{PanelTexts()};
    std::map<std::pair<int, int>, RgbImage> m_resources;
    bool m_buttonDown = false;
};

TEST_F(GesturePanel, OpensOnPageZeroAtTheMainDialogsPlace) {
    RECT frame = panel.GetWindowRect();
    ::MapWindowPoints(nullptr, host.GetSafeHwnd(), reinterpret_cast<POINT*>(&frame), 2);
    const Rect place = scale(skin::kMainPanel);
    EXPECT_EQ(place.left, frame.left);
    EXPECT_EQ(place.top, frame.top);
    EXPECT_EQ(place.right, frame.right);
    EXPECT_EQ(place.bottom, frame.bottom);
    EXPECT_EQ(0, panel.CurrentPage());

    const RgbImage shot = Shot();
    test::SaveShot(shot, "panel-page0.png");
    ExpectPage(shot, 0, -1);
    // The grey background with its groove, and the line over the pictures
    // in its own colour.
    for (const Point p : {Point{2, 2}, Point{300, 34}, Point{603, 100}}) {
        const Point at = scale(p);
        EXPECT_EQ(Resource(Q5_IDB_PANEL_BACKGROUND, scale).at(at.x, at.y), shot.at(at.x, at.y))
            << p.x << "," << p.y;
    }
    const test::CaptionInk mark = test::InkOver(
        shot, Q5_IDB_PANEL_BACKGROUND, scale(skin::kPanelMarkText), kMarkColour, 0, 0, scale.dpi());
    EXPECT_GT(mark.touched, 0);
    EXPECT_EQ(0, mark.offColour);
    EXPECT_EQ(0, CountColour(shot, scale(Rect{0, 36, 605, 169}), kMarkColour));
}

TEST_F(GesturePanel, IsOneWindowThatDrawsItsPicturesItself) {
    EXPECT_EQ(0, CountChildWindows(panel.GetSafeHwnd()));
    // Its place is the panel's own under every picture and label.
    for (int slot = 0; slot < 7; ++slot) {
        for (const Rect& r : {PanelSlotLayoutOf(slot).picture, PanelSlotLayoutOf(slot).label}) {
            EXPECT_EQ(panel.GetSafeHwnd(), ::WindowFromPoint(OnScreen(Centre(r)))) << slot;
        }
    }
}

TEST_F(GesturePanel, BeforeTheMainDialogMovesItThePanelIsCentredInItsStripSize) {
    CDlgHand1 fresh(PanelTexts());
    ASSERT_TRUE(fresh.Create(&host));
    RECT frame = fresh.GetWindowRect();
    ::MapWindowPoints(nullptr, host.GetSafeHwnd(), reinterpret_cast<POINT*>(&frame), 2);
    const int width = scale(skin::kPanelStripSize.width);
    const int height = scale(skin::kPanelStripSize.height);
    EXPECT_EQ((::GetSystemMetrics(SM_CXFULLSCREEN) - width) / 2, frame.left);
    EXPECT_EQ((::GetSystemMetrics(SM_CYFULLSCREEN) - height) / 2, frame.top);
    EXPECT_EQ(width, frame.right - frame.left);
    EXPECT_EQ(height, frame.bottom - frame.top);
    EXPECT_FALSE(fresh.IsWindowVisible());  // the main dialog shows it
}

TEST_F(GesturePanel, HoveringEachPictureShowsItsNameOnBothPages) {
    for (int slot = 0; slot < 7; ++slot) {
        ExpectTipAt(PictureCentre(slot), slot);
    }
    // No tip over a label.
    const HWND tooltip = TooltipOwnedBy(host.GetSafeHwnd());
    test::SendMove(OnScreen(Centre(PanelSlotLayoutOf(2).label)));
    EXPECT_TRUE(test::PumpUntil([&] { return test::ShownTip(tooltip).empty(); }, 3000));
    EXPECT_FALSE(test::PumpUntil([&] { return !test::ShownTip(tooltip).empty(); }, 1500));

    // Page 1's pictures at the same places: their own names, not page 0's.
    panel.ShowPage(1);
    for (int slot = 7; slot < kSlotCount; ++slot) {
        ExpectTipAt(PictureCentre(slot), slot);
    }
    // Page 0's last place is empty there: no tip.
    test::SendMove(OnScreen(PictureCentre(6)));
    EXPECT_TRUE(test::PumpUntil([&] { return test::ShownTip(tooltip).empty(); }, 3000));
    EXPECT_FALSE(test::PumpUntil([&] { return !test::ShownTip(tooltip).empty(); }, 1500));

    // A faded picture shows its name too.
    panel.SelectSlot(8, 1);
    ExpectTipAt(PictureCentre(10), 10);
    test::SendMove(OnScreen({300, 15}));
    EXPECT_TRUE(test::PumpUntil([&] { return !::IsWindowVisible(tooltip); }, 5000));
}

TEST_F(GesturePanel, PicturesShareTheOneTooltipOfTheTopLevelWindowWhichGoesWithThePanel) {
    ExpectTipAt(PictureCentre(0), 0);
    EXPECT_EQ(1, test::TooltipsOwnedBy(host.GetSafeHwnd()));
    const HWND tooltip = TooltipOwnedBy(host.GetSafeHwnd());

    panel.DestroyWindow();
    EXPECT_FALSE(::IsWindow(tooltip));
    EXPECT_EQ(0, test::TooltipsOwnedBy(host.GetSafeHwnd()));

    // A new panel makes it again, as the pointer first moves over it: a
    // panel that is never hovered costs no tooltip.
    MoveTo(POINT{5, 5});
    ASSERT_TRUE(panel.Create(&host));
    panel.ShowWindow(SW_SHOW);
    LayOutAt(scale);
    EXPECT_FALSE(
        test::PumpUntil([&] { return test::TooltipsOwnedBy(host.GetSafeHwnd()) != 0; }, 1000));
    ExpectTipAt(PictureCentre(4), 4);
    EXPECT_EQ(1, test::TooltipsOwnedBy(host.GetSafeHwnd()));
}

TEST_F(GesturePanel, AtAnotherScaleEveryPictureAndItsTipFollowTheScaledPlaces) {
    const DisplayScale other(scale.dpi() == 144 ? 96 : 144);
    panel.SetScale(other);
    LayOutAt(other);
    const RgbImage shot = Shot();
    for (int slot = 0; slot < 7; ++slot) {
        ExpectLook(shot, slot, Look::Plain, other);
    }
    // A point of one picture's place at the other scale that lies in another
    // picture's place at the panel's own: the tip is the first one's.
    bool tried = false;
    for (int slot = 0; slot < 7 && !tried; ++slot) {
        const Rect there = other(PanelSlotLayoutOf(slot).picture);
        const Rect here = scale(PanelSlotLayoutOf(slot).picture);
        const Point p = Centre(there);
        if (p.x >= here.left && p.x < here.right) {
            continue;
        }
        // Back in the layout's pixels of the panel's own scale.
        ExpectTipAt(Point{scale.ToBase(p.x), scale.ToBase(p.y)}, slot);
        tried = true;
    }
    EXPECT_TRUE(tried);
}

TEST_F(GesturePanel, ClickingAPictureSelectsItAndClickingAgainDeselects) {
    ClickPicture(3);
    ASSERT_EQ((std::vector<Notification>{{3, 0}}), host.notifications);
    MoveAway();
    // Drawn anew where it changed, without a repaint from outside.
    ExpectPage(AsShown(), 0, 3);
    const RgbImage selected = Shot();
    test::SaveShot(selected, "panel-slot3-selected.png");
    ExpectPage(selected, 0, 3);

    ClickPicture(3);
    ASSERT_EQ((std::vector<Notification>{{3, 0}, {3, 1}}), host.notifications);
    MoveAway();
    ExpectPage(AsShown(), 0, -1);
    ExpectPage(Shot(), 0, -1);
}

TEST_F(GesturePanel, ClickingAFadedPictureMovesTheSelection) {
    ClickPicture(3);
    ClickPicture(5);
    ASSERT_EQ((std::vector<Notification>{{3, 0}, {5, 0}}), host.notifications);
    MoveAway();
    ExpectPage(AsShown(), 0, 5);
    ExpectPage(Shot(), 0, 5);
}

TEST_F(GesturePanel, ClicksBesideThePicturesDoNothing) {
    for (const Point p : {Centre(PanelSlotLayoutOf(2).label), Point{300, 20}}) {
        MoveTo(OnScreen(p));
        PressButton();
        ReleaseButton();
    }
    ::Sleep(200);
    test::Settle();
    EXPECT_TRUE(host.notifications.empty());
    ExpectPage(Shot(), 0, -1);
}

TEST_F(GesturePanel, HoverAndPressLooksFollowThePointer) {
    MoveTo(OnScreen(PictureCentre(2)));
    RgbImage shot = AsShown();
    test::SaveShot(shot, "panel-hover.png");
    ExpectLook(shot, 2, Look::Hover);
    ExpectLook(shot, 1, Look::Plain);

    // To the next picture: the hover look goes with it.
    MoveTo(OnScreen(PictureCentre(3)));
    shot = AsShown();
    ExpectLook(shot, 2, Look::Plain);
    ExpectLook(shot, 3, Look::Hover);

    PressButton();
    shot = AsShown();
    test::SaveShot(shot, "panel-pressed.png");
    ExpectLook(shot, 3, Look::Framed);
    ExpectLook(shot, 2, Look::Plain);
    ExpectLook(shot, 4, Look::Plain);
    ReleaseButton();
    ASSERT_TRUE(test::PumpUntil([&] { return host.notifications.size() == 1; }, 3000));
    // Selected under the pointer: latched, the others faded.
    shot = AsShown();
    ExpectLook(shot, 3, Look::Framed);
    ExpectLook(shot, 4, Look::Faded);

    // A faded picture under the pointer shows the gesture marks.
    MoveTo(OnScreen(PictureCentre(4)));
    shot = AsShown();
    test::SaveShot(shot, "panel-faded-hover.png");
    ExpectLook(shot, 4, Look::FadedHover);
    ExpectLook(shot, 3, Look::Framed);

    // Off the panel: no hover anywhere.
    MoveAway();
    shot = AsShown();
    ExpectPage(shot, 0, 3);
}

TEST_F(GesturePanel, APressThatLeavesThePictureBeforeReleaseIsNoClick) {
    MoveTo(OnScreen(PictureCentre(1)));
    PressButton();
    ExpectLook(AsShown(), 1, Look::Framed);

    // Dragged off: the picture looks plain, the one under the pointer does
    // not light up.
    MoveTo(OnScreen(PictureCentre(2)));
    RgbImage shot = AsShown();
    ExpectLook(shot, 1, Look::Plain);
    ExpectLook(shot, 2, Look::Plain);
    // Back on it: pressed again.
    MoveTo(OnScreen(PictureCentre(1)));
    ExpectLook(AsShown(), 1, Look::Framed);
    // Off the panel, released there: nothing selected, nothing told.
    MoveTo(OnScreen({300, 15}));
    ExpectLook(AsShown(), 1, Look::Plain);
    ReleaseButton();
    ::Sleep(200);
    test::Settle();
    EXPECT_TRUE(host.notifications.empty());
    ExpectPage(Shot(), 0, -1);

    // Released over another picture: no click either.
    MoveTo(OnScreen(PictureCentre(5)));
    PressButton();
    MoveTo(OnScreen(PictureCentre(6)));
    ReleaseButton();
    ::Sleep(200);
    test::Settle();
    EXPECT_TRUE(host.notifications.empty());
    MoveAway();
    ExpectPage(Shot(), 0, -1);
}

TEST_F(GesturePanel, PageOneClearsTheSelectionAndTakesClicksAtTheSamePlaces) {
    ClickPicture(3);
    MoveAway();
    panel.ShowPage(1);
    EXPECT_EQ(1, panel.CurrentPage());
    ExpectPage(AsShown(), 1, -1);
    const RgbImage page1 = Shot();
    test::SaveShot(page1, "panel-page1.png");
    ExpectPage(page1, 1, -1);
    EXPECT_EQ(0, CountColour(page1, scale(PanelSlotLayoutOf(6).label), kLabelColour));

    // Slot 10 sits where slot 3 sat.
    ClickPicture(10);
    ASSERT_EQ((std::vector<Notification>{{3, 0}, {10, 0}}), host.notifications);
    MoveAway();
    ExpectPage(Shot(), 1, 10);

    panel.ShowPage(0);
    ExpectPage(AsShown(), 0, -1);
    ExpectPage(Shot(), 0, -1);
}

TEST_F(GesturePanel, PageOneStripsAreMadeWhenASelectionFirstTurnsToIt) {
    EXPECT_TRUE(panel.PageLoaded(0));
    EXPECT_FALSE(panel.PageLoaded(1));
    // The main dialog selects a slot of page 1: the panel turns to it.
    panel.SelectSlot(9, 1);
    EXPECT_TRUE(panel.PageLoaded(1));
    MoveAway();
    ExpectPage(Shot(), 1, 9);

    // Both pages at another scale: each drawn for it.
    const DisplayScale other(scale.dpi() == 144 ? 96 : 144);
    panel.SetScale(other);
    EXPECT_TRUE(panel.PageLoaded(0));
    EXPECT_TRUE(panel.PageLoaded(1));
    panel.SetScale(scale);
    panel.ShowPage(0);
    ExpectPage(Shot(), 0, -1);
    panel.ShowPage(1);
    ExpectPage(Shot(), 1, -1);
}

TEST_F(GesturePanel, SelectionFromTheMainDialogPostsNothingAndSlotThirteenChangesNothing) {
    panel.ShowPage(1);
    panel.SelectSlot(8, 1);
    panel.SelectSlot(13, 1);
    ExpectPage(AsShown(), 1, 8);
    const RgbImage shot = Shot();
    ExpectPage(shot, 1, 8);
    test::SaveShot(shot, "panel-page1-slot8-selected.png");
    panel.SelectSlot(8, 0);
    ExpectPage(AsShown(), 1, -1);
    test::Settle();
    EXPECT_TRUE(host.notifications.empty());
}

}  // namespace
}  // namespace q5::win
