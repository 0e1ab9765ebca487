/*
 * Tests for the assignment editor, which writes gesture functions into a working copy of the
 * button settings that only Apply makes active, pushes and saves to the simulated registry. The
 * fixture resets the store to factory, loads and activates it, so working and active start equal
 * and no setting is stored. AssignFunction takes a slot, a chosen code, the heading it was chosen
 * under and the dialogs. It returns the new name, or nullopt when the choice is refused, cancelled
 * or ended by closing. The second fixture adds an application, so choices go to that application's
 * own records rather than the main setting.
 */
#include "app/AssignmentEditor.h"

#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "model/GestureDispatcher.h"

namespace q5 {
namespace {

// The third argument of AssignFunction is the heading the choice came from; top-level choices in
// these tests pass their own code as the heading.
constexpr std::uint16_t kCopy = 65;
constexpr std::uint16_t kBasicHeading = 23;
constexpr std::uint16_t kMouseHeading = 26;

// Members are built in declaration order: desktop first, because the store holds its registry and
// dialogs; text needs the store's macros; the editor needs store and text; the pusher watches the
// working setting.
class AssignmentEditorTest : public ::testing::Test {
protected:
    AssignmentEditorTest() {
        store.ResetToFactory([this](ActionCode code) { return text.Label(code); });
        store.LoadSettings();
        store.Activate();
    }
    // Reads the working, not yet applied, code byte of a slot.
    std::uint8_t WorkingCode(int slot) { return store.working().slot(slot).codeByte(); }
    // Yields nullopt until something has been saved, which lets the tests show that assigning
    // alone never writes the registry.
    std::optional<std::vector<std::uint8_t>> StoredSetting() {
        const auto value = desktop.registry.Value(kSettingsKey, kButtonSettingValue);
        return value ? std::optional(value->data) : std::nullopt;
    }

    sim::SimPlatform desktop;
    SettingsStore store{desktop.registry, desktop.dialogs};
    DisplayText text{test::LabelTexts(), store.macros(), desktop.input};
    AssignmentEditor editor{store, text};
    test::ScriptedDialogs dialogs;
    test::RecordingPusher pusher{store.working()};
};

// The choice reaches the working setting and the names table, while the active setting keeps slot
// 3's old code 9 and nothing is stored.
TEST_F(AssignmentEditorTest, SubMenuChoiceWritesCodeAndName) {
    EXPECT_EQ(editor.AssignFunction(3, kCopy, kBasicHeading, dialogs), u"Copy");
    EXPECT_EQ(WorkingCode(3), kCopy);
    EXPECT_EQ(store.names().name(3), u"Copy");
    // Not active, not saved.
    EXPECT_EQ(store.active().slot(3).codeByte(), 9);
    EXPECT_FALSE(StoredSetting());
}

// For top-level choices the code equals the heading: 8 with 8, 21 with 21.
TEST_F(AssignmentEditorTest, TopLevelChoicesTakeTheTopCode) {
    EXPECT_EQ(editor.AssignFunction(2, 8, 8, dialogs), u"Flip 3D");
    EXPECT_EQ(WorkingCode(2), 8);
    EXPECT_EQ(editor.AssignFunction(2, 21, 21, dialogs), u"Key off");
    EXPECT_EQ(WorkingCode(2), 21);
}

// After the factory reset slot 0 holds the only left click (code 1), so replacing it is refused
// once, and its code and name stay.
TEST_F(AssignmentEditorTest, TheOnlyLeftClickIsRefused) {
    EXPECT_EQ(editor.AssignFunction(0, kCopy, kBasicHeading, dialogs), std::nullopt);
    EXPECT_EQ(dialogs.refusals, 1);
    EXPECT_EQ(WorkingCode(0), 1);
    EXPECT_EQ(store.names().name(0), u"Left click");
    // Not even the editors are opened for it.
    EXPECT_EQ(editor.AssignFunction(0, 19, 19, dialogs), std::nullopt);
    // The combination editor for code 19 never ran for the refused slot.
    EXPECT_EQ(dialogs.combinationRuns, 0);
    // Choosing the left click again is allowed.
    EXPECT_EQ(editor.AssignFunction(0, 1, kMouseHeading, dialogs), u"Left click");
}

// Once slot 3 also holds code 1, slot 0 may move away; slot 3 is then the sole holder and is
// refused in its turn.
TEST_F(AssignmentEditorTest, LeftClickMayMoveOnceAnotherSlotHoldsIt) {
    ASSERT_EQ(editor.AssignFunction(3, 1, kMouseHeading, dialogs), u"Left click");
    EXPECT_EQ(editor.AssignFunction(0, kCopy, kBasicHeading, dialogs), u"Copy");
    EXPECT_EQ(dialogs.refusals, 0);
    EXPECT_EQ(WorkingCode(0), kCopy);
    // Now slot 3 holds the only one.
    EXPECT_EQ(editor.AssignFunction(3, kCopy, kBasicHeading, dialogs), std::nullopt);
    EXPECT_EQ(dialogs.refusals, 1);
}

// Both a cancelled dialog and an all-empty combination return nullopt, yet the dialog ran both
// times; the record's bytes and the name are untouched.
TEST_F(AssignmentEditorTest, CancelledOrEmptyCombinationChangesNothing) {
    const ActionRecord before = store.working().slot(4);
    dialogs.combination = std::nullopt;
    EXPECT_EQ(editor.AssignFunction(4, 19, 19, dialogs), std::nullopt);
    dialogs.combination = Combination{0, 0, 0};
    EXPECT_EQ(editor.AssignFunction(4, 19, 19, dialogs), std::nullopt);
    EXPECT_EQ(dialogs.combinationRuns, 2);
    EXPECT_EQ(store.working().slot(4).bytes, before.bytes);
    EXPECT_EQ(store.names().name(4), u"Scroll down");
}

// The combination lands in bytes 3 to 5 of the record beside code 19, and its name is built from
// those bytes: 0x01 with 'C' gives "Ctrl+C".
TEST_F(AssignmentEditorTest, CombinationIsStoredAndNamed) {
    dialogs.combination = Combination{0x01, 'C', 0};
    EXPECT_EQ(editor.AssignFunction(4, 19, 19, dialogs), u"Ctrl+C");
    const ActionRecord& record = store.working().slot(4);
    EXPECT_EQ(record.codeByte(), 19);
    EXPECT_EQ(record.bytes[3], 0x01);
    EXPECT_EQ(record.bytes[4], 'C');
    EXPECT_EQ(record.bytes[5], 0);
    EXPECT_EQ(store.names().name(4), u"Ctrl+C");
}

// The first run is cancelled, so slot 6 keeps its code 163; both runs were offered macro 2,
// proving the cancel left the macro number alone. The second run stores macro 5 and takes its
// name.
TEST_F(AssignmentEditorTest, MacroEditorGetsTheHeldMacroAndItsChoiceIsStored) {
    store.macros().macros[5].setName(u"Greeting");
    store.working().slot(6).setMacroNumber(2);
    dialogs.macro = std::nullopt;
    EXPECT_EQ(editor.AssignFunction(6, 20, 20, dialogs), std::nullopt);
    EXPECT_EQ(WorkingCode(6), 163);
    dialogs.macro = 5;
    EXPECT_EQ(editor.AssignFunction(6, 20, 20, dialogs), u"Greeting");
    EXPECT_EQ(dialogs.preselectedMacros, (std::vector<std::uint8_t>{2, 2}));
    EXPECT_EQ(store.working().slot(6).macroNumber(), 5);
    EXPECT_EQ(WorkingCode(6), 20);
}

// A code beyond 163 is still stored, and the returned name is an empty string rather than nullopt.
TEST_F(AssignmentEditorTest, CodeAbove163IsStoredWithAnEmptyName) {
    EXPECT_EQ(editor.AssignFunction(2, 164, kBasicHeading, dialogs), u"");
    EXPECT_EQ(WorkingCode(2), 164);
    EXPECT_EQ(store.names().name(2), u"");
}

// Slots -1 and 13 are out of range, so nothing in the working setting changes.
TEST_F(AssignmentEditorTest, NoSlotNoChange) {
    EXPECT_EQ(editor.AssignFunction(-1, kCopy, kBasicHeading, dialogs), std::nullopt);
    EXPECT_EQ(editor.AssignFunction(13, kCopy, kBasicHeading, dialogs), std::nullopt);
    EXPECT_EQ(store.working(), store.active());
}

// RestoreDefault only touches the working setting; active and stored values keep Copy until the
// second Apply.
TEST_F(AssignmentEditorTest, RestoreDefaultIsNotAppliedUntilApply) {
    ASSERT_TRUE(editor.AssignFunction(7, kCopy, kBasicHeading, dialogs));
    ASSERT_TRUE(editor.Apply(pusher, {}));
    EXPECT_EQ(store.active().slot(7).codeByte(), kCopy);

    EXPECT_EQ(editor.RestoreDefault(7), u"Minimise");
    EXPECT_EQ(WorkingCode(7), 89);
    EXPECT_EQ(store.names().name(7), u"Minimise");
    // Gestures still perform the applied copy.
    EXPECT_EQ(store.active().slot(7).codeByte(), kCopy);
    // The offset 16 + 7 * 526 + 1 = 3699 picks slot 7's code byte within the stored value.
    EXPECT_EQ(StoredSetting()->at(16 + 7 * 526 + 1), kCopy);

    ASSERT_TRUE(editor.Apply(pusher, {}));
    EXPECT_EQ(store.active().slot(7).codeByte(), 89);
    EXPECT_EQ(StoredSetting()->at(16 + 7 * 526 + 1), 89);
}

// RestoreDefault skips the left-click rule: slot 3, the sole holder, returns to its factory code 9
// with no refusal.
TEST_F(AssignmentEditorTest, RestoreDefaultIgnoresTheLeftClickRule) {
    ASSERT_TRUE(editor.AssignFunction(3, 1, kMouseHeading, dialogs));
    ASSERT_TRUE(editor.AssignFunction(0, kCopy, kBasicHeading, dialogs));
    // Slot 3 holds the only left click, and still goes back to scrolling.
    EXPECT_EQ(editor.RestoreDefault(3), u"Scroll up");
    EXPECT_EQ(WorkingCode(3), 9);
    EXPECT_EQ(dialogs.refusals, 0);
}

// After reset and Apply every code and name is the factory one, active equals working and exactly
// one setting is pushed; slot 5 goes back to 37.
TEST_F(AssignmentEditorTest, ResetRestoresEveryFactoryNameAndSaves) {
    ASSERT_TRUE(editor.AssignFunction(3, kCopy, kBasicHeading, dialogs));
    dialogs.combination = Combination{0x01, 'V', 0};
    ASSERT_TRUE(editor.AssignFunction(5, 19, 19, dialogs));
    editor.ResetToFactory();
    ASSERT_TRUE(editor.Apply(pusher, {}));
    for (int slot = 0; slot < kSlotCount; ++slot) {
        EXPECT_EQ(WorkingCode(slot), kFactoryTable[static_cast<std::size_t>(slot)]) << slot;
        EXPECT_EQ(store.names().name(slot), text.Label(FactoryCodeOfSlot(slot))) << slot;
    }
    EXPECT_EQ(store.names().name(5), u"Charms");
    EXPECT_EQ(store.active(), store.working());
    ASSERT_EQ(pusher.pushed.size(), 1u);
    EXPECT_EQ(pusher.pushed[0].slot(5).codeByte(), 37);
    // Only the codes go back: the recorded combination stays in its bytes.
    EXPECT_EQ(pusher.pushed[0].slot(5).combination(), (Combination{0x01, 'V', 0}));
    EXPECT_EQ(StoredSetting()->at(16 + 3 * 526 + 1), 9);
}

// Closing while the Reset question is open turns both the reset and the following Apply into
// no-ops: working setting, names, active setting, pushes and stored value all stay as they were.
TEST_F(AssignmentEditorTest, ClosedNeitherResetsNorSaves) {
    ASSERT_TRUE(editor.AssignFunction(3, kCopy, kBasicHeading, dialogs));
    ASSERT_TRUE(editor.Apply(pusher, {}));
    ASSERT_TRUE(editor.AssignFunction(4, kCopy, kBasicHeading, dialogs));
    const auto stored = StoredSetting();
    ASSERT_TRUE(stored.has_value());
    const ButtonSetting working = store.working();
    const std::u16string name3 = store.names().name(3);

    // The window closes while the Reset question is open; then OK.
    EXPECT_FALSE(editor.closed());
    editor.Close();
    EXPECT_TRUE(editor.closed());
    editor.ResetToFactory();
    EXPECT_FALSE(editor.Apply(pusher, {}));
    EXPECT_EQ(store.working(), working);
    EXPECT_EQ(WorkingCode(3), kCopy);
    EXPECT_EQ(store.names().name(3), name3);
    // Slot 4's Copy was assigned after the only successful Apply, so the active slot still holds
    // the factory code.
    EXPECT_EQ(store.active().slot(4).codeByte(), kFactoryTable[4]);
    EXPECT_EQ(pusher.pushed.size(), 1u);
    EXPECT_EQ(StoredSetting(), stored);
}

// whileOpen closes the editor while each dialog is open; though both dialogs return a choice,
// nothing is assigned and every name stays factory.
TEST_F(AssignmentEditorTest, AnEditorEndedByClosingAssignsNothing) {
    dialogs.whileOpen = [this] { editor.Close(); };
    dialogs.combination = Combination{0x01, 'V', 0};
    EXPECT_EQ(editor.AssignFunction(5, 19, 19, dialogs), std::nullopt);
    dialogs.macro = 4;
    EXPECT_EQ(editor.AssignFunction(6, 20, 20, dialogs), std::nullopt);
    EXPECT_EQ(dialogs.combinationRuns, 1);
    EXPECT_EQ(dialogs.preselectedMacros.size(), 1u);
    EXPECT_EQ(store.working(), store.active());
    EXPECT_EQ(store.names().name(5), text.Label(FactoryCodeOfSlot(5)));
    EXPECT_EQ(store.names().name(6), text.Label(FactoryCodeOfSlot(6)));
}

}  // namespace
}  // namespace q5

namespace q5 {
namespace {

// The application is added as "WinWord.exe" and found as "winword.exe", so lookups ignore case;
// Word() dereferences the result unchecked.
class AppAssignmentTest : public AssignmentEditorTest {
protected:
    AppAssignmentTest() { EXPECT_TRUE(editor.AddApplication(u"WinWord.exe")); }
    const AppEntry& Word() { return *store.workingApps().Find(u"winword.exe"); }
};

// Adding selects the new application with every slot following the main setting. A name differing
// only in case is refused, selecting all applications (nullopt) makes FollowsAll false, and
// selecting an unknown one fails and keeps the selection.
TEST_F(AppAssignmentTest, AddingSelectsTheApplicationWhoseSlotsAllFollow) {
    EXPECT_EQ(editor.selectedApplication(), u"WinWord.exe");
    for (int slot = 0; slot < kSlotCount; ++slot) {
        EXPECT_TRUE(editor.FollowsAll(slot));
        EXPECT_EQ(editor.CurrentText(slot), store.names().name(slot));
    }
    EXPECT_FALSE(editor.AddApplication(u"WINWORD.EXE"));
    EXPECT_TRUE(editor.SelectApplication(std::nullopt));
    EXPECT_FALSE(editor.FollowsAll(3));
    EXPECT_FALSE(editor.SelectApplication(u"excel.exe"));
    EXPECT_EQ(editor.selectedApplication(), std::nullopt);
}

// The application's own record starts as a copy of the main record, which is why macro number 7
// comes along; the main slot keeps Scroll up and nothing is saved.
TEST_F(AppAssignmentTest, AChoiceGoesToTheApplicationOnly) {
    store.working().slot(3).setMacroNumber(7);
    EXPECT_EQ(editor.AssignFunction(3, kCopy, kBasicHeading, dialogs), u"Copy");
    ASSERT_TRUE(Word().own[3]);
    EXPECT_EQ(Word().own[3]->codeByte(), kCopy);
    EXPECT_EQ(Word().own[3]->macroNumber(), 7);  // started from the main record
    EXPECT_FALSE(editor.FollowsAll(3));
    EXPECT_EQ(editor.CurrentText(3), u"Copy");
    EXPECT_EQ(WorkingCode(3), 9);
    EXPECT_EQ(store.names().name(3), u"Scroll up");
    EXPECT_FALSE(StoredSetting());
}

// The combination goes to the application's record; the main slot's combination stays empty.
TEST_F(AppAssignmentTest, CombinationsAndMacrosGoToTheApplicationsRecord) {
    dialogs.combination = Combination{0x01, 'S', 0};
    EXPECT_EQ(editor.AssignFunction(4, 19, 19, dialogs), u"Ctrl+S");
    EXPECT_EQ(Word().own[4]->combination(), (Combination{0x01, 'S', 0}));
    EXPECT_EQ(store.working().slot(4).combination(), Combination{});
}

// The rule counts what the application would perform. At first slot 0 is its only left click and
// is refused. Once main slot 3 is a left click that the application follows, slot 0 may change,
// and then slot 3 is the sole one.
TEST_F(AppAssignmentTest, TheLeftClickRuleCountsTheApplicationsFunctions) {
    EXPECT_EQ(editor.AssignFunction(0, kCopy, kBasicHeading, dialogs), std::nullopt);
    EXPECT_EQ(dialogs.refusals, 1);
    ASSERT_TRUE(editor.SelectApplication(std::nullopt));
    ASSERT_EQ(editor.AssignFunction(3, 1, kMouseHeading, dialogs), u"Left click");
    ASSERT_TRUE(editor.SelectApplication(u"winword.exe"));
    // The application follows slot 3's left click, so slot 0 may change...
    EXPECT_EQ(editor.AssignFunction(0, kCopy, kBasicHeading, dialogs), u"Copy");
    // ...but not slot 3 as well.
    EXPECT_EQ(editor.AssignFunction(3, kCopy, kBasicHeading, dialogs), std::nullopt);
    EXPECT_EQ(dialogs.refusals, 2);
}

// FollowAll drops the own record and returns the main name; with all applications selected there
// is nothing to follow, so it returns nullopt.
TEST_F(AppAssignmentTest, SameAsAllApplicationsDropsTheOwnFunction) {
    ASSERT_TRUE(editor.AssignFunction(3, kCopy, kBasicHeading, dialogs));
    EXPECT_EQ(editor.FollowAll(3), u"Scroll up");
    EXPECT_TRUE(editor.FollowsAll(3));
    EXPECT_FALSE(Word().own[3]);
    ASSERT_TRUE(editor.SelectApplication(std::nullopt));
    EXPECT_EQ(editor.FollowAll(3), std::nullopt);
}

// The application gets the factory function of slot 10 even though the main working slot now holds
// Copy.
TEST_F(AppAssignmentTest, RestoringTheDefaultGivesTheApplicationTheFactoryFunction) {
    ASSERT_TRUE(editor.SelectApplication(std::nullopt));
    ASSERT_TRUE(editor.AssignFunction(10, kCopy, kBasicHeading, dialogs));
    ASSERT_TRUE(editor.SelectApplication(u"winword.exe"));
    EXPECT_EQ(editor.RestoreDefault(10), u"Show desktop");
    EXPECT_EQ(Word().own[10]->code(), ActionCode::ShowDesktop);
    EXPECT_EQ(WorkingCode(10), kCopy);
}

// With an application selected, reset clears only its own records; the other application and the
// main setting keep theirs. With all applications selected, the main setting goes to factory and
// the applications are kept.
TEST_F(AppAssignmentTest, ResetClearsOnlyTheSelectedApplication) {
    ASSERT_TRUE(editor.AssignFunction(3, kCopy, kBasicHeading, dialogs));
    ASSERT_TRUE(editor.AddApplication(u"excel.exe"));
    ASSERT_TRUE(editor.AssignFunction(4, kCopy, kBasicHeading, dialogs));
    ASSERT_TRUE(editor.SelectApplication(std::nullopt));
    ASSERT_TRUE(editor.AssignFunction(5, kCopy, kBasicHeading, dialogs));
    ASSERT_TRUE(editor.SelectApplication(u"winword.exe"));
    editor.ResetToFactory();
    EXPECT_FALSE(Word().own[3]);
    EXPECT_TRUE(store.workingApps().Find(u"excel.exe")->own[4]);
    EXPECT_EQ(WorkingCode(5), kCopy);
    // "All applications": the factory assignment, the applications kept.
    ASSERT_TRUE(editor.SelectApplication(std::nullopt));
    editor.ResetToFactory();
    EXPECT_EQ(WorkingCode(5), 37);
    EXPECT_TRUE(store.workingApps().Find(u"excel.exe")->own[4]);
}

// Until Apply the active applications are empty; Apply copies them and stores their encoding under
// the application value.
TEST_F(AppAssignmentTest, ApplySavesAndActivatesEverythingAtOnce) {
    ASSERT_TRUE(editor.AssignFunction(3, kCopy, kBasicHeading, dialogs));
    EXPECT_TRUE(store.activeApps().empty());
    EXPECT_TRUE(editor.Apply(pusher, {}));
    EXPECT_EQ(store.activeApps(), store.workingApps());
    const auto value = desktop.registry.Value(kSettingsKey, kAppSettingValue);
    ASSERT_TRUE(value);
    EXPECT_EQ(value->data, store.workingApps().Encode());
}

// Removal ignores case, puts the selection back on all applications, and fails for a name already
// gone.
TEST_F(AppAssignmentTest, RemovingTheSelectedApplicationSelectsAll) {
    EXPECT_TRUE(editor.RemoveApplication(u"WINWORD.EXE"));
    EXPECT_EQ(editor.selectedApplication(), std::nullopt);
    EXPECT_TRUE(store.workingApps().empty());
    EXPECT_FALSE(editor.RemoveApplication(u"winword.exe"));
}

}  // namespace
}  // namespace q5
