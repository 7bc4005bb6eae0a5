// One frame of a busy scene, the standard scenes at three sizes, and loading a large scene file.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "StandardScene.h"
#include "platform/reflect/Registry.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneLoader.h"
#include "platform/sched/Scheduler.h"

using namespace rt;

namespace {

// The script that BM_Frame steps and BM_LoadScene creates from text. It does one small addition a
// frame, so the figures show mainly the runtime's work around it.
struct Spinner : SceneScript {
    float angle = 0;
    float speed = 1;
    int ticks = 0;
    void onFrame() override { angle += speed * gameClock().deltaTime(); }
    void Tick() { ++ticks; }
    Routine Idle() {
        // Loops so that a finished wait starts another: at 1/60 s a frame, 1000 s is 60,000
        // frames, and a longer run still has the routine.
        for (;;) co_await WaitSeconds{1000};
    }
    // sceneText writes the key "speed" and BM_Frame passes "Tick" to callLater, so a rename here
    // has to be made there too.
    static void describe(Schema& s) {
        s.field("speed", &Spinner::speed);
        s.method("Tick", &Spinner::Tick);
    }
};

void BM_Frame(benchmark::State& state) {
    Runtime runtime;
    runtime.clock().setFixedDeltaTime(1.0 / 60);
    std::vector<Spinner*> spinners;
    for (int i = 0; i < 2000; ++i) {
        SceneObject& parent = runtime.createObject("group" + std::to_string(i / 20));
        spinners.push_back(&runtime.createObject("spinner" + std::to_string(i), &parent).addPart<Spinner>());
    }
    // Gives the scheduler entries to hold during the timed frames: 100 waiting routines and 100
    // pending calls, none due for about 60,000 frames.
    for (int i = 0; i < 100; ++i) {
        spinners[i]->startRoutine(spinners[i]->Idle());
        spinners[i]->callLater("Tick", 1000);
    }
    // Takes the first frame outside the loop, so that the scripts' start-up is not timed.
    runtime.step(1.0 / 60);
    for (auto _ : state) runtime.step(1.0 / 60);
    state.counters["routines"] = static_cast<double>(runtime.scheduler().routineCount());
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Time per frame; per_mover is that over the number of movers.
void runStandard(benchmark::State& state, bool areas) {
    const int movers = static_cast<int>(state.range(0));
    bench::StandardScene scene(movers, areas);
    for (auto _ : state) scene.frame();
    scene.counted(static_cast<int>(state.iterations()));
    // An empty string means the check passed; other text marks the result as an error.
    if (std::string wrong = scene.check(); !wrong.empty()) state.SkipWithError(wrong.c_str());
    // Movers times iterations over seconds, then inverted: 2000 movers over 1000 frames in 0.5 s
    // give 4 million a second, shown as 250 ns.
    state.counters["per_mover"] = benchmark::Counter(movers, benchmark::Counter::kIsIterationInvariantRate |
                                                                 benchmark::Counter::kInvert);
}
void BM_StandardScene(benchmark::State& state) {
    runStandard(state, false);
}
void BM_StandardSceneAreas(benchmark::State& state) {
    runStandard(state, true);
}
BENCHMARK(BM_StandardScene)->Arg(2000)->Arg(10'000)->Arg(50'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StandardSceneAreas)->Arg(2000)->Arg(10'000)->Arg(50'000)->Unit(benchmark::kMicrosecond);

// A scene file of groups of 20 objects (a group and 19 items with a script each).
std::string sceneText(int objects) {
    nlohmann::json groups = nlohmann::json::array();
    // Whole groups only: 2000 gives 100 groups. A count that is not a multiple of 20 rounds down
    // and fails the exact comparison in BM_LoadScene.
    for (int g = 0; g < objects / 20; ++g) {
        nlohmann::json children = nlohmann::json::array();
        for (int i = 0; i < 19; ++i)
            children.push_back({{"name", "item" + std::to_string(i)},
                                {"position", {i, g, 0}},
                                {"parts", {{{"type", "Spinner"}, {"speed", 2.5}}}}});
        groups.push_back({{"name", "group" + std::to_string(g)}, {"children", children}});
    }
    return nlohmann::json{{"objects", groups}}.dump();
}

void BM_LoadScene(benchmark::State& state) {
    // Has to precede the load, since the text names its scripts by this string. The library may
    // call this function several times to settle the iteration count, which repeats the
    // registration.
    Registry::instance().add<Spinner>("Spinner");
    const auto objects = static_cast<size_t>(state.range(0));
    Runtime runtime;
    runtime.loader().addSceneText("big", sceneText(static_cast<int>(objects)));
    for (auto _ : state) {
        if (!runtime.loadSceneNow("big")) state.SkipWithError("load failed");
    }
    // Read after the last of many loads, so objects left over from earlier loads would show up
    // here too.
    if (runtime.activeScene().objectCount() != objects) state.SkipWithError("objects");
    state.counters["objects"] = static_cast<double>(runtime.activeScene().objectCount());
}
BENCHMARK(BM_LoadScene)->Arg(2000)->Arg(20'000)->Unit(benchmark::kMillisecond);

// The JSON library's share of a load: parsing the same text into a document and freeing it.
void BM_ParseSceneText(benchmark::State& state) {
    const std::string text = sceneText(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        nlohmann::json doc = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(doc);
    }
}
// The same sizes as BM_LoadScene, so the two can be compared row by row.
BENCHMARK(BM_ParseSceneText)->Arg(2000)->Arg(20'000)->Unit(benchmark::kMillisecond);

// Building a scene in code: objects at the root, every seventh with a move tween.
void BM_BuildScene(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    for (auto _ : state) {
        auto runtime = std::make_unique<Runtime>();
        for (int i = 0; i < objects; ++i) {
            SceneObject& o = runtime->createObject("o" + std::to_string(i));
            if (i % 7 == 0) tweenMove(o, {{"position", Vec3{1, 1, 0}}, {"time", 2}});
        }
        state.PauseTiming();
        // Rounds up because object 0 has a tween as well: 20,000 objects give 20,006 / 7 = 2858.
        if (runtime->service<TweenService>().attachedCount() != (objects + 6) / 7)
            state.SkipWithError("tweens");
        // Destroyed by hand while the timer is paused; left to the end of the loop body, the
        // teardown would run after ResumeTiming and be counted.
        runtime.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildScene)->Arg(20'000)->Arg(200'000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
