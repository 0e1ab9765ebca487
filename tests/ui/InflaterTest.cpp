/*
 * Checks Inflater, which unpacks a zlib stream into a buffer that must be filled exactly and
 * checks the stream's header and Adler-32 trailer. DeflateWriter builds the streams bit by bit, so
 * each test picks its block types, codes and distances. Zlib wraps a stream given the raw bytes it
 * should yield. Inflater's Adler32 is also compared with PngWriter's, so the two must agree.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "PngSamples.h"
#include "ui/Inflater.h"
#include "ui/PngWriter.h"

namespace q5 {
namespace {

using png_samples::Bytes;
using png_samples::DeflateWriter;
using png_samples::Zlib;

// Unpacks into a buffer of exactly `size` bytes; the stream is copied to a
// block of its own so that a read past its end is seen by the sanitizer.
bool Inflate(const Bytes& stream, std::size_t size, Bytes* out = nullptr) {
    const Bytes exact(stream);
    // Filled with 0xEE first so that bytes left unwritten would show up in the comparison.
    Bytes target(size, 0xEE);
    // A false return means the stream was refused; the buffer is handed back in either case.
    const bool ok = Inflater::InflateExactly(exact, target);
    if (out) {
        *out = target;
    }
    return ok;
}

Bytes Text(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

// An empty input gives 1: the low sum starts at 1 and the high sum at 0.
TEST(Inflater, AdlerChecksumMatchesKnownValuesAndLongRuns) {
    EXPECT_EQ(0x11E60398u, Inflater::Adler32(Text("Wikipedia")));
    EXPECT_EQ(1u, Inflater::Adler32({}));
    // Long enough that the sums are reduced many times on the way.
    const Bytes ones(100000, 0xFF);
    EXPECT_EQ(PngWriter::Adler32(ones), Inflater::Adler32(ones));
    const Bytes noise = png_samples::Noise(70001, 7);
    EXPECT_EQ(PngWriter::Adler32(noise), Inflater::Adler32(noise));
}

// An empty stored block in the middle must be accepted and add nothing, so the output is the two
// payloads back to back.
TEST(Inflater, UnpacksStoredBlocks) {
    const Bytes first = png_samples::Noise(300, 1);
    const Bytes second = Text("second block");
    DeflateWriter deflate;
    deflate.Stored(false, first);
    deflate.Stored(false, {});
    deflate.Stored(true, second);
    Bytes raw = first;
    raw.insert(raw.end(), second.begin(), second.end());
    Bytes out;
    ASSERT_TRUE(Inflate(Zlib(deflate.Finish(), raw), raw.size(), &out));
    EXPECT_EQ(raw, out);
}

// Length 10 at distance 3 copies bytes it is writing itself, giving abcabcabca after abc. Length
// 258 at distance 1, the longest match, repeats the last a. Literals 143 and 144 sit on either
// side of the fixed code's change from 8-bit to 9-bit codes.
TEST(Inflater, UnpacksFixedBlocksWithOverlappingAndDistantMatches) {
    DeflateWriter deflate;
    deflate.BeginFixed(false);
    deflate.Literals(Text("abc"));
    deflate.Match(10, 3);                  // abcabcabca: overlaps itself
    deflate.Match(258, 1);                 // the last byte 258 times
    deflate.Literals({0, 143, 144, 255});  // both literal code lengths
    deflate.EndBlock();
    // A stored block in between leaves the next block at a byte boundary.
    deflate.Stored(false, Text("xyz"));
    deflate.BeginFixed(true);
    // 13 + 258 + 4 + 3 = 278 bytes come before this match, so distance 278 reaches back past the
    // stored bytes to the very first 'a', and length 4 copies abca.
    deflate.Match(4, 278);  // back across the stored block
    deflate.EndBlock();

    Bytes raw = Text("abcabcabcabca");
    raw.insert(raw.end(), 258, 'a');
    raw.insert(raw.end(), {0, 143, 144, 255});
    raw.insert(raw.end(), {'x', 'y', 'z'});
    raw.insert(raw.end(), {'a', 'b', 'c', 'a'});
    Bytes out;
    ASSERT_TRUE(Inflate(Zlib(deflate.Finish(), raw), raw.size(), &out));
    EXPECT_EQ(raw, out);
}

// The stream yields 12 bytes; a buffer one byte smaller or larger is refused instead of being
// partly filled.
TEST(Inflater, RefusesSizesOtherThanTheBuffers) {
    const Bytes raw = Text("twelve bytes");
    const Bytes stream = png_samples::FixedZlib(raw);
    EXPECT_TRUE(Inflate(stream, raw.size()));
    EXPECT_FALSE(Inflate(stream, raw.size() - 1));
    EXPECT_FALSE(Inflate(stream, raw.size() + 1));
}

// Each pair replaces the first two header bytes of a stream that otherwise passes. A lone header
// byte, or no bytes at all, is refused as well.
TEST(Inflater, RefusesBadHeaders) {
    const Bytes raw = Text("data");
    const Bytes good = png_samples::FixedZlib(raw);
    ASSERT_TRUE(Inflate(good, raw.size()));
    for (const auto& [method, flags] : std::vector<std::pair<int, int>>{
             {0x77, 0xDA + 0},  // method 7
             {0x88, 0x1C},      // a window of 2^16
             {0x78, 0xDB},      // check bits wrong
             {0x78, 0xBB},      // preset dictionary (check bits right)
         }) {
        Bytes bad = good;
        bad[0] = static_cast<std::uint8_t>(method);
        bad[1] = static_cast<std::uint8_t>(flags);
        EXPECT_FALSE(Inflate(bad, raw.size())) << method << " " << flags;
    }
    EXPECT_FALSE(Inflate({0x78}, 0));
    EXPECT_FALSE(Inflate({}, 0));
}

// Flipping one bit in any of the last four bytes, the checksum, must make the stream fail.
TEST(Inflater, RefusesAWrongAdlerChecksum) {
    const Bytes raw = Text("checked data");
    for (std::size_t i = 1; i <= 4; ++i) {
        Bytes bad = png_samples::FixedZlib(raw);
        bad[bad.size() - i] ^= 0x10;
        EXPECT_FALSE(Inflate(bad, raw.size())) << i;
    }
}

// After a single 'a' only distance 1 is valid, so 2 and up point before the output. The second
// stream is the edge that must pass: distance 2 after "ab", with length 3 overlapping to give
// "aba".
TEST(Inflater, RefusesDistancesBeforeTheStart) {
    for (const int distance : {2, 3, 100, 32768}) {
        DeflateWriter deflate;
        deflate.BeginFixed(true);
        deflate.Literal('a');
        deflate.Match(3, distance);
        deflate.EndBlock();
        EXPECT_FALSE(Inflate(Zlib(deflate.Finish(), Text("aaaa")), 4)) << distance;
    }
    DeflateWriter exact;
    exact.BeginFixed(true);
    exact.Literals(Text("ab"));
    exact.Match(3, 2);
    exact.EndBlock();
    EXPECT_TRUE(Inflate(Zlib(exact.Finish(), Text("ababa")), 5));
}

// Distance codes 30 and 31 and length symbols 286 and 287 can be written in the fixed code, but
// deflate gives them no meaning, and block type 3 is reserved.
TEST(Inflater, RefusesCodesDeflateLeavesUnused) {
    for (const int code : {30, 31}) {
        DeflateWriter deflate;
        deflate.BeginFixed(true);
        deflate.Literals(Text("abcd"));
        deflate.UnusedDistance(code);
        deflate.EndBlock();
        EXPECT_FALSE(Inflate(Zlib(deflate.Finish(), Text("abcdabc")), 7)) << code;
    }
    for (const int symbol : {286, 287}) {
        DeflateWriter deflate;
        deflate.BeginFixed(true);
        deflate.Literals(Text("abcd"));
        deflate.Literal(symbol);
        deflate.Raw(0, 5);
        deflate.EndBlock();
        EXPECT_FALSE(Inflate(Zlib(deflate.Finish(), Text("abcdabc")), 7)) << symbol;
    }
    DeflateWriter reserved;
    reserved.Raw(1, 1);
    reserved.Raw(3, 2);  // block type 3
    EXPECT_FALSE(Inflate(Zlib(reserved.Finish(), {}), 0));
}

// A stored block whose length fields disagree is refused, whichever of the two output sizes is
// asked for.
TEST(Inflater, RefusesStoredBlocksWhoseLengthsDisagree) {
    DeflateWriter deflate;
    deflate.Stored(true, Text("12345"), 4);
    EXPECT_FALSE(Inflate(Zlib(deflate.Finish(), Text("1234")), 4));
    EXPECT_FALSE(Inflate(Zlib(deflate.Finish(), Text("12345")), 5));
}

// Every prefix of the stream, from no bytes up to one byte short, must be refused, covering cuts
// in the header, the compressed bits, the stored block and the checksum.
TEST(Inflater, RefusesEveryTruncation) {
    DeflateWriter deflate;
    deflate.BeginFixed(false);
    deflate.Literals(Text("truncated here and there"));
    deflate.Match(100, 24);
    deflate.EndBlock();
    deflate.Stored(true, Text("stored"));
    Bytes raw = Text("truncated here and there");
    // Each pushed byte equals the one 24 places earlier, which is what length 100 at distance 24
    // produces.
    for (int i = 0; i < 100; ++i) {
        raw.push_back(raw[static_cast<std::size_t>(i)]);
    }
    raw.insert(raw.end(), {'s', 't', 'o', 'r', 'e', 'd'});
    const Bytes stream = Zlib(deflate.Finish(), raw);
    ASSERT_TRUE(Inflate(stream, raw.size()));
    for (std::size_t cut = 0; cut < stream.size(); ++cut) {
        EXPECT_FALSE(Inflate(
            Bytes(stream.begin(), stream.begin() + static_cast<std::ptrdiff_t>(cut)), raw.size()))
            << cut;
    }
}

TEST(Inflater, TakesTheEndOfAFinalBlockThatEndsExactlyAtAByte) {
    // Six literals of 9 bits, two of 8 and the 7-bit end code after the
    // 3-bit header fill exactly ten bytes: the Adler-32 follows at once.
    const Bytes raw = {200, 201, 202, 203, 204, 205, 'a', 'b'};
    const Bytes stream = png_samples::FixedZlib(raw);
    EXPECT_EQ(2u + 10u + 4u, stream.size());
    EXPECT_TRUE(Inflate(stream, raw.size()));
}

}  // namespace
}  // namespace q5
