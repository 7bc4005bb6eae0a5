#pragma once
// A scene with one object whose script records the tween callbacks it receives.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/SceneObject.h"
#include "platform/reflect/Schema.h"
#include "platform/tween/TweenService.h"
#include "platform/tween/Tweens.h"
#include "support/SceneFixture.h"

namespace rt::test {

struct Catcher : SceneScript {
    std::vector<std::string> calls;
    std::vector<float> values;
    // Where the object stood when each call arrived.
    std::vector<Vec3> positions;
    // Runs in the callbacks and in onFrame when set.
    std::function<void()> onCall;
    std::function<void()> onFrameHook;

    void note(std::string what) {
        calls.push_back(std::move(what));
        positions.push_back(object().position());
        if (onCall) onCall();
    }
    void onFrame() override {
        if (onFrameHook) onFrameHook();
    }
    void Started() { note("Started"); }
    void Updated() { note("Updated"); }
    void Done() { note("Done"); }
    void Number(float v) {
        values.push_back(v);
        note("Number");
    }
    void TookInt(int v) { note("TookInt " + std::to_string(v)); }
    void TookText(std::string v) { note("TookText " + v); }
    void TookObject(SceneObject* v) { note("TookObject " + (v ? v->name : std::string("null"))); }
    int count(const std::string& what) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), what));
    }

    static void describe(Schema& s) {
        s.method("Started", &Catcher::Started)
            .method("Updated", &Catcher::Updated)
            .method("Done", &Catcher::Done);
        s.method("Number", &Catcher::Number).method("TookInt", &Catcher::TookInt);
        s.method("TookText", &Catcher::TookText).method("TookObject", &Catcher::TookObject);
    }
};

struct TweenTest : ::testing::Test {
    SceneFixture f;
    SceneObject& obj;
    Catcher& catcher;
    TweenTest() : obj(f.object("obj").object()), catcher(obj.addPart<Catcher>()) { f.start(); }
    TweenService& service() { return f.runtime.service<TweenService>(); }
    // Runs frames until the catcher has seen the call; the 1-based frame, or 0 within the limit.
    int framesUntil(const std::string& call, int limit = 400) {
        for (int i = 1; i <= limit; ++i) {
            f.run(1);
            if (catcher.count(call) > 0) return i;
        }
        return 0;
    }
};

inline void expectNear(Vec3 a, Vec3 b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

} // namespace rt::test
