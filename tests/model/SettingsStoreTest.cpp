/*
 * Exercises SettingsStore against a simulated registry and message boxes: loading stored values
 * over the factory images, saving them, and ApplySettings. ApplySettings activates the working
 * copy, pushes it through a ConfigurationPusher and, only if the push succeeded, saves it, showing
 * a warning when the push or the save fails. The store keeps working, active and stored copies of
 * the button assignment, and the same three copies of the per-program table. Start follows the
 * start-up order the store expects: ResetToFactory first, then LoadSettings, which fills the
 * images but activates nothing.
 */
#include "model/SettingsStore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "AppFunctionsSamples.h"
#include "platform/sim/SimPlatform.h"

namespace q5 {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Pushes what the working copy holds at the time of the push.
class FakePusher final : public ConfigurationPusher {
public:
    explicit FakePusher(const ButtonSetting& working) : working_(working) {}
    // Copies the working setting at the moment of the push, so a test sees what the device was
    // sent; succeed decides the result.
    bool PushConfiguration() override {
        pushed.push_back(working_);
        return succeed;
    }
    bool succeed = true;
    std::vector<ButtonSetting> pushed;

private:
    // A reference to the store's working copy, so the store must outlive the pusher.
    const ButtonSetting& working_;
};

std::u16string LabelOf(ActionCode code) {
    // The label depends on the code byte modulo 26, so code byte 1 gives "label B", and codes 26
    // apart share a label.
    return u"label " + std::u16string(1, static_cast<char16_t>(u'A' + ToByte(code) % 26));
}

template <typename Image>
std::vector<std::uint8_t> Bytes(const Image& image, std::size_t length = Image::kSize) {
    return std::vector<std::uint8_t>(image.data(), image.data() + length);
}

std::vector<std::uint8_t> Pattern(std::size_t length, std::uint8_t seed) {
    // Byte i is i * 31 + seed modulo 256.
    std::vector<std::uint8_t> bytes(length);
    for (std::size_t i = 0; i < length; ++i) {
        bytes[i] = static_cast<std::uint8_t>(i * 31 + seed);
    }
    return bytes;
}

class SettingsStoreTest : public ::testing::Test {
protected:
    void Plant(std::u16string_view name, std::vector<std::uint8_t> data,
               std::uint32_t type = kRegBinary) {
        // Writes a value straight into the simulated registry under the settings key, as binary
        // unless another type is given.
        desktop.registry.SetValue(kSettingsKey, name, {type, std::move(data)});
    }
    std::vector<std::uint8_t> Stored(std::u16string_view name) {
        const auto value = desktop.registry.Value(kSettingsKey, name);
        // An absent value reads as empty, the same as an empty value would.
        return value ? value->data : std::vector<std::uint8_t>{};
    }
    void Start() {
        // The factory images come first, so any bytes LoadSettings does not take keep their
        // factory content.
        store.ResetToFactory(LabelOf);
        store.LoadSettings();
    }

    sim::SimPlatform desktop;
    SettingsStore store{desktop.registry, desktop.dialogs};
    // Declared after store, so the reference it takes to store.working() points into an object
    // already built.
    FakePusher pusher{store.working()};
};

TEST_F(SettingsStoreTest, FirstRunHasTheFactoryAssignmentAndLabels) {
    Start();
    EXPECT_EQ(store.working(), ButtonSetting::Factory());
    EXPECT_EQ(store.active(), ButtonSetting::Factory());
    for (int slot = 0; slot < kSlotCount; ++slot) {
        EXPECT_EQ(store.names().name(slot), LabelOf(FactoryCodeOfSlot(slot)));
    }
    EXPECT_EQ(store.macros(), MacroTable{});
    // Loading finds no key and creates none.
    EXPECT_FALSE(desktop.registry.HasKey(kSettingsKey));
}

TEST_F(SettingsStoreTest, ResetKeepsTheOtherRecordBytes) {
    store.working().slot(2).setCode(ActionCode::Macro);
    store.working().slot(2).setMacroNumber(4);
    store.working().reserved[0] = 9;
    // Reset puts back only the code, so the macro number and reserved[0] survive. Slot 2's factory
    // code is MiddleClick.
    store.ResetToFactory(LabelOf);
    EXPECT_EQ(store.working().slot(2).code(), ActionCode::MiddleClick);
    EXPECT_EQ(store.working().slot(2).macroNumber(), 4);
    EXPECT_EQ(store.working().reserved[0], 9);
    // Reset also makes the active copy equal to the working one.
    EXPECT_EQ(store.active(), store.working());
}

TEST_F(SettingsStoreTest, StoredValuesReplaceTheImagesWhole) {
    Plant(kButtonSettingValue, Pattern(ButtonSetting::kSize, 1));
    Plant(kButtonNameValue, Pattern(ButtonName::kSize, 2));
    Plant(kMacroSettingValue, Pattern(MacroTable::kSize, 3));
    Start();
    EXPECT_EQ(Bytes(store.working()), Pattern(ButtonSetting::kSize, 1));
    EXPECT_EQ(Bytes(store.names()), Pattern(ButtonName::kSize, 2));
    EXPECT_EQ(Bytes(store.macros()), Pattern(MacroTable::kSize, 3));
    // Loading does not activate: that is the start-up's later step.
    EXPECT_EQ(store.active(), ButtonSetting::Factory());
    // No key stays open after loading.
    EXPECT_EQ(desktop.registry.openKeyCount(), 0u);
}

TEST_F(SettingsStoreTest, AShortValueFillsOnlyTheLeadingBytes) {
    // 100 bytes cover the 16 leading bytes and the start of slot 0's 526-byte record, whose code
    // byte sits at offset 17, so only slot 0 changes. Slot 1's code byte at 16 + 526 + 1 = 543
    // keeps its factory code.
    Plant(kButtonSettingValue, std::vector<std::uint8_t>(100, 0));
    Start();
    EXPECT_EQ(store.working().slot(0).codeByte(), 0);
    for (int slot = 1; slot < kSlotCount; ++slot) {
        EXPECT_EQ(store.working().slot(slot).code(), FactoryCodeOfSlot(slot));
    }
}

TEST_F(SettingsStoreTest, ALongValueLeavesTheImageUntouched) {
    // One byte too many for ButtonSetting and four for the macro table: both images stay as the
    // factory made them.
    Plant(kButtonSettingValue, std::vector<std::uint8_t>(ButtonSetting::kSize + 1, 0x77));
    Plant(kMacroSettingValue, std::vector<std::uint8_t>(MacroTable::kSize + 4, 0x77));
    Start();
    EXPECT_EQ(store.working(), ButtonSetting::Factory());
    EXPECT_EQ(store.macros(), MacroTable{});
}

TEST_F(SettingsStoreTest, ValueTypesAreNotExamined) {
    // The type says string, yet the six bytes are copied as they are into the start of the names
    // image, which slot 0's name is not read from.
    Plant(kButtonNameValue, {'H', 0, 'i', 0, 0, 0}, 1 /* REG_SZ */);
    Start();
    EXPECT_EQ(store.names().name(0), LabelOf(ActionCode::LeftClick));  // leading bytes only
    EXPECT_EQ(store.names().data()[0], 'H');
}

TEST_F(SettingsStoreTest, NoAccessMeansFactorySettings) {
    Plant(kButtonSettingValue, Pattern(ButtonSetting::kSize, 1));
    // With the key unreadable, the stored bytes are never seen.
    desktop.registry.SetAccessDenied(true);
    Start();
    EXPECT_EQ(store.working(), ButtonSetting::Factory());
}

TEST_F(SettingsStoreTest, KeyIsOpenedWithTheSettingsAccess) {
    Start();
    ASSERT_FALSE(desktop.registry.accessLog().empty());
    for (const auto& access : desktop.registry.accessLog()) {
        // Every registry access while starting is an open with the same access mask, and nothing
        // is created.
        EXPECT_EQ(access.operation, "open");
        EXPECT_EQ(access.access, 0x2001Fu);
    }
}

TEST_F(SettingsStoreTest, SaveCreatesTheKeyAndWritesAllThreeValues) {
    Start();
    // Save creates the missing key, then writes each image whole as a binary value.
    EXPECT_TRUE(store.SaveSettings());
    EXPECT_EQ(Stored(kButtonSettingValue), Bytes(store.working()));
    EXPECT_EQ(Stored(kButtonNameValue), Bytes(store.names()));
    EXPECT_EQ(Stored(kMacroSettingValue), Bytes(store.macros()));
    EXPECT_EQ(desktop.registry.Value(kSettingsKey, kMacroSettingValue)->type, kRegBinary);
    EXPECT_EQ(desktop.registry.openKeyCount(), 0u);
}

TEST_F(SettingsStoreTest, AFailedSaveIsReported) {
    Start();
    desktop.registry.SetWritesFail(true);
    EXPECT_FALSE(store.SaveSettings());
    desktop.registry.SetWritesFail(false);
    // A denied access makes SaveSettings fail just as a failing write does.
    desktop.registry.SetAccessDenied(true);
    EXPECT_FALSE(store.SaveSettings());
}

TEST_F(SettingsStoreTest, BytesWrittenByAnotherProgramSurviveARoundTrip) {
    auto foreign = Pattern(ButtonSetting::kSize, 5);
    Plant(kButtonSettingValue, foreign);
    Start();
    store.working().slot(3).setCode(ActionCode::Paste);
    ASSERT_TRUE(store.ApplySettings(pusher, WindowHandle{}));
    // Slot 3's code byte lies at 16 + 526 × 3 + 1 = 1595. Setting Paste there, code 66, is the
    // only change the save makes to the foreign bytes.
    foreign[16 + 526 * 3 + 1] = 66;
    EXPECT_EQ(Stored(kButtonSettingValue), foreign);
}

TEST_F(SettingsStoreTest, ApplyActivatesPushesAndSaves) {
    Start();
    store.working().slot(5).setCode(ActionCode::Copy);
    // 0x42 is the owner window for any warning; none is shown on success.
    EXPECT_TRUE(store.ApplySettings(pusher, WindowHandle{0x42}));
    EXPECT_EQ(store.active(), store.working());
    ASSERT_EQ(pusher.pushed.size(), 1u);
    EXPECT_EQ(pusher.pushed[0].slot(5).code(), ActionCode::Copy);
    EXPECT_EQ(Stored(kButtonSettingValue), Bytes(store.working()));
    EXPECT_THAT(desktop.journal.AllLines(), IsEmpty());
}

TEST_F(SettingsStoreTest, ApplyWithoutDeviceWarnsAndStoresNothing) {
    Start();
    store.working().slot(5).setCode(ActionCode::Copy);
    pusher.succeed = false;
    // A failed push still activates the working copy but skips the save, so the key is never
    // created. The warning names 0x42 as its owner.
    EXPECT_FALSE(store.ApplySettings(pusher, WindowHandle{0x42}));
    EXPECT_EQ(store.active().slot(5).code(), ActionCode::Copy);
    EXPECT_FALSE(desktop.registry.HasKey(kSettingsKey));
    EXPECT_THAT(desktop.journal.AllLines(),
                ElementsAre("messagebox 0x42 \"Warning\" \"       Error code: 0x68       \" 0x0"));
}

TEST_F(SettingsStoreTest, ApplyWhoseSaveFailsWarnsToo) {
    Start();
    desktop.registry.SetWritesFail(true);
    EXPECT_FALSE(store.ApplySettings(pusher, WindowHandle{}));
    // The push ran and succeeded, and then the failed write produced the single warning.
    EXPECT_EQ(pusher.pushed.size(), 1u);
    EXPECT_EQ(desktop.journal.AllLines().size(), 1u);
}

// The stored assignment is what the next start brings back: it follows a
// load and a written value, never an Apply that failed before the save.
TEST_F(SettingsStoreTest, TheStoredAssignmentFollowsTheRegistryNotTheActiveCopy) {
    Plant(kButtonSettingValue, Pattern(ButtonSetting::kSize, 9));
    Start();
    EXPECT_EQ(Bytes(store.stored()), Pattern(ButtonSetting::kSize, 9));

    store.working().slot(2).setCode(ActionCode::Copy);
    pusher.succeed = false;
    EXPECT_FALSE(store.ApplySettings(pusher, WindowHandle{}));
    EXPECT_EQ(Bytes(store.stored()), Pattern(ButtonSetting::kSize, 9));

    desktop.registry.SetWritesFail(true);
    pusher.succeed = true;
    // A push that works followed by a failed write also leaves the stored copy at the loaded
    // bytes.
    EXPECT_FALSE(store.ApplySettings(pusher, WindowHandle{}));
    EXPECT_EQ(Bytes(store.stored()), Pattern(ButtonSetting::kSize, 9));

    desktop.registry.SetWritesFail(false);
    EXPECT_TRUE(store.ApplySettings(pusher, WindowHandle{}));
    EXPECT_EQ(store.stored(), store.working());
    EXPECT_EQ(store.stored().slot(2).code(), ActionCode::Copy);

    // SaveStoredAssignment writes the stored copy, changed here in place, rather than the working
    // copy.
    store.stored().slot(2).setCode(ActionCode::Paste);
    EXPECT_TRUE(store.SaveStoredAssignment());
    EXPECT_EQ(Stored(kButtonSettingValue), Bytes(store.stored()));
}

TEST_F(SettingsStoreTest, MacroTableSaveNeedsAnExistingKey) {
    Start();
    store.macros().setCount(1);
    // Without the key the table is not saved and no key is created. Once the key exists, only the
    // macro value is written.
    EXPECT_FALSE(store.SaveMacroTable());
    EXPECT_FALSE(desktop.registry.HasKey(kSettingsKey));
    desktop.registry.CreateKey(kSettingsKey);
    EXPECT_TRUE(store.SaveMacroTable());
    EXPECT_EQ(Stored(kMacroSettingValue), Bytes(store.macros()));
    EXPECT_FALSE(desktop.registry.Value(kSettingsKey, kButtonSettingValue));
}

}  // namespace
}  // namespace q5

namespace q5 {
namespace {

using test::WordCopies;

TEST_F(SettingsStoreTest, NoApplicationsWriteNoApplicationValue) {
    Start();
    EXPECT_TRUE(store.ApplySettings(pusher, {}));
    // With no programs and no earlier value, Apply writes no AppSetting value at all.
    EXPECT_FALSE(desktop.registry.Value(kSettingsKey, kAppSettingValue));
}

TEST_F(SettingsStoreTest, ApplicationsLoadAndBecomeActiveWithTheAssignment) {
    Plant(kAppSettingValue, WordCopies().Encode());
    Start();
    EXPECT_EQ(store.workingApps(), WordCopies());
    EXPECT_EQ(store.storedApps(), WordCopies());
    // Loading fills the working and stored tables, while the active table stays empty until
    // Activate.
    EXPECT_TRUE(store.activeApps().empty());
    store.Activate();
    EXPECT_EQ(store.activeApps(), WordCopies());
}

TEST_F(SettingsStoreTest, ApplySavesTheApplicationsBesideTheThreeValues) {
    Start();
    store.workingApps() = WordCopies();
    EXPECT_TRUE(store.ApplySettings(pusher, {}));
    EXPECT_EQ(store.activeApps(), WordCopies());
    EXPECT_EQ(Stored(kAppSettingValue), WordCopies().Encode());
    EXPECT_EQ(desktop.registry.Value(kSettingsKey, kAppSettingValue)->type, kRegBinary);
    // Removing every application stores that there are none.
    store.workingApps() = {};
    EXPECT_TRUE(store.ApplySettings(pusher, {}));
    // This is the header-only encoding of an empty table, unlike
    // NoApplicationsWriteNoApplicationValue, where nothing is written.
    EXPECT_EQ(Stored(kAppSettingValue), AppFunctions().Encode());
}

TEST_F(SettingsStoreTest, ARefusedApplicationValueMeansNoneAndIsKept) {
    std::vector<std::uint8_t> damaged = WordCopies().Encode();
    // Flips a bit at byte 10, inside the first program's name, and leaves the checksum as it was,
    // so Decode refuses the value.
    damaged[10] ^= 0x40;
    std::vector<std::uint8_t> longer(AppFunctions::kMaxEncodedSize + 1, 0);
    // The first 6 bytes, shorter than the header.
    const std::vector<std::uint8_t> shorter(damaged.begin(), damaged.begin() + 6);
    for (const auto& value : {damaged, longer, shorter}) {
        Plant(kAppSettingValue, value);
        Start();
        EXPECT_TRUE(store.workingApps().empty());
        EXPECT_TRUE(store.ApplySettings(pusher, {}));
        // A refused value loads as no programs. Apply with still no programs leaves the stored
        // bytes as they were instead of overwriting them.
        EXPECT_EQ(Stored(kAppSettingValue), value);
    }
    store.workingApps() = WordCopies();
    // Once programs are set, Apply replaces the kept value.
    EXPECT_TRUE(store.ApplySettings(pusher, {}));
    EXPECT_EQ(Stored(kAppSettingValue), WordCopies().Encode());
}

TEST_F(SettingsStoreTest, AFailedApplyKeepsTheStoredApplications) {
    Plant(kAppSettingValue, WordCopies().Encode());
    Start();
    store.workingApps() = {};
    pusher.succeed = false;
    // A failed push activates the empty working table but skips the save. Both the stored table
    // and the registry value therefore keep the loaded programs.
    EXPECT_FALSE(store.ApplySettings(pusher, {}));
    EXPECT_TRUE(store.activeApps().empty());
    EXPECT_EQ(store.storedApps(), WordCopies());
    EXPECT_EQ(Stored(kAppSettingValue), WordCopies().Encode());
}

}  // namespace
}  // namespace q5
