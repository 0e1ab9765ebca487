/*
 * The owner-drawn pop-up menu of the notification icon: every item is
 * 75 x 22 pixels with an icon column (at 96 DPI; scaled at other display
 * scales, with the icons taken at their scaled size); the highlighted item is framed and
 * shows its highlighted icon. Each item is appended with MF_OWNERDRAW and
 * the address of its XPMenuItem in place of the text; the records belong to
 * the caller and must outlive the tracking of the menu.
 */
#pragma once

#include <cstdint>
#include <string>

#include "ui/DisplayScale.h"
#include "ui/win/CMenu.h"

namespace q5::win {

struct XPMenuItem {
    std::int32_t icon = 0;
    std::int32_t highlightedIcon = 0;
    std::u16string text;
};

class CXPMenu : public CMenu {
public:
    ~CXPMenu() override = default;

    // The scale of the monitor the menu opens on; set before tracking.
    void SetScale(const DisplayScale& scale) { m_scale = scale; }

    void DrawItem(DRAWITEMSTRUCT* item) override;
    void MeasureItem(MEASUREITEMSTRUCT* item) override;

private:
    DisplayScale m_scale;
};

}  // namespace q5::win
