/*
 * Reads the PNG files of the program's window pictures without a codec
 * library: 8-bit RGB and RGBA, not interlaced, any of the five row filters,
 * image data in one or more IDAT chunks (unpacked by Inflater). Every chunk's
 * CRC is checked. Palette, grey, 16-bit and interlaced pictures, pictures
 * wider or taller than kMaxSide and damaged files are refused, never read
 * beyond their end.
 *
 * The colour of an RGBA picture is taken as it is and its alpha dropped,
 * as a 24-bit bitmap holds it (and as GDI+ converted one).
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace q5 {

class PngReader {
public:
    static constexpr std::uint32_t kMaxSide = 16384;

    // Checks and unpacks the whole file; false refuses it, with no picture.
    bool Read(std::span<const std::uint8_t> file);

    // Zero until a file was read.
    int width() const { return static_cast<int>(m_width); }
    int height() const { return static_cast<int>(m_height); }

    // Writes the picture as rows of blue, green, red bytes, `stride` bytes
    // apart: the top row first, or with `bottomUp` the bottom row first (as
    // a DIB keeps them). False, writing nothing, where no picture was read
    // or `target` is too small.
    bool WriteBgr(std::span<std::uint8_t> target, std::size_t stride, bool bottomUp) const;

private:
    bool ReadChunks(std::span<const std::uint8_t> file);
    bool ReadHeader(std::span<const std::uint8_t> header);
    bool Unpack(std::span<const std::uint8_t> stream);
    bool Unfilter();
    std::size_t RowBytes() const { return std::size_t{m_width} * m_channels; }

    std::uint32_t m_width = 0;
    std::uint32_t m_height = 0;
    std::size_t m_channels = 0;
    // The rows as unpacked, each behind its filter byte; after Read without
    // the filters.
    std::vector<std::uint8_t> m_rows;
};

}  // namespace q5
