#pragma once
// A script that notes the animation events it receives, with the frame each came in.
#include <string>
#include <vector>

#include "platform/reflect/Schema.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneLoader.h"
#include "support/SceneFixture.h"

namespace rt::test {

struct Listener : SceneScript {
    std::vector<std::string> got;
    void note(const std::string& what) {
        got.push_back(what + "@" + std::to_string(Runtime::current().frame()));
    }
    void Hit() { note("Hit"); }
    void Take(int n) { note("Take" + std::to_string(n)); }
    void Say(std::string s) { note(s); }
    static void describe(Schema& s) {
        s.method("Hit", &Listener::Hit).method("Take", &Listener::Take).method("Say", &Listener::Say);
    }
};

// Loads scene data into the fixture's runtime; false (with a log line) on a load error.
inline bool loadScene(SceneFixture& f, const std::string& json) {
    f.runtime.loader().addSceneText("test", json);
    return f.runtime.loadSceneNow("test");
}

} // namespace rt::test
