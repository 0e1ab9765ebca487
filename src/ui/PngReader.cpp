/*
 * Decodes an in-memory 8-bit RGB or RGBA PNG without interlacing and writes it as BGR rows. Read
 * checks each chunk's bounds, type letters and CRC, reads the header, collects the IDAT contents,
 * inflates them into m_rows as filter-prefixed rows and undoes the filters in place; WriteBgr then
 * copies from m_rows. Any failure resets the reader, so WriteBgr refuses after a failed Read.
 */
#include "ui/PngReader.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

#include "platform/Crc32.h"
#include "ui/Inflater.h"

namespace q5 {
namespace {

constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::size_t kHeaderBytes = 13;
constexpr std::uint32_t kMaxChunkLength = 0x7FFFFFFF;
// Length and type before a chunk's data, its CRC after.
constexpr std::size_t kChunkFrontBytes = 8;
constexpr std::size_t kChunkCrcBytes = 4;
constexpr std::uint8_t kBitDepth = 8;
constexpr std::uint8_t kColorTypeRgb = 2;
constexpr std::uint8_t kColorTypeRgba = 6;
constexpr std::size_t kRgbChannels = 3;
constexpr std::size_t kRgbaChannels = 4;
constexpr std::uint8_t kLowerCaseBit = 0x20;

enum class RowFilter : std::uint8_t { None, Sub, Up, Average, Paeth };

std::uint32_t BigEndian32(const std::uint8_t* bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 |
           std::uint32_t{bytes[2]} << 8 | bytes[3];
}

bool IsType(const std::uint8_t* type, const char (&name)[5]) {
    return std::memcmp(type, name, 4) == 0;
}

bool IsLetter(std::uint8_t byte) {
    // Clearing the case bit folds lower case onto upper case, so one range check accepts both; any
    // other type byte fails the read.
    const auto upper = static_cast<std::uint8_t>(byte & ~kLowerCaseBit);
    return upper >= 'A' && upper <= 'Z';
}

// Where a chunk's type has its first letter upper case, a reader must know it.
bool IsCritical(const std::uint8_t* type) {
    return (type[0] & kLowerCaseBit) == 0;
}

std::uint8_t Paeth(int left, int up, int upLeft) {
    // Ties go to left, then up: left 10, up 20 and upLeft 15 give estimate 15 and distances 5, 5
    // and 0, so upLeft wins.
    const int estimate = left + up - upLeft;
    const int toLeft = std::abs(estimate - left);
    const int toUp = std::abs(estimate - up);
    const int toUpLeft = std::abs(estimate - upLeft);
    if (toLeft <= toUp && toLeft <= toUpLeft) {
        return static_cast<std::uint8_t>(left);
    }
    return static_cast<std::uint8_t>(toUp <= toUpLeft ? up : upLeft);
}

// Undoes the filter of `row` (`bytes` long) against the unfiltered row
// above it; `pixel` bytes make one pixel. False for an unknown filter.
bool UnfilterRow(std::uint8_t filter, std::uint8_t* row, const std::uint8_t* above,
                 std::size_t bytes, std::size_t pixel) {
    switch (static_cast<RowFilter>(filter)) {
        case RowFilter::None:
            return true;
        case RowFilter::Sub:
            // The first pixel's bytes have no left neighbour and stay; later bytes add the already
            // unfiltered byte one pixel back, so the loop must run left to right.
            for (std::size_t i = pixel; i < bytes; ++i) {
                row[i] = static_cast<std::uint8_t>(row[i] + row[i - pixel]);
            }
            return true;
        case RowFilter::Up:
            for (std::size_t i = 0; i < bytes; ++i) {
                row[i] = static_cast<std::uint8_t>(row[i] + above[i]);
            }
            return true;
        case RowFilter::Average:
            for (std::size_t i = 0; i < bytes; ++i) {
                const int left = i >= pixel ? row[i - pixel] : 0;
                // The sum is taken in int before halving, so 200 + 100 gives 150 rather than
                // wrapping.
                row[i] = static_cast<std::uint8_t>(row[i] + ((left + above[i]) >> 1));
            }
            return true;
        case RowFilter::Paeth:
            for (std::size_t i = 0; i < bytes; ++i) {
                // Bytes of the first pixel use 0 for both left and upper-left.
                const bool first = i < pixel;
                row[i] =
                    static_cast<std::uint8_t>(row[i] + Paeth(first ? 0 : row[i - pixel], above[i],
                                                             first ? 0 : above[i - pixel]));
            }
            return true;
    }
    return false;
}

}  // namespace

bool PngReader::Read(std::span<const std::uint8_t> file) {
    *this = PngReader();
    // Resetting before and after a failed parse leaves no partial header or rows behind.
    if (!ReadChunks(file)) {
        *this = PngReader();
        return false;
    }
    return true;
}

bool PngReader::ReadChunks(std::span<const std::uint8_t> file) {
    if (file.size() < kSignature.size() ||
        !std::equal(kSignature.begin(), kSignature.end(), file.begin())) {
        return false;
    }
    std::vector<std::span<const std::uint8_t>> data;
    bool dataEnded = false;
    std::size_t at = kSignature.size();
    for (;;) {
        // `at` never passes file.size(), so these subtractions cannot wrap; a file ending inside a
        // chunk's length, type, data or CRC is refused.
        if (file.size() - at < kChunkFrontBytes) {
            return false;
        }
        const std::uint32_t length = BigEndian32(&file[at]);
        const std::uint8_t* type = &file[at + 4];
        if (length > kMaxChunkLength ||
            file.size() - at - kChunkFrontBytes < std::size_t{length} + kChunkCrcBytes ||
            !std::all_of(type, type + 4, IsLetter)) {
            return false;
        }
        // The CRC covers the type and data but not the length, so body starts at the type.
        const std::span<const std::uint8_t> body = file.subspan(at + 4, std::size_t{length} + 4);
        const std::span<const std::uint8_t> content = body.subspan(4);
        if (Crc32::Of(body) != BigEndian32(&file[at + 4 + body.size()])) {
            return false;
        }
        at += kChunkFrontBytes + length + kChunkCrcBytes;
        // The header comes first and once.
        const bool header = IsType(type, "IHDR");
        // Refuses both a first chunk other than IHDR and a second IHDR, since a read header leaves
        // m_width non-zero.
        if (header != (m_width == 0)) {
            return false;
        }
        if (header) {
            if (!ReadHeader(content)) {
                return false;
            }
        } else if (IsType(type, "IDAT")) {
            if (dataEnded) {
                return false;
            }
            data.push_back(content);
        } else if (IsType(type, "IEND")) {
            break;
        } else if (IsCritical(type) && !IsType(type, "PLTE")) {
            // A palette only suggests colours for a true-colour picture.
            return false;
        } else {
            // Any other chunk after the first IDAT marks the data ended, so IDAT chunks must be
            // consecutive.
            dataEnded = !data.empty();
        }
    }
    bool unpacked = false;
    // A single IDAT is inflated where it lies; several are copied into one buffer, since the zlib
    // stream runs across them.
    if (data.size() == 1) {
        unpacked = Unpack(data.front());
    } else {
        std::size_t size = 0;
        for (std::span<const std::uint8_t> piece : data) {
            size += piece.size();
        }
        std::vector<std::uint8_t> joined;
        joined.reserve(size);
        for (std::span<const std::uint8_t> piece : data) {
            joined.insert(joined.end(), piece.begin(), piece.end());
        }
        unpacked = Unpack(joined);
    }
    return unpacked && Unfilter();
}

bool PngReader::ReadHeader(std::span<const std::uint8_t> header) {
    if (header.size() != kHeaderBytes) {
        return false;
    }
    const std::uint32_t width = BigEndian32(&header[0]);
    const std::uint32_t height = BigEndian32(&header[4]);
    const std::uint8_t depth = header[8];
    const std::uint8_t colorType = header[9];
    const bool plain = header[10] == 0 && header[11] == 0 && header[12] == 0;
    // Compression, filter and interlace bytes must all be zero.
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide || depth != kBitDepth ||
        !plain || (colorType != kColorTypeRgb && colorType != kColorTypeRgba)) {
        return false;
    }
    m_width = width;
    m_height = height;
    m_channels = colorType == kColorTypeRgb ? kRgbChannels : kRgbaChannels;
    return true;
}

bool PngReader::Unpack(std::span<const std::uint8_t> stream) {
    // Both sides are at most 2^14 and a pixel 4 bytes: no overflow.
    const std::size_t total = std::size_t{m_height} * (1 + RowBytes());
    // More than the stream can hold is refused before anything is allocated.
    if (total / Inflater::kMaxRatio > stream.size()) {
        return false;
    }
    // Each row is a filter byte and RowBytes() pixel bytes, and Inflater must fill exactly that
    // many. Example: a total of 10320 needs a stream of at least 10 bytes (10320 / 1032).
    m_rows.resize(total);
    return Inflater::InflateExactly(stream, m_rows);
}

bool PngReader::Unfilter() {
    const std::size_t bytes = RowBytes();
    // The first row is unfiltered against zeros, each later row against the one above, already
    // unfiltered in place, so rows go top to bottom.
    const std::vector<std::uint8_t> blank(bytes, 0);
    const std::uint8_t* above = blank.data();
    for (std::size_t y = 0; y < m_height; ++y) {
        std::uint8_t* row = &m_rows[y * (bytes + 1)];
        // row[0] is the filter byte; an unknown value fails the whole read.
        if (!UnfilterRow(row[0], row + 1, above, bytes, m_channels)) {
            return false;
        }
        above = row + 1;
    }
    return true;
}

bool PngReader::WriteBgr(std::span<std::uint8_t> target, std::size_t stride, bool bottomUp) const {
    const std::size_t rowBytes = std::size_t{m_width} * kRgbChannels;
    // The last line starts at (height - 1) * stride and needs rowBytes more; dividing avoids
    // overflow. Example: height 3, stride 12, rowBytes 9 need 33 bytes. stride >= rowBytes keeps
    // the divisor non-zero.
    if (m_width == 0 || stride < rowBytes || target.size() < rowBytes ||
        (target.size() - rowBytes) / stride < std::size_t{m_height} - 1) {
        return false;
    }
    const std::size_t sourceBytes = RowBytes();
    for (std::size_t y = 0; y < m_height; ++y) {
        const std::uint8_t* from = &m_rows[y * (sourceBytes + 1) + 1];
        // bottomUp puts the first image row on the last line of target.
        const std::size_t line = bottomUp ? m_height - 1 - y : y;
        std::uint8_t* to = &target[line * stride];
        for (std::size_t x = 0; x < m_width; ++x, from += m_channels, to += kRgbChannels) {
            // The colour bytes are swapped into BGR order; stepping `from` by m_channels skips any
            // alpha byte.
            to[0] = from[2];
            to[1] = from[1];
            to[2] = from[0];
        }
    }
    return true;
}

}  // namespace q5
