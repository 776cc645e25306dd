// The viewer's picture path: run-length decoding into the planes, the planes turned into the
// picture that is shown, and a whole load from a file.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "gfx/planar_display.h"
#include "splash/load_pcx_picture.h"
#include "splash/pcx_decoder.h"

namespace {

using vantrel::gfx::PlanarDisplay;

// A full-screen picture as a PCX encoder writes it: each plane line run-length encoded on its
// own. The top half has long runs, the bottom half noise.
std::vector<std::uint8_t> fullScreenData() {
    // Decoded, the picture is 480 lines of 4 planes of 80 bytes, 153,600 bytes in all.
    std::vector<std::uint8_t> out;
    std::uint32_t seed = 12345;
    for (int y = 0; y < 480; ++y) {
        for (int plane = 0; plane < 4; ++plane) {
            std::uint8_t line[80];
            for (int i = 0; i < 80; ++i) {
                // A fixed seed and unsigned arithmetic, which wraps by definition, give the same
                // noise on each run.
                seed = seed * 1103515245u + 12345u;
                // In the top half the colour is i / 10 + y / 30, at most 7 + 7 = 14, so it fits in
                // four planes. At y = 0 and i = 10 it is 1: plane 0 gets 0xFF and the others 0x00.
                line[i] =
                    y < 240
                        ? static_cast<std::uint8_t>(((i / 10 + y / 30) >> plane) & 1 ? 0xFF : 0x00)
                        : static_cast<std::uint8_t>(seed >> 16);
            }
            // Runs stop at the end of the plane line and at 63, the most that the six count bits
            // hold. Eighty equal bytes become a run of 63 (0xFF, value) and one of 17 (0xD1,
            // value).
            for (int i = 0; i < 80;) {
                int run = 1;
                while (i + run < 80 && run < 63 && line[i + run] == line[i]) ++run;
                // A single byte of 0xC0 or more would be read as a count, so it gets a count of
                // one: 0xC5 is written as 0xC1 0xC5, while a lone 0x41 stands as it is.
                if (run > 1 || line[i] >= 0xC0)
                    out.push_back(static_cast<std::uint8_t>(0xC0 + run));
                out.push_back(line[i]);
                i += run;
            }
        }
    }
    return out;
}

void BM_SplashDecodeFullScreen(benchmark::State& state) {
    const std::vector<std::uint8_t> data = fullScreenData();
    PlanarDisplay display;
    for (auto _ : state) {
        vantrel::PcxDecoder decoder(display, 80);
        decoder.decode(data.data(), data.size());
        // Offset 38399 is 480 * 80 - 1, the last byte of the last plane.
        benchmark::DoNotOptimize(display.planeByte(3, 38399));
    }
    // Throughput counts the encoded bytes read, not the decoded ones.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * data.size()));
}
BENCHMARK(BM_SplashDecodeFullScreen);

void BM_SplashDisplayToPicture(benchmark::State& state) {
    const std::vector<std::uint8_t> data = fullScreenData();
    PlanarDisplay display;
    vantrel::PcxDecoder decoder(display, 80);
    // Decoded once before the loop, so only the conversion from planes to picture is timed.
    decoder.decode(data.data(), data.size());
    for (auto _ : state) {
        vantrel::gfx::IndexedImage picture = display.image();
        benchmark::DoNotOptimize(picture.pixels.data());
    }
}
BENCHMARK(BM_SplashDisplayToPicture);

void BM_SplashLoadPictureFile(benchmark::State& state) {
    const std::vector<std::uint8_t> data = fullScreenData();
    const std::string path =
        (std::filesystem::temp_directory_path() / "vantrel-bench-splash.pcx").string();
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) {
        state.SkipWithError("cannot write the picture file");
        return;
    }
    std::vector<std::uint8_t> header(vantrel::kPcxHeaderSize, 0);
    // Byte 66 is the low byte of the PCX bytes-per-line field; 80 matches the plane lines made
    // above.
    header[66] = 80;
    std::fwrite(header.data(), 1, header.size(), f);
    std::fwrite(data.data(), 1, data.size(), f);
    std::fclose(f);
    PlanarDisplay display;
    for (auto _ : state) {
        benchmark::DoNotOptimize(vantrel::LoadPcxPicture(path, display).status);
    }
    std::filesystem::remove(path);
    state.counters["file_bytes"] = static_cast<double>(data.size() + header.size());
}
BENCHMARK(BM_SplashLoadPictureFile);

}  // namespace
