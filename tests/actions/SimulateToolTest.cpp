// The dry run of q5tool simulate with the real scroll, media, system and
// social actions on its simulated desktop. The tool is started from the
// Linux build of the tests only (through the shell).
#ifndef _WIN32
#include <gmock/gmock.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ToolRunner.h"

#include "model/ButtonSetting.h"

namespace q5 {
namespace {

using ::testing::ElementsAre;

// Holds the outcome of one tool run. The status starts at -1, so an unfilled result never matches
// the 0 or 2 that the tests expect.
struct ToolRun {
    int status = -1;
    std::vector<std::string> lines;
};

// Runs the tool and writes throwaway settings files. Every path written is kept in files_ so that
// TearDown can delete it.
class SimulateToolTest : public ::testing::Test {
protected:
    // Prefixes "simulate" to the arguments. Because the command goes through the shell, quoting
    // such as '' reaches the tool as an empty argument.
    static ToolRun Run(const std::string& arguments) {
        const test::ToolResult result = test::RunTool("simulate " + arguments);
        return ToolRun{result.status, result.lines()};
    }

    // A settings file whose first slots (events 0x8001, 0x8002, 0x8004,
    // 0x101, 0x1FF) perform the given codes.
    std::string Settings(std::vector<ActionCode> codes) {
        // Starts from the factory settings, so any slot after codes.size() keeps its default
        // action. Slot i answers the i-th event listed in the comment above.
        ButtonSetting settings = ButtonSetting::Factory();
        for (std::size_t slot = 0; slot < codes.size(); ++slot) {
            settings.slot(static_cast<int>(slot)).setCode(codes[slot]);
        }
        // Joins the run's random seed and the current test's name, so each test in a run writes to
        // a path of its own.
        const auto path =
            std::filesystem::temp_directory_path() /
            ("q5-actions-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::ofstream file(path, std::ios::binary);
        // Writes the raw kSize bytes of the settings block. Binary mode keeps any newline
        // translation from altering them.
        file.write(reinterpret_cast<const char*>(settings.data()), ButtonSetting::kSize);
        // Recording the path here means TearDown removes the file even when an expectation in the
        // test fails.
        files_.push_back(path);
        return path.string();
    }

    void TearDown() override {
        for (const auto& file : files_) {
            std::filesystem::remove(file);
        }
    }

    std::vector<std::filesystem::path> files_;
};

// Only window names are given, so the first event minimises the foreground window with one send.
// The repeated 0x80001008 prints its event line but sends nothing more. 0x8000100A then restores
// that same handle. The echoed event ids keep eight lowercase hex digits as typed.
TEST_F(SimulateToolTest, MinimiseAndRestoreTheForegroundWindow) {
    const ToolRun run = Run("--window Notepad --window Other 0x80001008 0x80001008 0x8000100A");
    EXPECT_EQ(run.status, 0);
    EXPECT_THAT(run.lines,
                ElementsAre("# event 0x80001008 at tick 100000", "send 0x20010 0x112 0xf020 0x0",
                            "# event 0x80001008 at tick 100000",
                            "# event 0x8000100a at tick 100000", "send 0x20010 0x112 0xf120 0x0"));
}

// The slots map PlayPause to 0x8001, Stop to 0x8002 and NextTrack to 0x8004. With no process or
// window given, PlayPause is one key pressed (flag 1) and released (flag 3).
TEST_F(SimulateToolTest, MediaActionsFollowTheProcessesAndWindows) {
    const std::string settings =
        Settings({ActionCode::PlayPause, ActionCode::Stop, ActionCode::NextTrack});
    ToolRun run = Run("--settings " + settings + " 0x8001");
    EXPECT_THAT(run.lines, ElementsAre("# event 0x00008001 at tick 100000", "key 0xb3 0x00 1",
                                       "key 0xb3 0x00 3"));
    run = Run("--settings " + settings +
              " --process kwmusic.EXE --process iTunes.exe --window iTunes 0x8004");
    // KwMusic has no window: the global chord; iTunes gets the posted key.
    EXPECT_THAT(run.lines, ElementsAre("# event 0x00008004 at tick 100000", "key 0x11 0x00 1",
                                       "key 0xa0 0x00 1", "key 0x27 0x00 1", "key 0x27 0x00 3",
                                       "key 0xa0 0x00 3", "key 0x11 0x00 3", "key 0x11 0x00 1",
                                       "post 0x20010 0x100 0x27 0x14d0001",
                                       "post 0x20010 0x101 0x27 0xc14d0001", "key 0x11 0x00 3"));
}

// Events 0x8001, 0x8002, 0x8004, 0x101 and 0x1FF hit slots 0 to 4 in order. Over EXCEL7, each
// scroll action moves the cursor, clicks three times, and puts the cursor back at 512 384.
TEST_F(SimulateToolTest, ScrollLockShellAndSocialLines) {
    const std::string settings =
        Settings({ActionCode::ScrollLeft, ActionCode::LockWorkstation, ActionCode::OpenExcel,
                  ActionCode::SocialEvents, ActionCode::ScrollRight});
    const ToolRun run =
        Run("--settings " + settings + " --window EXCEL7 0x8001 0x8002 0x8004 0x101 0x1FF");
    EXPECT_EQ(run.status, 0);
    EXPECT_THAT(
        run.lines,
        ElementsAre("# event 0x00008001 at tick 100000", "debug ClassName:", "debug EXCEL7",
                    "cursor 5 5", "mouse 0x8002 5 5 0", "mouse 0x8004 5 5 0", "mouse 0x8002 5 5 0",
                    "mouse 0x8004 5 5 0", "mouse 0x8002 5 5 0", "mouse 0x8004 5 5 0",
                    "cursor 512 384", "# event 0x00008002 at tick 100000", "lock",
                    "# event 0x00008004 at tick 100000", "desktop open excel",
                    "# event 0x00000101 at tick 100000",
                    "desktop open http://www.facebook.com/?sk=events&ap=1",
                    "# event 0x000001ff at tick 100000", "debug ClassName:", "debug EXCEL7",
                    "cursor 1019 5", "mouse 0x8002 1019 5 0", "mouse 0x8004 1019 5 0",
                    "mouse 0x8002 1019 5 0", "mouse 0x8004 1019 5 0", "mouse 0x8002 1019 5 0",
                    "mouse 0x8004 1019 5 0", "cursor 512 384"));
}

// With no window given, the cursor lies over the desktop class #32769. The scroll then writes only
// its two debug lines.
TEST_F(SimulateToolTest, ScrollOverTheBareDesktopOnlyNamesItsClass) {
    const ToolRun run = Run("--settings " + Settings({ActionCode::ScrollRight}) + " 0x8001");
    EXPECT_THAT(run.lines, ElementsAre("# event 0x00008001 at tick 100000",
                                       "debug ClassName:", "debug #32769"));
}

// Each case either leaves out the value or passes an empty quoted one. ASSERT_EQ returns from the
// test on a failure, so any later cases would go unchecked.
TEST_F(SimulateToolTest, ProcessAndWindowNeedANonEmptyValue) {
    for (const char* arguments :
         {"--process", "--window", "--process '' 0x8001", "--window '' 0x8001"}) {
        const ToolRun run = Run(arguments);
        // Status 2 with a single line starting "q5tool: --" is how an option error is reported.
        EXPECT_EQ(run.status, 2) << arguments;
        ASSERT_EQ(run.lines.size(), 1u) << arguments;
        EXPECT_TRUE(run.lines[0].starts_with("q5tool: --")) << run.lines[0];
    }
}

}  // namespace
}  // namespace q5

#endif  // _WIN32
