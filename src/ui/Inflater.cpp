/*
 * Decodes a zlib stream into a buffer of the caller's size and succeeds only when the data fill it
 * exactly and the Adler-32 trailer matches. InflateExactly checks the two-byte header, lets a
 * Decoder run the deflate blocks, then reads the checksum at the next byte boundary. Decoder pulls
 * input through a 64-bit bit buffer, lowest bit first, and handles stored, fixed and dynamic
 * blocks. Coded blocks decode symbols with HuffmanCode tables, which answer short codes from one
 * look-up and longer ones by walking the canonical code lengths. Bad input comes back up as false,
 * -1 or nothing.
 */
#include "ui/Inflater.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <utility>

namespace q5 {
namespace {

// The longest code deflate allows; a code length fits the four low bits of a fast entry.
constexpr int kMaxCodeBits = 15;
// Codes up to this length are found with one look-up, longer ones bit by bit.
constexpr int kFastBits = 10;
constexpr int kFastLengthBits = 4;
constexpr std::uint16_t kFastLengthMask = (1 << kFastLengthBits) - 1;
// The fixed code also gives lengths to symbols 286 and 287, which CodedBlock refuses as length
// symbols.
constexpr int kLiteralLengthSymbols = 288;
constexpr int kDistanceSymbols = 32;
constexpr int kCodeLengthSymbols = 19;
constexpr int kEndOfBlock = 256;
// Code-length symbols above the lengths 0 to 15: repeat the previous length,
// repeat zero 3 to 10 times (else 11 to 138 times).
constexpr int kRepeatPrevious = 16;
constexpr int kRepeatZero = 17;
constexpr int kFirstLengthSymbol = 257;
constexpr int kLengthSymbols = 29;
constexpr int kUsedDistanceSymbols = 30;
// DynamicBlock refuses a header with more literal/length lengths than this or more distance
// lengths than kUsedDistanceSymbols.
constexpr int kMaxLiteralLengthCodes = 286;
constexpr std::uint32_t kAdlerModulus = 65521;
// The most bytes summed before the Adler sums must be reduced to stay in 32 bits.
constexpr std::size_t kAdlerRun = 5552;
// The zlib header: method 8 in the low four bits of the first byte, window info of at most 7 in
// the high four, no preset dictionary, and both bytes read as one 16-bit number a multiple of 31.
constexpr int kDeflateMethod = 8;
constexpr int kMaxWindowInfo = 7;
constexpr unsigned kPresetDictionaryFlag = 0x20;
constexpr unsigned kHeaderCheckModulus = 31;

// Length symbol 257 + i copies kLengthBase[i] plus kLengthExtra[i] extra bits: symbol 266 (i = 9)
// gives 13 or 14, and 285 gives 258 with no extra bits.
constexpr std::array<std::uint16_t, kLengthSymbols> kLengthBase = {
    3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
    31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<std::uint8_t, kLengthSymbols> kLengthExtra = {
    0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
// Distance symbol i likewise: symbol 4 gives 5 or 6, symbol 29 gives 24577 to 32768.
constexpr std::array<std::uint16_t, kUsedDistanceSymbols> kDistanceBase = {
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<std::uint8_t, kUsedDistanceSymbols> kDistanceExtra = {
    0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
    6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
// The order in which a dynamic block gives the lengths of the code-length code.
constexpr std::array<std::uint8_t, kCodeLengthSymbols> kCodeLengthOrder = {
    16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};

// The decoding tables of one canonical Huffman code.
struct HuffmanCode {
    // By the next kFastBits bits of the stream: symbol << 4 | code length,
    // zero where the code is longer (or unused).
    std::array<std::uint16_t, 1 << kFastBits> fast{};
    std::array<std::uint16_t, kMaxCodeBits + 1> counts{};
    // The symbols in the order of their codes.
    std::array<std::uint16_t, kLiteralLengthSymbols> symbols{};

    // False for lengths that give more codes than fit (an incomplete code is
    // taken; its unused codes are refused where they appear).
    bool Build(std::span<const std::uint8_t> lengths) {
        counts.fill(0);
        fast.fill(0);
        for (std::uint8_t length : lengths) {
            ++counts[length];
        }
        counts[0] = 0;
        // left is how many codes of the current length are still free: it doubles with each bit
        // and loses those used. Lengths 1, 1, 1 leave 2 - 3 = -1 and fail, while a leftover above
        // zero is an incomplete code and passes.
        int left = 1;
        for (int bits = 1; bits <= kMaxCodeBits; ++bits) {
            left = (left << 1) - counts[bits];
            if (left < 0) {
                return false;
            }
        }
        // offsets[bits] is where the symbols of that length start in symbols, so they end sorted
        // by length and, within a length, by symbol.
        std::array<std::uint16_t, kMaxCodeBits + 2> offsets{};
        std::array<std::uint32_t, kMaxCodeBits + 1> nextCode{};
        std::uint32_t code = 0;
        // Lengths A 2, B 1, C 3, D 3 give first codes 0, 2 and 6 for lengths 1 to 3, so B is 0, A
        // 10, C 110 and D 111.
        for (int bits = 1; bits <= kMaxCodeBits; ++bits) {
            offsets[bits + 1] = static_cast<std::uint16_t>(offsets[bits] + counts[bits]);
            code = (code + counts[bits - 1]) << 1;
            nextCode[bits] = code;
        }
        for (std::size_t symbol = 0; symbol < lengths.size(); ++symbol) {
            const int length = lengths[symbol];
            if (length == 0) {
                continue;
            }
            symbols[offsets[length]++] = static_cast<std::uint16_t>(symbol);
            // The stream sends a code from its first bit on while the buffer hands out bits lowest
            // first, so the fast table is indexed by the reversed code.
            if (length <= kFastBits) {
                AddFast(Reversed(nextCode[length], length), length, symbol);
            }
            ++nextCode[length];
        }
        return true;
    }

    // The symbol whose code starts `bits` (first bit lowest) and its code
    // length, or length zero where no code does.
    std::pair<int, int> Decode(std::uint64_t bits) const {
        // A code of at most kFastBits bits is answered here; a zero entry sends longer and unused
        // codes to the walk below.
        const std::uint16_t entry = fast[bits & ((1u << kFastBits) - 1)];
        if (entry != 0) {
            return {entry >> kFastLengthBits, entry & kFastLengthMask};
        }
        // Canonical codes of each length are consecutive: walk the lengths.
        int code = 0;
        // code holds the bits taken so far, first is the first canonical code of the current
        // length and index the number of symbols with shorter codes; a code within the count of
        // its length is found.
        int first = 0;
        int index = 0;
        for (int length = 1; length <= kMaxCodeBits; ++length) {
            code |= static_cast<int>(bits & 1);
            bits >>= 1;
            const int count = counts[length];
            if (code - first < count) {
                return {symbols[index + code - first], length};
            }
            index += count;
            first = (first + count) << 1;
            code <<= 1;
        }
        return {0, 0};
    }

private:
    static std::uint32_t Reversed(std::uint32_t code, int length) {
        std::uint32_t reversed = 0;
        for (int i = 0; i < length; ++i) {
            reversed = reversed << 1 | (code >> i & 1);
        }
        return reversed;
    }

    void AddFast(std::uint32_t reversed, int length, std::size_t symbol) {
        const auto entry = static_cast<std::uint16_t>(symbol << kFastLengthBits | length);
        // Every slot whose low length bits are the reversed code gets the entry: a 7-bit code
        // fills 8 of the 1024 slots.
        for (std::uint32_t slot = reversed; slot < fast.size(); slot += 1u << length) {
            fast[slot] = entry;
        }
    }
};

// Built once, on first use: length 8 for symbols 0 to 143, 9 to 255, 7 to 279 and 8 to 287.
const HuffmanCode& FixedLiteralLengthCode() {
    static const HuffmanCode code = [] {
        std::array<std::uint8_t, kLiteralLengthSymbols> lengths{};
        std::fill(lengths.begin(), lengths.begin() + 144, 8);
        std::fill(lengths.begin() + 144, lengths.begin() + 256, 9);
        std::fill(lengths.begin() + 256, lengths.begin() + 280, 7);
        std::fill(lengths.begin() + 280, lengths.end(), 8);
        HuffmanCode built;
        built.Build(lengths);
        return built;
    }();
    return code;
}

// All 32 distance symbols take 5 bits; 30 and 31 decode but CodedBlock refuses them.
const HuffmanCode& FixedDistanceCode() {
    static const HuffmanCode code = [] {
        std::array<std::uint8_t, kDistanceSymbols> lengths{};
        lengths.fill(5);
        HuffmanCode built;
        built.Build(lengths);
        return built;
    }();
    return code;
}

// One pass over a deflate stream into a fixed buffer.
class Decoder {
public:
    Decoder(std::span<const std::uint8_t> in, std::span<std::uint8_t> out) : m_in(in), m_out(out) {}

    // Each block starts with a last-block bit and a two-bit type, and type 3 fails. The refill
    // covers those three bits, and a block that read past the stream's end fails even when its
    // decoding went through.
    bool Blocks() {
        bool last = false;
        while (!last) {
            Refill();
            last = Take(1) != 0;
            const auto type = Take(2);
            const bool done = type == 0 ? StoredBlock()
                              : type == 1
                                  ? CodedBlock(FixedLiteralLengthCode(), FixedDistanceCode())
                              : type == 2 ? DynamicBlock()
                                          : false;
            if (!done || Overrun()) {
                return false;
            }
        }
        return true;
    }

    std::size_t written() const { return m_written; }

    // The position of the next whole byte of the stream after the bits
    // taken so far (the rest of a byte skipped), the bit buffer emptied;
    // none where bits beyond the end were taken.
    std::optional<std::size_t> AlignedPosition() {
        // The rest of the current byte is dropped, then the whole bytes still buffered, less the
        // zero bytes added past the end, are given back by moving m_position back: m_count 29
        // drops 5 bits and moves back 3 bytes.
        Drop(m_count & 7);
        if (Overrun()) {
            return std::nullopt;
        }
        const std::size_t buffered = static_cast<std::size_t>(m_count / 8) - m_padding;
        m_bits = 0;
        m_count = 0;
        m_padding = 0;
        m_position -= buffered;
        return m_position;
    }

private:
    // At least 57 bits buffered: a length with its extra bits and a distance
    // with its own. Past the end the buffer takes zero bytes, counted.
    void Refill() {
        // Eight bytes are read little-endian and put above the bits held; m_position moves on by
        // the whole bytes that fit, and m_count | 56 is the new count: from 10 bits, 6 bytes go in
        // and the count becomes 58. Bits of the next byte that land above m_count are the same
        // ones the next refill ORs in again.
        if (m_position + 8 <= m_in.size()) {
            std::uint64_t word = 0;
            for (int i = 7; i >= 0; --i) {
                word = word << 8 | m_in[m_position + static_cast<std::size_t>(i)];
            }
            m_bits |= word << m_count;
            m_position += static_cast<std::size_t>(63 - m_count) >> 3;
            m_count |= 56;
            return;
        }
        // Near the end the buffer fills byte by byte until it holds more than 56 bits, each
        // missing byte counted as padding and adding zero bits.
        while (m_count <= 56) {
            if (m_position < m_in.size()) {
                m_bits |= std::uint64_t{m_in[m_position++]} << m_count;
            } else {
                ++m_padding;
            }
            m_count += 8;
        }
    }

    // Does not refill: the caller must have enough bits buffered.
    std::uint32_t Take(int count) {
        const auto value = static_cast<std::uint32_t>(m_bits & ((std::uint64_t{1} << count) - 1));
        Drop(count);
        return value;
    }

    void Drop(int count) {
        m_bits >>= count;
        m_count -= count;
    }

    // Whether bits beyond the end of the stream were taken.
    bool Overrun() const { return m_padding * 8 > static_cast<std::size_t>(m_count); }

    // The next symbol of `code`, the buffer refilled first; -1 where the
    // stream ran out or has a code the table does not have.
    int NextSymbol(const HuffmanCode& code) {
        Refill();
        return Overrun() ? -1 : Symbol(code);
    }

    // -1 for a code the table does not have.
    int Symbol(const HuffmanCode& code) {
        const auto [symbol, length] = code.Decode(m_bits);
        if (length == 0) {
            return -1;
        }
        Drop(length);
        return symbol;
    }

    bool StoredBlock() {
        // A stored block starts at the next whole byte with its length and the length's ones'
        // complement, both 16-bit little-endian.
        const std::optional<std::size_t> aligned = AlignedPosition();
        if (!aligned || m_in.size() - *aligned < 4) {
            return false;
        }
        const std::size_t at = *aligned;
        const std::size_t length = std::size_t{m_in[at]} | std::size_t{m_in[at + 1]} << 8;
        const std::size_t complement = std::size_t{m_in[at + 2]} | std::size_t{m_in[at + 3]} << 8;
        // A length whose complement does not match, or that runs past the stream or the output's
        // free room, fails before anything is copied.
        if ((length ^ 0xFFFF) != complement || m_in.size() - at - 4 < length ||
            m_out.size() - m_written < length) {
            return false;
        }
        std::memcpy(m_out.data() + m_written, m_in.data() + at + 4, length);
        m_written += length;
        m_position = at + 4 + length;
        return true;
    }

    bool DynamicBlock() {
        // These give 257 to 288 literal/length lengths, 1 to 32 distance lengths and 4 to 19
        // code-length lengths; their 14 bits come from the refill made for the block header.
        const int literalCount = static_cast<int>(Take(5)) + kFirstLengthSymbol;
        const int distanceCount = static_cast<int>(Take(5)) + 1;
        const int codeLengthCount = static_cast<int>(Take(4)) + 4;
        if (literalCount > kMaxLiteralLengthCodes || distanceCount > kUsedDistanceSymbols) {
            return false;
        }
        std::array<std::uint8_t, kCodeLengthSymbols> codeLengthLengths{};
        for (int i = 0; i < codeLengthCount; ++i) {
            Refill();
            codeLengthLengths[kCodeLengthOrder[static_cast<std::size_t>(i)]] =
                static_cast<std::uint8_t>(Take(3));
        }
        HuffmanCode codeLengthCode;
        if (!codeLengthCode.Build(codeLengthLengths)) {
            return false;
        }
        std::array<std::uint8_t, kMaxLiteralLengthCodes + kUsedDistanceSymbols> lengths{};
        const int total = literalCount + distanceCount;
        // Literal/length and distance lengths are read as one run, so a repeat may carry over from
        // the last literal/length length into the distances.
        if (!ReadCodeLengths(codeLengthCode,
                             std::span(lengths.data(), static_cast<std::size_t>(total)))) {
            return false;
        }
        // Without a code for end-of-block the block could never end.
        if (lengths[kEndOfBlock] == 0) {
            return false;
        }
        HuffmanCode literalCode;
        HuffmanCode distanceCode;
        const std::span all(lengths);
        if (!literalCode.Build(all.first(static_cast<std::size_t>(literalCount))) ||
            !distanceCode.Build(all.subspan(static_cast<std::size_t>(literalCount),
                                            static_cast<std::size_t>(distanceCount)))) {
            return false;
        }
        return CodedBlock(literalCode, distanceCode);
    }

    // Symbols 0 to 15 are lengths; 16 repeats the previous length 3 to 6 times, 17 writes 3 to 10
    // zeros and 18 writes 11 to 138. A repeat with nothing before it, or one reaching past the
    // lengths asked for, fails.
    bool ReadCodeLengths(const HuffmanCode& code, std::span<std::uint8_t> lengths) {
        std::size_t filled = 0;
        while (filled < lengths.size()) {
            const int symbol = NextSymbol(code);
            if (symbol < 0) {
                return false;
            }
            if (symbol < kRepeatPrevious) {
                lengths[filled++] = static_cast<std::uint8_t>(symbol);
                continue;
            }
            std::uint8_t repeated = 0;
            std::size_t times = 0;
            if (symbol == kRepeatPrevious) {
                if (filled == 0) {
                    return false;
                }
                repeated = lengths[filled - 1];
                times = 3 + Take(2);
            } else if (symbol == kRepeatZero) {
                times = 3 + Take(3);
            } else {
                times = 11 + Take(7);
            }
            if (lengths.size() - filled < times) {
                return false;
            }
            std::fill_n(lengths.begin() + static_cast<std::ptrdiff_t>(filled), times, repeated);
            filled += times;
        }
        return true;
    }

    bool CodedBlock(const HuffmanCode& literals, const HuffmanCode& distances) {
        // Writes through a local pointer and stores m_written only at end-of-block; a match may
        // reach back into the output of earlier blocks.
        std::uint8_t* const begin = m_out.data();
        std::uint8_t* const end = begin + m_out.size();
        std::uint8_t* out = begin + m_written;
        for (;;) {
            const int symbol = NextSymbol(literals);
            if (symbol < 0) {
                return false;
            }
            if (symbol < kEndOfBlock) {
                // The output is exactly the size asked for, so a byte beyond it fails.
                if (out == end) {
                    return false;
                }
                *out++ = static_cast<std::uint8_t>(symbol);
                continue;
            }
            if (symbol == kEndOfBlock) {
                break;
            }
            const auto lengthIndex = static_cast<std::size_t>(symbol - kFirstLengthSymbol);
            if (lengthIndex >= kLengthSymbols) {
                return false;
            }
            const std::size_t length = kLengthBase[lengthIndex] + Take(kLengthExtra[lengthIndex]);
            // No refill here: the bits buffered for the literal/length symbol also cover its extra
            // bits, this code and the distance's extra bits.
            const int distanceSymbol = Symbol(distances);
            if (distanceSymbol < 0 || distanceSymbol >= kUsedDistanceSymbols) {
                return false;
            }
            const auto distanceIndex = static_cast<std::size_t>(distanceSymbol);
            const std::size_t distance =
                kDistanceBase[distanceIndex] + Take(kDistanceExtra[distanceIndex]);
            // A distance reaching before the start of the output, or a length past its end, fails.
            if (distance > static_cast<std::size_t>(out - begin) ||
                length > static_cast<std::size_t>(end - out)) {
                return false;
            }
            CopyMatch(out, distance, length);
            out += length;
        }
        m_written = static_cast<std::size_t>(out - begin);
        return true;
    }

    // Copies `length` bytes from `distance` back; where they overlap the
    // repeated pattern grows with each copy.
    static void CopyMatch(std::uint8_t* out, std::size_t distance, std::size_t length) {
        // piece never exceeds the gap between out and from, so each memcpy is between separate
        // bytes, and the gap doubles: distance 1, length 5 copies 1, then 2, then 2 bytes.
        const std::uint8_t* from = out - distance;
        while (length > 0) {
            const std::size_t piece = std::min(length, static_cast<std::size_t>(out - from));
            std::memcpy(out, from, piece);
            out += piece;
            length -= piece;
        }
    }

    std::span<const std::uint8_t> m_in;
    std::span<std::uint8_t> m_out;
    // The two header bytes are checked by SoundHeader, not decoded.
    std::size_t m_position = 2;  // after the zlib header
    std::size_t m_written = 0;
    // The next unused bit is the lowest; m_count says how many bits are valid.
    std::uint64_t m_bits = 0;
    int m_count = 0;
    std::size_t m_padding = 0;
};

// 0x78 0x9C passes: method 8, window info 7, no dictionary bit, and 0x789C is 31 times 996.
bool SoundHeader(std::span<const std::uint8_t> stream) {
    if (stream.size() < 2) {
        return false;
    }
    const unsigned method = stream[0];
    const unsigned flags = stream[1];
    return (method & 0x0F) == kDeflateMethod && (method >> 4) <= kMaxWindowInfo &&
           (method << 8 | flags) % kHeaderCheckModulus == 0 && (flags & kPresetDictionaryFlag) == 0;
}

}  // namespace

// The output must be filled exactly. After the last block the rest of its byte is skipped, and the
// next four bytes are the Adler-32 of the output, most significant first; bytes after them are not
// looked at.
bool Inflater::InflateExactly(std::span<const std::uint8_t> stream, std::span<std::uint8_t> out) {
    if (!SoundHeader(stream)) {
        return false;
    }
    Decoder decoder(stream, out);
    if (!decoder.Blocks() || decoder.written() != out.size()) {
        return false;
    }
    const std::optional<std::size_t> aligned = decoder.AlignedPosition();
    if (!aligned || stream.size() - *aligned < 4) {
        return false;
    }
    const std::size_t at = *aligned;
    const std::uint32_t stored = std::uint32_t{stream[at]} << 24 |
                                 std::uint32_t{stream[at + 1]} << 16 |
                                 std::uint32_t{stream[at + 2]} << 8 | stream[at + 3];
    return stored == Adler32(out);
}

// a starts at 1 and sums the bytes, b sums each running a, both reduced after every kAdlerRun
// bytes; empty input gives 1.
std::uint32_t Inflater::Adler32(std::span<const std::uint8_t> bytes) {
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    while (!bytes.empty()) {
        const std::span<const std::uint8_t> run = bytes.first(std::min(bytes.size(), kAdlerRun));
        for (std::uint8_t byte : run) {
            a += byte;
            b += a;
        }
        a %= kAdlerModulus;
        b %= kAdlerModulus;
        bytes = bytes.subspan(run.size());
    }
    return b << 16 | a;
}

}  // namespace q5
