/*
 * Shows a popup menu of programs the user can add and returns the one chosen. ChooseProgramToAdd
 * builds the rows from ProgramMenuModel, and ProgramMenuDrawer measures their texts once, using
 * the skin font at the DPI of the anchor point. While TrackPopupMenuEx runs, the owner window is
 * subclassed so that its measure and draw messages for this menu's rows go to the drawer. The
 * subclass is removed and the menu destroyed before the returned command is resolved. Choosing
 * Browse opens the open-file dialog through BrowseForProgram, which turns the chosen file into a
 * ProgramChoice.
 */
#include "app/win/ProgramMenu.h"

#include <commctrl.h>
#include <commdlg.h>

#include <string>

#include "app/ProgramMenuModel.h"
#include "platform/win/SystemLibrary.h"
#include "ui/ProgramMenuLook.h"
#include "ui/win/SkinFont.h"
#include "ui/win/WideText.h"
#include "ui/win/WindowDpi.h"

namespace q5::win {
namespace {

constexpr UINT_PTR kSubclassId = 0x5135;  // "Q5"
// Each text is drawn on one line, centred vertically, cut with an ellipsis when too wide, and with
// & shown as itself.
constexpr UINT kTextFormat = DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX;
constexpr std::u16string_view kExeFilter = u"*.exe";
// The size, in characters, of the buffer the open dialog writes its chosen path into.
constexpr DWORD kMaxChosenPath = 32768;

// What the owner needs to measure and draw the menu's rows while it is open.
class ProgramMenuDrawer {
public:
    // The model, choices and icons are held by reference and must outlive the drawer; Measure runs
    // here so that the geometry is ready before the menu sends its first measure message.
    ProgramMenuDrawer(const ProgramMenuModel& model, const std::vector<ProgramChoice>& choices,
                      ProgramIcons& icons, const DisplayScale& scale)
        : m_model(model),
          m_choices(choices),
          m_icons(icons),
          m_scale(scale),
          m_font(CreateSkinFont(scale(kProgramFontHeight), FW_NORMAL)) {
        Measure();
    }
    ProgramMenuDrawer(const ProgramMenuDrawer&) = delete;
    ProgramMenuDrawer& operator=(const ProgramMenuDrawer&) = delete;
    ~ProgramMenuDrawer() { ::DeleteObject(m_font); }

    void SetMenu(HMENU menu) { m_menu = menu; }
    // Whether a menu item of the owner is one of ours: a row number as item data.
    bool IsOurs(ULONG_PTR itemData) const { return itemData >= 1 && itemData <= m_widths.size(); }
    bool IsOurs(const DRAWITEMSTRUCT& item) const {
        // For a menu item, hwndItem holds the menu handle, so only items of the menu set by
        // SetMenu are drawn here.
        return reinterpret_cast<HMENU>(item.hwndItem) == m_menu && IsOurs(item.itemData);
    }
    void MeasureItem(MEASUREITEMSTRUCT& item) const {
        // Every row gets the same width and height from the measured geometry.
        item.itemWidth = static_cast<UINT>(m_geometry.rowWidth);
        item.itemHeight = static_cast<UINT>(m_geometry.rowHeight);
    }
    void DrawItem(const DRAWITEMSTRUCT& item) const;

private:
    void Measure();
    void DrawText(HDC dc, const std::u16string& text, const Rect& where, int colour) const;

    const ProgramMenuModel& m_model;
    const std::vector<ProgramChoice>& m_choices;
    ProgramIcons& m_icons;
    DisplayScale m_scale;
    HFONT m_font;
    HMENU m_menu = nullptr;
    std::vector<ProgramRowWidths> m_widths;  // per row; separators keep zeros
    ProgramMenuGeometry m_geometry;
};

int TextWidth(HDC dc, const std::u16string& text) {
    SIZE extent{};
    ::GetTextExtentPoint32W(dc, Wide(text), static_cast<int>(text.size()), &extent);
    // If the extent cannot be measured, the width stays 0.
    return extent.cx;
}

void ProgramMenuDrawer::Measure() {
    // A screen DC is enough for measuring; the inner block ends the font's selection before the DC
    // is released.
    HDC dc = ::GetDC(nullptr);
    {
        SelectedObject selected(dc, m_font);
        for (const ProgramMenuRow& row : m_model.rows()) {
            const bool program = row.kind == ProgramMenuRow::Kind::Program;
            // Separators are measured too, so that m_widths stays indexed like the model's rows.
            m_widths.push_back({TextWidth(dc, row.text), TextWidth(dc, row.detail), program});
        }
    }
    ::ReleaseDC(nullptr, dc);
    m_geometry = MeasureProgramMenu(m_widths, m_scale);
}

void ProgramMenuDrawer::DrawText(HDC dc, const std::u16string& text, const Rect& where,
                                 int colour) const {
    // Nothing is drawn for an empty text or for a rectangle with no width.
    if (text.empty() || where.right <= where.left) {
        return;
    }
    ::SetTextColor(dc, ::GetSysColor(colour));
    RECT rect{where.left, where.top, where.right, where.bottom};
    ::DrawTextW(dc, Wide(text), static_cast<int>(text.size()), &rect, kTextFormat);
}

void ProgramMenuDrawer::DrawItem(const DRAWITEMSTRUCT& item) const {
    // This undoes BuildMenu's numbering: item data 1 is row 0.
    const std::size_t index = item.itemData - 1;
    const ProgramMenuRow& row = m_model.rows()[index];
    const bool enabled = (item.itemState & (ODS_GRAYED | ODS_DISABLED)) == 0;
    // A grayed row never shows the highlight, even when the pointer is over it.
    const bool highlighted = enabled && (item.itemState & ODS_SELECTED) != 0;
    HDC dc = item.hDC;
    const RECT& r = item.rcItem;
    ::FillRect(dc, &r, ::GetSysColorBrush(highlighted ? COLOR_HIGHLIGHT : COLOR_MENU));
    const ProgramRowLook look =
        PlanProgramRow({r.left, r.top, r.right, r.bottom}, m_geometry, m_widths[index], m_scale);
    // Only program rows have an icon; it belongs to ProgramIcons, which caches it, so it is not
    // destroyed here.
    if (row.kind == ProgramMenuRow::Kind::Program) {
        const ProgramChoice& choice = m_choices[row.choice];
        ::DrawIconEx(dc, look.icon.left, look.icon.top,
                     m_icons.Icon(choice.exeName, choice.path, m_geometry.iconSize),
                     m_geometry.iconSize, m_geometry.iconSize, 0, nullptr, DI_NORMAL);
    }
    // Transparent mode keeps the text from painting its own background over the fill; the mode and
    // colour are restored afterwards because the DC belongs to the menu.
    const int oldMode = ::SetBkMode(dc, TRANSPARENT);
    const COLORREF oldColour = ::GetTextColor(dc);
    {
        SelectedObject selected(dc, m_font);
        const int textColour =
            !enabled ? COLOR_GRAYTEXT : (highlighted ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT);
        DrawText(dc, row.text, look.text, textColour);
        // The detail text stays gray on enabled rows unless the row is highlighted.
        DrawText(dc, row.detail, look.detail, highlighted ? COLOR_HIGHLIGHTTEXT : COLOR_GRAYTEXT);
    }
    ::SetTextColor(dc, oldColour);
    ::SetBkMode(dc, oldMode);
}

LRESULT CALLBACK OwnerProc(HWND window, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR,
                           DWORD_PTR data) {
    // The subclass data is the drawer set up by ChooseProgramToAdd, which stays valid until the
    // subclass is removed.
    const auto& drawer = *reinterpret_cast<const ProgramMenuDrawer*>(data);
    // Only the open menu's rows; the owner's own menus and controls pass on.
    if (msg == WM_MEASUREITEM) {
        auto& item = *reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
        if (item.CtlType == ODT_MENU && drawer.IsOurs(item.itemData)) {
            drawer.MeasureItem(item);
            // Returning TRUE tells the system the item was handled.
            return TRUE;
        }
    } else if (msg == WM_DRAWITEM) {
        const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        if (item.CtlType == ODT_MENU && drawer.IsOurs(item)) {
            drawer.DrawItem(item);
            return TRUE;
        }
    }
    return ::DefSubclassProc(window, msg, wParam, lParam);
}

HMENU BuildMenu(const ProgramMenuModel& model) {
    HMENU menu = ::CreatePopupMenu();
    const auto& rows = model.rows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].kind == ProgramMenuRow::Kind::Separator) {
            ::AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
            continue;
        }
        // An owner-drawn item carries its row's number (from 1) in place of a text.
        const UINT flags = MF_OWNERDRAW | (rows[i].command ? 0 : MF_GRAYED);
        ::AppendMenuW(menu, flags, rows[i].command, reinterpret_cast<const wchar_t*>(i + 1));
    }
    return menu;
}

}  // namespace

std::optional<ProgramChoice> ChooseProgramToAdd(HWND owner, POINT anchor,
                                                const std::vector<ProgramChoice>& choices,
                                                ProgramIcons& icons, const TextLookup& texts) {
    const ProgramMenuModel model(choices, texts);
    // The scale comes from the monitor under the anchor, so the menu matches the screen it opens
    // on.
    ProgramMenuDrawer drawer(model, choices, icons, DisplayScale(DpiAtPoint(anchor)));
    HMENU menu = BuildMenu(model);
    drawer.SetMenu(menu);
    ::SetWindowSubclass(owner, OwnerProc, kSubclassId, reinterpret_cast<DWORD_PTR>(&drawer));
    // With TPM_RETURNCMD the chosen row's command is returned instead of posted, and 0 is returned
    // when the menu is dismissed.
    const BOOL command =
        ::TrackPopupMenuEx(menu, TPM_RETURNCMD | TPM_LEFTALIGN | TPM_TOPALIGN | TPM_LEFTBUTTON,
                           anchor.x, anchor.y, owner, nullptr);
    ::RemoveWindowSubclass(owner, OwnerProc, kSubclassId);
    ::DestroyMenu(menu);
    // Resolve maps the command back to a program, Browse or nothing; a dismissed menu gives 0.
    const ProgramMenuModel::Picked picked = model.Resolve(static_cast<std::uint32_t>(command));
    switch (picked.what) {
        case ProgramMenuModel::Picked::What::Program:
            // A copy of the caller's choice is returned.
            return choices[picked.choice];
        case ProgramMenuModel::Picked::What::Browse:
            return BrowseForProgram(owner, texts);
        case ProgramMenuModel::Picked::What::Nothing:
            break;
    }
    return std::nullopt;
}

std::optional<ProgramChoice> BrowseForProgram(HWND owner, const TextLookup& texts) {
    // "Programs (*.exe)" NUL "*.exe" NUL NUL.
    std::u16string filter = texts ? texts("tc_app_browse_filter") : std::u16string();
    // Without a language table the label is empty and the filter name reads " (*.exe)".
    filter += u" (";
    filter += kExeFilter;
    filter += u")";
    filter.push_back(u'\0');
    filter += kExeFilter;
    filter.push_back(u'\0');
    // The zero-filled buffer starts the dialog with no file name.
    std::vector<wchar_t> chosen(kMaxChosenPath);
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = Wide(filter);
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = chosen.data();
    dialog.nMaxFile = kMaxChosenPath;
    dialog.lpstrDefExt = L"exe";
    // OFN_NOCHANGEDIR leaves the process's current directory as it was; both the file and its
    // folder must exist.
    dialog.Flags =
        OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_HIDEREADONLY | OFN_EXPLORER;
    // The common dialogs are loaded only when the user browses.
    using OpenDialog = BOOL(WINAPI*)(OPENFILENAMEW*);
    const auto open = SystemFunction<OpenDialog>(L"comdlg32.dll", "GetOpenFileNameW");
    // A missing library or function, a cancel, or a dialog failure all give no choice.
    if (!open || !open(&dialog)) {
        return std::nullopt;
    }
    std::u16string path(reinterpret_cast<const char16_t*>(chosen.data()));
    // A path from which ExeNameToStore makes no name is not offered.
    std::optional<std::u16string> name = ExeNameToStore(path);
    if (!name) {
        return std::nullopt;
    }
    // The result holds the program's name and full path; its third member is left empty.
    return ProgramChoice{std::move(*name), std::move(path), {}};
}

}  // namespace q5::win
