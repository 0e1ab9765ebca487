#include "ui/win/CAppSelector.h"

#include <algorithm>

#include "ui/win/SkinFont.h"

namespace q5::win {
namespace {

// Made hidden: its owner shows it once it is placed and filled.
constexpr DWORD kSelectorStyle =
    WS_CHILD | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS;
// 96-DPI sizes: the text as the window's painted texts, an entry of the
// open list, the icon and the margins around it.
constexpr int kTextHeight = 14;
constexpr int kTextWeight = 400;
constexpr int kEntryHeight = 20;
constexpr int kIconSize = 16;
constexpr int kMargin = 4;
// The closed selector's frame around its entry, as a first guess.
constexpr int kFrameHeight = 6;
constexpr int kFitAttempts = 3;
// The open list shows this many entries before it scrolls.
constexpr int kDropRows = 8;
constexpr COLORREF kTextColour = RGB(0x37, 0x37, 0x38);
constexpr COLORREF kChosenFill = RGB(0xE8, 0x78, 0x2F);
constexpr COLORREF kChosenText = RGB(0xFF, 0xFF, 0xFF);

}  // namespace

CAppSelector::~CAppSelector() {
    if (m_font) {
        ::DeleteObject(m_font);
    }
}

bool CAppSelector::Create(CWnd* parent, UINT id) {
    return CreateEx(0, L"COMBOBOX", L"", kSelectorStyle, RECT{}, parent, id);
}

void CAppSelector::Place(const Rect& where, const DisplayScale& scale) {
    m_scale = scale;
    SetFont();
    const int height = where.bottom - where.top;
    SendMessageW(CB_SETITEMHEIGHT, 0, scale(kEntryHeight));
    // The closed selector is its entry and a frame that the system sizes
    // by its own rules: the entry is made as high as leaves the whole at
    // `height`, correcting a few times.
    int entry = std::max(1, height - scale(kFrameHeight));
    for (int attempt = 0; attempt < kFitAttempts; ++attempt) {
        SendMessageW(CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), entry);
        const int closed = ClosedHeight();
        if (closed == height || entry + height - closed < 1) {
            break;
        }
        entry += height - closed;
    }
    m_where = where;
    SizeDropList();
}

// The height of a drop-down list is that of the closed control and its open
// list together: the list shows every entry up to a number of rows.
void CAppSelector::SizeDropList() {
    const int rows = std::clamp(static_cast<int>(m_entries.size()), 1, kDropRows);
    PlaceIn(RECT{m_where.left, m_where.top, m_where.right,
                 m_where.bottom + rows * m_scale(kEntryHeight) + m_scale(2)});
}

// A drop-down list's window is as high as the closed selector; its list is
// a window of its own.
int CAppSelector::ClosedHeight() const {
    RECT frame{};
    ::GetWindowRect(m_hWnd, &frame);
    return frame.bottom - frame.top;
}

void CAppSelector::SetFont() {
    if (m_font) {
        ::DeleteObject(m_font);
    }
    m_font = CreateSkinFont(m_scale(kTextHeight), kTextWeight);
    SendMessageW(WM_SETFONT, reinterpret_cast<WPARAM>(m_font), FALSE);
}

void CAppSelector::SetEntries(std::vector<Entry> entries, int chosen) {
    m_entries = std::move(entries);
    SendMessageW(CB_RESETCONTENT, 0, 0);
    for (const Entry& entry : m_entries) {
        const std::wstring text(entry.text.begin(), entry.text.end());
        SendMessageW(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }
    SendMessageW(CB_SETCURSEL, static_cast<WPARAM>(chosen), 0);
    SizeDropList();
}

int CAppSelector::Chosen() const {
    return static_cast<int>(::SendMessageW(m_hWnd, CB_GETCURSEL, 0, 0));
}

void CAppSelector::DrawItem(DRAWITEMSTRUCT* item) {
    HDC dc = item->hDC;
    const RECT& area = item->rcItem;
    // The closed selector shows its entry plainly, with a focus frame when
    // it has the focus; the open list marks the entry under the pointer.
    const bool closed = (item->itemState & ODS_COMBOBOXEDIT) != 0;
    const bool chosen = !closed && (item->itemState & ODS_SELECTED) != 0;
    ::SetBkColor(dc, chosen ? kChosenFill : ::GetSysColor(COLOR_WINDOW));
    ::ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &area, nullptr, 0, nullptr);
    if (item->itemID >= m_entries.size()) {
        return;
    }
    const Entry& entry = m_entries[item->itemID];
    const int icon = m_scale(kIconSize);
    int left = area.left + m_scale(kMargin);
    if (entry.icon) {
        const int top = area.top + (area.bottom - area.top - icon) / 2;
        ::DrawIconEx(dc, left, top, entry.icon, icon, icon, 0, nullptr, DI_NORMAL);
    }
    left += icon + m_scale(kMargin);
    SelectedObject font(dc, m_font);
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, chosen ? kChosenText : kTextColour);
    RECT text{left, area.top, area.right - m_scale(kMargin), area.bottom};
    const std::wstring copy(entry.text.begin(), entry.text.end());
    ::DrawTextW(dc, copy.c_str(), -1, &text,
                DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_END_ELLIPSIS | DT_NOPREFIX);
    if ((item->itemState & ODS_FOCUS) && !(item->itemState & ODS_NOFOCUSRECT)) {
        ::DrawFocusRect(dc, &area);
    }
}

}  // namespace q5::win
