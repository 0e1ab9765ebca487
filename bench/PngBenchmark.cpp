// How fast the window pictures are read: PngReader on the main window's
// three faces at 200 % (1356 x 938 each), read and written into a DIB's
// layout, against zlib's inflate alone of the same image data. Prints the
// ratio and the time per face at the end.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "CpuTimeReporter.h"
#include "ui/PngReader.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr int kFaces = 3;

const std::vector<Bytes>& Faces() {
    static const std::vector<Bytes> faces = [] {
        std::vector<Bytes> files;
        for (const char* id : {"127", "129", "130"}) {
            std::ifstream file(std::string(Q5_ARTWORK_DIR) + "/picture" + id + "_192.png",
                               std::ios::binary);
            files.emplace_back(std::istreambuf_iterator<char>(file),
                               std::istreambuf_iterator<char>());
        }
        return files;
    }();
    return faces;
}

std::uint32_t BigEndian32(const Bytes& bytes, std::size_t at) {
    return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 |
           std::uint32_t{bytes[at + 2]} << 8 | bytes[at + 3];
}

// The image data of a file (the generator writes one IDAT chunk).
Bytes ImageData(const Bytes& file) {
    for (std::size_t at = 8; at + 12 <= file.size();) {
        const std::size_t length = BigEndian32(file, at);
        if (std::string(file.begin() + static_cast<std::ptrdiff_t>(at) + 4,
                        file.begin() + static_cast<std::ptrdiff_t>(at) + 8) == "IDAT") {
            return Bytes(file.begin() + static_cast<std::ptrdiff_t>(at) + 8,
                         file.begin() + static_cast<std::ptrdiff_t>(at + 8 + length));
        }
        at += 12 + length;
    }
    return {};
}

void BM_PngReaderFaces(benchmark::State& state) {
    Bytes dib;
    for (auto _ : state) {
        for (const Bytes& face : Faces()) {
            q5::PngReader reader;
            if (!reader.Read(face)) {
                state.SkipWithError("a face was refused");
                return;
            }
            const std::size_t stride = (static_cast<std::size_t>(reader.width()) * 3 + 3) & ~3u;
            dib.resize(stride * static_cast<std::size_t>(reader.height()));
            reader.WriteBgr(dib, stride, true);
            benchmark::DoNotOptimize(dib.data());
        }
    }
}
BENCHMARK(BM_PngReaderFaces)->Unit(benchmark::kMillisecond);

void BM_ZlibInflateFaces(benchmark::State& state) {
    std::vector<Bytes> data;
    for (const Bytes& face : Faces()) {
        data.push_back(ImageData(face));
    }
    // 938 rows of a filter byte and 1356 pixels.
    Bytes raw(938 * (1 + 1356 * 3));
    for (auto _ : state) {
        for (const Bytes& stream : data) {
            uLongf size = raw.size();
            if (uncompress(raw.data(), &size, stream.data(), stream.size()) != Z_OK) {
                state.SkipWithError("zlib refused a face");
                return;
            }
            benchmark::DoNotOptimize(raw.data());
        }
    }
}
BENCHMARK(BM_ZlibInflateFaces)->Unit(benchmark::kMillisecond);

class RatioReporter : public q5::bench::CpuTimeReporter {
public:
    void Finalize() override {
        ConsoleReporter::Finalize();
        const double ours = Seconds("BM_PngReaderFaces");
        const double zlib = Seconds("BM_ZlibInflateFaces");
        if (ours <= 0 || zlib <= 0) {
            return;
        }
        std::printf("\nPngReader (read and DIB copy) / zlib inflate alone: %.2f\n", ours / zlib);
        std::printf("PngReader per face (processor time): %.2f ms\n", ours * 1e3 / kFaces);
    }
};

}  // namespace

int main(int argc, char** argv) {
    return q5::bench::RunBenchmarks<RatioReporter>(argc, argv);
}
