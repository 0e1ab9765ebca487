/*
 * The gesture picture panel: a child of the main dialog with a picture of
 * each gesture over its name, seven on page 0 and six on page 1. Clicking a
 * picture selects or deselects its slot and tells the parent with message
 * kSlotMessage; the main dialog turns the pages and mirrors its own slot
 * selection here. Each slot shows its picture, or a faded picture at the
 * same place (while another slot of the page is selected), and its label.
 * What is shown is decided by ui/GesturePanelState, the hover and press of
 * the pictures by ui/PushPointer. The panel is one window that draws its
 * pictures itself, each as a skinned button would (ui/win/StatePainter):
 * a window per picture cost the main window tens of windows at start-up.
 */
#pragma once

#include <array>
#include <bitset>
#include <string>

#include "ui/DisplayScale.h"
#include "ui/GesturePanelLayout.h"
#include "ui/GesturePanelState.h"
#include "ui/PushPointer.h"
#include "ui/TextLookup.h"
#include "ui/win/CDialog.h"
#include "ui/win/HoverTools.h"

namespace q5::win {

class CDlgHand1 : public CDialog {
public:
    // Posted to the parent on a click: wParam the slot, lParam the
    // picture's latched state before the click.
    static constexpr UINT kSlotMessage = 0x452;

    explicit CDlgHand1(TextLookup texts, CWnd* parent = nullptr);
    ~CDlgHand1() override;

    // 0 or 1; clears every selection.
    void ShowPage(int page);
    // `slot` 0 to 12, `selected` 0 or 1.
    void SelectSlot(int slot, int selected);
    int CurrentPage() const { return m_state.CurrentPage(); }
    // Lays the panel out at `scale` (its window's): pictures drawn for it
    // at their scaled places. The owner sizes the panel.
    void SetScale(DisplayScale scale);

    // For tests and the screenshot harness.
    const GesturePanelState& State() const { return m_state; }
    // Whether the strips of `page` are loaded: those of the page shown, and
    // of every page shown before.
    bool PageLoaded(int page) const { return m_pagesLoaded.test(Index(page)); }

    // Hands the pointer's messages to the tooltip. The panel has no keyboard
    // handling of its own: its key messages go on to the main window's
    // filter, so keys on a picture do what they do in the main window.
    BOOL PreTranslateMessage(MSG* msg) override;

protected:
    BOOL OnInitDialog() override;
    // A panel is never ended by IDOK or IDCANCEL; it lives as long as the
    // main window.
    void OnOK() override {}
    void OnCancel() override {}
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    static std::size_t Index(int slot) { return static_cast<std::size_t>(slot); }
    LRESULT OnPaint();
    // The background, the line over the pictures and the slots in `area`.
    void PaintPanel(HDC dc, const RECT& area) const;
    void PaintSlot(HDC dc, int slot) const;
    // The bitmaps of every loaded page that are not loaded yet.
    void LoadBitmaps();
    bool LoadedPageUses(int id) const;
    void LoadPage(int page);
    void FreeBitmaps();
    HBITMAP Bitmap(int id) const;
    RECT PictureRect(int slot) const;
    RECT LabelRect(int slot) const;
    bool PictureShown(int slot) const;
    // The slot whose shown picture is at `point` (client coordinates), or
    // PushPointer::kNone.
    int SlotAt(LPARAM point) const;
    // The area of the slot's tool: its picture while shown, else none.
    RECT ToolArea(int slot) const;
    void AddTools();
    void PlaceTool(int slot);
    void InvalidatePicture(int slot);
    // The picture and the label.
    void InvalidateSlot(int slot);
    void Apply(const GesturePanelState::Update& update);
    void Apply(const PushPointer::Change& change);
    // The pointer over pictures that were just shown or hidden.
    void FollowPointer();
    LRESULT OnMouseMove(WPARAM keys, LPARAM point);
    LRESULT OnMouseLeave();
    LRESULT OnLButtonDown(LPARAM point);
    LRESULT OnLButtonUp(LPARAM point);
    LRESULT OnCaptureChanged(LPARAM gainer);
    void Click(int slot);

    TextLookup m_texts;
    std::u16string m_mark;  // the line over the pictures
    std::array<std::u16string, kSlotCount> m_labels;
    std::array<HBITMAP, 9> m_bitmaps{};  // null: not loaded
    std::bitset<GesturePanelState::kPageCount> m_pagesLoaded;
    GesturePanelState m_state;
    PushPointer m_pointer;
    bool m_trackingLeave = false;
    HoverTools m_tips{kSlotCount};
    DisplayScale m_scale;
};

}  // namespace q5::win
