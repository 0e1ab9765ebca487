/*
 * Unpacks a zlib stream (deflate with its two-byte header and Adler-32
 * trailer) into a buffer of known size: stored, fixed-code and
 * dynamic-code blocks. The PNG reader takes its image data through it.
 * Every length, distance and code is checked against the stream and the
 * buffer, so a damaged or hostile stream is refused, never read or
 * written beyond.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace q5 {

class Inflater {
public:
    // True when `stream` is a sound zlib stream (no preset dictionary)
    // whose data is exactly `out.size()` bytes, now in `out`; bytes after
    // the Adler-32 are ignored. On false, `out` holds whatever was unpacked.
    static bool InflateExactly(std::span<const std::uint8_t> stream, std::span<std::uint8_t> out);

    static std::uint32_t Adler32(std::span<const std::uint8_t> bytes);

    // The most data a deflate stream of `compressedBytes` can unpack to:
    // a match of 258 bytes costs at least two bits.
    static constexpr std::size_t kMaxRatio = 258 * 4;
};

}  // namespace q5
