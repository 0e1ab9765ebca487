// The q5tool push command, run as a process (Linux build only: the Windows
// test run cannot start the tool by its build path).
#ifndef _WIN32

#include <gtest/gtest.h>

#include "ToolRunner.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/AppFunctions.h"
#include "model/ButtonSetting.h"

namespace q5 {
namespace {

// Exit status and standard-output lines of one run of the tool.
struct ToolRun {
    int status = -1;
    std::vector<std::string> lines;
};

// Standard error is discarded, so only the printed commands are compared.
ToolRun RunTool(const std::string& arguments) {
    const test::ToolResult result = test::RunTool(arguments, test::Stderr::Discarded);
    return ToolRun{result.status, result.lines()};
}

// Text of an empty key list: 24 entries of eight zero hex digits, separated by commas.
std::string EmptyKeys() {
    std::string keys = "00000000";
    for (int i = 1; i < 24; ++i) {
        keys += ",00000000";
    }
    return keys;
}

TEST(PushCommand, FactoryAssignment) {
    const ToolRun run = RunTool("push");
    EXPECT_EQ(run.status, 0);
    std::vector<std::string> expected{"command 1", "command 20 mask=0x00000000"};
    // The tool prints command 1 followed by the factory push: zero mask, six empty key lists, base
    // mask.
    expected.insert(expected.end(), 6, "command 128 keys=" + EmptyKeys());
    expected.push_back("command 20 mask=0x00000180");
    EXPECT_EQ(run.lines, expected);
}

TEST(PushCommand, SettingsFileAndHex) {
    ButtonSetting settings = ButtonSetting::Factory();
    settings.slot(0).setCode(ActionCode::RightClick);
    settings.slot(10).setCode(ActionCode::Macro);
    const auto path = std::filesystem::temp_directory_path() / "q5-push-settings.bin";
    {
        std::ofstream file(path, std::ios::binary);
        // Writes the raw settings bytes, ButtonSetting::kSize of them, as the file the tool reads.
        file.write(reinterpret_cast<const char*>(settings.data()), ButtonSetting::kSize);
    }
    const ToolRun run = RunTool("push --settings " + path.string() + " --hex");
    std::filesystem::remove(path);
    EXPECT_EQ(run.status, 0);
    ASSERT_EQ(run.lines.size(), 18u);
    // Slot 10's key 0x708 fills the first of the 24 entries; substr(8) keeps the comma in front of
    // the remaining 23 zero entries.
    EXPECT_EQ(run.lines[14], "command 128 keys=00000708" + EmptyKeys().substr(8));
    EXPECT_EQ(run.lines[16], "command 20 mask=0x00000181");
    // 432 hex digits make 216 bytes; the checks below cover bytes 0 to 11, zero bytes 12 to 155,
    // the 28 bytes from 156, and zero bytes from 184 to the end.
    ASSERT_EQ(run.lines[17].size(), 432u);
    EXPECT_EQ(run.lines[17].substr(0, 24), "140000008101000001060700");
    EXPECT_EQ(run.lines[17].substr(24, 2 * 144), std::string(2 * 144, '0'));
    EXPECT_EQ(run.lines[17].substr(2 * 156, 56),
              "4b6f72766f20354720576972"
              "6c65737320546f756368204d6f757365");
    EXPECT_EQ(run.lines[17].substr(2 * 184), std::string(2 * 32, '0'));
}

TEST(PushCommand, BadArgumentsAndUnreadableFile) {
    // Status 2 covers an unknown option, an option without its value, and an unreadable file;
    // nothing is printed in the last case.
    EXPECT_EQ(RunTool("push --frobnicate").status, 2);
    EXPECT_EQ(RunTool("push --settings").status, 2);
    const ToolRun missing = RunTool("push --settings /nonexistent/q5-settings.bin");
    EXPECT_EQ(missing.status, 2);
    EXPECT_TRUE(missing.lines.empty());
}

TEST(PushCommand, ApplicationsAddTheSlotsTheyChange) {
    AppFunctions apps;
    ASSERT_TRUE(apps.Add(u"winword.exe"));
    apps.apps()[0].own[12] = ActionRecord::WithCode(ActionCode::Copy);
    apps.apps()[0].own[9] =
        ActionRecord::WithCode(ActionCode::Win8StartScreen);  // its factory code
    const auto path = std::filesystem::temp_directory_path() / "q5-push-apps.bin";
    {
        const std::vector<std::uint8_t> bytes = apps.Encode();
        std::ofstream file(path, std::ios::binary);
        file.write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }
    const ToolRun run = RunTool("push --apps " + path.string());
    std::filesystem::remove(path);
    EXPECT_EQ(run.status, 0);
    ASSERT_EQ(run.lines.size(), 9u);
    EXPECT_EQ(run.lines[7], "command 128 keys=" + EmptyKeys());
    // 0x190 = 0x180 | 0x10 for slot 12; slot 9 holds its factory code, so it adds no bit.
    EXPECT_EQ(run.lines[8], "command 20 mask=0x00000190");
}

}  // namespace
}  // namespace q5

#endif
