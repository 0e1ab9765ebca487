/*
 * Reads and writes the stored macro's integer fields, which are kept as byte arrays so the structs
 * keep the stored layout; every access goes through the byte-image load and store helpers. The
 * play helpers turn damaged stored values into bounded ones.
 */
#include "editors/MacroInfo.h"

#include <algorithm>

#include "model/ByteImage.h"

namespace q5 {
namespace {

std::int32_t LoadI32(const std::array<std::uint8_t, 4>& bytes) {
    // The unsigned value is taken back as signed, so a negative value written by StoreI32 reads
    // back unchanged.
    return static_cast<std::int32_t>(LoadU32(bytes.data()));
}

void StoreI32(std::array<std::uint8_t, 4>& bytes, std::int32_t value) {
    StoreU32(bytes.data(), static_cast<std::uint32_t>(value));
}

}  // namespace

std::int32_t MacroStep::delayAfter() const {
    return LoadI32(delayAfterBytes);
}

void MacroStep::setDelayAfter(std::int32_t milliseconds) {
    StoreI32(delayAfterBytes, milliseconds);
}

std::uint32_t MacroStep::playPause() const {
    // A stored -5 waits 0 ms, 90000 waits 60000.
    return static_cast<std::uint32_t>(std::clamp(delayAfter(), 0, kMaxPauseMs));
}

std::int32_t tagMACROINFO::delayFlag() const {
    return LoadI32(delayFlagBytes);
}

void tagMACROINFO::setDelayFlag(std::int32_t value) {
    StoreI32(delayFlagBytes, value);
}

std::int32_t tagMACROINFO::loopFlag() const {
    return LoadI32(loopFlagBytes);
}

void tagMACROINFO::setLoopFlag(std::int32_t value) {
    StoreI32(loopFlagBytes, value);
}

std::int32_t tagMACROINFO::loopCount() const {
    return LoadI32(loopCountBytes);
}

void tagMACROINFO::setLoopCount(std::int32_t value) {
    StoreI32(loopCountBytes, value);
}

std::uint16_t tagMACROINFO::stepCount() const {
    return LoadU16(stepCountBytes.data());
}

void tagMACROINFO::setStepCount(std::uint16_t value) {
    StoreU16(stepCountBytes.data(), value);
}

std::size_t tagMACROINFO::usedSteps() const {
    // A stored count of 500 uses the 200 slots.
    return std::min<std::size_t>(stepCount(), kStepSlots);
}

std::int32_t tagMACROINFO::playRounds() const {
    // Loop on with a count of 150 plays 99 rounds, with 0 none; loop off plays once.
    return loopFlag() != 0 ? std::min(loopCount(), kMaxLoopCount) : 1;
}

std::u16string tagMACROINFO::name() const {
    return LoadUtf16(nameBytes);
}

void tagMACROINFO::setName(std::u16string_view name) {
    StoreUtf16(nameBytes, name);
}

}  // namespace q5
