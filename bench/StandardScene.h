#pragma once
// The standard busy scene of the frame benchmarks, per 2,000 movers: 2,000 scripted objects whose
// onFrame counts and moves them a little, 100 pending timed calls, 100 waiting routines and 300
// running move tweens; optionally 200 circle hit areas of radius 10, each moved in its own
// onFixedStep: 180 on a 60-unit grid swinging by 10 that never touch, and 10 pairs that swing
// into each other and out, touching half the time. check() says what does not add up.
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "platform/physics/HitCircle.h"
#include "platform/physics/PhysicsBody2D.h"
#include "platform/runtime/Runtime.h"
#include "platform/sched/Scheduler.h"
#include "platform/tween/TweenService.h"
#include "platform/tween/Tweens.h"

namespace bench {

using namespace rt;

struct Mover : SceneScript {
    int frames = 0;
    void onFrame() override {
        ++frames;
        SceneObject& o = object();
        o.setLocalPosition(o.localPosition() + Vec3{0.001f, 0, 0});
    }
    void Tick() { frames = -1'000'000; } // never due: a call that runs shows in the count
    Routine Idle() {
        for (;;) co_await WaitSeconds{1e6f};
    }
    static void describe(Schema& s) { s.method("Tick", &Mover::Tick); }
};

// Two minutes of steps a swing, half a step off zero, so no step lands on a touch exactly.
constexpr int kSwingSteps = 120;
inline float swing(int step) {
    return std::sin(2 * std::numbers::pi_v<float> * (static_cast<float>(step) + 0.5f) / kSwingSteps);
}

struct Swinger : SceneScript {
    Vec3 base;
    float reach = 10; // signed: the two of a pair swing towards each other
    int steps = 0;
    int begins = 0;
    void onFixedStep() override { object().setPosition(base + Vec3{reach * swing(steps++), 0, 0}); }
    void onOverlapBegin(SceneObject&) override { ++begins; }
};

class StandardScene {
public:
    StandardScene(int movers, bool areas) : scale_(movers / 2000) {
        runtime_.clock().setFixedDeltaTime(1.0 / 60);
        for (int i = 0; i < movers; ++i) {
            SceneObject& group =
                i % 20 == 0 ? runtime_.createObject("group" + std::to_string(i / 20)) : *group_;
            group_ = &group;
            movers_.push_back(&runtime_.createObject("mover" + std::to_string(i), &group).addPart<Mover>());
        }
        for (int i = 0; i < 100 * scale_; ++i) {
            movers_[i]->callLater("Tick", 1e6f);
            movers_[i]->startRoutine(movers_[i]->Idle());
        }
        for (int i = 0; i < 300 * scale_; ++i) {
            SceneObject& o = runtime_.createObject("tweened" + std::to_string(i));
            tweenMove(o, {{"position", Vec3{1, 1, 0}}, {"time", 2}, {"looptype", 2}, {"easetype", 0}});
        }
        if (areas) addAreas();
        runtime_.step(1.0 / 60); // begins everything
        frames_ = 1;
    }

    void frame() { runtime_.step(1.0 / 60); }
    void counted(int frames) { frames_ += frames; }

    // Empty when the scene still does what it was built to do.
    std::string check() {
        for (Mover* m : movers_)
            if (m->frames != frames_) return "a mover ran " + std::to_string(m->frames) + " frames";
        if (runtime_.scheduler().pendingCallCount() != static_cast<size_t>(100 * scale_))
            return "timed calls";
        if (runtime_.scheduler().routineCount() != static_cast<size_t>(100 * scale_)) return "routines";
        if (runtime_.service<TweenService>().attachedCount() != 300 * scale_) return "tweens";
        int begins = 0;
        for (Swinger* s : swingers_) {
            if (s->steps != frames_) return "a swinger ran " + std::to_string(s->steps) + " steps";
            begins += s->begins;
        }
        // Each side of a pair hears one Begin as its swing turns towards the other.
        int expected = 0;
        for (int k = 0; k < frames_; ++k)
            if (swing(k) > 0 && (k == 0 || swing(k - 1) <= 0)) ++expected;
        if (!swingers_.empty() && begins != expected * 2 * 10 * scale_)
            return "overlap begins " + std::to_string(begins) + ", expected " +
                   std::to_string(expected * 2 * 10 * scale_);
        return {};
    }

private:
    void addAreas() {
        const int grid = 180 * scale_, pairs = 10 * scale_;
        const int columns = static_cast<int>(std::sqrt(static_cast<float>(grid + pairs))) + 1;
        auto place = [&](Vec3 base, float reach) {
            SceneObject& o = runtime_.createObject("area");
            o.setPosition(base);
            o.addPart<HitCircle>().setRadius(10);
            o.addPart<PhysicsBody2D>().setGravityScale(0);
            Swinger& s = o.addPart<Swinger>();
            s.base = base;
            s.reach = reach;
            swingers_.push_back(&s);
        };
        for (int i = 0; i < grid + pairs; ++i) {
            Vec3 at{60.f * static_cast<float>(i % columns), 60.f * static_cast<float>(i / columns), 0};
            if (i < grid) {
                place(at, 10);
            } else { // 20 apart at rest: they meet as the swing turns inwards
                place(at - Vec3{10, 0, 0}, 10);
                place(at + Vec3{10, 0, 0}, -10);
            }
        }
    }

    Runtime runtime_;
    int scale_;
    int frames_ = 0;
    SceneObject* group_ = nullptr;
    std::vector<Mover*> movers_;
    std::vector<Swinger*> swingers_;
};

} // namespace bench
