// q5tool settings --export/--import on value files, run as the built binary.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include "AppFunctionsSamples.h"

#include "ToolRunner.h"
#include "model/AppFunctions.h"
#include "model/SettingsBackup.h"

namespace q5 {
namespace {

using test::NativePath;
using test::RunTool;
using ::testing::HasSubstr;

// Relies on TempDir ending with a path separator, as googletest's does.
std::string Temp(const char* name) {
    return ::testing::TempDir() + name;
}

// Byte i is (i * 5 + seed) modulo 256; with seed 1 it gives 1, 6, 11, ..., and i = 51 wraps to 0.
std::vector<std::uint8_t> Pattern(std::size_t length, std::uint8_t seed) {
    std::vector<std::uint8_t> bytes(length);
    for (std::size_t i = 0; i < length; ++i) {
        bytes[i] = static_cast<std::uint8_t>(i * 5 + seed);
    }
    return bytes;
}

// Truncates, so a shorter rewrite leaves no tail of the previous content.
void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::uint8_t> ReadBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream out;
    out << file.rdbuf();
    const std::string text = out.str();
    return {text.begin(), text.end()};
}

// Quotes the native path so a temporary directory with spaces survives the command line.
std::string Q(const std::string& path) {
    return "\"" + NativePath(path) + "\"";
}

// Writes the three value files at the sizes the tool expects; the next test shows 18404 being
// required for ButtonName.
class SettingsBackupCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        WriteBytes(settings, Pattern(17384, 1));
        WriteBytes(names, Pattern(18404, 2));
        WriteBytes(macros, Pattern(214004, 3));
    }
    std::string Files(const std::string& a, const std::string& b, const std::string& c) {
        return " --settings " + Q(a) + " --names " + Q(b) + " --macros " + Q(c);
    }

    std::string settings = Temp("q5_backup_settings.bin");
    std::string names = Temp("q5_backup_names.bin");
    std::string macros = Temp("q5_backup_macros.bin");
    std::string backup = Temp("q5_backup.reg");
};

// Exports the three files, then imports them into fresh paths. s2 is removed first, so the import
// must create it.
TEST_F(SettingsBackupCommandTest, ExportsAndImportsByteForByte) {
    const auto exported =
        RunTool("settings --export " + Q(backup) + Files(settings, names, macros));
    ASSERT_EQ(exported.status, 0) << exported.output;
    EXPECT_THAT(exported.output, HasSubstr("exported 3 value(s)"));

    const std::string s2 = Temp("q5_restored_settings.bin");
    const std::string n2 = Temp("q5_restored_names.bin");
    const std::string m2 = Temp("q5_restored_macros.bin");
    std::remove(s2.c_str());
    const auto imported = RunTool("settings --import " + Q(backup) + Files(s2, n2, m2));
    ASSERT_EQ(imported.status, 0) << imported.output;
    EXPECT_EQ(ReadBytes(s2), ReadBytes(settings));
    EXPECT_EQ(ReadBytes(n2), ReadBytes(names));
    EXPECT_EQ(ReadBytes(m2), ReadBytes(macros));
}

// A 100-byte names file fails the size check. The export still succeeds, but the backup holds only
// the other two values, in their order.
TEST_F(SettingsBackupCommandTest, LeavesOutAValueOfTheWrongSizeAndSaysSo) {
    WriteBytes(names, Pattern(100, 2));
    const auto exported =
        RunTool("settings --export " + Q(backup) + Files(settings, names, macros));
    ASSERT_EQ(exported.status, 0) << exported.output;
    EXPECT_THAT(exported.output,
                HasSubstr("ButtonName: stored with 100 bytes, not 18404, left out"));
    const auto parsed = SettingsBackup::Parse(std::string(
        reinterpret_cast<const char*>(ReadBytes(backup).data()), ReadBytes(backup).size()));
    ASSERT_TRUE(parsed.ok());
    ASSERT_EQ(parsed.values.size(), 2u);
    EXPECT_EQ(parsed.values[0].name, "ButtonSetting");
    EXPECT_EQ(parsed.values[1].name, "MacroSetting");
}

TEST_F(SettingsBackupCommandTest, RefusesADamagedFileAndWritesNothing) {
    ASSERT_EQ(RunTool("settings --export " + Q(backup) + Files(settings, names, macros)).status, 0);
    std::vector<std::uint8_t> text = ReadBytes(backup);
    // The last "=hex:" marks the last value; adding 5 skips the marker to that value's first
    // digit.
    const std::size_t digit = std::string(text.begin(), text.end()).rfind("=hex:") + 5;
    // The digit is flipped between '0' and '1', and any other digit becomes '0'.
    text[digit] = text[digit] == '0' ? '1' : '0';
    WriteBytes(backup, text);

    const std::string untouched = Temp("q5_untouched.bin");
    WriteBytes(untouched, {1, 2, 3});
    // The same scratch file is given for all three targets, so any write at all would show in it.
    const auto imported =
        RunTool("settings --import " + Q(backup) + Files(untouched, untouched, untouched));
    // Status 1 is a refused import; the target keeps its three bytes.
    EXPECT_EQ(imported.status, 1);
    EXPECT_THAT(imported.output, HasSubstr("the checksum does not match"));
    EXPECT_THAT(imported.output, HasSubstr("nothing was written"));
    EXPECT_EQ(ReadBytes(untouched), (std::vector<std::uint8_t>{1, 2, 3}));
}

// Giving both directions at once ends with status 2 before any file is read.
TEST_F(SettingsBackupCommandTest, RefusesBothDirectionsAtOnce) {
    const auto result = RunTool("settings --export " + Q(backup) + " --import " + Q(backup) +
                                Files(settings, names, macros));
    EXPECT_EQ(result.status, 2);
    EXPECT_THAT(result.output, HasSubstr("exclude each other"));
}

}  // namespace
}  // namespace q5

namespace q5 {
namespace {

using test::WordCopies;

// Adds an applications file holding the encoded WordCopies sample to the three value files.
class AppBackupCommandTest : public SettingsBackupCommandTest {
protected:
    void SetUp() override {
        SettingsBackupCommandTest::SetUp();
        WriteBytes(apps, WordCopies().Encode());
    }
    std::string apps = Temp("q5_backup_apps.bin");
};

// With --apps, the export count rises from 3 to 4, and an import with only --apps restores that
// value byte for byte.
TEST_F(AppBackupCommandTest, ExportsAndImportsTheApplications) {
    const auto exported = RunTool("settings --export " + Q(backup) +
                                  Files(settings, names, macros) + " --apps " + Q(apps));
    ASSERT_EQ(exported.status, 0) << exported.output;
    EXPECT_THAT(exported.output, HasSubstr("exported 4 value(s)"));
    const std::string restored = Temp("q5_restored_apps.bin");
    std::remove(restored.c_str());
    const auto imported = RunTool("settings --import " + Q(backup) + " --apps " + Q(restored));
    ASSERT_EQ(imported.status, 0) << imported.output;
    EXPECT_EQ(ReadBytes(restored), WordCopies().Encode());
}

// Importing a backup without applications writes the encoding of an empty AppFunctions and leaves
// the other files at their patterns.
TEST_F(AppBackupCommandTest, AnOlderBackupRestoresNoApplications) {
    ASSERT_EQ(RunTool("settings --export " + Q(backup) + Files(settings, names, macros)).status, 0);
    const auto imported = RunTool("settings --import " + Q(backup) +
                                  Files(settings, names, macros) + " --apps " + Q(apps));
    ASSERT_EQ(imported.status, 0) << imported.output;
    EXPECT_THAT(imported.output, HasSubstr("AppSetting: not in the backup, no applications"));
    EXPECT_EQ(ReadBytes(apps), AppFunctions().Encode());
    EXPECT_EQ(ReadBytes(settings), Pattern(17384, 1));
}

// Forty bytes of 7 are not accepted as an applications value, so only three values are exported.
TEST_F(AppBackupCommandTest, ARefusedStoredValueIsLeftOutOfTheExport) {
    WriteBytes(apps, std::vector<std::uint8_t>(40, 7));
    const auto exported = RunTool("settings --export " + Q(backup) +
                                  Files(settings, names, macros) + " --apps " + Q(apps));
    ASSERT_EQ(exported.status, 0) << exported.output;
    EXPECT_THAT(exported.output, HasSubstr("AppSetting: refused by the program, left out"));
    EXPECT_THAT(exported.output, HasSubstr("exported 3 value(s)"));
}

// The report needs at least 15 lines after "applications: 1"; at[5] is slot 3, whose line shows
// its code and text.
TEST_F(AppBackupCommandTest, TheReportListsEachApplicationsSlots) {
    const auto report = RunTool("settings --apps " + Q(apps));
    ASSERT_EQ(report.status, 0) << report.output;
    const auto lines = report.lines();
    const auto at = std::find(lines.begin(), lines.end(), "applications: 1");
    ASSERT_NE(at, lines.end()) << report.output;
    ASSERT_GE(lines.end() - at, 15);
    EXPECT_EQ(at[1], "application \"WINWORD.EXE\"");
    EXPECT_EQ(at[2], "  slot  0 tc_singleleftclk         as all applications");
    EXPECT_EQ(at[5], "  slot  3 tc_singlescrollup        code  65 \"\"");
    WriteBytes(apps, std::vector<std::uint8_t>(40, 7));
    EXPECT_THAT(RunTool("settings --apps " + Q(apps)).lines(),
                ::testing::Contains("applications: 0 (the stored value was refused)"));
}

}  // namespace
}  // namespace q5
