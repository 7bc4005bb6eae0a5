// One pass of the tween service over 10,000 running tweens, each on its own object.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/runtime/Runtime.h"
#include "platform/tween/TweenService.h"
#include "platform/tween/Tweens.h"

namespace {

// Serves as the number created, the number still expected after the run and the divisor of
// per_tween.
constexpr int kTweens = 10'000;

using Request = void (*)(rt::SceneObject&, int);

// The time of 1e6 seconds keeps the tweens from finishing while they are measured.
void move(rt::SceneObject& o, int i) {
    rt::tweenMove(o, {{"position", rt::Vec3{static_cast<float>(i), 5, 0}}, {"time", 1e6}});
}

// Moves, scales, rotations, number tweens and punches in turn.
void mixed(rt::SceneObject& o, int i) {
    // Shared by the five kinds; being const, it is copied by each case that adds a key. The easing
    // index cycles through the curves as i grows.
    const rt::TweenArgs args{{"x", 3}, {"time", 1e6}, {"easetype", i % rt::kEaseCurveCount}};
    // 10,000 tweens make 2000 of each kind; i = 7, for example, is a rotation.
    switch (i % 5) {
    case 0:
        rt::tweenMove(o, args);
        break;
    case 1:
        rt::tweenScale(o, rt::TweenArgs(args).set("scale", 2));
        break;
    case 2:
        rt::tweenRotate(o, rt::TweenArgs(args).set("z", 90));
        break;
    case 3:
        rt::tweenNumber(o, rt::TweenArgs(args).set("to", 1));
        break;
    default:
        rt::punchOffset(o, rt::TweenArgs(args).set("amount", rt::Vec3{0, 1, 0}));
        break;
    }
}

void runPass(benchmark::State& state, Request request) {
    rt::Runtime runtime;
    for (int i = 0; i < kTweens; ++i) request(runtime.createObject("o" + std::to_string(i)), i);
    runtime.step(1.0 / 60); // every tween has started
    auto& tweens = runtime.service<rt::TweenService>();
    // Calls the service directly instead of stepping the runtime, so the rest of a frame is not in
    // the figure.
    for (auto _ : state) tweens.animate();
    // Ended tweens would make later passes cheaper while per_tween still divided by the full
    // number.
    if (tweens.attachedCount() != kTweens) state.SkipWithError("tweens ended during the run");
    // Seconds per tween, shown with an SI prefix (n: nanoseconds).
    state.counters["per_tween"] = benchmark::Counter(kTweens, benchmark::Counter::kIsIterationInvariantRate |
                                                                  benchmark::Counter::kInvert);
}

void BM_MovePass(benchmark::State& state) {
    runPass(state, move);
}
void BM_MixedKindsPass(benchmark::State& state) {
    runPass(state, mixed);
}

} // namespace

BENCHMARK(BM_MovePass)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MixedKindsPass)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
