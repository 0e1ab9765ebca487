/*
 * Binds window handles to CWnd objects through one process-wide table, filled by Attach and
 * emptied by Detach. A window joins either by being created with the framework class, whose
 * procedure is StaticWndProc and which receives the object through its create parameters at
 * WM_NCCREATE, or by being subclassed after creation, which keeps its old procedure for
 * DefaultProc. StaticWndProc finds the object for each message, passes the message to
 * HandleMessage, and on WM_NCDESTROY unbinds the object and calls PostNcDestroy. HandleMessage
 * first offers owner-draw, command and colour messages to the child objects concerned, and only
 * then to the parent's own handlers.
 */
#include "ui/win/CWnd.h"

#include <mutex>
#include <unordered_map>

#include "ui/win/CMenu.h"

namespace q5::win {
namespace {

constexpr wchar_t kFrameworkClass[] = L"Q5FrameworkWindow";

// The object of each framework window of this process. The message loop
// asks for the object of every window it meets, and the window procedure
// for every message: kept here, that is a look-up in memory, where a window
// property is a round trip to Wine's server. Made once and never freed:
// windows of objects with static storage may outlive any other static.
struct WindowObjects {
    // Looks-ups may come from several threads, so every access to the table holds this lock.
    std::mutex lock;
    std::unordered_map<HWND, CWnd*> objects;
};

WindowObjects& Objects() {
    static auto* table = new WindowObjects;
    return *table;
}

}  // namespace

HINSTANCE AppInstance() {
    return ::GetModuleHandleW(nullptr);
}

CWnd::~CWnd() {
    // When this destroys the window, the WM_NCDESTROY branch of StaticWndProc has already unbound
    // it, and the Detach below finds no handle.
    DestroyWindow();
    // A window that outlives its object (one of another thread cannot be
    // destroyed from here) must not lead to it.
    Detach();
}

CWnd* CWnd::FromHandle(HWND hwnd) {
    if (!hwnd) {
        return nullptr;
    }
    WindowObjects& table = Objects();
    const std::lock_guard<std::mutex> held(table.lock);
    const auto found = table.objects.find(hwnd);
    // An entry counts only while its object still holds that handle; otherwise the result is null.
    return found != table.objects.end() && found->second->m_hWnd == hwnd ? found->second
                                                                         : nullptr;
}

const wchar_t* CWnd::RegisterFrameworkClass() {
    // A function-local static, so the class is registered once even with several threads. A
    // failure is remembered too: later calls return null, and CreateWindowExW then fails.
    static const bool registered = [] {
        WNDCLASSEXW cls{};
        cls.cbSize = sizeof cls;
        cls.lpfnWndProc = &CWnd::StaticWndProc;
        cls.hInstance = AppInstance();
        cls.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
        cls.lpszClassName = kFrameworkClass;
        return ::RegisterClassExW(&cls) != 0;
    }();
    return registered ? kFrameworkClass : nullptr;
}

bool CWnd::CreateEx(DWORD exStyle, const wchar_t* className, const wchar_t* text, DWORD style,
                    const RECT& rect, CWnd* parent, UINT id) {
    // A null class name selects the framework class. The object travels as lpCreateParams and is
    // bound at WM_NCCREATE; messages that come before that go to DefWindowProcW.
    const bool own = className == nullptr;
    HWND created = ::CreateWindowExW(
        exStyle, own ? RegisterFrameworkClass() : className, text, style, rect.left, rect.top,
        rect.right - rect.left, rect.bottom - rect.top, parent ? parent->m_hWnd : nullptr,
        reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), AppInstance(), own ? this : nullptr);
    if (!created) {
        return false;
    }
    // A window of another class runs its own procedure during creation and is bound only
    // afterwards, by subclassing.
    return own ? true : SubclassWindow(created);
}

bool CWnd::SubclassWindow(HWND hwnd) {
    // Refuses a null handle or an object that is already bound.
    if (!hwnd || m_hWnd) {
        return false;
    }
    // Binding happens before the procedure is swapped, so the first message through StaticWndProc
    // finds the object.
    Attach(hwnd);
    m_superProc = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CWnd::StaticWndProc)));
    return true;
}

void CWnd::Attach(HWND hwnd) {
    m_hWnd = hwnd;
    WindowObjects& table = Objects();
    const std::lock_guard<std::mutex> held(table.lock);
    table.objects[hwnd] = this;
}

void CWnd::Detach() {
    if (m_hWnd) {
        {
            WindowObjects& table = Objects();
            const std::lock_guard<std::mutex> held(table.lock);
            const auto found = table.objects.find(m_hWnd);
            // Erases only its own entry, in case another object has since been attached to the
            // same handle.
            if (found != table.objects.end() && found->second == this) {
                table.objects.erase(found);
            }
        }
        // Puts the window back on its class's procedure, so it no longer reaches StaticWndProc.
        if (m_superProc) {
            ::SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_superProc));
        }
    }
    m_hWnd = nullptr;
    m_superProc = nullptr;
}

void CWnd::DestroyWindow() {
    if (m_hWnd) {
        ::DestroyWindow(m_hWnd);
    }
}

LRESULT CALLBACK CWnd::StaticWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    CWnd* self = FromHandle(hwnd);
    if (!self && msg == WM_NCCREATE) {
        self = static_cast<CWnd*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        if (self) {
            self->Attach(hwnd);
        }
    }
    if (!self) {
        return ::DefWindowProcW(hwnd, msg, wParam, lParam);
    }
    const LRESULT result = self->HandleMessage(msg, wParam, lParam);
    // WM_NCDESTROY is the handle's last message: the handlers see it first, and then the object is
    // unbound before PostNcDestroy.
    if (msg == WM_NCDESTROY) {
        self->Detach();
        self->PostNcDestroy();
    }
    return result;
}

LRESULT CWnd::DefaultProc(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (m_superProc) {
        // A subclassed window falls back to its class's procedure, and a framework window to the
        // system's default.
        return ::CallWindowProcW(m_superProc, m_hWnd, msg, wParam, lParam);
    }
    return ::DefWindowProcW(m_hWnd, msg, wParam, lParam);
}

LRESULT CWnd::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
        case WM_DRAWITEM:
            return ReflectDrawItem(reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
        case WM_MEASUREITEM:
            return ReflectMeasureItem(wParam, reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));
        case WM_COMMAND: {
            LRESULT ignored = 0;
            CWnd* child = FromHandle(reinterpret_cast<HWND>(lParam));
            // The child object gets the first chance at its own notification; child != this keeps
            // a window from reflecting to itself. The result a child sets is dropped, and 0 is
            // returned.
            if (child && child != this && child->OnChildNotify(msg, wParam, lParam, &ignored)) {
                return 0;
            }
            if (OnCommand(wParam, lParam)) {
                return 0;
            }
            break;
        }
        case WM_CTLCOLORBTN:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX: {
            LRESULT brush = 0;
            CWnd* child = FromHandle(reinterpret_cast<HWND>(lParam));
            // A child that handles the colour message supplies the brush that is returned.
            if (child && child != this && child->OnChildNotify(msg, wParam, lParam, &brush)) {
                return brush;
            }
            break;
        }
        case WM_TIMER:
            // Every timer goes to OnTimer and none reaches DefaultProc.
            OnTimer(static_cast<UINT_PTR>(wParam));
            return 0;
        default:
            break;
    }
    return DefaultProc(msg, wParam, lParam);
}

LRESULT CWnd::ReflectDrawItem(DRAWITEMSTRUCT* item) {
    if (item->CtlType == ODT_MENU) {
        // For a menu item, hwndItem holds the menu handle rather than a window.
        if (CMenu* menu = CMenu::FromHandle(reinterpret_cast<HMENU>(item->hwndItem))) {
            menu->DrawItem(item);
            return TRUE;
        }
    } else if (CWnd* child = FromHandle(item->hwndItem)) {
        child->DrawItem(item);
        return TRUE;
    }
    return DefaultProc(WM_DRAWITEM, item->CtlID, reinterpret_cast<LPARAM>(item));
}

LRESULT CWnd::ReflectMeasureItem(WPARAM wParam, MEASUREITEMSTRUCT* item) {
    if (item->CtlType == ODT_MENU) {
        // A menu's measure message carries no menu handle, so the menu being tracked is asked
        // instead.
        if (CMenu* menu = CMenu::Tracking()) {
            menu->MeasureItem(item);
            return TRUE;
        }
    } else if (CWnd* child = FromHandle(::GetDlgItem(m_hWnd, static_cast<int>(item->CtlID)))) {
        child->MeasureItem(item);
        return TRUE;
    }
    return DefaultProc(WM_MEASUREITEM, wParam, reinterpret_cast<LPARAM>(item));
}

BOOL CWnd::PreTranslateMessage(MSG*) {
    return FALSE;
}

void CWnd::DrawItem(DRAWITEMSTRUCT*) {}

void CWnd::MeasureItem(MEASUREITEMSTRUCT*) {}

BOOL CWnd::OnCommand(WPARAM, LPARAM) {
    return FALSE;
}

BOOL CWnd::OnChildNotify(UINT, WPARAM, LPARAM, LRESULT*) {
    return FALSE;
}

void CWnd::OnTimer(UINT_PTR) {}

RECT CWnd::GetClientRect() const {
    RECT rect{};
    ::GetClientRect(m_hWnd, &rect);
    return rect;
}

void CWnd::PlaceIn(const RECT& rect) {
    RECT now = GetWindowRect();
    ::MapWindowPoints(nullptr, ::GetParent(m_hWnd), reinterpret_cast<POINT*>(&now), 2);
    // The comparison is made in the parent's client coordinates, and the window is moved only when
    // the rectangles differ, which spares a redraw.
    if (!::EqualRect(&now, &rect)) {
        MoveWindow(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    }
}

RECT CWnd::GetWindowRect() const {
    RECT rect{};
    ::GetWindowRect(m_hWnd, &rect);
    return rect;
}

void CWnd::ModifyStyle(LONG_PTR remove, LONG_PTR add) {
    ChangeLong(GWL_STYLE, remove, add);
}

void CWnd::ModifyStyleEx(LONG_PTR remove, LONG_PTR add) {
    ChangeLong(GWL_EXSTYLE, remove, add);
}

// Reading a window's style is the process's own business; setting it is a
// round trip to the window manager, made only when something changes.
void CWnd::ChangeLong(int index, LONG_PTR remove, LONG_PTR add) {
    const LONG_PTR style = ::GetWindowLongPtrW(m_hWnd, index);
    // For example, style 0x5000000B with WS_TABSTOP (0x00010000) removed and nothing added stays
    // 0x5000000B, so nothing is written.
    const LONG_PTR changed = (style & ~remove) | add;
    if (changed != style) {
        ::SetWindowLongPtrW(m_hWnd, index, changed);
    }
}

HWND CWnd::GetOwnerOrParent() const {
    // A child window has no owner, so its parent is returned.
    HWND owner = ::GetWindow(m_hWnd, GW_OWNER);
    return owner ? owner : ::GetParent(m_hWnd);
}

}  // namespace q5::win
