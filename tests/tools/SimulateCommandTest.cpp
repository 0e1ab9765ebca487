/*
 * Runs the built q5tool's simulate command and checks the lines it prints for each replayed event:
 * a "# event" header with its tick, then the key, mouse and wait lines performed. Events are codes
 * with an optional +offset in milliseconds. Options set the Windows release, the start tick, a
 * settings file, an apps file and the foreground process, and the files are first written into the
 * test temporary folder. A bad command line must end with status 2 and a "q5tool: " message.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "AppFunctionsSamples.h"
#include "ToolRunner.h"
#include "model/AppFunctions.h"
#include "model/ButtonSetting.h"

namespace q5 {
namespace {

using test::RunTool;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST(SimulateCommand, ReplaysEventsWithTheTimingRule) {
    // Without --start-tick the first event is at tick 100000, and each +N is added to the previous
    // event's tick: 100000 + 1000 = 101000, + 5 = 101005, + 20 = 101025, since none of these
    // events leaves playback running.
    const auto result = RunTool("simulate 0x8001 0x80000001+1000 0x101+5 0x101+20");
    EXPECT_EQ(result.status, 0);
    EXPECT_THAT(
        result.lines(),
        ElementsAre("# event 0x00008001 at tick 100000", "mouse 0x0002 0 0 0", "mouse 0x0004 0 0 0",
                    "# event 0x80000001 at tick 101000", "# event 0x00000101 at tick 101005",
                    "key 0x5b 0x00 1", "key 0x6b 0x00 1", "key 0x6b 0x00 3", "key 0x5b 0x00 3",
                    "# event 0x00000101 at tick 101025", "mouse 0x0800 0 0 120"));
}

TEST(SimulateCommand, OsReleaseChangesWhatWindows8GesturesDo) {
    // The same gesture prints only its header with release 6, but presses and releases one key
    // with release 7.
    EXPECT_THAT(RunTool("simulate --os-release 6 0x80000008").lines(),
                ElementsAre("# event 0x80000008 at tick 100000"));
    EXPECT_THAT(
        RunTool("simulate --os-release 7 0x80000008").lines(),
        ElementsAre("# event 0x80000008 at tick 100000", "key 0x5b 0x00 1", "key 0x5b 0x00 3"));
}

// Writes only the first `length` bytes of the image, so a caller can make a file shorter than a
// full ButtonSetting.
std::string WriteSettingsFile(const ButtonSetting& image, std::size_t length, const char* name) {
    const std::string path = ::testing::TempDir() + name;
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(length));
    return path;
}

TEST(SimulateCommand, SettingsFileReplacesTheAssignment) {
    ButtonSetting image = ButtonSetting::Factory();
    image.slot(10).setCode(ActionCode::SwitchWindow);
    const std::string path = WriteSettingsFile(image, ButtonSetting::kSize, "q5_settings.bin");

    // The +10 offset alone would give tick 17, but the switch-window playback waits 100 twice, so
    // the next event starts when that playback ends: 7 + 200 = 207.
    const auto result = RunTool("simulate --os-release 5 --start-tick 7 --settings \"" + path +
                                "\" 0x80000708 0x8001+10");
    EXPECT_EQ(result.status, 0);
    EXPECT_THAT(result.lines(),
                ElementsAre("# event 0x80000708 at tick 7", "key 0xa4 0x00 1", "key 0x09 0x00 0",
                            "wait 100", "key 0x09 0x00 2", "key 0xa4 0x00 3", "wait 100",
                            "key 0xa4 0x00 1", "key 0xa4 0x00 3", "# event 0x00008001 at tick 207",
                            "mouse 0x0002 0 0 0", "mouse 0x0004 0 0 0"));
}

TEST(SimulateCommand, ShortSettingsFileFillsOnlyTheLeadingBytes) {
    ButtonSetting image;  // all zero: slot 0 has no function
    // Only 100 zero bytes are written: 0x8001 now performs nothing, while 0x8002 still prints its
    // mouse lines, so the rest of the assignment keeps its factory content.
    const std::string path = WriteSettingsFile(image, 100, "q5_short.bin");
    EXPECT_THAT(
        RunTool("simulate --settings \"" + path + "\" 0x8001 0x8002").lines(),
        ElementsAre("# event 0x00008001 at tick 100000", "# event 0x00008002 at tick 100000",
                    "mouse 0x0008 0 0 0", "mouse 0x0010 0 0 0"));
}

TEST(SimulateCommand, BadArgumentsGiveOneLineAndStatusTwo) {
    // Each case is a different refusal: no events, bad hex, release 8, a missing option value, an
    // unknown option, a non-numeric offset, a code over 32 bits, an unknown or empty command, and
    // an unreadable settings file.
    for (const char* args :
         {"simulate", "simulate 0xZZ", "simulate --os-release 8 1", "simulate --start-tick",
          "simulate --bogus 1", "simulate 1+x", "simulate 0x100000000", "bogus", "",
          "simulate --settings /nonexistent/file 1"}) {
        const auto result = RunTool(args);
        EXPECT_EQ(result.status, 2) << args;
        ASSERT_FALSE(result.lines().empty()) << args;
        EXPECT_THAT(result.lines()[0], HasSubstr("q5tool: ")) << args;
    }
}

}  // namespace
}  // namespace q5

namespace q5 {
namespace {

// Stores the apps table through its own Encode, unlike the fixed-size settings image.
std::string WriteAppsFile(const AppFunctions& apps, const char* name) {
    const std::string path = ::testing::TempDir() + name;
    const std::vector<std::uint8_t> bytes = apps.Encode();
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return path;
}

// Word: two fingers down closes the window instead of showing the desktop.
AppFunctions WordCloses() {
    // Slot 10 is the slot that event 0x80000708 triggers, as the settings-file test shows by
    // replacing it.
    return test::AppWith(u"WINWORD.EXE", 10, ActionRecord::WithCode(ActionCode::CloseWindow));
}

TEST(SimulateCommand, TheProgramInFrontChoosesItsFunctions) {
    const std::string apps = WriteAppsFile(WordCloses(), "q5_apps.bin");
    const std::vector<std::string> showDesktop = {"# event 0x80000708 at tick 100000",
                                                  "key 0x5b 0x00 1", "key 0x44 0x00 1",
                                                  "key 0x44 0x00 3", "key 0x5b 0x00 3"};
    const std::vector<std::string> closeWindow = {"# event 0x80000708 at tick 100000",
                                                  "key 0xa4 0x00 1", "key 0x73 0x00 1",
                                                  "key 0x73 0x00 3", "key 0xa4 0x00 3"};
    // The process name matches the stored WINWORD.EXE although its case differs.
    EXPECT_EQ(
        RunTool("simulate --apps \"" + apps + "\" --foreground-process winword.exe 0x80000708")
            .lines(),
        closeWindow);
    // Another program in front: the main assignment's factory function.
    EXPECT_EQ(
        RunTool("simulate --apps \"" + apps + "\" --foreground-process notepad.exe 0x80000708")
            .lines(),
        showDesktop);
    // Without --apps, the foreground process changes nothing.
    EXPECT_EQ(RunTool("simulate --foreground-process winword.exe 0x80000708").lines(), showDesktop);
    EXPECT_EQ(RunTool("simulate --foreground-process").status, 2);
}

}  // namespace
}  // namespace q5
