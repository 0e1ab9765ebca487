/*
 * The changes the main window makes to the assignment: a function chosen
 * in the function menu (with the left-click rule and the two editors),
 * the restore-default button, and Reset. Each change writes the working
 * copy and the slot's name in ButtonName; only Apply and Reset make it
 * active, push it to the driver and save it. Once the window is closing,
 * nothing changes any more.
 *
 * With an application selected, the same changes go to that application's
 * own records instead (the working copy of the application functions): a
 * slot without one follows "All applications" until a function is chosen
 * for it, which starts from the main record's bytes. ButtonName keeps the
 * names of the main assignment only; an application's texts are composed
 * from its records.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/DisplayText.h"
#include "model/ConfigurationPusher.h"
#include "model/SettingsStore.h"

namespace q5 {

// The windows an assignment may need; the main window opens them.
class AssignmentDialogs {
public:
    virtual ~AssignmentDialogs() = default;
    // The combination-key dialog; none when it was cancelled.
    virtual std::optional<Combination> EditCombination() = 0;
    // The macro editor with `preselected` chosen; none when it was cancelled
    // or ended without a macro.
    virtual std::optional<std::uint8_t> EditMacro(std::uint8_t preselected) = 0;
    // Tells the user that the only left click cannot be given away.
    virtual void RefuseLeftClick() = 0;
};

class AssignmentEditor {
public:
    AssignmentEditor(SettingsStore& store, const DisplayText& text) : store_(store), text_(text) {}

    // A choice of the function menu for `slot`: `item` is the chosen code,
    // `top` the code of its top-level item. The new display text of the slot,
    // or none when nothing changed.
    std::optional<std::u16string> AssignFunction(int slot, std::uint16_t item, std::uint16_t top,
                                                 AssignmentDialogs& dialogs);
    // Gives `slot` its factory function again; the slot's new display text.
    std::u16string RestoreDefault(int slot);
    // Every slot gets its factory function and name (Reset, before Apply).
    void ResetToFactory();
    bool Apply(ConfigurationPusher& pusher, WindowHandle owner);

    // The application whose functions are shown and changed; none for "All
    // applications". False (and nothing changes) for a name that has no
    // functions of its own.
    bool SelectApplication(std::optional<std::u16string> exeName);
    const std::optional<std::u16string>& selectedApplication() const { return selected_; }
    // Adds an application without functions of its own and selects it;
    // false when AppFunctions::Add refuses the name.
    bool AddApplication(std::u16string_view exeName);
    // Removes the application with its functions; "All applications" is
    // selected when it was the selected one.
    bool RemoveApplication(std::u16string_view exeName);
    // Whether the selected application leaves `slot` to "All applications"
    // (false while none is selected).
    bool FollowsAll(int slot) const;
    // "Same as all applications": the selected application drops its own
    // function for `slot`. The slot's display text, or none when no
    // application is selected.
    std::optional<std::u16string> FollowAll(int slot);
    // The display text of the function `slot` performs for the selection:
    // the application's own record's, else the main assignment's name.
    std::u16string CurrentText(int slot) const;

    // The main window is closing. A dialog still open may return after this
    // (the Reset question, an editor): from now on nothing is reset,
    // assigned, made active or saved.
    void Close() { closed_ = true; }
    bool closed() const { return closed_; }

    // The display text of `code` for the record of `slot` in the working copy.
    std::u16string TextOf(int slot, std::uint8_t code) const;

private:
    std::optional<std::uint8_t> ChooseCode(int slot, std::uint16_t item, std::uint16_t top,
                                           AssignmentDialogs& dialogs);
    std::u16string Store(int slot, std::uint8_t code);
    AppEntry* SelectedEntry();
    const AppEntry* SelectedEntry() const;
    // The record that a change of `slot` writes: the selected application's
    // own (made from the main record when it has none) or the working copy's.
    ActionRecord& RecordToEdit(int slot);
    // The assignment, and the record of `slot`, as the selection performs it.
    ButtonSetting Effective() const;
    const ActionRecord& EffectiveRecord(int slot) const;

    SettingsStore& store_;
    const DisplayText& text_;
    bool closed_ = false;
    std::optional<std::u16string> selected_;
};

}  // namespace q5
