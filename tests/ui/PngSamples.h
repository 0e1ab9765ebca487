/*
 * Hand-made PNG files and zlib streams for the reader's tests: deflate
 * blocks written bit by bit (stored and fixed-code), the row filters
 * applied as an encoder applies them, and chunks with their CRCs.
 */
#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/Crc32.h"
#include "ui/PngWriter.h"

namespace q5::png_samples {

using Bytes = std::vector<std::uint8_t>;

// Deflate's bit order: values from their lowest bit, Huffman codes from
// their highest.
class BitWriter {
public:
    // Writes the low `count` bits of `value`, lowest first; e.g. BeginFixed(true) puts 1, then 1
    // in two bits, which makes the first byte 0x03.
    void Put(std::uint32_t value, int count) {
        for (int i = 0; i < count; ++i) {
            PutBit(value >> i & 1);
        }
    }
    // Writes `length` bits from the highest down, which is how deflate stores Huffman codes.
    void PutCode(std::uint32_t code, int length) {
        for (int i = length - 1; i >= 0; --i) {
            PutBit(code >> i & 1);
        }
    }
    // Pads the last byte with zero bits.
    Bytes Finish() const { return m_bytes; }

private:
    void PutBit(std::uint32_t bit) {
        // A zeroed byte starts at every multiple of 8 bits, so the unused high bits of the last
        // byte stay zero.
        if (m_used % 8 == 0) {
            m_bytes.push_back(0);
        }
        m_bytes.back() = static_cast<std::uint8_t>(m_bytes.back() | bit << (m_used % 8));
        ++m_used;
    }

    Bytes m_bytes;
    int m_used = 0;
};

// A deflate stream of fixed-code blocks and stored blocks.
class DeflateWriter {
public:
    void BeginFixed(bool last) {
        m_bits.Put(last ? 1 : 0, 1);
        m_bits.Put(1, 2);
    }
    // Deflate's fixed codes: symbols 0–143 take 8 bits starting at 0x30, 144–255 take 9 bits
    // starting at 0x190, 256–279 take 7 bits starting at 0, and 280–287 take 8 bits starting at
    // 0xC0. For example, symbol 65 is written as 0x71.
    void Literal(int symbol) {
        if (symbol < 144) {
            m_bits.PutCode(static_cast<std::uint32_t>(0x30 + symbol), 8);
        } else if (symbol < 256) {
            m_bits.PutCode(static_cast<std::uint32_t>(0x190 + symbol - 144), 9);
        } else if (symbol < 280) {
            m_bits.PutCode(static_cast<std::uint32_t>(symbol - 256), 7);
        } else {
            m_bits.PutCode(static_cast<std::uint32_t>(0xC0 + symbol - 280), 8);
        }
    }
    void Literals(const Bytes& bytes) {
        for (std::uint8_t byte : bytes) {
            Literal(byte);
        }
    }
    void EndBlock() { Literal(256); }
    // A match of 3 to 258 bytes at 1 to 32768 back.
    void Match(int length, int distance) {
        static constexpr std::array<int, 29> kLengthBase = {
            3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
            31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
        static constexpr std::array<int, 30> kDistanceBase = {
            1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
            193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
        // Scans down to the last base not above `length`. For example, 12 stops at base 11 (l =
        // 8), giving symbol 265 and one extra bit holding 1. Length 258 and the codes below 265
        // take no extra bits.
        int l = 28;
        while (kLengthBase[static_cast<std::size_t>(l)] > length) {
            --l;
        }
        Literal(257 + l);
        m_bits.Put(static_cast<std::uint32_t>(length - kLengthBase[static_cast<std::size_t>(l)]),
                   l == 28 ? 0 : (l < 8 ? 0 : (l - 4) / 4));
        // Distance 5 lands on base 5 (d = 4), so it is written as the 5-bit code 4, then (4 - 2) /
        // 2 = 1 extra bit holding 0.
        int d = 29;
        while (kDistanceBase[static_cast<std::size_t>(d)] > distance) {
            --d;
        }
        m_bits.PutCode(static_cast<std::uint32_t>(d), 5);
        m_bits.Put(
            static_cast<std::uint32_t>(distance - kDistanceBase[static_cast<std::size_t>(d)]),
            d < 4 ? 0 : (d - 2) / 2);
    }
    // A distance code that deflate leaves unused (30 or 31) after a length.
    void UnusedDistance(int code) {
        // Symbol 257 is length 3 with no extra bits, so the distance code follows it at once.
        Literal(257);
        m_bits.PutCode(static_cast<std::uint32_t>(code), 5);
    }
    // Stored blocks start at a byte boundary; `length` may lie.
    void Stored(bool last, const Bytes& bytes) { Stored(last, bytes, bytes.size()); }
    void Stored(bool last, const Bytes& bytes, std::size_t length) {
        m_bits.Put(last ? 1 : 0, 1);
        m_bits.Put(0, 2);
        // Flushes the three header bits, padding with zeros to a byte boundary.
        Bytes done = m_bits.Finish();
        done.push_back(static_cast<std::uint8_t>(length));
        done.push_back(static_cast<std::uint8_t>(length >> 8));
        // NLEN always complements the real size, so a `length` that differs from it also breaks
        // the LEN/NLEN check. Both values are cut to 16 bits and written low byte first.
        done.push_back(static_cast<std::uint8_t>(~bytes.size()));
        done.push_back(static_cast<std::uint8_t>(~bytes.size() >> 8));
        done.insert(done.end(), bytes.begin(), bytes.end());
        // A fresh writer makes any bits after this block start on a new byte.
        m_bits = BitWriter();
        m_done.insert(m_done.end(), done.begin(), done.end());
    }
    void Raw(std::uint32_t value, int count) { m_bits.Put(value, count); }

    // m_done holds everything up to the end of the last stored block, and m_bits holds whatever
    // came after it.
    Bytes Finish() const {
        Bytes all = m_done;
        const Bytes tail = m_bits.Finish();
        all.insert(all.end(), tail.begin(), tail.end());
        return all;
    }

private:
    BitWriter m_bits;
    Bytes m_done;
};

inline void PutBigEndian(Bytes& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

// The zlib stream of `deflate` whose data is `raw` (for its Adler-32).
inline Bytes Zlib(const Bytes& deflate, const Bytes& raw) {
    // A zlib header for deflate with a 32 KiB window; read as a big-endian 16-bit number it is a
    // multiple of 31, as zlib requires.
    Bytes out = {0x78, 0xDA};
    out.insert(out.end(), deflate.begin(), deflate.end());
    // The checksum comes from `raw`, not from what `deflate` decodes to, so the two may be passed
    // out of step.
    PutBigEndian(out, PngWriter::Adler32(raw));
    return out;
}

// `raw` in one final fixed-code block of literals.
inline Bytes FixedZlib(const Bytes& raw) {
    DeflateWriter deflate;
    deflate.BeginFixed(true);
    deflate.Literals(raw);
    deflate.EndBlock();
    return Zlib(deflate.Finish(), raw);
}

inline Bytes Chunk(const std::string& type, const Bytes& data) {
    Bytes out;
    PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
    Bytes body(type.begin(), type.end());
    body.insert(body.end(), data.begin(), data.end());
    out.insert(out.end(), body.begin(), body.end());
    // The CRC covers the type and the data, but not the length.
    PutBigEndian(out, Crc32::Of(body));
    return out;
}

inline Bytes Header(std::uint32_t width, std::uint32_t height, std::uint8_t colorType = 2,
                    std::uint8_t depth = 8, std::uint8_t interlace = 0) {
    Bytes data;
    PutBigEndian(data, width);
    PutBigEndian(data, height);
    // After width and height come bit depth, colour type, compression 0, filter 0 and interlace,
    // 13 bytes in all.
    data.insert(data.end(), {depth, colorType, 0, 0, interlace});
    return data;
}

inline Bytes Signature() {
    return {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
}

inline Bytes Join(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& part : parts) {
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

// A whole file: header, one IDAT of `zlib`, end.
inline Bytes Png(const Bytes& header, const Bytes& zlib) {
    return Join({Signature(), Chunk("IHDR", header), Chunk("IDAT", zlib), Chunk("IEND", {})});
}

inline std::uint8_t PaethPredictor(int a, int b, int c) {
    // Ties go to a, then to b. For example, a = 10, b = 20, c = 15 gives p = 15 and distances 5, 5
    // and 0, so the result is c.
    const int p = a + b - c;
    const int pa = std::abs(p - a);
    const int pb = std::abs(p - b);
    const int pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) {
        return static_cast<std::uint8_t>(a);
    }
    return static_cast<std::uint8_t>(pb <= pc ? b : c);
}

// The scanlines of `pixels` (rows of `rowBytes`, `channels` bytes a
// pixel), row y filtered with filters[y % filters.size()].
inline Bytes Filtered(const Bytes& pixels, std::size_t rowBytes, std::size_t channels,
                      const std::vector<std::uint8_t>& filters) {
    Bytes out;
    // A trailing part row is dropped; `rowBytes` must be nonzero and `filters` must not be empty.
    const std::size_t rows = pixels.size() / rowBytes;
    for (std::size_t y = 0; y < rows; ++y) {
        const std::uint8_t filter = filters[y % filters.size()];
        out.push_back(filter);
        for (std::size_t i = 0; i < rowBytes; ++i) {
            const int x = pixels[y * rowBytes + i];
            // Neighbours outside the image count as 0. Here a is the same channel one pixel to the
            // left, b is the byte above, and c is the byte above-left.
            const int a = i >= channels ? pixels[y * rowBytes + i - channels] : 0;
            const int b = y > 0 ? pixels[(y - 1) * rowBytes + i] : 0;
            const int c = y > 0 && i >= channels ? pixels[(y - 1) * rowBytes + i - channels] : 0;
            int predicted = 0;
            switch (filter) {
                case 1:
                    predicted = a;
                    break;
                case 2:
                    predicted = b;
                    break;
                case 3:
                    predicted = (a + b) / 2;
                    break;
                case 4:
                    predicted = PaethPredictor(a, b, c);
                    break;
                // Filter 0 and unknown types predict 0, so the row is copied unchanged after its
                // type byte.
                default:
                    break;
            }
            // Wraps modulo 256: x = 3 with a prediction of 10 stores 249.
            out.push_back(static_cast<std::uint8_t>(x - predicted));
        }
    }
    return out;
}

// Bytes that look random but are the same in every run.
inline Bytes Noise(std::size_t count, std::uint32_t seed) {
    Bytes out(count);
    for (std::uint8_t& byte : out) {
        // A linear congruential step in wrapping 32-bit arithmetic; each byte is bits 16 to 23 of
        // the new state.
        seed = seed * 1103515245u + 12345u;
        byte = static_cast<std::uint8_t>(seed >> 16);
    }
    return out;
}

}  // namespace q5::png_samples
