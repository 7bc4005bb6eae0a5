// Composes a 1080 x 1920 screen of 300 sprites of 200 x 200 pixels, drawn at native size.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>

#include "platform/draw/SpriteView.h"
#include "platform/runtime/Runtime.h"
#include "platform/screen/ScreenService.h"

using namespace rt;

namespace {

// An opaque disc with a soft rim on transparent corners: a typical cut-out sprite.
SpritePtr discSprite() {
    const int n = 200;
    auto t = std::make_shared<TextureImage>(n, n, PixelFormat::RGBA32);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            float d = std::hypot(x + 0.5f - n / 2.f, y + 0.5f - n / 2.f);
            float a = clamp01((n / 2.f - d) / 4.f);
            t->setPixel(x, y, {x / float(n), y / float(n), 0.5f, a});
        }
    return makeSprite(t);
}

struct Lcg {
    uint32_t s = 12345;
    float next() { return (s = s * 1664525u + 1013904223u) / 4294967296.f; }
};

void compose(benchmark::State& state, bool mixed) {
    Runtime runtime;
    ScreenService& screen = runtime.service<ScreenService>();
    screen.setSize(1080, 1920);
    screen.setOrthographicSize(9.6f); // 100 pixels a unit: sprites at 100 px/unit draw 1:1
    SpritePtr sprite = discSprite();
    Lcg rng;
    for (int i = 0; i < 300; ++i) {
        SceneObject& o = runtime.createObject("s" + std::to_string(i));
        o.setPosition({rng.next() * 10.8f - 5.4f, rng.next() * 19.2f - 9.6f, 0});
        SpriteView& v = o.addPart<SpriteView>();
        v.setSprite(sprite);
        v.setSortingOrder(i % 7);
        if (!mixed) continue;
        if (i % 3 == 1) o.setLocalEulerAngles({0, 0, rng.next() * 360});
        if (i % 3 == 2) o.setLocalScale({1.2f, 0.8f, 1});
        if (i % 2) v.setColor({1, 0.8f, 0.6f, 0.7f});
    }
    for (auto _ : state) benchmark::DoNotOptimize(screen.compose().data());
}

void BM_ComposeUpright(benchmark::State& state) {
    compose(state, false);
}
// A third turned, a third stretched, half tinted and translucent.
void BM_ComposeMixed(benchmark::State& state) {
    compose(state, true);
}

} // namespace

BENCHMARK(BM_ComposeUpright)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ComposeMixed)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
