/*
 * Tracks the selected slot and each slot button's latch, and recomputes the painted texts from the
 * two name callbacks whenever the selection changes.
 */
#include "app/SlotSelection.h"

namespace q5 {

void SlotSelection::SetSelectedSlot(int slot, int flag) {
    if (IsSlot(slot)) {
        functionCaption_ = currentName_ ? currentName_(slot) : std::u16string();
        // Flag 0 latches the slot and shows its function buttons, while any other flag unlatches
        // it; passing the current latch, as ClickSlotButton does, therefore toggles it.
        latched_[static_cast<std::size_t>(slot)] = flag == 0 ? 1 : 0;
        functionShown_ = flag == 0;
    } else {
        functionShown_ = false;
    }
    for (int other = 0; other < kSlotCount; ++other) {
        if (other != slot) {
            latched_[static_cast<std::size_t>(other)] = 0;
        }
    }
    selected_ = slot;
    RefreshSlotTexts();
}

SlotSelection::PanelRequest SlotSelection::ClickSlotButton(int slot) {
    selected_ = slot;
    RefreshSlotTexts();
    SetSelectedSlot(slot, IsLatched(slot));
    // The request carries the latch after the toggle; slots 7 and up are on page 1.
    return {slot >= kFirstSlotOfSecondPage ? 1 : 0, slot, IsLatched(slot)};
}

bool SlotSelection::RefreshSlotTexts() {
    if (!HasSlot()) {
        return false;
    }
    defaultNameText_ = defaultName_ ? defaultName_(selected_) : std::u16string();
    currentNameText_ = currentName_ ? currentName_(selected_) : std::u16string();
    return true;
}

}  // namespace q5
