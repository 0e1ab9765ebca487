/*
 * The skinned push button of every window: four state images, each a part
 * of one of the window's full-size skin pictures, an optional caption drawn
 * over them,
 * a hover look while the pointer is over it, a latched (held pressed) look
 * set by its owner, and a tooltip. The choice of image, colour and caption
 * place is made by ui/ButtonLook, the hover rules by ui/HoverTracking.
 */
#pragma once

#include <array>
#include <string>

#include "ui/ButtonLook.h"
#include "ui/win/CButton.h"
#include "ui/win/StatePainter.h"

namespace q5::win {

class CGDIBitmapBtn : public CButton {
public:
    // Visible owner-drawn child button (WS_CHILD | WS_VISIBLE | BS_OWNERDRAW).
    static constexpr DWORD kStyle = 0x5000000B;
    // The same, made hidden: shown once placed, when its window is first
    // shown. A window made visible costs a redraw of it on every later move.
    static constexpr DWORD kHiddenStyle = kStyle & ~WS_VISIBLE;

    // A state image, as large as the button.
    using StatePicture = win::StatePicture;

    CGDIBitmapBtn() = default;
    ~CGDIBitmapBtn() override;

    // Creates the button with an empty caption, control id 0, without the
    // tab stop.
    bool Create(const RECT& rect, CWnd* parent, DWORD style = kStyle);

    // Shows the part at `rect` (in the sources' pixels) of each source
    // picture; a null source leaves that state image as it was. The button
    // draws from the sources themselves, copying nothing: they belong to the
    // window, which keeps them as long as the button shows them, and calls
    // this again when it replaces them (at another scale).
    void SetStateImages(HBITMAP normal, HBITMAP hover, HBITMAP pressed, HBITMAP disabled,
                        const RECT& rect);
    // The same with each state image where it is; a null source leaves that
    // state image as it was.
    void SetStatePictures(const StatePicture& normal, const StatePicture& hover,
                          const StatePicture& pressed, const StatePicture& disabled);
    // The caption's offsets are 96-DPI pixels, scaled with the caption.
    void SetCaption(const std::u16string& text, int offsetX = 0, int offsetY = 0);
    // The scale of the caption's font, margins and offsets: the window's.
    void SetScale(DisplayScale scale);
    const std::u16string& Caption() const { return m_caption; }
    void SetLatched(int flag);
    int IsLatched() const { return m_latched; }
    // The muted look: the caption in kMutedCaptionColor in every state.
    // Repaints when it changes.
    void SetMuted(bool muted);
    bool IsMuted() const { return m_muted; }
    // Nothing when `text` is null. The tooltip is the one its top-level
    // window's buttons share.
    void SetTooltip(const char16_t* text);
    bool IsHovering() const { return m_hovering != 0; }
    HWND GetTooltip() const { return m_tooltip; }

    BOOL PreTranslateMessage(MSG* msg) override;
    void DrawItem(DRAWITEMSTRUCT* item) override;

    // Written directly by the creating dialog.
    CaptionColors m_textColors;

protected:
    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;

private:
    LRESULT OnMouseMove(WPARAM keys, LPARAM position);
    LRESULT OnLButtonDown(WPARAM keys, LPARAM position);
    LRESULT OnKillFocus(WPARAM wParam, LPARAM lParam);
    LRESULT OnCaptureChanged(WPARAM wParam, LPARAM lParam);
    // A hidden button is drawn whole when it is shown.
    void Repaint() {
        if (IsWindowVisible()) {
            Invalidate(FALSE);
        }
    }

    HWND m_tooltip = nullptr;  // set once the button is a tool of it
    int m_latched = 0;
    bool m_muted = false;
    std::array<StatePicture, 4> m_images{};
    std::u16string m_caption;
    int m_hovering = 0;
    int m_captionOffsetX = 0;
    int m_captionOffsetY = 0;
    DisplayScale m_scale;
};

}  // namespace q5::win
