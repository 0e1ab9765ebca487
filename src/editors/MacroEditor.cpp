/*
 * Keeps the macro editor's state apart from its window: a working MacroList loaded from the
 * settings' macro table, the names shown for it, and for each entry the stored number it had when
 * the editor opened (origins_). Button presses, name edits and hook reports change only the
 * working list and the event list. Confirm is the step that renumbers every gesture and
 * application record after deletions and then stores and saves the table. Open must run first,
 * since it fills names_ and origins_, which later calls index in parallel with the list.
 */
#include "editors/MacroEditor.h"

#include <algorithm>

#include "editors/KeyNames.h"
#include "ui/DialogKeys.h"

namespace q5 {
namespace {

constexpr std::int32_t kLoopCountMin = 1;
constexpr std::int32_t kLoopCountMax = 99;
constexpr std::u16string_view kWarningTitle = u"Warning";

// Widens each character of std::to_string's result, which holds only digits and a minus sign, so
// -250 becomes u"-250".
std::u16string Decimal(std::int64_t value) {
    const std::string digits = std::to_string(value);
    return std::u16string(digits.begin(), digits.end());
}

// The gesture records that play a macro: the thirteen slots and the extra
// records in use.
template <typename Setting, typename Visit>
void ForEachMacroRecord(Setting& setting, Visit visit) {
    auto visitIfMacro = [&](auto& record) {
        if (record.code() == ActionCode::Macro) {
            visit(record);
        }
    };
    // Every fixed slot is visited; of the extra records, only the first extraCount() are.
    std::for_each(setting.slots.begin(), setting.slots.end(), visitIfMacro);
    std::for_each(setting.extra.begin(),
                  setting.extra.begin() + static_cast<std::ptrdiff_t>(setting.extraCount()),
                  visitIfMacro);
}

// The own records of every application that play a macro.
template <typename Apps, typename Visit>
void ForEachAppMacroRecord(Apps& apps, Visit visit) {
    for (auto& app : apps.apps()) {
        for (auto& own : app.own) {
            // Empty entries are skipped, and so are records playing anything but a macro.
            if (own && own->code() == ActionCode::Macro) {
                visit(*own);
            }
        }
    }
}

}  // namespace

MacroEditor::MacroEditor(Services services, int preselected)
    : os_(std::move(services)), selected_(preselected) {}

void MacroEditor::Open() {
    // Without the hook library there is no status to set, and StartRecording refuses to start.
    if (os_.hook.Available()) {
        os_.hook.SetStatus(kHookReportsOff);
    }
    list_.LoadMacroList(os_.settings.macros());
    // The count before any New or Delete; RenumberSlots looks below it for stored numbers that no
    // entry keeps.
    storedCount_ = list_.size();
    names_.clear();
    origins_.clear();
    for (std::size_t i = 0; i < list_.size(); ++i) {
        names_.push_back(list_.FindMacro(static_cast<int>(i))->name());
        // Entry i came from stored macro i.
        origins_.push_back(static_cast<int>(i));
    }
    nameSelection_ = -1;
    events_.clear();
    // A preselected number outside the list selects nothing, but selected_ keeps it as the result
    // until the user picks a name.
    if (selected_ >= 0 && static_cast<std::size_t>(selected_) < names_.size()) {
        SelectName(selected_);
        ShowMacro(selected_);
    }
}

std::u16string MacroEditor::recordCaption() const {
    // Without a text lookup the caption is empty.
    return os_.texts ? os_.texts(recording_ ? "tc_macro_end" : "tc_macro_start") : std::u16string();
}

void MacroEditor::PressRecord() {
    if (recording_) {
        EndRecording();
    } else {
        StartRecording();
    }
}

void MacroEditor::StartRecording() {
    // Nothing starts without a selected macro behind nameSelection_ or without the hook library.
    tagMACROINFO* macro = list_.FindMacro(nameSelection_);
    if (!macro || !os_.hook.Available()) {
        return;
    }
    recording_ = true;
    os_.hook.SetStatus(kHookReportsOn);
    // The selected macro is replaced by an empty one keeping only its name, so the recording
    // starts from zero steps with cleared flags and count.
    tagMACROINFO fresh;
    fresh.setName(names_[static_cast<std::size_t>(nameSelection_)]);
    *macro = fresh;
    ClearEvents();
}

void MacroEditor::EndRecording() {
    if (!os_.hook.Available()) {
        return;
    }
    recording_ = false;
    os_.hook.SetStatus(kHookReportsOff);
    // Ending also unchecks the delay box, even when no recording was running, as most actions call
    // this first.
    delayBox_ = false;
    delayOption_ = false;
}

std::intptr_t MacroEditor::KeyReport(std::uintptr_t key, std::intptr_t flags) {
    // Reports still queued when a recording ended change nothing.
    if (!recording_ || recorder_.IsRepeat(key, flags)) {
        return 0;
    }
    const std::uint32_t now = os_.clock.GetTickCount();
    // The options are read from the controls at each report, so the macro's flags and count follow
    // any change made mid-recording from the next step on.
    const RecordingOptions options{delayOption_, loopOption_, CountNumber()};
    RecordedEvent event;
    // Record refuses a null macro or a full one, and then the event list stays as it is.
    if (!recorder_.Record(list_.FindMacro(nameSelection_), key, flags, now, options, event)) {
        return 0;
    }
    // The measured pause is listed before the new step, matching ShowMacro, which lists a stored
    // pause after the step it follows.
    if (event.pauseBefore > 0) {
        AddPause(event.pauseBefore);
    }
    AddEvent(event.step);
    return flags;
}

void MacroEditor::PressDelayBox() {
    if (recording_) {
        // While recording the box switches the option, and the recorder forgets its last tick so
        // no pause spans the switch.
        delayBox_ = !delayBox_;
        delayOption_ = delayBox_;
        recorder_.ForgetLastTick();
    } else if (delayBox_) {
        delayBox_ = false;
        delayOption_ = false;
    }
}

void MacroEditor::PressLoopBox() {
    loopBox_ = !loopBox_;
    countEnabled_ = loopBox_;
    loopTimer_ = loopBox_;
    loopOption_ = loopBox_;
    // Writes into the macro chosen by selected_, keeping the count within 1 to 99: a field reading
    // 150 or 0 stores 1.
    if (tagMACROINFO* macro = list_.FindMacro(selected_)) {
        const std::int32_t count = CountNumber();
        macro->setLoopFlag(loopOption_ ? 1 : 0);
        macro->setLoopCount(count >= kLoopCountMin && count <= kLoopCountMax ? count
                                                                             : kLoopCountMin);
    }
}

void MacroEditor::CountTextChanged(const std::u16string& text) {
    countText_ = text;
    if (tagMACROINFO* macro = list_.FindMacro(selected_)) {
        // Stored as CountNumber reads it, unchecked: "150" stores 150, which playRounds limits at
        // playback.
        macro->setLoopCount(CountNumber());
    }
}

void MacroEditor::CountFocusChanged(bool focused) {
    // Typing the count must not be recorded.
    if (recording_) {
        // Reports go off while the field has the focus and back on when it loses it.
        os_.hook.SetStatus(focused ? kHookReportsOff : kHookReportsOn);
    }
}

void MacroEditor::LoopTimerTick() {
    // A field with no leading digits, or only zeros, reads 0 and is reset to 1, which also stores
    // 1 in the selected macro.
    if (CountNumber() <= 0) {
        SetCountText(u"1", true);
    }
}

void MacroEditor::PressNew() {
    if (list_.full()) {
        Message(kMacroLimitText, kWarningTitle);
        return;
    }
    // A new macro starts with recording stopped, no events listed and both options off.
    EndRecording();
    ClearEvents();
    delayBox_ = loopBox_ = false;
    delayOption_ = loopOption_ = false;

    tagMACROINFO macro;
    macro.setName(NewMacroName());
    names_.push_back(macro.name());
    // The name is appended first so SelectName sees a valid index; the list entry follows at the
    // same index.
    SelectName(static_cast<int>(names_.size()) - 1);
    list_.Append(macro);
    // -1: no stored number, so InUse never refuses it and RenumberSlots never counts it as
    // deleted.
    origins_.push_back(-1);

    // The field shows 1 without writing into any macro.
    SetCountText(u"1", false);
    countEnabled_ = false;
    selected_ = nameSelection_;
}

void MacroEditor::PressDelete() {
    EndRecording();
    const int doomed = nameSelection_;
    // Nothing selected, or no macro behind the selection: nothing is deleted.
    if (doomed < 0 || !list_.FindMacro(doomed)) {
        return;
    }
    // A macro that any gesture or application record plays is refused with a message.
    if (InUse(doomed)) {
        Message(os_.texts ? os_.texts("tc_macro_msg3") : std::u16string(),
                os_.texts ? os_.texts("tc_macro_editor") : std::u16string());
        return;
    }
    // names_, origins_ and the list are erased at the same index so they stay parallel.
    names_.erase(names_.begin() + doomed);
    origins_.erase(origins_.begin() + doomed);
    list_.Remove(doomed);

    ClearEvents();
    const int count = static_cast<int>(names_.size());
    // The entry that moved into the deleted place is selected, else the new last one: deleting
    // index 2 of 3 selects 1, deleting the only macro selects -1.
    const int next = count > doomed ? doomed : count - 1;
    SelectName(next);
    ShowMacro(next);
    // With nothing left to select the boxes and the count field return to their defaults.
    if (nameSelection_ < 0) {
        delayBox_ = loopBox_ = false;
        countEnabled_ = false;
        SetCountText(u"1", false);
    }
    selected_ = nameSelection_;
}

void MacroEditor::NameEdited(int position, const std::u16string& text) {
    // The boxes are unchecked even when the edited position is outside the list.
    delayBox_ = false;
    delayOption_ = false;
    loopBox_ = false;
    if (position < 0 || static_cast<std::size_t>(position) >= names_.size()) {
        return;
    }
    // An emptied name gets the default new-macro name.
    std::u16string name = text.empty() ? NewMacroName() : text;
    names_[static_cast<std::size_t>(position)] = name;
    SelectName(position);
    if (tagMACROINFO* macro = list_.FindMacro(position)) {
        macro->setName(name);
    }
    ShowMacro(position);
    EndRecording();
}

void MacroEditor::NameSelectionChanged(int selection) {
    EndRecording();
    SelectName(selection);
    selected_ = nameSelection_;
    // Deselecting sets selected_ to -1 and leaves the event list as it was.
    if (selected_ != -1) {
        ShowMacro(selected_);
    }
}

void MacroEditor::Confirm() {
    EndRecording();
    // Renumbering runs before the table is stored and reads origins_, which reflect every New and
    // Delete since Open.
    const Renumbered renumbered = RenumberSlots();
    list_.StoreInto(os_.settings.macros());
    os_.settings.SaveMacroTable();
    // A stored image is saved only when a record in it moved.
    if (renumbered.stored) {
        os_.settings.SaveStoredAssignment();
    }
    if (renumbered.storedApps) {
        os_.settings.SaveStoredApps();
    }
}

bool MacroEditor::KeepsKeyFromDialog(std::uint32_t message, std::uintptr_t key,
                                     bool toTextField) const {
    if (IsDialogCommandKey(message, key)) {
        return true;
    }
    return recording_ && !toTextField && IsKeyboardMessage(message);
}

void MacroEditor::Cancel() {
    // Only the recording ends; nothing is written to the settings.
    EndRecording();
}

void MacroEditor::ShowMacro(int position) {
    // The event list is rebuilt from the macro; a position with no macro leaves it empty.
    ClearEvents();
    const tagMACROINFO* macro = list_.FindMacro(position);
    if (!macro) {
        return;
    }
    // usedSteps caps a damaged step count at the 200 slots.
    for (std::size_t i = 0; i < macro->usedSteps(); ++i) {
        const MacroStep& step = macro->steps[i];
        // Steps whose key has no name under the current keyboard layout are left out of the list,
        // together with their pause.
        if (KeyName(os_.input, step.vk).empty()) {
            continue;
        }
        AddEvent(step);
        if (step.delayAfter() != 0) {
            AddPause(step.delayAfter());
        }
    }
    // The options follow the macro's flags while the loop box starts unchecked and the count field
    // disabled; a stored count of 0 or 1 shows as 1, 5 as 5.
    delayOption_ = macro->delayFlag() != 0;
    loopOption_ = macro->loopFlag() != 0;
    loopBox_ = false;
    const std::int32_t count = macro->loopCount();
    SetCountText(count == 0 || count == 1 ? u"1" : Decimal(count), false);
    countEnabled_ = false;
    delayBox_ = macro->delayFlag() != 0;
}

void MacroEditor::AddEvent(const MacroStep& step) {
    events_.push_back({KeyName(os_.input, step.vk), step.keyUp != 0 ? kItemRelease : kItemPress});
}

void MacroEditor::AddPause(std::int32_t milliseconds) {
    // A pause of 250 reads u"250 ms".
    events_.push_back({Decimal(milliseconds) + u" ms", kItemPause});
}

// Only stores=true writes the count into the selected macro, through CountTextChanged.
void MacroEditor::SetCountText(const std::u16string& text, bool stores) {
    if (stores) {
        CountTextChanged(text);
    } else {
        countText_ = text;
    }
}

void MacroEditor::SelectName(int position) {
    // Any position outside names_ becomes -1, so nameSelection_ is always a valid index or -1.
    nameSelection_ =
        position >= 0 && static_cast<std::size_t>(position) < names_.size() ? position : -1;
}

bool MacroEditor::InUse(int position) const {
    // Looks up the stored number the entry had at Open, since records keep the old numbers until
    // Confirm renumbers them.
    const int stored = origins_[static_cast<std::size_t>(position)];
    // A macro made since Open is played by no record.
    if (stored < 0) {
        return false;
    }
    bool used = false;
    const auto plays = [&](const ActionRecord& record) {
        used = used || record.macroNumber() == stored;
    };
    // Gestures play the active copy; the next start plays the stored one.
    ForEachMacroRecord(os_.settings.working(), plays);
    ForEachMacroRecord(os_.settings.active(), plays);
    ForEachMacroRecord(os_.settings.stored(), plays);
    ForEachAppMacroRecord(os_.settings.workingApps(), plays);
    ForEachAppMacroRecord(os_.settings.activeApps(), plays);
    ForEachAppMacroRecord(os_.settings.storedApps(), plays);
    return used;
}

MacroEditor::Renumbered MacroEditor::RenumberSlots() {
    // Stored numbers that no entry came from are the deleted macros.
    std::vector<int> deleted;
    for (int stored = 0; stored < static_cast<int>(storedCount_); ++stored) {
        if (std::find(origins_.begin(), origins_.end(), stored) == origins_.end()) {
            deleted.push_back(stored);
        }
    }
    // Each record follows its macro: lowered by the deleted macros before it.
    bool changed = false;
    // Example: with 1 and 3 deleted, a record playing 4 moves to 2 and one playing 2 moves to 1;
    // one playing 0 stays.
    const auto lower = [&deleted, &changed](ActionRecord& record) {
        const int number = record.macroNumber();
        const auto below = std::count_if(deleted.begin(), deleted.end(),
                                         [number](int gone) { return gone < number; });
        record.setMacroNumber(static_cast<std::uint8_t>(number - below));
        changed = changed || below > 0;
    };
    // Whether any record of `records` moved.
    const auto follow = [&](auto& records, auto forEach) {
        // changed is reset per image, so each call reports only its own image's records.
        changed = false;
        forEach(records, lower);
        return changed;
    };
    const auto inSetting = [](ButtonSetting& setting, auto visit) {
        ForEachMacroRecord(setting, visit);
    };
    const auto inApps = [](AppFunctions& apps, auto visit) { ForEachAppMacroRecord(apps, visit); };
    // The working and active copies are renumbered but saved by no call here.
    follow(os_.settings.working(), inSetting);
    follow(os_.settings.active(), inSetting);
    follow(os_.settings.workingApps(), inApps);
    follow(os_.settings.activeApps(), inApps);
    Renumbered renumbered;
    renumbered.stored = follow(os_.settings.stored(), inSetting);
    renumbered.storedApps = follow(os_.settings.storedApps(), inApps);
    return renumbered;
}

std::u16string MacroEditor::NewMacroName() const {
    // Passing the text through a macro's name field cuts it as setName does, so the default name
    // fits the stored table.
    tagMACROINFO fitted;
    fitted.setName(os_.texts ? os_.texts("tc_new_macro") : std::u16string());
    return fitted.name();
}

std::int32_t MacroEditor::CountNumber() const {
    std::int32_t number = 0;
    for (const char16_t c : countText_) {
        // Reading stops at the first non-digit or once the number passes 9999: "12a" reads 12, ""
        // or "x" reads 0, and at most five digits count.
        if (c < u'0' || c > u'9' || number > 9999) {
            break;
        }
        number = number * 10 + (c - u'0');
    }
    return number;
}

void MacroEditor::Message(std::u16string_view text, std::u16string_view caption) {
    // The message boxes belong to the window set by SetOwner.
    os_.dialogs.MessageBoxW(owner_, text, caption, kMbOk);
}

}  // namespace q5
