/*
 * Keeps the settings images (working, stored and active copies of the assignment and applications,
 * plus names and macros) in one heap block and moves them to and from one registry key.
 * LoadSettings fills the working copies and takes them as the stored ones. Activate copies working
 * into active, and ApplySettings activates, pushes the configuration and saves. The stored copies
 * follow what was last read from or written to the registry.
 */
#include "model/SettingsStore.h"

#include <algorithm>
#include <vector>

namespace q5 {
namespace {

// Large enough for every image, and one byte more than the longest
// "AppSetting", so that a longer value is seen to be longer.
constexpr std::size_t kReadBufferSize =
    std::max(sizeof(MacroTable), AppFunctions::kMaxEncodedSize + 1);

// A view of exactly Image::kSize bytes of the image itself, so a registry read fills the image in
// place.
template <typename Image>
std::span<std::uint8_t> BytesOf(Image& image) {
    return std::span(image.data(), Image::kSize);
}

template <typename Image>
std::span<const std::uint8_t> BytesOf(const Image& image) {
    return std::span(image.data(), Image::kSize);
}

}  // namespace

SettingsStore::SettingsStore(Registry& registry, Dialogs& dialogs)
    : registry_(registry), dialogs_(dialogs), images_(std::make_unique<Images>()) {}

// Changes the working codes and names, then the active copies; the registry and the stored copies
// stay as they were until a save.
void SettingsStore::ResetToFactory(const LabelOfCode& labelOf) {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const ActionCode code = FactoryCodeOfSlot(slot);
        working().slot(slot).setCode(code);
        names().setName(slot, labelOf(code));
    }
    Activate();
}

bool SettingsStore::OpenKey(RegistryKey& key) {
    return registry_.RegOpenKeyExW(kHkeyLocalMachine, kSettingsKey, kSettingsAccess, key) ==
           kErrorSuccess;
}

bool SettingsStore::OpenOrCreateKey(RegistryKey& key) {
    return OpenKey(key) || registry_.RegCreateKeyExW(kHkeyLocalMachine, kSettingsKey,
                                                     kSettingsAccess, key) == kErrorSuccess;
}

// A failed read, such as an absent value, leaves the image's previous bytes, and a shorter value
// replaces only its first bytes: 10 bytes read into a 20-byte image leave bytes 10 to 19 as they
// were.
void SettingsStore::ReadValue(RegistryKey key, std::u16string_view name,
                              std::span<std::uint8_t> image) {
    // One buffer, as large as the largest image, serves every read.
    readBuffer_.resize(kReadBufferSize);
    // Cut to the image's size, so the registry never supplies more bytes than the image holds.
    const std::span<std::uint8_t> buffer(readBuffer_.data(), image.size());
    std::uint32_t type = 0;
    std::uint32_t size = 0;
    if (registry_.RegQueryValueExW(key, name, type, buffer, size) != kErrorSuccess) {
        return;
    }
    std::copy_n(buffer.begin(), std::min<std::size_t>(size, image.size()), image.begin());
}

void SettingsStore::LoadSettings() {
    RegistryKey key;
    if (OpenKey(key)) {
        ReadValue(key, kButtonSettingValue, BytesOf(working()));
        ReadValue(key, kButtonNameValue, BytesOf(names()));
        ReadApps(key);
        registry_.RegCloseKey(key);
    }
    // Taken whether or not the key opened, so without a key the stored copies equal the unchanged
    // working ones.
    stored() = working();
    storedApps() = workingApps();
    if (OpenKey(key)) {
        ReadValue(key, kMacroSettingValue, BytesOf(macros()));
        registry_.RegCloseKey(key);
    }
}

void SettingsStore::ReadApps(RegistryKey key) {
    readBuffer_.resize(kReadBufferSize);
    std::uint32_t type = 0;
    std::uint32_t size = 0;
    // Cleared first, so an absent or refused value leaves no applications; appsRefused_ ends true
    // for every outcome except an absent value or one that decodes.
    workingApps() = {};
    const long status = registry_.RegQueryValueExW(key, kAppSettingValue, type, readBuffer_, size);
    appsRefused_ = status != kErrorFileNotFound;
    // The size check keeps first(size) inside the buffer.
    if (status != kErrorSuccess || size > readBuffer_.size()) {
        return;
    }
    if (auto apps = AppFunctions::Decode(std::span(readBuffer_).first(size))) {
        workingApps() = std::move(*apps);
        appsRefused_ = false;
    }
}

bool SettingsStore::WriteValue(RegistryKey key, std::u16string_view name,
                               std::span<const std::uint8_t> image) {
    return registry_.RegSetValueExW(key, name, kRegBinary, image) == kErrorSuccess;
}

bool SettingsStore::SaveSettings() {
    bool written = false;
    RegistryKey key;
    // Each value is written even after an earlier one failed, and each stored copy changes only
    // when its own value was written.
    if (OpenOrCreateKey(key)) {
        written = WriteValue(key, kButtonSettingValue, BytesOf(working()));
        if (written) {
            stored() = working();
        }
        written = WriteValue(key, kButtonNameValue, BytesOf(names())) && written;
        if (AppsToWrite()) {
            const bool appsWritten = WriteValue(key, kAppSettingValue, workingApps().Encode());
            if (appsWritten) {
                storedApps() = workingApps();
            }
            written = appsWritten && written;
        }
        registry_.RegCloseKey(key);
    }
    // Written through its own open, which creates the key, even when the key above could not be
    // opened; the result is true only when every attempted write succeeded.
    const bool macrosWritten = WriteAlone(kMacroSettingValue, BytesOf(macros()), true);
    return written && macrosWritten;
}

void SettingsStore::Activate() {
    images_->active = images_->working;
    images_->activeApps = images_->workingApps;
}

bool SettingsStore::ApplySettings(ConfigurationPusher& pusher, WindowHandle owner) {
    Activate();
    // A failed push skips the save; the active copies stay changed either way, and one warning
    // covers both failures.
    if (pusher.PushConfiguration() && SaveSettings()) {
        return true;
    }
    dialogs_.MessageBoxW(owner, kApplyWarningText, kWarningCaption, kMbOk);
    return false;
}

bool SettingsStore::SaveMacroTable() {
    return WriteAlone(kMacroSettingValue, BytesOf(macros()), false);
}

// Writes the stored copy, not the working one, and only into an existing key.
bool SettingsStore::SaveStoredAssignment() {
    return WriteAlone(kButtonSettingValue, BytesOf(stored()), false);
}

bool SettingsStore::SaveStoredApps() {
    return WriteAlone(kAppSettingValue, storedApps().Encode(), false);
}

bool SettingsStore::WriteAlone(std::u16string_view name, std::span<const std::uint8_t> image,
                               bool createKey) {
    RegistryKey key;
    if (!(createKey ? OpenOrCreateKey(key) : OpenKey(key))) {
        return false;
    }
    const bool written = WriteValue(key, name, image);
    // The key is closed whatever the write's result.
    registry_.RegCloseKey(key);
    return written;
}

}  // namespace q5
