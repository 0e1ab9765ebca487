/*
 * MenuEx.dll: the program's skinned pop-up menu. CreateMenuEx copies the
 * item records, loads the eight item images and opens the top menu at the
 * given point, drawn at the scale of the monitor there (the caller's
 * lengths and images are those of 96 DPI; the images drawn for that scale
 * come from the skin's sub-folder of the scale where it has them); the call
 * returns at once and the menu runs in the calling thread's message loop. What is open and hot is
 * decided by the portable PopupMenuModel; each open menu is one top-most tool window that never
 * takes the activation, so the owner keeps the keyboard: a keyboard hook on
 * the owner's thread hands the navigation keys to the menu. A click outside
 * the menu windows, or the owner's window losing the foreground, closes the
 * menu without a choice; a choice closes it and sends the choice message to
 * the owner. Clicks are watched by a low-level mouse hook on a thread of its
 * own, which only posts the click's physical point to the top menu window:
 * the owner's thread may be busy for long (performing a gesture) and the
 * desktop's pointer must never wait for it.
 */
#include <windowsx.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "ui/menuex/win/MenuEx.h"

#include "platform/win/LowLevelHookThread.h"
#include "ui/FunctionMenu.h"
#include "ui/MenuPlacement.h"
#include "ui/PictureSets.h"
#include "ui/PopupMenuModel.h"
#include "ui/win/MenuExExports.h"
#include "ui/win/WindowDpi.h"

namespace {

using q5::DisplayScale;
using q5::MenuKey;
using q5::MenuOutcome;
using q5::PopupMenuModel;

constexpr UINT_PTR kWatchTimer = 1;
constexpr UINT kWatchPeriod = 100;
// Posted to the top menu window: close the menu once the current input is done.
constexpr UINT kCloseRequest = WM_APP + 1;
// Posted to the top menu window by the mouse hook: a button went down at the
// physical screen point in lParam.
constexpr UINT kClickSeen = WM_APP + 2;
constexpr COLORREF kTextColour = RGB(40, 44, 52);
constexpr COLORREF kHotTextColour = RGB(255, 255, 255);
constexpr COLORREF kPlainFill = RGB(247, 248, 249);

HINSTANCE g_instance = nullptr;
// The mouse hook's thread, running while a menu is open, and the window it
// reports clicks to (read by the hook thread).
q5::win::LowLevelHookThread g_clickHook;
std::atomic<HWND> g_clickReceiver{nullptr};

enum ImageSlot { kNormal = 0, kOver = 1, kDown = 2, kHeadingOffset = 4 };

struct Bitmap {
    HBITMAP handle = nullptr;
    SIZE size{};
    int dpi = q5::kBaseDpi;  // the display scale the image was drawn for
};

class Menu {
public:
    Menu(HWND owner, POINT anchor, int textIndent, COLORREF frame, COLORREF highlight,
         const std::array<const wchar_t*, q5::kMenuImageCount>& paths,
         std::span<const q5::MenuItemRecord> records, std::size_t count);
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;
    ~Menu();

    bool Open();
    PopupMenuModel& Model() { return m_model; }
    HWND Owner() const { return m_owner; }
    bool IsMenuWindow(HWND hwnd) const;
    // Shows the model's state: one window per open level.
    void Sync();
    void Paint(std::size_t level, HDC dc);
    void SetPressed(std::size_t level, int position);
    void Watch();
    // Whether the pointer is somewhere else than at the last look: windows
    // that appear under a resting pointer get a mouse move without one.
    bool PointerMoved();
    // Asks the top menu window to close the menu once the current input is done.
    void RequestClose() const;
    // The position of the item under a client point given as a mouse message's lParam.
    int PositionAt(std::size_t level, LPARAM lParam) const;

private:
    HWND CreateLevelWindow(std::size_t level, const q5::Rect& where);
    void DestroyFrom(std::size_t level);
    q5::Rect LevelRect(std::size_t level) const;
    void DrawItem(HDC dc, const q5::Rect& rect, int item, bool hot, bool pressed);
    void DrawImage(HDC dc, const q5::Rect& rect, const Bitmap& image);
    void Measure();

    HWND m_owner;
    POINT m_anchor;
    DisplayScale m_scale;
    q5::MenuMetrics m_metrics;
    COLORREF m_frame;
    COLORREF m_highlight;
    std::array<Bitmap, q5::kMenuImageCount> m_images{};
    PopupMenuModel m_model;
    q5::MenuGeometry m_geometry;
    HFONT m_font = nullptr;
    HWND m_foregroundAtOpen = nullptr;
    POINT m_pointer{};
    std::vector<HWND> m_windows;
    std::vector<int> m_windowOwners;
    std::vector<q5::Rect> m_rects;
    std::optional<std::pair<std::size_t, int>> m_pressed;
    HHOOK m_keyboardHook = nullptr;
};

std::unique_ptr<Menu> g_menu;

void CloseMenu() {
    // Reset first: destroying the windows must not reach a half-destroyed menu.
    std::unique_ptr<Menu> menu = std::move(g_menu);
}

// Acts on what an input did. After a choice or a close the menu is gone:
// callers must not touch it afterwards.
void Apply(MenuOutcome outcome) {
    if (!g_menu) {
        return;
    }
    switch (outcome) {
        case MenuOutcome::None:
            return;
        case MenuOutcome::Changed:
            g_menu->Sync();
            return;
        case MenuOutcome::Closed:
            CloseMenu();
            return;
        case MenuOutcome::Chosen: {
            const q5::MenuChoice choice = g_menu->Model().Choice();
            const HWND owner = g_menu->Owner();
            CloseMenu();
            ::SendMessageW(owner, q5::kMenuChoiceMessage, LOWORD(choice.code),
                           LOWORD(choice.topLevelCode));
            return;
        }
    }
}

std::optional<MenuKey> NavigationKey(WPARAM vk) {
    switch (vk) {
        case VK_UP:
            return MenuKey::Up;
        case VK_DOWN:
            return MenuKey::Down;
        case VK_LEFT:
            return MenuKey::Left;
        case VK_RIGHT:
            return MenuKey::Right;
        case VK_RETURN:
            return MenuKey::Enter;
        case VK_ESCAPE:
            return MenuKey::Escape;
        default:
            return std::nullopt;
    }
}

// Keys of the owner's thread while the menu is open: the navigation keys
// drive the menu and never reach the owner.
LRESULT CALLBACK KeyboardHook(int code, WPARAM wParam, LPARAM lParam) {
    const auto key = NavigationKey(wParam);
    if (code < 0 || !g_menu || !key) {
        return ::CallNextHookEx(nullptr, code, wParam, lParam);
    }
    const bool release = (static_cast<DWORD>(lParam) & 0x80000000u) != 0;
    if (code == HC_ACTION && !release) {
        Apply(g_menu->Model().Key(*key));
    }
    return 1;
}

bool IsButtonDown(WPARAM message) {
    return message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN ||
           message == WM_XBUTTONDOWN;
}

// Every click on the desktop, on the hook's own thread: its point goes to
// the menu's window thread, which closes the menu when the click is outside.
LRESULT CALLBACK MouseHook(int code, WPARAM wParam, LPARAM lParam) {
    const HWND receiver = g_clickReceiver;
    if (code == HC_ACTION && receiver && IsButtonDown(wParam)) {
        const auto* info = reinterpret_cast<const MSLLHOOKSTRUCT*>(lParam);
        ::PostMessageW(receiver, kClickSeen, 0, MAKELPARAM(info->pt.x, info->pt.y));
    }
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

// A low-level hook's point is in physical pixels whatever this process's
// DPI awareness, and is looked up as such: at a display scale above 100 %
// an unaware program's WindowFromPoint would read it as a logical point
// and miss the menu.
void OnClickSeen(LPARAM lParam) {
    const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    if (g_menu && !g_menu->IsMenuWindow(::WindowFromPhysicalPoint(point))) {
        CloseMenu();
    }
}

std::size_t LevelOf(HWND hwnd) {
    return static_cast<std::size_t>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

LRESULT CALLBACK MenuWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_MOUSEACTIVATE:
            return MA_NOACTIVATE;
        case WM_ERASEBKGND:
            return 1;
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = ::BeginPaint(hwnd, &ps);
            if (g_menu) {
                g_menu->Paint(LevelOf(hwnd), dc);
            }
            ::EndPaint(hwnd, &ps);
            return 0;
        }
        case WM_MOUSEMOVE:
            if (g_menu && g_menu->PointerMoved()) {
                const std::size_t level = LevelOf(hwnd);
                Apply(g_menu->Model().Hover(level, g_menu->PositionAt(level, lParam)));
            }
            return 0;
        case WM_LBUTTONDOWN:
            if (g_menu) {
                const std::size_t level = LevelOf(hwnd);
                g_menu->SetPressed(level, g_menu->PositionAt(level, lParam));
            }
            return 0;
        case WM_LBUTTONUP:
            if (g_menu) {
                const std::size_t level = LevelOf(hwnd);
                const int position = g_menu->PositionAt(level, lParam);
                g_menu->SetPressed(level, PopupMenuModel::kNone);
                Apply(g_menu->Model().Click(level, position));
            }
            return 0;
        case WM_TIMER:
            if (wParam == kWatchTimer && g_menu) {
                g_menu->Watch();
            }
            return 0;
        case kClickSeen:
            OnClickSeen(lParam);
            return 0;
        case kCloseRequest:
            CloseMenu();
            return 0;
        default:
            return ::DefWindowProcW(hwnd, msg, wParam, lParam);
    }
}

bool RegisterMenuClass() {
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof(existing);
    if (::GetClassInfoExW(g_instance, q5::win::kMenuExWindowClass, &existing)) {
        return true;
    }
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.style = CS_DROPSHADOW;
    wc.lpfnWndProc = &MenuWindowProc;
    wc.hInstance = g_instance;
    wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = q5::win::kMenuExWindowClass;
    return ::RegisterClassExW(&wc) != 0;
}

q5::Rect WorkAreaAt(POINT point) {
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    ::GetMonitorInfoW(::MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST), &info);
    return {info.rcWork.left, info.rcWork.top, info.rcWork.right, info.rcWork.bottom};
}

Bitmap LoadBitmapFile(const wchar_t* path, int dpi) {
    Bitmap bitmap;
    bitmap.dpi = dpi;
    bitmap.handle = static_cast<HBITMAP>(
        ::LoadImageW(nullptr, path, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
    BITMAP info{};
    if (bitmap.handle && ::GetObjectW(bitmap.handle, sizeof(info), &info)) {
        bitmap.size = {info.bmWidth, info.bmHeight};
    }
    return bitmap;
}

// The item image of `path` drawn for the set that `scale` takes its
// pictures from; where the skin lacks it, the image of `path` itself
// (drawn for 96 DPI), which is then stretched.
Bitmap LoadItemImage(const wchar_t* path, const DisplayScale& scale) {
    if (!path || !*path) {
        return Bitmap{};
    }
    const int pictureDpi = q5::PictureDpiFor(scale.dpi());
    if (pictureDpi != q5::kBaseDpi) {
        const std::u16string scaled =
            q5::ScaledSkinPath(reinterpret_cast<const char16_t*>(path), pictureDpi);
        Bitmap bitmap =
            LoadBitmapFile(reinterpret_cast<const wchar_t*>(scaled.c_str()), pictureDpi);
        if (bitmap.handle) {
            return bitmap;
        }
    }
    return LoadBitmapFile(path, q5::kBaseDpi);
}

Menu::Menu(HWND owner, POINT anchor, int textIndent, COLORREF frame, COLORREF highlight,
           const std::array<const wchar_t*, q5::kMenuImageCount>& paths,
           std::span<const q5::MenuItemRecord> records, std::size_t count)
    : m_owner(owner),
      m_anchor(anchor),
      m_scale(q5::win::DpiAtPoint(anchor)),
      m_metrics(q5::ScaledMenuMetrics(textIndent, m_scale)),
      m_frame(frame),
      m_highlight(highlight),
      m_model(records, count) {
    for (std::size_t i = 0; i < paths.size(); ++i) {
        m_images[i] = LoadItemImage(paths[i], m_scale);
    }
    m_font = ::CreateFontW(-m_metrics.fontHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                           DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                           DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, L"MS Shell Dlg");
    Measure();
}

Menu::~Menu() {
    g_clickReceiver = nullptr;
    g_clickHook.Stop();
    if (m_keyboardHook) {
        ::UnhookWindowsHookEx(m_keyboardHook);
    }
    DestroyFrom(0);
    for (Bitmap& image : m_images) {
        if (image.handle) {
            ::DeleteObject(image.handle);
        }
    }
    if (m_font) {
        ::DeleteObject(m_font);
    }
}

void Menu::Measure() {
    const Bitmap& normal = m_images[kNormal];
    std::optional<q5::MenuSize> image;
    if (normal.handle && normal.size.cy > 0) {
        image = q5::ImageSizeAt({normal.size.cx, normal.size.cy}, normal.dpi, m_scale);
    }
    HDC dc = ::GetDC(nullptr);
    HGDIOBJ old = ::SelectObject(dc, m_font);
    int widest = 0;
    for (std::size_t i = 0; i < m_model.ItemCount(); ++i) {
        const std::u16string& label = m_model.ItemAt(static_cast<int>(i)).label;
        SIZE extent{};
        ::GetTextExtentPoint32W(dc, reinterpret_cast<const wchar_t*>(label.c_str()),
                                static_cast<int>(label.size()), &extent);
        widest = std::max<int>(widest, extent.cx);
    }
    ::SelectObject(dc, old);
    ::ReleaseDC(nullptr, dc);
    m_geometry = q5::MeasureMenu(m_metrics, image, widest, m_scale);
}

bool Menu::Open() {
    if (!RegisterMenuClass()) {
        return false;
    }
    m_foregroundAtOpen = ::GetForegroundWindow();
    ::GetCursorPos(&m_pointer);
    const DWORD thread = ::GetCurrentThreadId();
    m_keyboardHook = ::SetWindowsHookExW(WH_KEYBOARD, &KeyboardHook, nullptr, thread);
    Sync();
    if (m_windows.empty()) {
        return false;
    }
    g_clickReceiver = m_windows.front();
    g_clickHook.Start(g_instance, {nullptr, &MouseHook});
    return true;
}

bool Menu::IsMenuWindow(HWND hwnd) const {
    return hwnd && std::find(m_windows.begin(), m_windows.end(), hwnd) != m_windows.end();
}

q5::Rect Menu::LevelRect(std::size_t level) const {
    const q5::MenuSize size = q5::MenuWindowSize(m_geometry, m_model.LevelItems(level).size());
    if (level == 0) {
        return q5::PlaceMenu({m_anchor.x, m_anchor.y}, size, WorkAreaAt(m_anchor));
    }
    const q5::Rect& parent = m_rects[level - 1];
    const q5::Rect item = q5::MenuItemRect(m_geometry, m_model.Hot(level - 1));
    const q5::Rect onScreen{parent.left + item.left, parent.top + item.top,
                            parent.left + item.right, parent.top + item.bottom};
    const POINT corner{onScreen.right, onScreen.top};
    return q5::PlaceSubMenu(onScreen, size, WorkAreaAt(corner), m_geometry.border);
}

void Menu::Sync() {
    const std::size_t levels = m_model.LevelCount();
    for (std::size_t level = 0; level < levels; ++level) {
        if (level < m_windows.size() && m_windowOwners[level] == m_model.LevelOwner(level)) {
            ::InvalidateRect(m_windows[level], nullptr, FALSE);
            continue;
        }
        DestroyFrom(level);
        const q5::Rect where = LevelRect(level);
        HWND window = CreateLevelWindow(level, where);
        if (!window) {
            return;
        }
        m_windows.push_back(window);
        m_windowOwners.push_back(m_model.LevelOwner(level));
        m_rects.push_back(where);
        ::ShowWindow(window, SW_SHOWNOACTIVATE);
        ::UpdateWindow(window);
    }
    DestroyFrom(levels);
}

HWND Menu::CreateLevelWindow(std::size_t level, const q5::Rect& where) {
    HWND window = ::CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE,
                                    q5::win::kMenuExWindowClass, L"", WS_POPUP, where.left,
                                    where.top, where.right - where.left, where.bottom - where.top,
                                    m_owner, nullptr, g_instance, nullptr);
    if (window) {
        ::SetWindowLongPtrW(window, GWLP_USERDATA, static_cast<LONG_PTR>(level));
        if (level == 0) {
            ::SetTimer(window, kWatchTimer, kWatchPeriod, nullptr);
        }
    }
    return window;
}

void Menu::DestroyFrom(std::size_t level) {
    while (m_windows.size() > level) {
        HWND window = m_windows.back();
        m_windows.pop_back();
        m_windowOwners.pop_back();
        m_rects.pop_back();
        ::DestroyWindow(window);
    }
}

bool Menu::PointerMoved() {
    POINT now{};
    ::GetCursorPos(&now);
    const bool moved = now.x != m_pointer.x || now.y != m_pointer.y;
    m_pointer = now;
    return moved;
}

void Menu::SetPressed(std::size_t level, int position) {
    if (position == PopupMenuModel::kNone) {
        m_pressed.reset();
    } else {
        m_pressed = std::make_pair(level, position);
    }
    if (level < m_windows.size()) {
        ::InvalidateRect(m_windows[level], nullptr, FALSE);
    }
}

// Closes the menu when the owner is gone or another window than the one
// in front at the opening (or a menu window) has come to the front.
void Menu::Watch() {
    const HWND foreground = ::GetForegroundWindow();
    const bool ownerGone = !::IsWindow(m_owner);
    const bool otherInFront = foreground != m_foregroundAtOpen && !IsMenuWindow(foreground);
    if (ownerGone || otherInFront) {
        RequestClose();
    }
}

void Menu::RequestClose() const {
    if (!m_windows.empty()) {
        ::PostMessageW(m_windows.front(), kCloseRequest, 0, 0);
    }
}

void Menu::DrawImage(HDC dc, const q5::Rect& rect, const Bitmap& image) {
    HDC source = ::CreateCompatibleDC(dc);
    HGDIOBJ old = ::SelectObject(source, image.handle);
    const int height = rect.bottom - rect.top;
    const DisplayScale drawnFor(image.dpi);
    const int keep = std::min<int>(q5::ScaledMenuMetrics(0, drawnFor).arrowRoom, image.size.cx);
    const int shownKeep = m_scale(drawnFor.ToBase(keep));
    const int width = rect.right - rect.left;
    // The left part stretches to the item's width; the right part, with the
    // sub-menu arrow, is copied as it is (an image drawn for another scale
    // is stretched to this one).
    ::SetStretchBltMode(dc, COLORONCOLOR);
    ::StretchBlt(dc, rect.left, rect.top, width - shownKeep, height, source, 0, 0,
                 image.size.cx - keep, image.size.cy, SRCCOPY);
    ::StretchBlt(dc, rect.right - shownKeep, rect.top, shownKeep, height, source,
                 image.size.cx - keep, 0, keep, image.size.cy, SRCCOPY);
    ::SelectObject(source, old);
    ::DeleteDC(source);
}

void Menu::DrawItem(HDC dc, const q5::Rect& rect, int item, bool hot, bool pressed) {
    const bool heading = m_model.HasSubMenu(item);
    const int slot = (pressed ? kDown : hot ? kOver : kNormal) + (heading ? kHeadingOffset : 0);
    const Bitmap& image = m_images[static_cast<std::size_t>(slot)];
    const RECT r{rect.left, rect.top, rect.right, rect.bottom};
    if (image.handle) {
        DrawImage(dc, rect, image);
    } else {
        HBRUSH fill = ::CreateSolidBrush(hot || pressed ? m_highlight : kPlainFill);
        ::FillRect(dc, &r, fill);
        ::DeleteObject(fill);
        if (heading) {
            const auto corners = q5::SubMenuArrow(rect, m_scale);
            POINT arrow[3]{};
            for (std::size_t i = 0; i < corners.size(); ++i) {
                arrow[i] = {corners[i].x, corners[i].y};
            }
            HBRUSH glyph = ::CreateSolidBrush(hot || pressed ? kHotTextColour : kTextColour);
            HGDIOBJ oldBrush = ::SelectObject(dc, glyph);
            HGDIOBJ oldPen = ::SelectObject(dc, ::GetStockObject(NULL_PEN));
            ::Polygon(dc, arrow, 3);
            ::SelectObject(dc, oldPen);
            ::SelectObject(dc, oldBrush);
            ::DeleteObject(glyph);
        }
    }
    const std::u16string& label = m_model.ItemAt(item).label;
    RECT text{rect.left + m_metrics.textIndent, rect.top, rect.right - m_metrics.arrowRoom,
              rect.bottom};
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, hot || pressed ? kHotTextColour : kTextColour);
    ::DrawTextW(dc, reinterpret_cast<const wchar_t*>(label.c_str()), static_cast<int>(label.size()),
                &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
}

void Menu::Paint(std::size_t level, HDC dc) {
    if (level >= m_model.LevelCount()) {
        return;
    }
    const auto& items = m_model.LevelItems(level);
    const q5::MenuSize size = q5::MenuWindowSize(m_geometry, items.size());
    HDC buffer = ::CreateCompatibleDC(dc);
    HBITMAP surface = ::CreateCompatibleBitmap(dc, size.width, size.height);
    HGDIOBJ oldSurface = ::SelectObject(buffer, surface);
    HGDIOBJ oldFont = ::SelectObject(buffer, m_font);
    const RECT whole{0, 0, size.width, size.height};
    HBRUSH frame = ::CreateSolidBrush(m_frame);
    ::FillRect(buffer, &whole, frame);
    ::DeleteObject(frame);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const int position = static_cast<int>(i);
        const bool hot = m_model.Hot(level) == position;
        const bool pressed = hot && m_pressed && *m_pressed == std::make_pair(level, position);
        DrawItem(buffer, q5::MenuItemRect(m_geometry, position), items[i], hot, pressed);
    }
    ::BitBlt(dc, 0, 0, size.width, size.height, buffer, 0, 0, SRCCOPY);
    ::SelectObject(buffer, oldFont);
    ::SelectObject(buffer, oldSurface);
    ::DeleteObject(surface);
    ::DeleteDC(buffer);
}

int Menu::PositionAt(std::size_t level, LPARAM lParam) const {
    if (level >= m_model.LevelCount()) {
        return PopupMenuModel::kNone;
    }
    const q5::Point client{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    return q5::MenuItemAt(m_geometry, m_model.LevelItems(level).size(), client);
}

}  // namespace

extern "C" void WINAPI CreateMenuEx(HWND owner, int textIndent, const POINT* screenPoint,
                                    int /*flags*/, COLORREF frame, COLORREF highlight,
                                    const wchar_t* normal, const wchar_t* over, const wchar_t* down,
                                    const wchar_t* fourth, const wchar_t* headingNormal,
                                    const wchar_t* headingOver, const wchar_t* headingDown,
                                    const wchar_t* headingFourth, const void* items, int count) {
    CloseMenu();
    if (!screenPoint || !items || count <= 0) {
        return;
    }
    const std::size_t used =
        std::min<std::size_t>(static_cast<std::size_t>(count), q5::kMenuItemCapacity);
    const std::span<const q5::MenuItemRecord> records(static_cast<const q5::MenuItemRecord*>(items),
                                                      used);
    g_menu = std::make_unique<Menu>(
        owner, *screenPoint, textIndent, frame, highlight,
        std::array<const wchar_t*, q5::kMenuImageCount>{normal, over, down, fourth, headingNormal,
                                                        headingOver, headingDown, headingFourth},
        records, used);
    if (!g_menu->Open()) {
        CloseMenu();
    }
}

extern "C" void WINAPI DestroyMenuEx() {
    CloseMenu();
}

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void* reserved) {
    if (reason == DLL_PROCESS_ATTACH) {
        g_instance = instance;
        ::DisableThreadLibraryCalls(instance);
    } else if (reason == DLL_PROCESS_DETACH && reserved == nullptr) {
        CloseMenu();
        ::UnregisterClassW(q5::win::kMenuExWindowClass, instance);
    }
    return TRUE;
}
