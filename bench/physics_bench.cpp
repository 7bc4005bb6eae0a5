// One physics step over 500 moving hit areas (boxes and circles, half of them turned), each on
// its own body, of which about 5% overlap a neighbour; the touching ones have a script that
// hears its overlaps.
#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/core/Random.h"
#include "platform/physics/HitBox.h"
#include "platform/physics/HitCircle.h"
#include "platform/physics/PhysicsBody2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/runtime/Runtime.h"

using namespace rt;

namespace {
struct Counter : SceneScript {
    int stays = 0;
    void onOverlapStay(SceneObject&) override { ++stays; }
};

constexpr float kSpacing = 1.0f; // areas of about 0.6 across leave a gap of 0.4

void BM_PhysicsStep(benchmark::State& state) {
    const int kAreas = static_cast<int>(state.range(0));
    const int kColumns = static_cast<int>(std::sqrt(kAreas * 1.25));
    Runtime runtime;
    runtime.clock().setFixedDeltaTime(1.0 / 60);
    Random random(7);
    std::vector<PhysicsBody2D*> bodies;
    std::vector<Counter*> counters;
    for (int i = 0; i < kAreas; ++i) {
        SceneObject& o = runtime.createObject("area");
        float x = static_cast<float>(i % kColumns) * kSpacing;
        float y = static_cast<float>(i / kColumns) * kSpacing;
        // Every 40th area sits half a spacing from its neighbour: 25 of 500 areas touch.
        bool touching = i % 40 == 1;
        if (touching) x -= 0.6f;
        o.setPosition({x, y, 0});
        if (i % 2 == 0) {
            o.addPart<HitCircle>().setRadius(0.3f);
        } else {
            o.addPart<HitBox>().setSize({0.5f, 0.5f});
            o.setLocalEulerAngles({0, 0, static_cast<float>(i % 90)});
        }
        auto& body = o.addPart<PhysicsBody2D>();
        body.setGravityScale(0);
        body.setVelocity({random.randomFloat(-0.6f, 0.6f), random.randomFloat(-0.6f, 0.6f)});
        bodies.push_back(&body);
        if (touching || i % 40 == 0) counters.push_back(&o.addPart<Counter>());
    }
    runtime.createPendingAll();
    runtime.step(1.0 / 60); // begins the scripts
    PhysicsWorld& world = runtime.service<PhysicsWorld>();
    int steps = 0;
    for (auto _ : state) {
        world.fixedStep();
        // Back and forth, so that the layout holds: 0.05 units out and back each way.
        if (++steps % 5 == 0)
            for (PhysicsBody2D* b : bodies) b->setVelocity(b->velocity() * -1.f);
    }
    int stays = 0;
    for (Counter* c : counters) stays += c->stays;
    // Areas that overlap another in each step (both sides hear Stay).
    state.counters["touching"] = static_cast<double>(stays) / static_cast<double>(state.iterations());
}
// 500 areas is the figure to watch; 2000 shows how the cost grows.
BENCHMARK(BM_PhysicsStep)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
