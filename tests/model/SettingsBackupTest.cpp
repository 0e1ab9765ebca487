// The settings backup file: its exact text, the round trip, and every way a
// damaged or foreign file is refused.
#include <gtest/gtest.h>

#include <string>

#include "model/AppFunctions.h"
#include "model/SettingsBackup.h"

namespace q5 {
namespace {

// Byte i is i * 7 + seed modulo 256, so the bytes vary and each seed gives a different image of
// the same length.
std::vector<std::uint8_t> Pattern(std::size_t length, std::uint8_t seed) {
    std::vector<std::uint8_t> bytes(length);
    for (std::size_t i = 0; i < length; ++i) {
        bytes[i] = static_cast<std::uint8_t>(i * 7 + seed);
    }
    return bytes;
}

// The three lengths are the exact sizes the parser requires for these names. One byte fewer or
// more gives WrongSize, as RefusesAWrongSize and Fits show.
std::vector<BackupValue> AllValues() {
    return {{"ButtonSetting", Pattern(17384, 1)},
            {"ButtonName", Pattern(18404, 2)},
            {"MacroSetting", Pattern(214004, 3)}};
}

// The file with its first `from` replaced by `to`.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    // When from is absent, the test fails and the message names the missing text.
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
}

// Keeps only the error of a parse, for tests that check nothing but the reason.
BackupError ErrorOf(const std::string& text) {
    return SettingsBackup::Parse(text).error;
}

const std::string kHead =
    "Windows Registry Editor Version 5.00\r\n\r\n"
    "[HKEY_LOCAL_MACHINE\\Software\\Korvo\\Fingrel\\Q5]\r\n";

TEST(SettingsBackupTest, EncodesTheRegistryEditorFormat) {
    // Value bytes are written as lowercase two-digit hex joined by commas, while the checksum is
    // eight uppercase digits. Every line ends in CRLF, and the file ends with a blank line.
    const std::string text = SettingsBackup::Encode({{"ButtonSetting", {0x00, 0x1f, 0xff}}});
    const std::uint32_t sum = SettingsBackup::Checksum({{"ButtonSetting", {0x00, 0x1f, 0xff}}});
    char hex[9];
    // Formats the sum as the expected line does, with eight digits and leading zeros kept.
    std::snprintf(hex, sizeof hex, "%08X", sum);
    EXPECT_EQ(text,
              "Windows Registry Editor Version 5.00\r\n\r\n"
              "; Korvo Q5 settings backup\r\n"
              "; q5-checksum: crc32 " +
                  std::string(hex) +
                  "\r\n\r\n"
                  "[HKEY_LOCAL_MACHINE\\Software\\Korvo\\Fingrel\\Q5]\r\n"
                  "\"ButtonSetting\"=hex:00,1f,ff\r\n\r\n");
}

TEST(SettingsBackupTest, ChecksumIsCrc32OfNamesAndBytes) {
    // CRC-32 of "A\0" + 0x01: computed independently.
    EXPECT_EQ(SettingsBackup::Checksum({{"A", {0x01}}}), 0xF91E0E73u);
}

TEST(SettingsBackupTest, WrapsLinesUnderEightyColumns) {
    const std::string text = SettingsBackup::Encode(AllValues());
    std::size_t start = 0;
    // Walks the file line by line. Every line, including the last, must end in CRLF and hold fewer
    // than 80 characters before it.
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        ASSERT_NE(end, std::string::npos);
        EXPECT_LT(end - start, 80u);
        start = end + 2;
    }
}

TEST(SettingsBackupTest, RoundTripsEveryValueByteForByte) {
    const auto values = AllValues();
    const BackupParseResult parsed = SettingsBackup::Parse(SettingsBackup::Encode(values));
    ASSERT_TRUE(parsed.ok()) << SettingsBackup::Describe(parsed);
    // Parse gives back the values in the order they were written, with their bytes unchanged.
    EXPECT_EQ(parsed.values, values);
}

TEST(SettingsBackupTest, RoundTripsASubsetInAnyOrder) {
    // Only two of the values, with MacroSetting first: a file need not hold every value, and their
    // order is kept.
    const std::vector<BackupValue> values = {{"MacroSetting", Pattern(214004, 9)},
                                             {"ButtonSetting", Pattern(17384, 8)}};
    const BackupParseResult parsed = SettingsBackup::Parse(SettingsBackup::Encode(values));
    ASSERT_TRUE(parsed.ok());
    EXPECT_EQ(parsed.values, values);
}

TEST(SettingsBackupTest, AcceptsBomLfLinesAndUpperCaseHex) {
    const std::vector<BackupValue> values = {{"ButtonSetting", Pattern(17384, 0xAB)}};
    // Prefixes a UTF-8 byte order mark.
    std::string text = "\xEF\xBB\xBF" + SettingsBackup::Encode(values);
    std::string lf;
    // Drops every carriage return, leaving LF line ends.
    for (char c : text) {
        if (c != '\r') {
            lf += c;
        }
    }
    const std::size_t body = lf.find("=hex:");
    // Uppercases everything after the first "=hex:", which with a single value means all its hex
    // digits and continuation lines.
    for (std::size_t i = body + 5; i < lf.size(); ++i) {
        lf[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(lf[i])));
    }
    const BackupParseResult parsed = SettingsBackup::Parse(lf);
    ASSERT_TRUE(parsed.ok()) << SettingsBackup::Describe(parsed);
    EXPECT_EQ(parsed.values, values);
}

TEST(SettingsBackupTest, RefusesABadHeader) {
    const std::string good = SettingsBackup::Encode(AllValues());
    // Version 4.00, the REGEDIT4 header, empty text and binary data are all BadHeader.
    EXPECT_EQ(ErrorOf(Replace(good, "Version 5.00", "Version 4.00")), BackupError::BadHeader);
    EXPECT_EQ(ErrorOf("REGEDIT4\r\n"), BackupError::BadHeader);
    EXPECT_EQ(ErrorOf(""), BackupError::BadHeader);
    EXPECT_EQ(ErrorOf(std::string("\x89PNG\r\n\x1a\n", 8)), BackupError::BadHeader);
}

TEST(SettingsBackupTest, RefusesAnotherKey) {
    const std::string good = SettingsBackup::Encode(AllValues());
    // Another key path or another hive is WrongKey.
    EXPECT_EQ(ErrorOf(Replace(good, "Fingrel", "Other")), BackupError::WrongKey);
    EXPECT_EQ(ErrorOf(Replace(good, "HKEY_LOCAL_MACHINE", "HKEY_CURRENT_USER")),
              BackupError::WrongKey);
    // A second key section, even our own again.
    EXPECT_EQ(ErrorOf(good + "[HKEY_LOCAL_MACHINE\\Software\\Korvo\\Fingrel\\Q5]\r\n"),
              BackupError::WrongKey);
    // Registry keys ignore case.
    EXPECT_TRUE(SettingsBackup::Parse(Replace(good, "Software", "SOFTWARE")).ok());
}

TEST(SettingsBackupTest, RefusesValuesOutsideTheKeyAndForeignValues) {
    // A value line that comes before any key section is refused for that reason alone.
    EXPECT_EQ(ErrorOf("Windows Registry Editor Version 5.00\r\n\"ButtonSetting\"=hex:00\r\n"),
              BackupError::ValueOutsideKey);
    EXPECT_EQ(ErrorOf(kHead + "\"Other\"=hex:00\r\n"), BackupError::UnknownValue);
    // Only the plain hex: type is taken. A dword, a hex(7) type, a name missing its closing quote
    // and the default value @ are all BadValueLine.
    EXPECT_EQ(ErrorOf(kHead + "\"ButtonSetting\"=dword:00000001\r\n"), BackupError::BadValueLine);
    EXPECT_EQ(ErrorOf(kHead + "\"ButtonSetting\"=hex(7):00\r\n"), BackupError::BadValueLine);
    EXPECT_EQ(ErrorOf(kHead + "\"ButtonSetting=hex:00\r\n"), BackupError::BadValueLine);
    EXPECT_EQ(ErrorOf(kHead + "@=\"x\"\r\n"), BackupError::BadValueLine);
}

TEST(SettingsBackupTest, RefusesAWrongSize) {
    auto values = AllValues();
    // ButtonName one byte short and ButtonSetting one byte long both give WrongSize.
    values[1].bytes.pop_back();
    EXPECT_EQ(ErrorOf(SettingsBackup::Encode(values)), BackupError::WrongSize);
    values = AllValues();
    values[0].bytes.push_back(0);
    const BackupParseResult longer = SettingsBackup::Parse(SettingsBackup::Encode(values));
    EXPECT_EQ(longer.error, BackupError::WrongSize);
    // A refused file gives no values at all, not even those read before the error.
    EXPECT_TRUE(longer.values.empty());
}

TEST(SettingsBackupTest, RefusesBadHex) {
    const std::string good = SettingsBackup::Encode({{"ButtonSetting", Pattern(17384, 0)}});
    // With seed 0 the first value starts 00,07. The four changes are a non-hex digit, three
    // digits, an empty field and a single digit.
    EXPECT_EQ(ErrorOf(Replace(good, "=hex:00,07", "=hex:0g,07")), BackupError::BadHex);
    EXPECT_EQ(ErrorOf(Replace(good, "=hex:00,07", "=hex:000,07")), BackupError::BadHex);
    EXPECT_EQ(ErrorOf(Replace(good, "=hex:00,07", "=hex:00,,07")), BackupError::BadHex);
    EXPECT_EQ(ErrorOf(Replace(good, "=hex:00,07", "=hex:0,07")), BackupError::BadHex);
    // A continued line must end in a comma before the backslash.
    const std::size_t wrap = good.find(",\\\r\n");
    std::string noComma = good;
    noComma.erase(wrap, 1);
    EXPECT_EQ(ErrorOf(noComma), BackupError::BadHex);
}

TEST(SettingsBackupTest, RefusesAChangedValueByItsChecksum) {
    const std::string good = SettingsBackup::Encode(AllValues());
    // With seed 1 the first bytes are 01 and 08. Changing 08 to 09 keeps the file well formed, so
    // only the checksum can tell.
    EXPECT_EQ(ErrorOf(Replace(good, "=hex:01,08", "=hex:01,09")), BackupError::ChecksumMismatch);
    // An unreadable checksum is BadChecksumLine, while a missing one, below, is NoChecksum.
    EXPECT_EQ(ErrorOf(Replace(good, "crc32 ", "crc32 x")), BackupError::BadChecksumLine);
    const std::size_t line = good.find("; q5-checksum");
    const std::size_t end = good.find("\r\n", line) + 2;
    std::string none = good;
    none.erase(line, end - line);
    EXPECT_EQ(ErrorOf(none), BackupError::NoChecksum);
    std::string twice = good;
    // A second, identical checksum line is refused as well.
    twice.insert(line, good.substr(line, end - line));
    EXPECT_EQ(ErrorOf(twice), BackupError::BadChecksumLine);
}

TEST(SettingsBackupTest, RefusesATruncatedFile) {
    const std::string good = SettingsBackup::Encode(AllValues());
    // Cut inside a continued value, at a value's end, and before the last value.
    EXPECT_EQ(ErrorOf(good.substr(0, good.find(",\\\r\n", good.size() / 2) + 4)),
              BackupError::Truncated);
    EXPECT_EQ(ErrorOf(good.substr(0, good.find(",\\\r\n", good.size() / 2))),
              BackupError::WrongSize);
    // Without MacroSetting, both remaining values are whole, and a missing value alone is allowed.
    // The checksum, though, was computed over all three values and no longer matches.
    EXPECT_EQ(ErrorOf(good.substr(0, good.find("\"MacroSetting\""))),
              BackupError::ChecksumMismatch);
    // A file cut before the key section has its headers and checksum but no values.
    EXPECT_EQ(ErrorOf(good.substr(0, good.find("[HKEY"))), BackupError::NoValues);
}

TEST(SettingsBackupTest, RefusesADuplicateValue) {
    const std::vector<BackupValue> one = {{"ButtonSetting", Pattern(17384, 0)}};
    const std::string text = SettingsBackup::Encode(one);
    const std::size_t at = text.find("\"ButtonSetting\"");
    // Takes the text from the value's name to the file's end, less the last 2 characters. This
    // drops the final blank line, so the copy ends right after its own line.
    const std::string value = text.substr(at, text.size() - 2 - at);
    const BackupParseResult parsed = SettingsBackup::Parse(text + value);
    EXPECT_EQ(parsed.error, BackupError::DuplicateValue);
    EXPECT_GT(parsed.line, 6u);
    // Value names ignore case too.
    EXPECT_EQ(ErrorOf(text + Replace(value, "ButtonSetting", "buttonsetting")),
              BackupError::DuplicateValue);
}

TEST(SettingsBackupTest, RefusesHugeLinesAndFiles) {
    const std::string good = SettingsBackup::Encode(AllValues());
    // A comment line is measured too: 5000 characters give LineTooLong. So does a single
    // 5000-character line, so length is checked before the header.
    EXPECT_EQ(ErrorOf(Replace(good, "; Korvo", "; " + std::string(5000, 'x'))),
              BackupError::LineTooLong);
    EXPECT_EQ(ErrorOf(std::string(5000, 'W')), BackupError::LineTooLong);
    // kMaxFileSize newlines added to a valid file keep every line short but push the size past the
    // limit.
    EXPECT_EQ(ErrorOf(good + std::string(SettingsBackup::kMaxFileSize, '\n')),
              BackupError::FileTooLarge);
}

TEST(SettingsBackupTest, DescribesTheReasonAndLine) {
    const BackupParseResult parsed = SettingsBackup::Parse(kHead + "\"Other\"=hex:00\r\n");
    EXPECT_EQ(SettingsBackup::Describe(parsed),
              "not a settings backup: a value is not ButtonSetting, ButtonName, MacroSetting or "
              "AppSetting "
              "(line 4)");
}

}  // namespace
}  // namespace q5

namespace q5 {
namespace {

// Two programs, each with one own record, in slots 3 and 12.
AppFunctions TwoApps() {
    AppFunctions apps;
    EXPECT_TRUE(apps.Add(u"winword.exe"));
    EXPECT_TRUE(apps.Add(u"excel.exe"));
    apps.apps()[0].own[3] = ActionRecord::WithCode(ActionCode::Copy);
    apps.apps()[1].own[12] = ActionRecord::WithCode(ActionCode::Macro);
    return apps;
}

TEST(SettingsBackupTest, CarriesTheApplicationsByteForByte) {
    std::vector<BackupValue> values = AllValues();
    // AppSetting is carried as the exact bytes that AppFunctions::Encode wrote.
    values.push_back({"AppSetting", TwoApps().Encode()});
    const BackupParseResult parsed = SettingsBackup::Parse(SettingsBackup::Encode(values));
    ASSERT_TRUE(parsed.ok()) << SettingsBackup::Describe(parsed);
    EXPECT_EQ(parsed.values, values);
}

TEST(SettingsBackupTest, ABackupWithoutApplicationsStillParses) {
    const BackupParseResult parsed = SettingsBackup::Parse(SettingsBackup::Encode(AllValues()));
    ASSERT_TRUE(parsed.ok());
    // AppSetting may be absent, as any other value may.
    EXPECT_EQ(parsed.values, AllValues());
}

TEST(SettingsBackupTest, RefusesApplicationsThatTheProgramWouldRefuse) {
    std::vector<std::uint8_t> damaged = TwoApps().Encode();
    // Byte 12 lies in the first program's name, and the value is not sealed again, so
    // AppFunctions::Decode refuses it on its checksum. The backup's own checksum is computed over
    // the damaged bytes and still matches.
    damaged[12] ^= 0x01;
    const BackupParseResult parsed =
        SettingsBackup::Parse(SettingsBackup::Encode({{"AppSetting", damaged}}));
    EXPECT_EQ(parsed.error, BackupError::RefusedApplications);
    EXPECT_TRUE(parsed.values.empty());
    EXPECT_EQ(SettingsBackup::Describe(parsed),
              "not a settings backup: its AppSetting value is damaged or of another version "
              "(line 7)");
    // One byte past kMaxEncodedSize gives WrongSize rather than RefusedApplications.
    const std::vector<std::uint8_t> tooLong(AppFunctions::kMaxEncodedSize + 1, 0);
    EXPECT_EQ(SettingsBackup::Parse(SettingsBackup::Encode({{"AppSetting", tooLong}})).error,
              BackupError::WrongSize);
}

TEST(SettingsBackupTest, FitsImagesByTheirSizeAndApplicationsByTheirReader) {
    // AppSetting fits when it decodes, ButtonSetting only at its exact size, and an unknown name
    // does not fit.
    EXPECT_TRUE(SettingsBackup::Fits("AppSetting", TwoApps().Encode()));
    EXPECT_FALSE(SettingsBackup::Fits("AppSetting", std::vector<std::uint8_t>(20, 0)));
    EXPECT_TRUE(SettingsBackup::Fits("ButtonSetting", std::vector<std::uint8_t>(17384, 0)));
    EXPECT_FALSE(SettingsBackup::Fits("ButtonSetting", std::vector<std::uint8_t>(17383, 0)));
    EXPECT_FALSE(SettingsBackup::Fits("Other", {}));
}

}  // namespace
}  // namespace q5
