/*
 * Draws an owner-drawn list box whose items share one height and may carry a skin icon, and runs
 * an in-place edit box over one item at a time. DrawItem asks ChooseListItemLook how an item
 * should look, given its state and its kind (kept as item data). It then fills the background and
 * draws the icon through GDI+ and the text in the list's font. A double-click opens the edit,
 * which is subclassed through the static EditProc; Enter or leaving it commits, Esc cancels, and
 * both end in CloseEdit. s_editOwner and s_editProc are static and shared by every instance, so
 * only one edit can be open at a time.
 */
#include "editors/win/CListBoxEx.h"

#include <algorithm>
#include <vector>

#include "editors/ListItemLook.h"
#include "ui/win/GdiPlus.h"
#include "ui/win/SkinFont.h"
#include "ui/win/WideText.h"

namespace q5::win {
namespace {

constexpr int kFontWeight = 400;
// The most text read from a window or copied into a new edit; buffers hold one more unit for the
// terminator.
constexpr int kTextLimit = 4095;
constexpr DWORD kEditStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL | ES_WANTRETURN;
// DT_SINGLELINE is what lets DT_VCENTER centre the text vertically; DT_END_ELLIPSIS shortens a
// text wider than the item with an ellipsis.
constexpr UINT kItemFormat =
    DT_VCENTER | DT_WORDBREAK | DT_SINGLELINE | DT_NOCLIP | DT_END_ELLIPSIS;

// A failed GetWindowTextW returns 0, and the max keeps any negative length at 0, so the result is
// then an empty string.
std::wstring WindowText(HWND hwnd) {
    std::vector<wchar_t> buffer(kTextLimit + 1);
    const int length = ::GetWindowTextW(hwnd, buffer.data(), kTextLimit + 1);
    return std::wstring(buffer.data(), static_cast<std::size_t>(std::max(length, 0)));
}

// The brush is made and deleted within the call, so no GDI object outlives it.
void Fill(HDC dc, const RECT& rect, COLORREF color) {
    HBRUSH brush = ::CreateSolidBrush(color);
    ::FillRect(dc, &rect, brush);
    ::DeleteObject(brush);
}

}  // namespace

CListBoxEx::CListBoxEx(std::wstring skinFolder)
    : m_skinFolder(std::move(skinFolder)),
      m_font(CreateSkinFont(kListFontHeight, kFontWeight)),
      m_disabledBrush(::GetSysColorBrush(COLOR_INACTIVEBORDER)) {}

// Ownership of the shared edit is given up first so that EditProc no longer reaches this object.
// The window goes before the font it was given, and m_background is deleted here because the list
// owns it once it is set.
CListBoxEx::~CListBoxEx() {
    if (s_editOwner == this) {
        s_editOwner = nullptr;
    }
    DestroyWindow();
    ::DeleteObject(m_font);
    if (m_background) {
        ::DeleteObject(m_background);
    }
}

// The owner-set members are reset to their defaults after creation, so the owner must set them
// after this call, not before.
bool CListBoxEx::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    if (!CListBox::Create(style, rect, parent, id)) {
        return false;
    }
    m_editedItem = -1;
    m_edit = nullptr;
    m_iconWidth = m_iconHeight = kListIconSize;
    m_editable = false;
    m_itemHeight = 20;
    m_selectedText = ::GetSysColor(COLOR_HIGHLIGHTTEXT);
    m_text = ::GetSysColor(COLOR_WINDOWTEXT);
    m_selectedBackground = ::GetSysColor(COLOR_HIGHLIGHT);
    // FALSE asks for no immediate redraw.
    SendMessageW(WM_SETFONT, reinterpret_cast<WPARAM>(m_font), FALSE);
    return true;
}

// Asks for the length first, then reads into a buffer one unit longer for the terminator and drops
// that unit. An index out of range gives LB_ERR and so an empty string.
std::wstring CListBoxEx::ItemText(int index) {
    const auto length = SendMessageW(LB_GETTEXTLEN, static_cast<WPARAM>(index));
    if (length == LB_ERR) {
        return {};
    }
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    SendMessageW(LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

// m_editedItem is cleared before CloseEdit so that no commit or kEditCommitted follows the
// closing.
void CListBoxEx::AddItem(const std::wstring& text, int kind) {
    if (m_edit) {
        m_editedItem = -1;
        CloseEdit();
    }
    const int index = AddString(text.c_str());
    if (index >= 0) {
        SetItemData(index, kind);
    }
    SetCurSel(index);
}

// An unchanged scale does nothing. The old font is deleted only after WM_SETFONT has handed the
// new one to the list and to any open edit, since both still hold it until then.
void CListBoxEx::SetScale(DisplayScale scale) {
    if (scale == m_scale) {
        return;
    }
    m_scale = scale;
    HFONT previous = m_font;
    m_font = CreateSkinFont(m_scale(kListFontHeight), kFontWeight);
    SendMessageW(WM_SETFONT, reinterpret_cast<WPARAM>(m_font), FALSE);
    // The list keeps heights it measured earlier, so each item is given the height that ItemHeight
    // computes from the new scale.
    for (int i = 0; i < GetCount(); ++i) {
        SendMessageW(LB_SETITEMHEIGHT, static_cast<WPARAM>(i), ItemHeight());
    }
    // The open edit is moved onto its item's new rectangle and given the new font, so it keeps
    // covering the resized item.
    if (m_edit) {
        RECT rect{};
        SendMessageW(LB_GETITEMRECT, static_cast<WPARAM>(m_editedItem),
                     reinterpret_cast<LPARAM>(&rect));
        ::SendMessageW(m_edit, WM_SETFONT, reinterpret_cast<WPARAM>(m_font), FALSE);
        ::MoveWindow(m_edit, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                     TRUE);
    }
    ::DeleteObject(previous);
    ::InvalidateRect(m_hWnd, nullptr, TRUE);
}

void CListBoxEx::MeasureItem(MEASUREITEMSTRUCT* item) {
    item->itemHeight = static_cast<UINT>(ItemHeight());
}

// An itemID of -1 means the list has no items, and only the background is filled.
void CListBoxEx::DrawItem(DRAWITEMSTRUCT* item) {
    HDC dc = item->hDC;
    const RECT& r = item->rcItem;
    const bool hasItem = item->itemID != static_cast<UINT>(-1);
    ListItemState state;
    // The item data holds the kind that AddItem stored; an empty list uses 0.
    state.kind = hasItem ? static_cast<int>(GetItemData(static_cast<int>(item->itemID))) : 0;
    state.selected = (item->itemState & ODS_SELECTED) != 0;
    state.focused = (item->itemState & ODS_FOCUS) != 0;
    state.disabled = (item->itemState & ODS_DISABLED) != 0;
    state.selectionChanged = (item->itemAction & ODA_SELECT) != 0;
    state.focusChanged = (item->itemAction & ODA_FOCUS) != 0;
    const ListItemLook look = ChooseListItemLook(state, m_iconWidth, m_iconHeight, m_scale);

    // The fill is either the selection colour or the owner's background brush; with no brush set,
    // the area is left as it is.
    if (look.fill == ItemFill::Selected) {
        Fill(dc, r, m_selectedBackground);
    } else if (look.fill == ItemFill::Background && m_background) {
        ::FillRect(dc, &r, m_background);
    }
    if (!hasItem) {
        return;
    }
    const COLORREF color = look.text == ItemText::Selected   ? m_selectedText
                           : look.text == ItemText::Disabled ? ::GetSysColor(COLOR_BTNSHADOW)
                                                             : m_text;
    std::wstring text = ItemText(static_cast<int>(item->itemID));
    ::SetTextColor(dc, color);
    ::SetBkMode(dc, TRANSPARENT);
    SelectedObject font(dc, m_font);
    if (!look.icon.empty()) {
        DrawIcon(dc, look, r);
    }
    // The text starts look.textLeft pixels right of the item's left edge, which leaves the room
    // that the look gave the icon.
    RECT textRect{r.left + look.textLeft, r.top, r.right, r.bottom};
    ::DrawTextW(dc, text.data(), -1, &textRect, kItemFormat);
}

// Loads the icon file on every call and draws it at iconPlace, offset by the item's corner; a file
// that fails to load draws nothing. For example, iconPlace {2,2,18,18} on an item whose top left
// is (0,40) draws a 16 by 16 image at (2,42).
void CListBoxEx::DrawIcon(HDC dc, const ListItemLook& look, const RECT& item) const {
    // Read afresh for every draw: the skin may change under a running program.
    const std::wstring path = m_skinFolder + Wide(ListIconFile(look.icon, m_scale));
    Gdiplus::GpImage* image = nullptr;
    if (Gdiplus::DllExports::GdipLoadImageFromFile(path.c_str(), &image) != Gdiplus::Ok) {
        return;
    }
    Gdiplus::GpGraphics* graphics = nullptr;
    if (Gdiplus::DllExports::GdipCreateFromHDC(dc, &graphics) == Gdiplus::Ok) {
        const Rect& place = look.iconPlace;
        Gdiplus::DllExports::GdipDrawImageRectI(graphics, image, item.left + place.left,
                                                item.top + place.top, place.right - place.left,
                                                place.bottom - place.top);
        // The graphics and the image are each released on every path that created them.
        Gdiplus::DllExports::GdipDeleteGraphics(graphics);
    }
    Gdiplus::DllExports::GdipDisposeImage(image);
}

// After WM_ENABLE the whole list repaints, so the items switch to the colours DrawItem picks from
// ODS_DISABLED.
LRESULT CListBoxEx::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_ENABLE) {
        const LRESULT result = CListBox::HandleMessage(msg, wParam, lParam);
        ::InvalidateRect(m_hWnd, nullptr, TRUE);
        return result;
    }
    return CListBox::HandleMessage(msg, wParam, lParam);
}

// Handles messages the parent reflects to the list. WM_CTLCOLORLISTBOX gets the owner's background
// while the list is enabled, and the system inactive-border brush when it is disabled or has no
// background set.
BOOL CListBoxEx::OnChildNotify(UINT msg, WPARAM wParam, LPARAM, LRESULT* result) {
    if (msg == WM_CTLCOLORLISTBOX) {
        const bool enabled = ::IsWindowEnabled(m_hWnd);
        *result =
            reinterpret_cast<LRESULT>(enabled && m_background ? m_background : m_disabledBrush);
        return TRUE;
    }
    if (msg != WM_COMMAND) {
        return FALSE;
    }
    switch (HIWORD(wParam)) {
        case LBN_DBLCLK:
            if (m_editable) {
                OpenEdit();
            }
            return FALSE;
        case LBN_SELCHANGE:
            ::PostMessageW(::GetParent(m_hWnd), kSelectionChanged, ControlId(), 0);
            return FALSE;
        default:
            return FALSE;
    }
}

// The edit opens over the item under the cursor, which is where the double-click landed, not
// necessarily over the selected item.
void CListBoxEx::OpenEdit() {
    POINT cursor{};
    ::GetCursorPos(&cursor);
    ::ScreenToClient(m_hWnd, &cursor);
    const auto hit =
        static_cast<DWORD>(SendMessageW(LB_ITEMFROMPOINT, 0, MAKELPARAM(cursor.x, cursor.y)));
    // LB_ITEMFROMPOINT puts the item index in the low word.
    const int index = static_cast<int>(LOWORD(hit));
    // Refuses when this list or any other list already has an edit open, because s_editOwner is
    // shared by all of them.
    if (m_edit || s_editOwner || GetCount() <= 0 || index >= GetCount()) {
        return;
    }
    RECT rect{};
    SendMessageW(LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&rect));
    ::InvalidateRect(m_hWnd, &rect, TRUE);
    // The edit starts with at most kTextLimit units of the item, while EM_LIMITTEXT below caps
    // typing at kEditLimit.
    const std::wstring text = ItemText(index).substr(0, kTextLimit);
    m_editedItem = index;
    m_edit = ::CreateWindowExW(0, L"edit", text.c_str(), kEditStyle, rect.left, rect.top,
                               rect.right - rect.left, rect.bottom - rect.top, m_hWnd, nullptr,
                               AppInstance(), nullptr);
    // On failure the index is reset, so no other path treats an item as being edited.
    if (!m_edit) {
        m_editedItem = -1;
        return;
    }
    ::SendMessageW(m_edit, EM_LIMITTEXT, kEditLimit, 0);
    ::SendMessageW(m_edit, WM_SETFONT, reinterpret_cast<WPARAM>(m_font), TRUE);
    ::SendMessageW(m_edit, EM_SETSEL, 0, -1);
    ::SetFocus(m_edit);
    // The previous procedure is saved for EditProc to forward to. Until s_editOwner is set just
    // below, EditProc passes every message on unchanged.
    s_editProc = reinterpret_cast<WNDPROC>(::SetWindowLongPtrW(
        m_edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CListBoxEx::EditProc)));
    s_editOwner = this;
}

// Acts only on the owner's current edit while an item is being edited, then forwards the message.
// previous is read before CommitEdit or CancelEdit runs, and IsWindow then checks whether the edit
// still exists, because both of them destroy it.
LRESULT CALLBACK CListBoxEx::EditProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    const WNDPROC previous = s_editProc;
    CListBoxEx* owner = s_editOwner;
    if (owner && owner->m_edit == hwnd && owner->m_editedItem >= 0) {
        if ((msg == WM_KEYUP && wParam == VK_RETURN) || msg == WM_KILLFOCUS) {
            owner->CommitEdit();
        } else if (msg == WM_KEYUP && wParam == VK_ESCAPE) {
            owner->CancelEdit();
        }
    }
    if (!::IsWindow(hwnd) || !previous) {
        return 0;
    }
    return ::CallWindowProcW(previous, hwnd, msg, wParam, lParam);
}

// The text is read before CloseEdit destroys the edit. The parent hears of the commit only after
// the edit is gone, with the item's position in lParam.
void CListBoxEx::CommitEdit() {
    const int position = m_editedItem;
    const std::wstring text = WindowText(m_edit);
    DeleteString(position);
    InsertString(position, text.c_str());
    SetCurSel(position);
    CloseEdit();
    ::PostMessageW(::GetParent(m_hWnd), kEditCommitted, ControlId(), position);
    // Cleared last; CloseEdit has already stopped EditProc from acting by clearing m_edit and
    // s_editOwner.
    m_editedItem = -1;
}

// Puts the selection back on the edited item and drops the typed text.
void CListBoxEx::CancelEdit() {
    SetCurSel(m_editedItem);
    m_editedItem = -1;
    CloseEdit();
}

void CListBoxEx::CloseEdit() {
    // Forgotten before it goes, so the focus it loses on the way commits
    // nothing a second time.
    HWND edit = m_edit;
    m_edit = nullptr;
    if (s_editOwner == this) {
        s_editOwner = nullptr;
    }
    // Focus must be tested before the edit is destroyed. Focus returns to the list only if the
    // edit had it, so focus that is already elsewhere stays there.
    const bool hadFocus = ::GetFocus() == edit;
    ::DestroyWindow(edit);
    if (hadFocus) {
        ::SetFocus(m_hWnd);
    }
    ::InvalidateRect(m_hWnd, nullptr, TRUE);
}

}  // namespace q5::win
