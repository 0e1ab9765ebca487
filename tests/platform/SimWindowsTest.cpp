/*
 * Exercises SimPlatform's simulated window tree, message channel, call journal and process list
 * against the behaviour expected of their Windows counterparts: hit-testing by point, z-order
 * relations, preorder enumeration, visibility that follows the ancestors, message recording and
 * the journal's text format. Each fixture test builds its windows fresh on its own SimPlatform. It
 * reaches the tree through the windows reference, and the messages and journal through the
 * platform itself, so sends and posts land on the windows the test added. The journal and process
 * tests at the end stand alone without the fixture.
 */
#include "platform/sim/SimWindows.h"

#include <gmock/gmock.h>

#include "platform/sim/SimPlatform.h"

namespace q5::sim {
namespace {

using ::testing::ElementsAre;

// Covers x from 0 up to 1000 and y up to 800; the first test shows that x = 1000 already lies
// outside it.
constexpr Rect kScreen{0, 0, 1000, 800};

// desk is declared first, so it is constructed before windows binds to its member; adding windows
// through the reference fills the same tree that desk.messages delivers to.
class SimWindowsTest : public ::testing::Test {
protected:
    SimPlatform desk;
    SimWindows& windows = desk.windows;
};

// Hit-testing descends from the topmost top-level window containing the point into the deepest
// child that still contains it.
TEST_F(SimWindowsTest, WindowUnderAPointIsTheDeepestTopmostOne) {
    const WindowHandle back = windows.AddWindow({}, u"Back", kScreen);
    const WindowHandle front = windows.AddWindow({}, u"Front", {100, 100, 300, 300});
    const WindowHandle child = windows.AddWindow(back, u"Child", {0, 0, 500, 500});
    const WindowHandle grandchild = windows.AddWindow(child, u"Grand", {10, 10, 50, 50});
    // {20, 20} lies inside grandchild's 10..50 square, so the descent goes back, then child, then
    // grandchild.
    EXPECT_EQ(windows.WindowFromPoint({20, 20}), grandchild);
    // {60, 60} is past grandchild's 50 edge but inside child's 500, so the descent stops at child.
    EXPECT_EQ(windows.WindowFromPoint({60, 60}), child);
    // The earlier top-level window is on top.
    EXPECT_EQ(windows.WindowFromPoint({150, 150}), child);
    // {700, 700} is outside child's 500 but inside back, which covers the whole screen.
    EXPECT_EQ(windows.WindowFromPoint({700, 700}), back);
    // Nothing covers x = 1000, so the desktop handle comes back rather than a null one.
    EXPECT_EQ(windows.WindowFromPoint({1000, 10}), SimWindows::kDesktop);
    // Removing back also drops its descendants: front is then the window at {150, 150}, and
    // grandchild is no longer found.
    windows.RemoveWindow(back);
    EXPECT_EQ(windows.WindowFromPoint({150, 150}), front);
    EXPECT_EQ(windows.Find(grandchild), nullptr);
}

// ChildWindowFromPoint takes a point in the parent's client coordinates and looks only one level
// down.
TEST_F(SimWindowsTest, ChildWindowFromPointTakesClientCoordinates) {
    const WindowHandle parent = windows.AddWindow({}, u"Parent", {100, 100, 500, 500});
    const WindowHandle child = windows.AddWindow(parent, u"Child", {150, 150, 200, 200});
    windows.AddWindow(child, u"Grand", {150, 150, 200, 200});
    Point point{160, 160};
    // The parent's origin is subtracted: 160 - 100 = 60 on each axis.
    ASSERT_TRUE(windows.ScreenToClient(parent, point));
    EXPECT_EQ(point, (Point{60, 60}));
    // The grandchild has the same rectangle, but only direct children are tested, so child wins.
    EXPECT_EQ(windows.ChildWindowFromPoint(parent, point), child);
    // A point inside the parent that is on no child returns the parent itself.
    EXPECT_EQ(windows.ChildWindowFromPoint(parent, {0, 0}), parent);
    // One unit left of the client area gives a null handle, and so does an unknown parent.
    EXPECT_EQ(windows.ChildWindowFromPoint(parent, {-1, 0}), WindowHandle{});
    EXPECT_EQ(windows.ChildWindowFromPoint({0x999}, {0, 0}), WindowHandle{});
}

// Children keep the order in which they were added: the first one is kGwChild, and next and
// previous walk that list with null at both ends.
TEST_F(SimWindowsTest, RelationsFollowTheZOrder) {
    const WindowHandle parent = windows.AddWindow({}, u"Parent", kScreen);
    const WindowHandle a = windows.AddWindow(parent, u"A", kScreen);
    const WindowHandle b = windows.AddWindow(parent, u"B", kScreen, kWsVisible, u"Title");
    const WindowHandle c = windows.AddWindow(parent, u"A", kScreen);
    EXPECT_EQ(windows.GetWindow(parent, kGwChild), a);
    EXPECT_EQ(windows.GetWindow(a, kGwHwndNext), b);
    EXPECT_EQ(windows.GetWindow(c, kGwHwndNext), WindowHandle{});
    EXPECT_EQ(windows.GetWindow(c, kGwHwndPrev), b);
    EXPECT_EQ(windows.GetWindow(a, kGwHwndPrev), WindowHandle{});
    EXPECT_EQ(windows.GetWindow(a, kGwChild), WindowHandle{});
    EXPECT_EQ(windows.GetParent(a), parent);
    EXPECT_EQ(windows.GetParent(parent), WindowHandle{});
    // FindWindowExW scans the children after the given one; a null class or title matches
    // anything.
    EXPECT_EQ(windows.FindWindowExW(parent, {}, nullptr, nullptr), a);
    EXPECT_EQ(windows.FindWindowExW(parent, a, nullptr, nullptr), b);
    // Starting after a skips b, whose class is "B", and finds c, which shares a's class.
    EXPECT_EQ(windows.FindWindowExW(parent, a, u"A", nullptr), c);
    // The title is AddWindow's fifth argument; a window given none is not matched by a title.
    EXPECT_EQ(windows.FindWindowExW(parent, {}, nullptr, u"Title"), b);
    EXPECT_EQ(windows.FindWindowW(u"Parent", nullptr), parent);
    EXPECT_EQ(windows.FindWindowW(u"A", nullptr), WindowHandle{});  // top-level only
    // Class names compare case-sensitively.
    EXPECT_EQ(windows.FindWindowW(u"parent", nullptr), WindowHandle{});
}

// Children are visited depth-first in preorder, and a callback returning false ends the walk.
TEST_F(SimWindowsTest, EnumerationIsPreorderAndStops) {
    const WindowHandle root = windows.AddWindow({}, u"Root", kScreen);
    const WindowHandle a = windows.AddWindow(root, u"A", kScreen);
    const WindowHandle a1 = windows.AddWindow(a, u"A1", kScreen);
    const WindowHandle b = windows.AddWindow(root, u"B", kScreen);
    std::vector<WindowHandle> seen;
    EXPECT_TRUE(windows.EnumChildWindows(root, [&](WindowHandle w) {
        seen.push_back(w);
        return true;
    }));
    EXPECT_THAT(seen, ElementsAre(a, a1, b));
    seen.clear();
    windows.EnumChildWindows(root, [&](WindowHandle w) {
        seen.push_back(w);
        // Returning false at a1 stops before b is reached.
        return w != a1;
    });
    EXPECT_THAT(seen, ElementsAre(a, a1));
    seen.clear();
    // A null parent visits only the top-level windows, not their descendants.
    windows.EnumChildWindows({}, [&](WindowHandle w) {
        seen.push_back(w);
        return true;
    });
    EXPECT_THAT(seen, ElementsAre(root));
}

TEST_F(SimWindowsTest, EnumWindowsVisitsTopLevelWindowsOnly) {
    const WindowHandle first = windows.AddWindow({}, u"First", kScreen);
    windows.AddWindow(first, u"Child", kScreen);
    const WindowHandle second = windows.AddWindow({}, u"Second", kScreen);
    const WindowHandle third = windows.AddWindow({}, u"Third", kScreen);
    std::vector<WindowHandle> seen;
    windows.EnumWindows([&](WindowHandle w) {
        seen.push_back(w);
        // False at second stops before third; first's child is never offered.
        return w != second;
    });
    EXPECT_THAT(seen, ElementsAre(first, second));
    seen.clear();
    windows.EnumWindows([&](WindowHandle w) {
        seen.push_back(w);
        return true;
    });
    EXPECT_THAT(seen, ElementsAre(first, second, third));
}

// A window counts as visible only if it and each of its ancestors carry kWsVisible; owner,
// extended style and cloaking are plain stored fields.
TEST_F(SimWindowsTest, VisibilityFollowsTheParentsAndOwnerExStyleAndCloakingAreKept) {
    const WindowHandle shown = windows.AddWindow({}, u"Shown", kScreen);
    // AddWindow without a style gives a visible window; passing 0 here leaves this one hidden.
    const WindowHandle hidden = windows.AddWindow({}, u"Hidden", kScreen, 0);
    const WindowHandle inHidden = windows.AddWindow(hidden, u"Child", kScreen, kWsVisible);
    const WindowHandle inShown = windows.AddWindow(shown, u"Child", kScreen, kWsVisible);
    const WindowHandle hiddenChild = windows.AddWindow(shown, u"Child", kScreen, 0);
    EXPECT_TRUE(windows.IsWindowVisible(shown));
    EXPECT_FALSE(windows.IsWindowVisible(hidden));
    // The child's own kWsVisible does not help when its parent is hidden.
    EXPECT_FALSE(windows.IsWindowVisible(inHidden));
    EXPECT_TRUE(windows.IsWindowVisible(inShown));
    EXPECT_FALSE(windows.IsWindowVisible(hiddenChild));
    EXPECT_FALSE(windows.IsWindowVisible({0x999}));
    // Find returns the stored record, so the test sets owner and extended style by writing its
    // fields.
    windows.Find(hidden)->owner = shown;
    windows.Find(hidden)->exStyle = kWsExToolWindow;
    EXPECT_EQ(windows.GetWindow(hidden, kGwOwner), shown);
    EXPECT_EQ(windows.GetWindow(shown, kGwOwner), WindowHandle{});
    EXPECT_EQ(windows.GetWindowLongW(hidden, kGwlExStyle),
              static_cast<std::int32_t>(kWsExToolWindow));
    // The style reads back exactly as given, 0 here, and a window whose extended style was never
    // set reads 0.
    EXPECT_EQ(windows.GetWindowLongW(hidden, kGwlStyle), 0);
    EXPECT_EQ(windows.GetWindowLongW(shown, kGwlExStyle), 0);
    EXPECT_FALSE(windows.IsWindowCloaked(shown));
    // Cloaking is kept apart from visibility: a cloaked window still reports itself visible.
    windows.Find(shown)->cloaked = true;
    EXPECT_TRUE(windows.IsWindowCloaked(shown));
    EXPECT_TRUE(windows.IsWindowVisible(shown));
    EXPECT_FALSE(windows.IsWindowCloaked({0x999}));
}

TEST_F(SimWindowsTest, ClassNamesAreCutToTheBuffer) {
    const WindowHandle window = windows.AddWindow({}, std::u16string(300, u'c'), kScreen);
    // A 300-character class name comes back cut to 259 characters.
    EXPECT_EQ(windows.GetClassNameW(window).size(), 259u);
    EXPECT_EQ(windows.GetClassNameW({}), u"");
    // The desktop window reports a fixed class name of its own.
    EXPECT_EQ(windows.GetClassNameW(windows.GetDesktopWindow()), u"#32769");
}

TEST_F(SimWindowsTest, MessagesAreRecordedAndReceived) {
    const WindowHandle window = windows.AddWindow({}, u"W", kScreen);
    // reply is the value each successful send to this window returns.
    windows.Find(window)->reply = 7;
    desk.messages.PostMessageW(window, 0x100, 0x41, 0x1E0001);
    EXPECT_EQ(desk.messages.SendMessageW(window, 0x114, 1, 0), 7);
    std::uintptr_t result = 0;
    // With kSmtoAbortIfHung, a responsive window still answers, and the result is written with its
    // reply.
    EXPECT_TRUE(desk.messages.SendMessageTimeoutW(window, 0x112, 0xF020, 0, kSmtoAbortIfHung, 1000,
                                                  result));
    EXPECT_EQ(result, 7u);
    // Posting to an unknown handle fails, yet it is still journaled, as lines[3] shows.
    EXPECT_FALSE(desk.messages.PostMessageW({0x5}, 0x100, 0, 0));
    // A hung window makes the timeout send fail and leaves result at its previous 3.
    windows.Find(window)->hung = true;
    result = 3;
    EXPECT_FALSE(
        desk.messages.SendMessageTimeoutW(window, 0x112, 0, 0, kSmtoAbortIfHung, 1000, result));
    EXPECT_EQ(result, 3u);
    // Only delivered messages are recorded: the post and the two answered sends, not the failed
    // post or the send to the hung window.
    EXPECT_THAT(windows.Received(window),
                ElementsAre(WindowMessage{0x100, 0x41, 0x1E0001}, WindowMessage{0x114, 1, 0},
                            WindowMessage{0x112, 0xF020, 0}));
    // Five lines are journaled, of which the first four are checked; handles and arguments print
    // as lowercase hex with a 0x prefix.
    const auto lines = desk.journal.Lines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "post 0x20010 0x100 0x41 0x1e0001");
    EXPECT_EQ(lines[1], "send 0x20010 0x114 0x1 0x0");
    EXPECT_EQ(lines[2], "send 0x20010 0x112 0xf020 0x0");
    EXPECT_EQ(lines[3], "post 0x5 0x100 0x0 0x0");
}

// Registered names are numbered from 0xC000 in the order they are first seen. A repeated name
// returns its first number, and an empty name gets 0.
TEST_F(SimWindowsTest, RegisteredMessagesAreNumberedByName) {
    const auto first = desk.messages.RegisterWindowMessageW(u"WM_HTML_GETOBJECT");
    const auto second = desk.messages.RegisterWindowMessageW(u"TaskbarCreated");
    EXPECT_EQ(first, 0xC000u);
    EXPECT_EQ(second, 0xC001u);
    EXPECT_EQ(desk.messages.RegisterWindowMessageW(u"WM_HTML_GETOBJECT"), first);
    EXPECT_EQ(desk.messages.RegisterWindowMessageW(u""), 0u);
}

// Each kind of call has its own line format; only some of each call's fields appear in its line.
TEST(CallJournalLinesTest, NewCallsFormatAsTheDryRunPrintsThem) {
    CallJournal journal;
    // The lParam prints as its unsigned hex digits, 0xc14b0001, not as a negative number.
    journal.Record(PostCall{0x20010, 0x100, 0x25, static_cast<std::intptr_t>(0xC14B0001)});
    // The send's last three fields do not appear in its line.
    journal.Record(SendCall{0x20010, 0x114, 1, 0, true, 2, 1000});
    journal.Record(CursorCall{-5, 1200});
    // A shell call shows only its verb and file.
    journal.Record(ShellCall{u"open", u"http://www.facebook.com/?sk=events&ap=1", {}, {}, 0, 1});
    journal.Record(LockCall{});
    // Debug text escapes newlines, tabs and control characters, while é passes through as UTF-8.
    journal.Record(DebugCall{u"No scroll bar found\n"});
    journal.Record(DebugCall{u"tab\there\x01\u00e9"});
    // true gives "off" and false gives "revert"; the second field is not printed.
    journal.Record(RedirectionCall{true, 0});
    journal.Record(RedirectionCall{false, 1});
    journal.Record(ScriptScrollCall{0x20010, -10, 0});
    EXPECT_THAT(journal.Lines(),
                ElementsAre("post 0x20010 0x100 0x25 0xc14b0001", "send 0x20010 0x114 0x1 0x0",
                            "cursor -5 1200", "shell open http://www.facebook.com/?sk=events&ap=1",
                            "lock", "debug No scroll bar found\\n", "debug tab\\there\\x01\xc3\xa9",
                            "wow64 redirection off", "wow64 redirection revert",
                            "script scrollBy 0x20010 -10 0"));
}

// While keeping is off, both Record and Note are dropped. Once it is back on, notes are stored
// with a "# " prefix among the calls.
TEST(CallJournalLinesTest, AJournalNotKeepingStoresNothingUntilItKeepsAgain) {
    CallJournal journal;
    journal.Record(LockCall{});
    journal.SetKeeping(false);
    journal.Record(CursorCall{1, 2});
    journal.Note("dropped");
    EXPECT_THAT(journal.AllLines(), ElementsAre("lock"));
    journal.SetKeeping(true);
    journal.Note("kept");
    journal.Record(CursorCall{3, 4});
    EXPECT_THAT(journal.AllLines(), ElementsAre("lock", "# kept", "cursor 3 4"));
}

// A snapshot copies the process list when it is taken, and closing it makes it unreadable and
// lowers the open count.
TEST(SimProcessesTest, SnapshotsCopyTheListWhenTaken) {
    SimProcesses processes;
    processes.AddProcess(u"a.exe");
    const ProcessSnapshot snapshot = processes.CreateProcessSnapshot();
    processes.AddProcess(u"b.exe");
    std::u16string name;
    ASSERT_TRUE(processes.Process32FirstW(snapshot, name));
    EXPECT_EQ(name, u"a.exe");
    EXPECT_FALSE(processes.Process32NextW(snapshot, name));
    EXPECT_EQ(processes.OpenSnapshots(), 1u);
    processes.CloseSnapshot(snapshot);
    EXPECT_EQ(processes.OpenSnapshots(), 0u);
    EXPECT_FALSE(processes.Process32FirstW(snapshot, name));
}

// A set image path overrides the name given with the window. The exe name is then the path's last
// component.
TEST(SimProcessesTest, AnImagePathGivesTheProcessItsName) {
    SimProcesses processes;
    processes.SetWindowProcess({0x20010}, 7, u"ignored.exe");
    processes.SetProcessImagePath(7, u"C:\\Program Files\\App\\App.exe");
    EXPECT_EQ(processes.GetWindowThreadProcessId({0x20010}), 7u);
    EXPECT_EQ(processes.ImagePathOfProcess(7), u"C:\\Program Files\\App\\App.exe");
    EXPECT_EQ(processes.ExeNameOfProcess(7), u"App.exe");
    processes.SetWindowProcess({0x20020}, 8, u"nameonly.exe");
    // Without an image path, the name given to SetWindowProcess is used and the path stays empty,
    // as it does for an unknown id.
    EXPECT_EQ(processes.ExeNameOfProcess(8), u"nameonly.exe");
    EXPECT_EQ(processes.ImagePathOfProcess(8), u"");
    EXPECT_EQ(processes.ImagePathOfProcess(9), u"");
}

}  // namespace
}  // namespace q5::sim
