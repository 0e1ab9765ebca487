/*
 * Tests for ProgramChoices, which lists the programs owning taskbar windows on the simulated
 * desktop as candidates for application functions. Each executable name, matched without regard to
 * case, appears once, with the path and title of its first qualifying window, sorted by name
 * without regard to case and cut to kMaxChoices. Programs that already have functions and the
 * program's own executables are left out. ExeNameToStore, also tested here, reduces a path to the
 * file name that may be stored, refusing anything that is not a plain executable name or is too
 * long.
 */
#include "app/ProgramChoices.h"

#include <gmock/gmock.h>

#include "platform/sim/SimPlatform.h"

namespace q5 {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr Rect kScreen{0, 0, 800, 600};
// Matched without regard to case, while a longer name that merely begins like one of these is
// still listed.
constexpr std::u16string_view kOwnNames[] = {u"KorvoQ5.exe", u"KorvoQ5Demo.exe"};

class ProgramChoicesTest : public ::testing::Test {
protected:
    // A visible, titled, top-level window of a process running `path`.
    WindowHandle Window(std::uint32_t processId, std::u16string path, std::u16string title,
                        std::uint32_t style = kWsVisible | kWsOverlappedWindow) {
        const WindowHandle window =
            desk.windows.AddWindow({}, u"Frame", kScreen, style, std::move(title));
        desk.processes.SetWindowProcess(window, processId, {});
        desk.processes.SetProcessImagePath(processId, std::move(path));
        return window;
    }
    // Lists against the applications added so far and the program's own names.
    std::vector<ProgramChoice> List() const { return choices.List(added, kOwnNames); }
    static std::vector<std::u16string> Names(const std::vector<ProgramChoice>& list) {
        std::vector<std::u16string> names;
        for (const ProgramChoice& choice : list) {
            names.push_back(choice.exeName);
        }
        return names;
    }

    sim::SimPlatform desk;
    AppFunctions added;
    ProgramChoices choices{desk.windows, desk.processes};
};

// Two processes run notepad under names differing in case; only one entry is kept, with the path
// and title of the first window seen.
TEST_F(ProgramChoicesTest, OneEntryPerProgramWithItsPathAndFirstTitleSortedByName) {
    Window(10, u"C:\\Windows\\notepad.exe", u"a.txt - Notepad");
    Window(11, u"C:\\Program Files\\Calc\\Calc.EXE", u"Calculator");
    Window(12, u"C:\\Windows\\NOTEPAD.EXE", u"b.txt - Notepad");
    Window(13, u"C:\\Tools\\zed.exe", u"Zed");
    EXPECT_THAT(
        List(),
        ElementsAre(ProgramChoice{u"Calc.EXE", u"C:\\Program Files\\Calc\\Calc.EXE", u"Calculator"},
                    ProgramChoice{u"notepad.exe", u"C:\\Windows\\notepad.exe", u"a.txt - Notepad"},
                    ProgramChoice{u"zed.exe", u"C:\\Tools\\zed.exe", u"Zed"}));
}

// Sorting ignores case: a1, A2, B0, c.
TEST_F(ProgramChoicesTest, TheNameOrderIgnoresCase) {
    Window(10, u"C:\\c.exe", u"C");
    Window(11, u"C:\\A2.exe", u"A2");
    Window(12, u"C:\\a1.exe", u"A1");
    Window(13, u"C:\\B0.exe", u"B0");
    EXPECT_THAT(Names(List()), ElementsAre(u"a1.exe", u"A2.exe", u"B0.exe", u"c.exe"));
}

// The added "WinWord.exe" excludes WINWORD.EXE, and both own names are dropped whatever their
// case.
TEST_F(ProgramChoicesTest, ApplicationsThatHaveFunctionsAndOurOwnProgramsAreLeftOut) {
    Window(10, u"C:\\Windows\\notepad.exe", u"Notepad");
    Window(11, u"C:\\Office\\WINWORD.EXE", u"Document1 - Word");
    Window(12, u"C:\\Korvo\\korvoq5.exe", u"Korvo Q5 Touch Mouse");
    Window(13, u"C:\\Korvo\\KORVOQ5DEMO.EXE", u"Gesture Pad");
    Window(14, u"C:\\Korvo\\KorvoQ5Tool.exe", u"Tool");
    ASSERT_TRUE(added.Add(u"WinWord.exe"));
    EXPECT_THAT(Names(List()), ElementsAre(u"KorvoQ5Tool.exe", u"notepad.exe"));
}

// Excluded are the window without the visible style, the tool window, the owned window, the
// untitled window and the cloaked window; only main.exe and ownedapp.exe remain.
TEST_F(ProgramChoicesTest, OnlyWindowsWithATaskbarButtonCount) {
    Window(10, u"C:\\hidden.exe", u"Hidden", kWsOverlappedWindow);
    const WindowHandle tool = Window(11, u"C:\\tool.exe", u"Palette");
    desk.windows.Find(tool)->exStyle = kWsExToolWindow;
    const WindowHandle main = Window(12, u"C:\\main.exe", u"Main");
    const WindowHandle owned = Window(13, u"C:\\owned.exe", u"Find");
    desk.windows.Find(owned)->owner = main;
    Window(14, u"C:\\untitled.exe", u"");
    // Kept off the screen by the window manager (another virtual desktop).
    const WindowHandle cloaked = Window(17, u"C:\\cloaked.exe", u"Elsewhere");
    desk.windows.Find(cloaked)->cloaked = true;
    // An owned window that asks for a taskbar button (WS_EX_APPWINDOW) has one.
    const WindowHandle ownedApp = Window(15, u"C:\\ownedapp.exe", u"Own button");
    desk.windows.Find(ownedApp)->owner = main;
    desk.windows.Find(ownedApp)->exStyle = 0x00040000;
    // Child windows are not enumerated at all.
    const WindowHandle child =
        desk.windows.AddWindow(main, u"Edit", kScreen, kWsVisible | kWsChild, u"child");
    // Process 16 has an image path, yet its child window is never listed.
    desk.processes.SetWindowProcess(child, 16, {});
    desk.processes.SetProcessImagePath(16, u"C:\\child.exe");
    EXPECT_THAT(Names(List()), ElementsAre(u"main.exe", u"ownedapp.exe"));
}

// All three windows belong to process 10; the tool palette is skipped for the title, so the first
// window with a taskbar button supplies it.
TEST_F(ProgramChoicesTest, TheFirstTaskbarWindowGivesTheTitle) {
    const WindowHandle tool = Window(10, u"C:\\app.exe", u"Tool palette");
    desk.windows.Find(tool)->exStyle = kWsExToolWindow;
    Window(10, u"C:\\app.exe", u"Main window");
    Window(10, u"C:\\app.exe", u"Second window");
    EXPECT_THAT(List(), ElementsAre(ProgramChoice{u"app.exe", u"C:\\app.exe", u"Main window"}));
}

// The first window has no process at all, and process 20 has no image path, so neither is listed.
TEST_F(ProgramChoicesTest, AProcessWhoseProgramCannotBeReadIsSkipped) {
    // No process at all, and a process whose image cannot be read.
    desk.windows.AddWindow({}, u"Frame", kScreen, kWsVisible, u"Orphan");
    const WindowHandle unreadable =
        desk.windows.AddWindow({}, u"Frame", kScreen, kWsVisible, u"Protected");
    desk.processes.SetWindowProcess(unreadable, 20, {});
    Window(21, u"C:\\ok.exe", u"Fine");
    EXPECT_THAT(Names(List()), ElementsAre(u"ok.exe"));
}

TEST_F(ProgramChoicesTest, ANameWithoutAPathHasAnEmptyPath) {
    const WindowHandle window = desk.windows.AddWindow({}, u"Frame", kScreen, kWsVisible, u"T");
    // The third argument gives the process a name; with no image path that name is used and the
    // path stays empty.
    desk.processes.SetWindowProcess(window, 30, u"nameonly.exe");
    EXPECT_THAT(List(), ElementsAre(ProgramChoice{u"nameonly.exe", u"", u"T"}));
}

// i / 10 and i % 10 give names pA0 to pD4 for 35 programs; after sorting only the first 30 remain,
// pA0 through pC9.
TEST_F(ProgramChoicesTest, AtMostThirtyTheFirstByName) {
    for (std::uint32_t i = 0; i < 35; ++i) {
        const std::u16string number{static_cast<char16_t>(u'A' + i / 10),
                                    static_cast<char16_t>(u'0' + i % 10)};
        // Enumerated in reverse name order.
        Window(100 - i, u"C:\\p" + number + u".exe", number);
    }
    const std::vector<ProgramChoice> list = List();
    ASSERT_EQ(list.size(), ProgramChoices::kMaxChoices);
    EXPECT_EQ(list.front().exeName, u"pA0.exe");
    EXPECT_EQ(list.back().exeName, u"pC9.exe");
}

TEST_F(ProgramChoicesTest, NoWindowsNoChoices) {
    EXPECT_THAT(List(), IsEmpty());
}

// The part after the last backslash or slash is kept with its case.
TEST(ExeNameToStore, TheFileNameOfAnExe) {
    EXPECT_EQ(ExeNameToStore(u"C:\\Program Files\\App\\App.exe"), u"App.exe");
    EXPECT_EQ(ExeNameToStore(u"D:/tools/run.EXE"), u"run.EXE");
    EXPECT_EQ(ExeNameToStore(u"\\\\server\\share\\x.Exe"), u"x.Exe");
    EXPECT_EQ(ExeNameToStore(u"plain.exe"), u"plain.exe");
}

// Refused: empty, a trailing separator, a bare ".exe", other or trailing extensions, no dot, and
// an embedded null, built with an explicit length of 7 so it is not cut short.
TEST(ExeNameToStore, RefusesWhatIsNoExecutableName) {
    EXPECT_EQ(ExeNameToStore(u""), std::nullopt);
    EXPECT_EQ(ExeNameToStore(u"C:\\folder\\"), std::nullopt);
    EXPECT_EQ(ExeNameToStore(u"C:\\folder\\.exe"), std::nullopt);
    EXPECT_EQ(ExeNameToStore(u"C:\\doc.txt"), std::nullopt);
    EXPECT_EQ(ExeNameToStore(u"C:\\app.exe.lnk"), std::nullopt);
    EXPECT_EQ(ExeNameToStore(u"C:\\app.ex"), std::nullopt);
    EXPECT_EQ(ExeNameToStore(u"C:\\appexe"), std::nullopt);
    EXPECT_EQ(ExeNameToStore(std::u16string(u"a\0b.exe", 7)), std::nullopt);
}

// kMaxNameUnits - 4 letters plus ".exe" fill exactly kMaxNameUnits units; one letter more is
// refused.
TEST(ExeNameToStore, TheLongestNameAnApplicationMayHave) {
    const std::u16string longest(AppFunctions::kMaxNameUnits - 4, u'n');
    EXPECT_EQ(ExeNameToStore(u"C:\\" + longest + u".exe"), longest + u".exe");
    EXPECT_EQ(ExeNameToStore(u"C:\\" + longest + u"n.exe"), std::nullopt);
}

}  // namespace
}  // namespace q5
