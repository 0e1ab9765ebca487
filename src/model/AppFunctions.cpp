/*
 * Decodes, encodes and edits the gesture records of single applications. Decode checks the size
 * bounds, the CRC-32 and the signature, then reads the header and each entry through a
 * bounds-checked Reader. It refuses the whole value on any fault, duplicate name or leftover byte.
 * Encode writes the same layout and appends the checksum. Names are compared through a small case
 * fold, and RecordFor falls back to the main assignment for a slot an application leaves unset.
 */
#include "model/AppFunctions.h"

#include <algorithm>
#include <utility>

#include "model/ByteImage.h"
#include "platform/Crc32.h"

namespace q5 {
namespace {

constexpr std::array<std::uint8_t, 4> kSignature = {'Q', '5', 'A', 'P'};
// One bit per slot; with kSlotCount 3, for example, this would be 0b111.
constexpr std::uint16_t kSlotBits = (1u << kSlotCount) - 1;

// Upper case to lower case for the letters executable names carry: Latin
// (ASCII and Latin-1), Greek and Cyrillic.
char16_t FoldCase(char16_t unit) {
    // Each upper-case range maps to its lower case by a fixed offset, so u'A' (0x41) plus 0x20
    // gives u'a' (0x61). 0xD7 is left out because it lies inside the Latin-1 range but is not a
    // letter.
    if ((unit >= u'A' && unit <= u'Z') || (unit >= 0xC0 && unit <= 0xDE && unit != 0xD7) ||
        (unit >= 0x391 && unit <= 0x3A9) || (unit >= 0x410 && unit <= 0x42F)) {
        return static_cast<char16_t>(unit + 0x20);
    }
    // These Cyrillic capitals sit 0x50 below their lower-case forms.
    if (unit >= 0x400 && unit <= 0x40F) {
        return static_cast<char16_t>(unit + 0x50);
    }
    return unit;
}

// Both Add and Decode apply this rule: 1 to kMaxNameUnits units and no NUL.
bool ValidName(std::u16string_view name) {
    return !name.empty() && name.size() <= AppFunctions::kMaxNameUnits &&
           name.find(u'\0') == std::u16string_view::npos;
}

// Reads the value front to back; any read past its end fails the reader.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::optional<std::span<const std::uint8_t>> Take(std::size_t count) {
        // Compares against the bytes left rather than adding count to position_, so a huge count
        // cannot overflow.
        if (bytes_.size() - position_ < count) {
            return std::nullopt;
        }
        const auto taken = bytes_.subspan(position_, count);
        position_ += count;
        return taken;
    }
    std::optional<std::uint16_t> U16() {
        const auto field = Take(2);
        // A missing field gives none, which every caller treats as a refusal.
        return field ? std::optional(LoadU16(field->data())) : std::nullopt;
    }
    bool AtEnd() const { return position_ == bytes_.size(); }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t position_ = 0;
};

std::optional<AppEntry> DecodeEntry(Reader& reader) {
    const auto length = reader.U16();
    // The length is checked before any name bytes are taken, so a zero or oversized length is
    // refused without reading on; a length of 7, for example, then takes 14 bytes.
    if (!length || *length == 0 || *length > AppFunctions::kMaxNameUnits) {
        return std::nullopt;
    }
    const auto name = reader.Take(2u * *length);
    if (!name) {
        return std::nullopt;
    }
    AppEntry entry;
    for (std::size_t i = 0; i < *length; ++i) {
        entry.name.push_back(static_cast<char16_t>(LoadU16(name->data() + 2 * i)));
    }
    const auto mask = reader.U16();
    // The length has already passed, so ValidName here still has to catch a NUL. Any mask bit
    // above the slots refuses the entry.
    if (!ValidName(entry.name) || !mask || (*mask & ~kSlotBits) != 0) {
        return std::nullopt;
    }
    // Records follow in slot order, one for each set bit; a mask of 0b101 reads two records of
    // ActionRecord::kSize bytes, for slots 0 and 2.
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if ((*mask & (1u << slot)) == 0) {
            continue;
        }
        const auto record = reader.Take(ActionRecord::kSize);
        if (!record) {
            return std::nullopt;
        }
        ActionRecord own;
        std::copy(record->begin(), record->end(), own.bytes.begin());
        entry.own[static_cast<std::size_t>(slot)] = own;
    }
    return entry;
}

// Low byte first, which matches the little-endian layout Decode reads.
void PutU16(std::vector<std::uint8_t>& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

}  // namespace

// The four-iterator std::equal also compares lengths, so names of different lengths never match.
bool SameExeName(std::u16string_view a, std::u16string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char16_t x, char16_t y) { return FoldCase(x) == FoldCase(y); });
}

bool ExeNameLess(std::u16string_view a, std::u16string_view b) {
    return std::lexicographical_compare(
        a.begin(), a.end(), b.begin(), b.end(),
        [](char16_t x, char16_t y) { return FoldCase(x) < FoldCase(y); });
}

std::optional<AppFunctions> AppFunctions::Decode(std::span<const std::uint8_t> value) {
    // The size bounds come first, so no checksum is computed over a truncated or oversized value.
    if (value.size() < kHeaderSize + kChecksumSize || value.size() > kMaxEncodedSize) {
        return std::nullopt;
    }
    const auto covered = value.first(value.size() - kChecksumSize);
    // The CRC covers every byte before the last four, the signature included.
    if (LoadU32(value.data() + covered.size()) != Crc32::Of(covered) ||
        !std::equal(kSignature.begin(), kSignature.end(), covered.begin())) {
        return std::nullopt;
    }
    Reader reader(covered.subspan(kSignature.size()));
    const auto version = reader.U16();
    const auto count = reader.U16();
    // !count tests only that the field was read, so a count of 0 is accepted. A missing version
    // compares unequal to kVersion and is refused.
    if (version != kVersion || !count || *count > kMaxApplications) {
        return std::nullopt;
    }
    AppFunctions functions;
    for (std::size_t i = 0; i < *count; ++i) {
        auto entry = DecodeEntry(reader);
        // A name equal to an earlier one, ignoring case, refuses the whole value.
        if (!entry || functions.Find(entry->name)) {
            return std::nullopt;
        }
        functions.apps_.push_back(std::move(*entry));
    }
    // Bytes left over before the checksum refuse the value, so only the exact layout is accepted.
    if (!reader.AtEnd()) {
        return std::nullopt;
    }
    return functions;
}

std::vector<std::uint8_t> AppFunctions::Encode() const {
    std::vector<std::uint8_t> out(kSignature.begin(), kSignature.end());
    PutU16(out, kVersion);
    PutU16(out, static_cast<std::uint16_t>(apps_.size()));
    for (const AppEntry& app : apps_) {
        PutU16(out, static_cast<std::uint16_t>(app.name.size()));
        for (const char16_t unit : app.name) {
            PutU16(out, unit);
        }
        std::uint16_t mask = 0;
        for (int slot = 0; slot < kSlotCount; ++slot) {
            if (app.own[static_cast<std::size_t>(slot)]) {
                mask = static_cast<std::uint16_t>(mask | (1u << slot));
            }
        }
        PutU16(out, mask);
        // Only present records are written, in the same slot order as the mask bits, so Decode
        // reads each one back into its own slot.
        for (const auto& own : app.own) {
            if (own) {
                out.insert(out.end(), own->bytes.begin(), own->bytes.end());
            }
        }
    }
    const std::uint32_t checksum = Crc32::Of(out);
    out.resize(out.size() + kChecksumSize);
    // The checksum is computed before room for it is added, so it covers only the bytes in front
    // of it.
    StoreU32(out.data() + out.size() - kChecksumSize, checksum);
    return out;
}

const AppEntry* AppFunctions::Find(std::u16string_view exeName) const {
    const auto found = std::find_if(apps_.begin(), apps_.end(), [exeName](const AppEntry& app) {
        return SameExeName(app.name, exeName);
    });
    return found == apps_.end() ? nullptr : &*found;
}

AppEntry* AppFunctions::Find(std::u16string_view exeName) {
    // Reuses the const search and drops const from the result, which points into this object's own
    // vector.
    return const_cast<AppEntry*>(std::as_const(*this).Find(exeName));
}

bool AppFunctions::Add(std::u16string_view exeName) {
    if (!ValidName(exeName) || Find(exeName) || apps_.size() >= kMaxApplications) {
        return false;
    }
    apps_.push_back(AppEntry{std::u16string(exeName), {}});
    return true;
}

bool AppFunctions::Remove(std::u16string_view exeName) {
    const AppEntry* app = Find(exeName);
    if (!app) {
        return false;
    }
    // The pointer's distance from data() is the element's index for erase.
    apps_.erase(apps_.begin() + (app - apps_.data()));
    return true;
}

const ActionRecord& AppFunctions::RecordFor(const ButtonSetting& main, std::u16string_view exeName,
                                            int slot) const {
    if (const AppEntry* app = Find(exeName)) {
        // at() throws for a slot outside kSlotCount.
        if (const auto& own = app->own.at(static_cast<std::size_t>(slot))) {
            return *own;
        }
    }
    return main.slot(slot);
}

// True when some application has an own record for slot whose code byte differs from the
// kFactoryTable entry; an application without an own record for that slot does not count.
bool AppFunctions::ChangesSlot(int slot) const {
    const std::uint8_t factory = kFactoryTable.at(static_cast<std::size_t>(slot));
    return std::any_of(apps_.begin(), apps_.end(), [slot, factory](const AppEntry& app) {
        const auto& own = app.own.at(static_cast<std::size_t>(slot));
        return own && own->codeByte() != factory;
    });
}

}  // namespace q5
