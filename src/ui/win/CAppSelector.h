/*
 * The application selector of the main window: an owner-drawn drop-down
 * list whose entries show a program's icon and name ("All applications"
 * first). The window hands in the entries and the chosen one, and hears of
 * the user's choice as CBN_SELCHANGE; the icons belong to the window.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/PlatformTypes.h"
#include "ui/DisplayScale.h"
#include "ui/win/CWnd.h"

namespace q5::win {

class CAppSelector : public CWnd {
public:
    struct Entry {
        std::u16string text;
        HICON icon = nullptr;  // none: no icon
    };

    ~CAppSelector() override;

    bool Create(CWnd* parent, UINT id);
    // Moves it to `where` (the window's pixels) and sizes its entries and
    // font for the scale; new entries keep the place.
    void Place(const Rect& where, const DisplayScale& scale);
    void SetEntries(std::vector<Entry> entries, int chosen);
    int Chosen() const;
    const std::vector<Entry>& Entries() const { return m_entries; }

    void DrawItem(DRAWITEMSTRUCT* item) override;

private:
    void SetFont();
    void SizeDropList();
    // The height of the closed selector, its entry and frame.
    int ClosedHeight() const;

    std::vector<Entry> m_entries;
    DisplayScale m_scale;
    HFONT m_font = nullptr;
    Rect m_where{};  // the closed selector, in the window's pixels
};

}  // namespace q5::win
