/*
 * Tests PngReader against PNG files built in memory with the png_samples helpers and against the
 * program's artwork on disk. Read takes a whole file's bytes and succeeds or fails; a failed read
 * leaves the width at 0. WriteBgr then copies the decoded pixels as blue, green, red rows into a
 * caller's buffer at a given stride, top-down or bottom-up. The tests accept 8-bit RGB and RGBA
 * and undo all five row filters. They refuse each bad signature, CRC, truncation, chunk order,
 * header value, zlib error and size they try.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "PngSamples.h"
#include "ui/DisplayScale.h"
#include "ui/PictureSets.h"
#include "ui/PngReader.h"

namespace q5 {
namespace {

using png_samples::Bytes;
using png_samples::Chunk;
using png_samples::FixedZlib;
using png_samples::Header;
using png_samples::Join;
using png_samples::Png;

// PNG colour type codes: 2 is truecolour and 6 is truecolour with alpha.
constexpr std::uint8_t kRgb = 2;
constexpr std::uint8_t kRgba = 6;

// Reads the whole file as bytes; if the file cannot be opened, the result is empty.
Bytes ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Little-endian 32-bit value, as BMP headers store it. The top byte is cast before the 24-bit
// shift so that the shift is done on an unsigned value.
std::uint32_t Le32(const Bytes& b, std::size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

// The pixels top-down as blue, green, red without padding.
Bytes TopDownBgr(const PngReader& reader) {
    // Rows of exactly width × 3 bytes, so the output has no padding to compare against.
    const std::size_t row = static_cast<std::size_t>(reader.width()) * 3;
    Bytes out(row * static_cast<std::size_t>(reader.height()));
    EXPECT_TRUE(reader.WriteBgr(out, row, false));
    return out;
}

// `rgb` (rows of red, green, blue or red, green, blue, alpha) as blue,
// green, red.
Bytes AsBgr(const Bytes& pixels, std::size_t channels) {
    Bytes out;
    // Stops at the last whole pixel. With four channels the alpha byte at i + 3 is skipped, and
    // red and blue swap places.
    for (std::size_t i = 0; i + channels <= pixels.size(); i += channels) {
        out.insert(out.end(), {pixels[i + 2], pixels[i + 1], pixels[i]});
    }
    return out;
}

bool Reads(const Bytes& file) {
    // A fresh reader for each file, so no state carries over from an earlier read.
    return PngReader().Read(file);
}

// A 7 x 6 picture of noise whose rows use the filters in turn.
struct FilteredSample {
    static constexpr std::uint32_t kWidth = 7;
    static constexpr std::uint32_t kHeight = 6;
    Bytes pixels;
    Bytes file;

    FilteredSample(std::size_t channels, std::vector<std::uint8_t> filters, std::uint32_t seed)
        : pixels(png_samples::Noise(kWidth * kHeight * channels, seed)) {
        // Each row is width × channels bytes, and the channel count is the byte distance to the
        // left neighbour used by the filters.
        const Bytes rows = png_samples::Filtered(pixels, kWidth * channels, channels, filters);
        file = Png(Header(kWidth, kHeight, channels == 3 ? kRgb : kRgba), FixedZlib(rows));
    }
};

TEST(PngReader, UndoesEachRowFilter) {
    const char* names[] = {"none", "sub", "up", "average", "Paeth"};
    for (std::uint8_t filter = 0; filter <= 4; ++filter) {
        for (std::uint32_t seed : {1u, 2u, 3u}) {
            SCOPED_TRACE(names[filter]);
            // Each of the five filter types, each with three noise seeds.
            const FilteredSample sample(3, {filter}, seed);
            PngReader reader;
            ASSERT_TRUE(reader.Read(sample.file));
            EXPECT_EQ(7, reader.width());
            EXPECT_EQ(6, reader.height());
            EXPECT_EQ(AsBgr(sample.pixels, 3), TopDownBgr(reader));
        }
    }
}

TEST(PngReader, UndoesMixedFiltersRowAfterRow) {
    // One filter per row across the six rows, so each row is undone against an already-unfiltered
    // row above it.
    const FilteredSample sample(3, {4, 1, 3, 2, 0, 4}, 9);
    PngReader reader;
    ASSERT_TRUE(reader.Read(sample.file));
    EXPECT_EQ(AsBgr(sample.pixels, 3), TopDownBgr(reader));
}

TEST(PngReader, PaethPicksTheNearestNeighbourAndBreaksTiesInOrder) {
    // Worked by hand for the second pixel of the second row, whose left,
    // up and up-left neighbours are, by channel: red 10, 100, 0 (estimate
    // 110, nearest the up one); green 110, 80, 100 (estimate 90, up and
    // up-left both 10 away: the up one); blue 80, 110, 100 (estimate 90,
    // left and up-left both 10 away: the left one).
    const Bytes pixels = {0,  100, 100, 100, 80, 110,  //
                          10, 110, 80,  110, 60, 7};
    // The stored byte is the value minus its prediction, wrapped to a byte. For example, 7 − 80 =
    // −73 is stored as 183.
    const auto less = [](int value, int predicted) {
        return static_cast<std::uint8_t>(value - predicted);
    };
    // Row 1 uses filter 0 and holds its bytes raw. Row 2 uses filter 4, and for its first pixel
    // left and up-left count as 0, so the prediction is the byte above.
    const Bytes rows = {0,
                        0,
                        100,
                        100,
                        100,
                        80,
                        110,  // as they are
                        4,
                        less(10, 0),
                        less(110, 100),
                        less(80, 100),
                        less(110, 100),
                        less(60, 80),
                        less(7, 80)};
    PngReader reader;
    ASSERT_TRUE(reader.Read(Png(Header(2, 2), FixedZlib(rows))));
    EXPECT_EQ(AsBgr(pixels, 3), TopDownBgr(reader));
}

TEST(PngReader, TakesTheColourOfRgbaAndDropsItsAlpha) {
    for (std::uint8_t filter = 0; filter <= 4; ++filter) {
        const FilteredSample sample(4, {filter}, 11 + filter);
        PngReader reader;
        ASSERT_TRUE(reader.Read(sample.file)) << int{filter};
        EXPECT_EQ(AsBgr(sample.pixels, 4), TopDownBgr(reader)) << int{filter};
    }
}

// A 2 x 2 picture of the bytes 1 to 12, read.
PngReader TwoByTwo() {
    // Each row is a filter byte of 0 followed by two RGB pixels.
    const Bytes rows = {0, 1, 2, 3, 4,  5,  6,  //
                        0, 7, 8, 9, 10, 11, 12};
    PngReader reader;
    EXPECT_TRUE(reader.Read(Png(Header(2, 2), FixedZlib(rows))));
    return reader;
}

TEST(PngReader, WritesRowsWithTheStrideTopDownOrBottomUp) {
    const PngReader reader = TwoByTwo();
    // 0xEE marks the bytes WriteBgr must leave alone; a stride of 8 leaves 2 padding bytes after
    // each 6-byte row.
    Bytes target(16, 0xEE);
    ASSERT_TRUE(reader.WriteBgr(target, 8, false));
    EXPECT_EQ((Bytes{3, 2, 1, 6, 5, 4, 0xEE, 0xEE, 9, 8, 7, 12, 11, 10, 0xEE, 0xEE}), target);
    // Bottom-up needs only 8 + 6 = 14 bytes, because the last row written takes no padding after
    // it.
    target.assign(14, 0xEE);
    ASSERT_TRUE(reader.WriteBgr(target, 8, true));
    EXPECT_EQ((Bytes{9, 8, 7, 12, 11, 10, 0xEE, 0xEE, 3, 2, 1, 6, 5, 4}), target);
}

TEST(PngReader, WritesNothingIntoTooSmallATarget) {
    const PngReader reader = TwoByTwo();
    // 13 bytes is one short of that 14. The calls then try a stride shorter than the 6-byte row, a
    // stride of 0 and an empty target; none may write a byte.
    Bytes target(13, 0xEE);
    EXPECT_FALSE(reader.WriteBgr(target, 8, false));
    EXPECT_FALSE(reader.WriteBgr(target, 5, false));
    EXPECT_FALSE(reader.WriteBgr(target, 0, true));
    EXPECT_FALSE(reader.WriteBgr({}, 6, true));
    EXPECT_EQ(Bytes(13, 0xEE), target);
    // A reader that has read nothing has nothing to write.
    EXPECT_FALSE(PngReader().WriteBgr(target, 6, false));
}

TEST(PngReader, JoinsImageDataAcrossChunksAndSkipsAncillaryOnes) {
    const FilteredSample sample(3, {2, 4}, 5);
    const Bytes zlib =
        FixedZlib(png_samples::Filtered(sample.pixels, FilteredSample::kWidth * 3, 3, {2, 4}));
    // Wraps a byte range of the one zlib stream in an IDAT chunk of its own.
    const auto piece = [&](std::size_t from, std::size_t to) {
        return Chunk("IDAT", Bytes(zlib.begin() + static_cast<std::ptrdiff_t>(from),
                                   zlib.begin() + static_cast<std::ptrdiff_t>(to)));
    };
    const std::size_t third = zlib.size() / 3;
    // A tEXt chunk and a palette come before the data and are passed over.
    const Bytes head = Join({png_samples::Signature(), Chunk("IHDR", Header(7, 6)),
                             Chunk("tEXt", {'a', 0, 'b'}), Chunk("PLTE", {1, 2, 3})});
    // The stream is split over three IDAT chunks with an empty one among them, followed by a
    // trailing tIME chunk and bytes after IEND that are not read.
    const Bytes split = Join({head, piece(0, third), Chunk("IDAT", {}), piece(third, 2 * third),
                              piece(2 * third, zlib.size()), Chunk("tIME", Bytes(7, 1)),
                              Chunk("IEND", {}), Bytes{'t', 'a', 'i', 'l'}});
    PngReader reader;
    ASSERT_TRUE(reader.Read(split));
    EXPECT_EQ(AsBgr(sample.pixels, 3), TopDownBgr(reader));

    // Image data must be consecutive chunks.
    EXPECT_FALSE(Reads(Join({head, piece(0, third), Chunk("tEXt", {'a', 0, 'b'}),
                             piece(third, zlib.size()), Chunk("IEND", {})})));
}

TEST(PngReader, RefusesABadSignature) {
    const Bytes good = FilteredSample(3, {0}, 1).file;
    ASSERT_TRUE(Reads(good));
    // Flips the lowest bit of each of the eight signature bytes in turn.
    for (std::size_t i = 0; i < 8; ++i) {
        Bytes bad = good;
        bad[i] ^= 0x01;
        EXPECT_FALSE(Reads(bad)) << i;
    }
}

TEST(PngReader, RefusesAWrongCrcInAnyChunk) {
    const Bytes good =
        Join({png_samples::Signature(), Chunk("IHDR", Header(1, 1)), Chunk("tEXt", {'k', 0, 'v'}),
              Chunk("IDAT", FixedZlib({0, 1, 2, 3})), Chunk("IEND", {})});
    ASSERT_TRUE(Reads(good));
    // Every byte of a chunk's type, data or CRC.
    std::size_t at = 8;
    // 8 skips the signature. Each chunk is a 4-byte length, a 4-byte type, the data and a 4-byte
    // CRC.
    while (at < good.size()) {
        // The length is stored big-endian, so its bytes are handed to Le32 in reverse.
        const std::size_t length = Le32({good[at + 3], good[at + 2], good[at + 1], good[at]}, 0);
        // From the type's first byte to the CRC's last, at + 8 + length + 4; the length bytes
        // themselves are left alone.
        for (std::size_t i = at + 4; i < at + 12 + length; ++i) {
            Bytes bad = good;
            bad[i] ^= 0x40;
            EXPECT_FALSE(Reads(bad)) << i;
        }
        at += 12 + length;
    }
}

TEST(PngReader, RefusesEveryTruncation) {
    const Bytes good = FilteredSample(4, {0, 1, 2, 3, 4}, 21).file;
    ASSERT_TRUE(Reads(good));
    // Every prefix, the empty one included.
    for (std::size_t cut = 0; cut < good.size(); ++cut) {
        // A block of its own, so that a read past its end is seen.
        const Bytes cutFile(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(cut));
        PngReader reader;
        EXPECT_FALSE(reader.Read(cutFile)) << cut;
        EXPECT_EQ(0, reader.width());
    }
}

TEST(PngReader, RefusesImageDataCutOrTooLong) {
    // A 1 × 2 picture: each row is a filter byte and one RGB pixel.
    const Bytes rows = {0, 1, 2, 3, 0, 4, 5, 6};
    ASSERT_TRUE(Reads(Png(Header(1, 2), FixedZlib(rows))));
    for (std::size_t size = 0; size < rows.size(); ++size) {
        const Bytes shorter(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(size));
        EXPECT_FALSE(Reads(Png(Header(1, 2), FixedZlib(shorter)))) << size;
    }
    Bytes longer = rows;
    longer.push_back(0);
    EXPECT_FALSE(Reads(Png(Header(1, 2), FixedZlib(longer))));
    // An IDAT chunk with no data at all.
    EXPECT_FALSE(Reads(Png(Header(1, 2), {})));
}

TEST(PngReader, RefusesBadZlibStreams) {
    const Bytes rows = {0, 1, 2, 3};
    Bytes badHeader = FixedZlib(rows);
    // A changed flag byte makes the zlib header's check value wrong.
    badHeader[1] ^= 1;
    EXPECT_FALSE(Reads(Png(Header(1, 1), badHeader)));
    Bytes badAdler = FixedZlib(rows);
    // The last byte belongs to the Adler-32 checksum that ends the stream.
    badAdler.back() ^= 1;
    EXPECT_FALSE(Reads(Png(Header(1, 1), badAdler)));
    // A back-reference that reaches before the first byte of output, in an otherwise well-formed
    // stream.
    png_samples::DeflateWriter tooFar;
    tooFar.BeginFixed(true);
    tooFar.Literals({0, 1});
    tooFar.Match(5, 3);
    tooFar.EndBlock();
    EXPECT_FALSE(
        Reads(Png(Header(2, 1), png_samples::Zlib(tooFar.Finish(), {0, 1, 1, 1, 1, 1, 1}))));
}

TEST(PngReader, RefusesAnUnknownRowFilter) {
    // Only filter types 0 to 4 exist.
    for (std::uint8_t filter : {5, 255}) {
        EXPECT_FALSE(Reads(Png(Header(1, 2), FixedZlib({0, 1, 2, 3, filter, 4, 5, 6}))));
    }
}

TEST(PngReader, RefusesPicturesTooLargeOrEmpty) {
    // The same one-pixel data for every header, so only the stated size decides.
    const auto file = [](std::uint32_t width, std::uint32_t height) {
        return Png(Header(width, height), FixedZlib({0, 1, 2, 3}));
    };
    EXPECT_TRUE(Reads(file(1, 1)));
    EXPECT_FALSE(Reads(file(0, 1)));
    EXPECT_FALSE(Reads(file(1, 0)));
    EXPECT_FALSE(Reads(file(PngReader::kMaxSide + 1, 1)));
    EXPECT_FALSE(Reads(file(1, PngReader::kMaxSide + 1)));
    EXPECT_FALSE(Reads(file(0x80000000u, 0x80000000u)));
    EXPECT_FALSE(Reads(file(0xFFFFFFFFu, 0xFFFFFFFFu)));
    // The largest allowed, refused for its data long before any buffer of
    // its size (a gigabyte) is taken.
    EXPECT_FALSE(Reads(file(PngReader::kMaxSide, PngReader::kMaxSide)));
}

TEST(PngReader, RefusesOtherKindsOfPicture) {
    const Bytes rgbRow = {0, 1, 2, 3};
    ASSERT_TRUE(Reads(Png(Header(1, 1), FixedZlib(rgbRow))));
    // Grey, palette and grey with alpha are refused, as are the undefined codes 1 and 7.
    for (std::uint8_t colorType : {0, 3, 4, 1, 7}) {
        EXPECT_FALSE(Reads(Png(Header(1, 1, colorType), FixedZlib(rgbRow)))) << int{colorType};
    }
    for (std::uint8_t depth : {1, 2, 4, 16}) {
        EXPECT_FALSE(Reads(Png(Header(1, 1, kRgb, depth), FixedZlib(rgbRow)))) << int{depth};
    }
    EXPECT_FALSE(Reads(Png(Header(1, 1, kRgb, 8, 1), FixedZlib(rgbRow))));
    // Bytes 10 and 11 of the header data are the compression and filter methods, both of which
    // must be 0.
    for (std::size_t methodByte : {10u, 11u}) {
        Bytes header = Header(1, 1);
        header[methodByte] = 1;
        EXPECT_FALSE(Reads(Png(header, FixedZlib(rgbRow)))) << methodByte;
    }
    // The header must be exactly 13 bytes.
    Bytes longHeader = Header(1, 1);
    longHeader.push_back(0);
    EXPECT_FALSE(Reads(Png(longHeader, FixedZlib(rgbRow))));
}

TEST(PngReader, RefusesChunksOutOfPlaceOrUnknownCriticalOnes) {
    const Bytes data = Chunk("IDAT", FixedZlib({0, 1, 2, 3}));
    const Bytes header = Chunk("IHDR", Header(1, 1));
    const Bytes end = Chunk("IEND", {});
    const Bytes sig = png_samples::Signature();
    ASSERT_TRUE(Reads(Join({sig, header, data, end})));
    // Data before the header, a chunk before the header, a second header, a missing IEND, missing
    // data, an unknown critical type, and a type containing a non-letter byte.
    EXPECT_FALSE(Reads(Join({sig, data, header, end})));
    EXPECT_FALSE(Reads(Join({sig, Chunk("tEXt", {'a', 0}), header, data, end})));
    EXPECT_FALSE(Reads(Join({sig, header, header, data, end})));
    EXPECT_FALSE(Reads(Join({sig, header, data})));
    EXPECT_FALSE(Reads(Join({sig, header, end})));
    EXPECT_FALSE(Reads(Join({sig, header, Chunk("QXYZ", {}), data, end})));
    EXPECT_FALSE(Reads(Join({sig, header, Chunk("a1cd", {}), data, end})));
    // A length beyond 2^31 - 1.
    Bytes huge = Join({sig, header, data, end});
    // Byte 33 is the first byte of the IDAT length, after the 8-byte signature and the 25-byte
    // IHDR chunk; setting its top bit makes the length exceed 2^31 − 1.
    huge[33] = 0x80;
    EXPECT_FALSE(Reads(huge));
}

// Every window picture the build draws, beside its bitmap of the same
// pixels: read, it is that bitmap's pixel array byte for byte.
TEST(PngReader, ReadsEveryWindowPictureAsItsBitmap) {
    int pictures = 0;
    // Each picture*.png is paired with bitmap*.bmp of the same middle part: substr drops "picture"
    // (7 characters) and ".png" (4).
    for (const auto& entry : std::filesystem::directory_iterator(Q5_ARTWORK_DIR)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("picture", 0) != 0 || entry.path().extension() != ".png") {
            continue;
        }
        SCOPED_TRACE(name);
        ++pictures;
        const Bytes bmp = ReadFile(entry.path().parent_path() /
                                   ("bitmap" + name.substr(7, name.size() - 11) + ".bmp"));
        // 54 bytes are the BMP file header and info header, which hold the pixel offset at 10, the
        // width at 18 and the height at 22.
        ASSERT_GE(bmp.size(), 54u);
        PngReader reader;
        ASSERT_TRUE(reader.Read(ReadFile(entry.path())));
        ASSERT_EQ(Le32(bmp, 18), static_cast<std::uint32_t>(reader.width()));
        ASSERT_EQ(Le32(bmp, 22), static_cast<std::uint32_t>(reader.height()));
        // BMP rows are padded to a multiple of 4 bytes and stored bottom-up, hence the stride and
        // the true flag.
        const std::size_t stride =
            (static_cast<std::size_t>(reader.width()) * 3 + 3) & ~std::size_t{3};
        Bytes dib(stride * static_cast<std::size_t>(reader.height()), 0);
        ASSERT_TRUE(reader.WriteBgr(dib, stride, true));
        // The bitmap must end right after its pixel array.
        ASSERT_EQ(bmp.size(), Le32(bmp, 10) + dib.size());
        EXPECT_TRUE(std::equal(dib.begin(), dib.end(), bmp.begin() + Le32(bmp, 10)));
    }
    // 22 pictures at every scale.
    EXPECT_EQ(static_cast<int>(22 * kPictureDpis.size()), pictures);
}

// The macro editor's list icons are RGBA pictures.
TEST(PngReader, ReadsTheListIconsAtEveryScale) {
    for (const int dpi : kPictureDpis) {
        // The base-DPI icons sit in the folder itself, and the others in a subfolder named after
        // the DPI.
        const std::string folder = std::string(Q5_ARTWORK_DIR) + "/skins/macro/" +
                                   (dpi == kBaseDpi ? "" : std::to_string(dpi) + "/");
        for (const char* name : {"up_normal", "up_select", "down_normal", "down_select",
                                 "delay_normal", "delay_select"}) {
            PngReader reader;
            const Bytes file = ReadFile(folder + name + ".png");
            // Byte 25 is the header's colour type: signature 8, length 4, type 4, width 4, height
            // 4, depth 1.
            ASSERT_EQ(kRgba, file.at(25)) << name;
            ASSERT_TRUE(reader.Read(file)) << name << dpi;
            // The icons are 16 pixels square at 96 DPI and scaled like every other length.
            EXPECT_EQ(DisplayScale(dpi)(16), reader.width());
            EXPECT_EQ(DisplayScale(dpi)(16), reader.height());
        }
    }
}

}  // namespace
}  // namespace q5
