#pragma once
// A script that writes its pointer, overlap and UI hooks into a shared trace as
// "<label>.<hook>[:<other>]", for tests of input and hit areas.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/Runtime.h"

namespace rt::test {

struct HookProbe : SceneScript {
    static inline std::vector<std::string>* trace = nullptr;
    std::string label = "?";
    // Runs inside the hooks that name it, before the note.
    std::function<void(const std::string& hook)> onHook;

    void note(const std::string& what) {
        if (onHook) onHook(what);
        if (trace) trace->push_back(label + "." + what);
    }
    void onPress() override { note("press"); }
    void onDragMove() override { note("drag"); }
    void onRelease() override { note("release"); }
    void onOverlapBegin(SceneObject& o) override { note("begin:" + o.name); }
    void onOverlapStay(SceneObject& o) override { note("stay:" + o.name); }
    void onOverlapEnd(SceneObject& o) override { note("end:" + o.name); }
    void onContactStay(SceneObject& o) override { note("contact:" + o.name); }
    void onUiClick() override { note("uiClick"); }
};

// Collects the trace of HookProbes for one test.
struct HookTrace {
    std::vector<std::string> lines;
    HookTrace() { HookProbe::trace = &lines; }
    ~HookTrace() { HookProbe::trace = nullptr; }
    std::vector<std::string> take() { return std::exchange(lines, {}); }
};

} // namespace rt::test
