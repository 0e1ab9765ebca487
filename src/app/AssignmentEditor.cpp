/*
 * Edits the gesture-slot assignments held by the store: either the global working setting or,
 * while an application is selected, that application's own per-slot overrides. Reads go through
 * EffectiveRecord and Effective, which use an override where one exists and the working record
 * otherwise. Writes go through RecordToEdit, which creates an override by copying the working
 * record the first time a slot of the selected application is edited. AssignFunction chooses a
 * code, if needed through dialogs, stores it and returns the slot's new text. Several mutating
 * calls refuse once closed_ is set.
 */
#include "app/AssignmentEditor.h"

#include "model/AssignmentRules.h"
#include "model/GestureSlots.h"

namespace q5 {

std::optional<std::u16string> AssignmentEditor::AssignFunction(int slot, std::uint16_t item,
                                                               std::uint16_t top,
                                                               AssignmentDialogs& dialogs) {
    // The slot range is checked before any record is touched.
    if (slot < 0 || slot >= kSlotCount) {
        return std::nullopt;
    }
    // When KeepsLeftClick says the effective setting would lose its left click at this slot, only
    // the LeftClick item itself is accepted; any other item is refused through the dialogs.
    const bool keepsLeftClick = KeepsLeftClick(Effective(), slot, ActionCode::None);
    if (!keepsLeftClick && item != ToByte(ActionCode::LeftClick)) {
        dialogs.RefuseLeftClick();
        return std::nullopt;
    }
    const std::optional<std::uint8_t> code = ChooseCode(slot, item, top, dialogs);
    if (!code) {
        return std::nullopt;
    }
    return Store(slot, *code);
}

std::optional<std::uint8_t> AssignmentEditor::ChooseCode(int slot, std::uint16_t item,
                                                         std::uint16_t top,
                                                         AssignmentDialogs& dialogs) {
    switch (top) {
        case ToByte(ActionCode::Flip3D):
        case ToByte(ActionCode::KeyDisabled):
            return static_cast<std::uint8_t>(top);
        case ToByte(ActionCode::CombinationKeys): {
            const std::optional<Combination> keys = dialogs.EditCombination();
            // closed_ is checked after the dialog returns, so a close during the dialog discards
            // its result without writing anything.
            if (!keys || !keys->IsValid() || closed_) {
                return std::nullopt;
            }
            RecordToEdit(slot).setCombination(*keys);
            return ToByte(ActionCode::CombinationKeys);
        }
        case ToByte(ActionCode::Macro): {
            // The dialog starts from the effective macro number, the override's if the selected
            // application has one.
            const std::optional<std::uint8_t> macro =
                dialogs.EditMacro(EffectiveRecord(slot).macroNumber());
            if (!macro || closed_) {
                return std::nullopt;
            }
            RecordToEdit(slot).setMacroNumber(*macro);
            return ToByte(ActionCode::Macro);
        }
        default:
            // Codes are bytes; the menu sends them in a word.
            return static_cast<std::uint8_t>(item & 0xFF);
    }
}

std::u16string AssignmentEditor::Store(int slot, std::uint8_t code) {
    ActionRecord& record = RecordToEdit(slot);
    // The text is built before the code byte is written, so text_ gets the new code alongside the
    // record's previous code byte.
    std::u16string text = text_(code, record);
    record.bytes[ActionRecord::kCodeOffset] = code;
    // Names are kept only for the global setting; for a selected application the text is just
    // returned.
    if (!selected_) {
        store_.names().setName(slot, text);
    }
    return text;
}

AppEntry* AssignmentEditor::SelectedEntry() {
    return selected_ ? store_.workingApps().Find(*selected_) : nullptr;
}

const AppEntry* AssignmentEditor::SelectedEntry() const {
    return selected_ ? store_.workingApps().Find(*selected_) : nullptr;
}

ActionRecord& AssignmentEditor::RecordToEdit(int slot) {
    AppEntry* app = SelectedEntry();
    if (!app) {
        return store_.working().slot(slot);
    }
    auto& own = app->own.at(static_cast<std::size_t>(slot));
    if (!own) {
        // The first edit copies the working record, so the override starts out equal to the global
        // record.
        own = store_.working().slot(slot);
    }
    return *own;
}

const ActionRecord& AssignmentEditor::EffectiveRecord(int slot) const {
    if (const AppEntry* app = SelectedEntry()) {
        if (const auto& own = app->own.at(static_cast<std::size_t>(slot))) {
            return *own;
        }
    }
    return store_.working().slot(slot);
}

ButtonSetting AssignmentEditor::Effective() const {
    ButtonSetting effective = store_.working();
    if (const AppEntry* app = SelectedEntry()) {
        for (int slot = 0; slot < kSlotCount; ++slot) {
            if (const auto& own = app->own[static_cast<std::size_t>(slot)]) {
                effective.slot(slot) = *own;
            }
        }
    }
    return effective;
}

bool AssignmentEditor::SelectApplication(std::optional<std::u16string> exeName) {
    // nullopt selects the global setting; an unknown name is refused and the selection stays as it
    // was.
    if (exeName && !store_.workingApps().Find(*exeName)) {
        return false;
    }
    selected_ = std::move(exeName);
    return true;
}

bool AssignmentEditor::AddApplication(std::u16string_view exeName) {
    if (closed_ || !store_.workingApps().Add(exeName)) {
        return false;
    }
    selected_ = std::u16string(exeName);
    return true;
}

bool AssignmentEditor::RemoveApplication(std::u16string_view exeName) {
    if (closed_ || !store_.workingApps().Remove(exeName)) {
        return false;
    }
    // The selection is cleared only when the removed name matches it by SameExeName.
    if (selected_ && SameExeName(*selected_, exeName)) {
        selected_.reset();
    }
    return true;
}

bool AssignmentEditor::FollowsAll(int slot) const {
    const AppEntry* app = SelectedEntry();
    // False when no application is selected, so the global setting never counts as following.
    return app && !app->own.at(static_cast<std::size_t>(slot));
}

std::optional<std::u16string> AssignmentEditor::FollowAll(int slot) {
    AppEntry* app = SelectedEntry();
    if (!app || closed_ || slot < 0 || slot >= kSlotCount) {
        return std::nullopt;
    }
    // Dropping the override makes the slot follow the global record again, so the global name is
    // returned.
    app->own[static_cast<std::size_t>(slot)].reset();
    return store_.names().name(slot);
}

std::u16string AssignmentEditor::CurrentText(int slot) const {
    if (!SelectedEntry() || FollowsAll(slot)) {
        return store_.names().name(slot);
    }
    const ActionRecord& own = EffectiveRecord(slot);
    return text_(own.codeByte(), own);
}

std::u16string AssignmentEditor::RestoreDefault(int slot) {
    // Goes through Store, so with an application selected this writes the factory code into an
    // override rather than dropping it.
    return Store(slot, ToByte(FactoryCodeOfSlot(slot)));
}

void AssignmentEditor::ResetToFactory() {
    if (closed_) {
        return;
    }
    if (AppEntry* app = SelectedEntry()) {
        // Only the selected application's overrides are cleared; the global setting is untouched.
        app->own.fill(std::nullopt);
        return;
    }
    // The global reset labels each factory code through text_.Label.
    store_.ResetToFactory([this](ActionCode code) { return text_.Label(code); });
}

bool AssignmentEditor::Apply(ConfigurationPusher& pusher, WindowHandle owner) {
    return !closed_ && store_.ApplySettings(pusher, owner);
}

std::u16string AssignmentEditor::TextOf(int slot, std::uint8_t code) const {
    return text_(code, EffectiveRecord(slot));
}

}  // namespace q5
