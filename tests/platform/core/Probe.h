/*
 * A script that appends "label.hook" to a shared trace each time one of its hooks, callable
 * methods or routines runs, so a test can compare the order of events as plain strings. A test
 * points the static trace at its own vector before probes run and resets it afterwards. The
 * describe functions register the fields, methods and routines that scene data and by-name calls
 * can reach.
 */
#pragma once
// A script that writes its hooks into a shared trace, for order tests.
#include <string>
#include <vector>

#include "platform/reflect/Schema.h"
#include "platform/runtime/Runtime.h"
#include "platform/sched/Routine.h"
#include "platform/sched/Scheduler.h"

namespace rt::test {

struct Probe : SceneScript {
    // Not owned and shared by all probes. While it is null, note() drops its entries.
    static inline std::vector<std::string>* trace = nullptr;
    std::string label;
    bool faultInFrame = false;
    bool destroySelfOnCreate = false;
    int calls = 0;
    Ref<SceneObject> target;

    void note(const std::string& what) const {
        if (trace) trace->push_back(label + "." + what);
    }
    void onCreate() override {
        note("onCreate");
        // The note is written first, so the trace shows onCreate even when the object destroys
        // itself here.
        if (destroySelfOnCreate) Runtime::current().destroy(object());
    }
    void onActivated() override { note("onActivated"); }
    void onDeactivated() override { note("onDeactivated"); }
    void onBegin() override { note("onBegin"); }
    void onFrame() override {
        note("onFrame");
        if (faultInFrame) fault("boom");
    }
    void onFixedStep() override { note("onFixedStep"); }
    void Tick() {
        ++calls;
        note("Tick");
    }
    void Take(int v) { note("Take" + std::to_string(v)); }
    void Fail() { target->name = "never"; }
    Routine Loop() {
        for (;;) {
            // Noted before the wait, so starting the routine adds one entry at once and each
            // resume adds another.
            note("Loop");
            co_await WaitNextFrame{};
        }
    }
    Routine Wait(float s) {
        // The number is part of the entry: Wait(0.1f) leaves "wait0.1" and later "waited0.1".
        note("wait" + toText(s));
        co_await WaitSeconds{s};
        note("waited" + toText(s));
    }
    Routine RealWait(float s) {
        co_await WaitRealSeconds{s};
        note("realWaited");
    }
    Routine EndOfFrame() {
        co_await WaitFrameEnd{};
        note("frameEnd");
    }
    Routine FaultAfterWait() {
        co_await WaitNextFrame{};
        note("beforeFault");
        target->name = "never";
        // Shows up in the trace only if the write through target above let the routine go on.
        note("afterFault");
    }
    static void describe(Schema& s) {
        s.field("label", &Probe::label).field("target", &Probe::target);
        s.method("Tick", &Probe::Tick).method("Take", &Probe::Take).method("Fail", &Probe::Fail);
        s.routine("Loop", &Probe::Loop).routine("FaultAfterWait", &Probe::FaultAfterWait);
    }
};

struct EarlyProbe : Probe {
    static void describe(Schema& s) {
        // The base description comes first so that the inherited fields, methods and routines stay
        // registered.
        Probe::describe(s);
        s.executionOrder(-100);
    }
};

} // namespace rt::test
