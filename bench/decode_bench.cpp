// Decodes a 1024 x 1024 PNG and JPEG through decodeImage: a photo-like picture, smooth shading
// with fine detail and an alpha ramp, so neither file is trivially compressible.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "platform/codec/ImageCodec.h"
#include "platform/codec/Jpeg.h"

using namespace rt;

namespace {

TextureImage picture() {
    const int n = 1024;
    TextureImage img(n, n, PixelFormat::RGBA32);
    uint8_t* p = img.pixels().data();
    uint32_t noise = 1;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x, p += 4) {
            noise = noise * 1664525u + 1013904223u;
            float r = 0.5f + 0.5f * std::sin(x * 0.013f + y * 0.007f);
            float g = 0.5f + 0.5f * std::cos(std::hypot(x - 400.f, y - 600.f) * 0.02f);
            int grain = static_cast<int>(noise >> 28) - 8;
            p[0] = static_cast<uint8_t>(std::clamp(static_cast<int>(r * 230) + grain, 0, 255));
            p[1] = static_cast<uint8_t>(std::clamp(static_cast<int>(g * 230) + grain, 0, 255));
            p[2] = static_cast<uint8_t>((x ^ y) & 0xFF);
            p[3] = static_cast<uint8_t>(std::min(255, (x + y) / 4));
        }
    return img;
}

void decode(benchmark::State& state, const std::vector<uint8_t>& file) {
    // The file must decode to the full picture before a figure is worth anything.
    auto check = decodeImage(file);
    if (!check || check->width() != 1024 || check->height() != 1024) throw std::runtime_error("bad file");
    for (auto _ : state) {
        auto image = decodeImage(file);
        benchmark::DoNotOptimize(image->pixels().data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 1024 * 1024 * 4);
    state.counters["file KiB"] = static_cast<double>(file.size()) / 1024;
}

void BM_DecodePng1024(benchmark::State& state) {
    static const std::vector<uint8_t> png = encodePng(picture());
    decode(state, png);
}
void BM_DecodeJpeg1024(benchmark::State& state) {
    static const std::vector<uint8_t> jpeg = encodeJpeg(picture(), 90);
    decode(state, jpeg);
}

} // namespace

BENCHMARK(BM_DecodePng1024)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeJpeg1024)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
