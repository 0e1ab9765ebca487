// PNG files through the reader of the window pictures: the chunk walk, the
// header, the inflater, the row filters and the pixel copy into a bottom-up
// DIB layout and a top-down one. The first input byte chooses (bit 0)
// whether every chunk's CRC is made right first, so that mutations reach
// the image data instead of stopping at the checksum.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "platform/Crc32.h"
#include "ui/PngReader.h"

namespace {

constexpr std::size_t kSignatureBytes = 8;

std::uint32_t BigEndian32(const std::uint8_t* bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 |
           std::uint32_t{bytes[2]} << 8 | bytes[3];
}

void FixChunkCrcs(std::vector<std::uint8_t>& file) {
    std::size_t at = kSignatureBytes;
    while (file.size() >= at + 12) {
        const std::size_t length = BigEndian32(&file[at]);
        if (file.size() - at - 12 < length) {
            return;
        }
        const std::uint32_t crc = q5::Crc32::Of(std::span(&file[at + 4], length + 4));
        for (int i = 0; i < 4; ++i) {
            file[at + 8 + length + static_cast<std::size_t>(i)] =
                static_cast<std::uint8_t>(crc >> (24 - 8 * i));
        }
        at += 12 + length;
    }
}

void Check(const q5::PngReader& reader) {
    const auto width = static_cast<std::size_t>(reader.width());
    const auto height = static_cast<std::size_t>(reader.height());
    if (width == 0 || height == 0 || width > q5::PngReader::kMaxSide ||
        height > q5::PngReader::kMaxSide) {
        std::abort();
    }
    const std::size_t stride = (width * 3 + 3) & ~std::size_t{3};
    // Exactly the size asked for, so that a write beyond it is seen.
    std::vector<std::uint8_t> dib(stride * (height - 1) + width * 3);
    if (!reader.WriteBgr(dib, stride, true) || !reader.WriteBgr(dib, stride, false) ||
        reader.WriteBgr(std::span(dib).first(dib.size() - 1), stride, true)) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    std::vector<std::uint8_t> file(data + 1, data + size);
    if (data[0] & 1) {
        FixChunkCrcs(file);
    }
    q5::PngReader reader;
    if (reader.Read(file)) {
        Check(reader);
    } else if (reader.width() != 0 || reader.height() != 0) {
        std::abort();
    }
    return 0;
}
