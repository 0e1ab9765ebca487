/*
 * Drives ActionExecutor, built with the real SystemFunctions, WindowScroller, MediaPlayers and
 * CFaceBookFunction, on DesktopFixture's simulated desktop. Every test performs action codes
 * through executor.ExecuteAction, so the routing from code to collaborator is checked together
 * with the behaviour. The cases cover locking with and without WOW64 redirection, the single
 * remembered window shared by minimise and restore, opening targets with and without a desktop
 * shell, social codes and scroll codes. NoCombination and NoMacro fail the test if any code
 * reaches them.
 */
#include "actions/SystemFunctions.h"

#include <gmock/gmock.h>

#include "DesktopFixture.h"
#include "actions/ActionExecutor.h"
#include "actions/CFaceBookFunction.h"
#include "actions/MediaPlayers.h"
#include "actions/WindowScroller.h"

namespace q5 {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr std::uint32_t kSysCommand = 0x0112;
// Windows with both boxes take the normal minimise and restore path. Dropping either box changes
// the outcome, as the tests below show.
constexpr std::uint32_t kBoth = kWsVisible | kWsMinimizeBox | kWsMaximizeBox;

// Fails the running test if any action code reaches combination playback.
class NoCombination final : public CombinationPlayer {
public:
    void PlayCombination(const Combination&) override { ADD_FAILURE() << "no combination here"; }
};

// Fails the running test if any action code reaches macro playback.
class NoMacro final : public MacroPlayer {
public:
    void PlayMacro(std::uint8_t) override { ADD_FAILURE() << "no macro here"; }
};

// The executor with the real collaborators on the simulated desktop.
class SystemFunctionsTest : public DesktopFixture {
protected:
    // Wraps a bare code in a record. RunProgram also needs a path, which the shell tests set on
    // the record themselves.
    void Perform(ActionCode code) { executor.ExecuteAction(ActionRecord::WithCode(code)); }
    // Builds the expected journal line for a timed system-command send with wParam 0xF020 and
    // lParam 0. Restore does the same with 0xF120.
    std::string Minimise(WindowHandle window) { return Send(window, kSysCommand, 0xF020, 0); }
    std::string Restore(WindowHandle window) { return Send(window, kSysCommand, 0xF120, 0); }

    // Members are built in declaration order. social takes system, and executor comes last so that
    // every collaborator it is built from already exists.
    SystemFunctions system{desk.platform()};
    WindowScroller scroller{desk.platform()};
    MediaPlayers media{desk.platform()};
    CFaceBookFunction social{desk.platform(), system};
    NoCombination combination;
    NoMacro macro;
    ActionExecutor executor{
        desk.platform(), ActionCollaborators{scroller, media, system, social, combination, macro}};
};

TEST_F(SystemFunctionsTest, LockWithoutWow64) {
    Perform(ActionCode::LockWorkstation);
    EXPECT_THAT(Lines(), ElementsAre("lock"));
}

// The redirection is switched off just before the lock and reverted just after it. The revert is
// called with the kRedirectionOn state, and afterwards the workstation no longer reports
// redirection off.
TEST_F(SystemFunctionsTest, LockUnderWow64SwitchesRedirectionOffAroundTheCall) {
    desk.workstation.SetUnderWow64(true);
    Perform(ActionCode::LockWorkstation);
    EXPECT_THAT(Lines(), ElementsAre("wow64 redirection off", "lock", "wow64 redirection revert"));
    const auto& revert = std::get<sim::RedirectionCall>(desk.journal.Calls()[2]);
    EXPECT_EQ(revert.state, sim::SimWorkstation::kRedirectionOn);
    EXPECT_FALSE(desk.workstation.RedirectionOff());
}

// A missing entry and a failed entry are both treated as a native process. Each lock then runs
// without touching redirection.
TEST_F(SystemFunctionsTest, LockWithoutIsWow64EntryCountsAsNative) {
    desk.workstation.SetUnderWow64(true);
    desk.workstation.SetIsWow64Entry(EntryResult::kMissing);
    Perform(ActionCode::LockWorkstation);
    desk.workstation.SetIsWow64Entry(EntryResult::kFailed);
    Perform(ActionCode::LockWorkstation);
    EXPECT_THAT(Lines(), ElementsAre("lock", "lock"));
}

// Without the entry that switches redirection off, the lock is skipped entirely.
TEST_F(SystemFunctionsTest, LockUnderWow64WithoutTheDisableEntryDoesNotLock) {
    desk.workstation.SetUnderWow64(true);
    desk.workstation.SetDisableEntry(EntryResult::kMissing);
    Perform(ActionCode::LockWorkstation);
    EXPECT_THAT(Lines(), IsEmpty());
}

// A missing revert entry does not block the lock. It only drops the revert line.
TEST_F(SystemFunctionsTest, LockUnderWow64WithoutTheRevertEntryStillLocks) {
    desk.workstation.SetUnderWow64(true);
    desk.workstation.SetRevertEntry(EntryResult::kMissing);
    Perform(ActionCode::LockWorkstation);
    EXPECT_THAT(Lines(), ElementsAre("wow64 redirection off", "lock"));
}

// The second minimise finds the window already remembered and sends nothing. The one send is
// timed, with the abort-if-hung flag and a 1000 ms limit.
TEST_F(SystemFunctionsTest, MinimiseTwiceMinimisesOnce) {
    const WindowHandle window = TopLevel(u"Notepad", kScreen, kBoth);
    desk.windows.SetForeground(window);
    Perform(ActionCode::MinimiseWindow);
    Perform(ActionCode::MinimiseWindow);
    EXPECT_EQ(Lines(), std::vector{Minimise(window)});
    EXPECT_EQ(system.RememberedWindow(), window);
    const auto& send = std::get<sim::SendCall>(desk.journal.Calls()[0]);
    EXPECT_TRUE(send.timed);
    EXPECT_EQ(send.flags, kSmtoAbortIfHung);
    EXPECT_EQ(send.timeoutMs, 1000u);
}

// Restore acts on the remembered first window even though the second is now in the foreground. It
// clears the memory, so the next minimise takes the new foreground window.
TEST_F(SystemFunctionsTest, MinimiseThenRestoreThenMinimiseAgain) {
    const WindowHandle first = TopLevel(u"Notepad", kScreen, kBoth);
    const WindowHandle second = TopLevel(u"WordPad", kScreen, kBoth);
    desk.windows.SetForeground(first);
    Perform(ActionCode::MinimiseWindow);
    desk.windows.SetForeground(second);
    Perform(ActionCode::RestoreWindow);
    EXPECT_FALSE(system.HasRememberedWindow());
    Perform(ActionCode::MinimiseWindow);
    EXPECT_EQ(Lines(), (std::vector{Minimise(first), Restore(first), Minimise(second)}));
}

// With no window remembered, restore has nothing to act on.
TEST_F(SystemFunctionsTest, RestoreWithoutMinimiseDoesNothing) {
    const WindowHandle window = TopLevel(u"Notepad", kScreen, kBoth);
    desk.windows.SetForeground(window);
    Perform(ActionCode::RestoreWindow);
    EXPECT_THAT(Lines(), IsEmpty());
}

// A window without a minimise box is remembered without any send, both times. Restore still sends
// the restore command and then forgets it.
TEST_F(SystemFunctionsTest, WindowWithoutMinimiseBoxIsRememberedNotMinimised) {
    const WindowHandle window = TopLevel(u"Dialog", kScreen, kWsVisible | kWsMaximizeBox);
    desk.windows.SetForeground(window);
    Perform(ActionCode::MinimiseWindow);
    Perform(ActionCode::MinimiseWindow);
    EXPECT_THAT(Lines(), IsEmpty());
    Perform(ActionCode::RestoreWindow);
    EXPECT_EQ(Lines(), std::vector{Restore(window)});
    EXPECT_FALSE(system.HasRememberedWindow());
}

// A window without a maximise box gets no restore command. Restore only clears the memory.
TEST_F(SystemFunctionsTest, WindowWithoutMaximiseBoxIsOnlyForgotten) {
    const WindowHandle window = TopLevel(u"Tool", kScreen, kWsVisible | kWsMinimizeBox);
    desk.windows.SetForeground(window);
    Perform(ActionCode::MinimiseWindow);
    Perform(ActionCode::RestoreWindow);
    EXPECT_EQ(Lines(), std::vector{Minimise(window)});
    EXPECT_FALSE(system.HasRememberedWindow());
}

// A remembered window that has since been removed is dropped on restore without any message.
TEST_F(SystemFunctionsTest, ClosedWindowIsForgottenWithoutMessage) {
    const WindowHandle window = TopLevel(u"Notepad", kScreen, kBoth);
    desk.windows.SetForeground(window);
    Perform(ActionCode::MinimiseWindow);
    desk.windows.RemoveWindow(window);
    Perform(ActionCode::RestoreWindow);
    EXPECT_EQ(Lines(), std::vector{Minimise(window)});
    EXPECT_FALSE(system.HasRememberedWindow());
}

// The desktop window is never remembered, so the later restore has nothing to act on.
TEST_F(SystemFunctionsTest, DesktopWindowIsNeverMinimised) {
    desk.windows.SetForeground(desk.windows.GetDesktopWindow());
    Perform(ActionCode::MinimiseWindow);
    Perform(ActionCode::RestoreWindow);
    EXPECT_THAT(Lines(), IsEmpty());
}

// The timed send is still journaled, but the hung window gets no message. The window stays
// remembered.
TEST_F(SystemFunctionsTest, HungForegroundWindowReceivesNothing) {
    const WindowHandle window = TopLevel(u"Frozen", kScreen, kBoth);
    desk.windows.Find(window)->hung = true;
    desk.windows.SetForeground(window);
    Perform(ActionCode::MinimiseWindow);
    EXPECT_EQ(Lines(), std::vector{Minimise(window)});
    EXPECT_THAT(desk.windows.Received(window), IsEmpty());
    EXPECT_TRUE(system.HasRememberedWindow());
}

// The journal writes the UTF-16 path as UTF-8, which is why é appears as two bytes in the expected
// line. The Office codes open fixed names instead of paths.
TEST_F(SystemFunctionsTest, ShellTargets) {
    ActionRecord run = ActionRecord::WithCode(ActionCode::RunProgram);
    run.setPath(u"C:\\Users\\Me\\Documents\\Plan \u00e9t\u00e9.docx");
    executor.ExecuteAction(run);
    Perform(ActionCode::OpenWord);
    Perform(ActionCode::OpenExcel);
    Perform(ActionCode::OpenPowerPoint);
    EXPECT_THAT(Lines(),
                ElementsAre("desktop open C:\\Users\\Me\\Documents\\Plan \xc3\xa9t\xc3\xa9.docx",
                            "desktop open Winword", "desktop open excel", "desktop open POWERPNT"));
    // std::get throws if a call of any other kind was recorded, so this loop also checks that only
    // desktop-shell calls were made.
    for (const auto& call : desk.journal.Calls()) {
        const auto& shell = std::get<sim::DesktopShellCall>(call);
        EXPECT_EQ(shell.operation, u"open");
        EXPECT_EQ(shell.showCommand, 1);
    }
}

// Without a shell showing the desktop nothing else could open the target:
// the program opens it itself.
TEST_F(SystemFunctionsTest, WithoutADesktopShellTheProgramOpensTheTargetItself) {
    desk.shell.SetDesktopShellRuns(false);
    ActionRecord run = ActionRecord::WithCode(ActionCode::RunProgram);
    run.setPath(u"C:\\Tools\\tool.exe");
    executor.ExecuteAction(run);
    Perform(ActionCode::OpenExcel);
    Perform(ActionCode::SocialHome);
    EXPECT_THAT(Lines(), ElementsAre("shell open C:\\Tools\\tool.exe", "shell open excel",
                                     "shell open http://www.facebook.com/"));
    for (const auto& call : desk.journal.Calls()) {
        const auto& shell = std::get<sim::ShellCall>(call);
        EXPECT_EQ(shell.operation, u"open");
        EXPECT_EQ(shell.owner, 0u);
        EXPECT_EQ(shell.parameters, u"");
        EXPECT_EQ(shell.directory, u"");
        EXPECT_EQ(shell.showCommand, 1);
    }
    // Once the shell runs again, it opens them.
    desk.journal.Clear();
    // The shell check is repeated for each action, so turning the shell back on takes effect
    // straight away.
    desk.shell.SetDesktopShellRuns(true);
    Perform(ActionCode::OpenExcel);
    EXPECT_THAT(Lines(), ElementsAre("desktop open excel"));
}

// A 259-character path reaches the shell unchanged as a single call.
TEST_F(SystemFunctionsTest, LongestPathIsOpenedWhole) {
    ActionRecord run = ActionRecord::WithCode(ActionCode::RunProgram);
    const std::u16string path(259, u'x');
    run.setPath(path);
    executor.ExecuteAction(run);
    ASSERT_EQ(desk.journal.Calls().size(), 1u);
    EXPECT_EQ(std::get<sim::DesktopShellCall>(desk.journal.Calls()[0]).file, path);
}

// These eleven actions produce eleven results: four URL opens and seven plugin entry calls. Every
// plugin entry receives the foreground window.
TEST_F(SystemFunctionsTest, SocialCodesThroughTheExecutor) {
    const WindowHandle foreground = TopLevel(u"Browser");
    desk.windows.SetForeground(foreground);
    social.UsePlugin(desk.modules.AddModule({"OpenZoomOutWindow", "OpenZoomInWindow",
                                             "OpenSearchFriend", "OpenAllFriend", "OpenAllMessage",
                                             "OpenAllNotify", "OpenFriendAlign"}));
    // Codes 128 to 137 are performed in numeric order; SocialMessagesAgain then adds the last
    // messages URL.
    for (int code = 128; code <= 137; ++code) {
        Perform(static_cast<ActionCode>(code));
    }
    Perform(ActionCode::SocialMessagesAgain);
    EXPECT_THAT(Lines(), ElementsAre("desktop open http://www.facebook.com/",
                                     "desktop open http://www.facebook.com/?sk=messages",
                                     "desktop open http://www.facebook.com/notes/",
                                     "desktop open http://www.facebook.com/?sk=messages"));
    std::vector<std::string> called;
    for (const auto& call : desk.modules.EntryCalls()) {
        EXPECT_EQ(call.window, foreground);
        called.push_back(call.entry);
    }
    EXPECT_THAT(called,
                ElementsAre("OpenZoomOutWindow", "OpenZoomInWindow", "OpenSearchFriend",
                            "OpenAllFriend", "OpenAllMessage", "OpenAllNotify", "OpenFriendAlign"));
}

// The window covers the screen and has a horizontal scroll style. Left posts three messages with
// wParam 0; right posts three with wParam 1.
TEST_F(SystemFunctionsTest, ScrollCodesThroughTheExecutorScrollThreeLines) {
    const WindowHandle window = TopLevel(u"Edit", kScreen, kWsVisible | kWsHScroll);
    PutCursor(10, 10);
    Perform(ActionCode::ScrollLeft);
    Perform(ActionCode::ScrollRight);
    const auto received = desk.windows.Received(window);
    ASSERT_EQ(received.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(received[i], (WindowMessage{0x0114, i < 3 ? 0u : 1u, 0}));
    }
}

}  // namespace
}  // namespace q5
