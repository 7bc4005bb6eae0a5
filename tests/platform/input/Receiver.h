#pragma once
// A script whose methods, called by name or by bound events, note their calls.
#include <string>
#include <vector>

#include "platform/reflect/Schema.h"
#include "platform/runtime/Runtime.h"
#include "platform/sched/Routine.h"
#include "platform/ui/UiEventSystem.h"

namespace rt::test {

struct Receiver : SceneScript {
    std::vector<std::string> calls;
    void Note() { calls.push_back("Note"); }
    void Flag(bool v) { calls.push_back("Flag " + toText(v)); }
    void Count(int v) { calls.push_back("Count " + toText(v)); }
    void Scale(float v) { calls.push_back("Scale " + toText(v)); }
    void Say(std::string v) { calls.push_back("Say " + v); }
    void Take(SceneObject* o) { calls.push_back("Take " + (o ? o->name : std::string("none"))); }
    // What a grid button handler does: read the pressed object's name.
    void Picked() { calls.push_back("Picked " + selectedUiObject()->name); }
    // A routine that scene data can start by name.
    Routine Blink() {
        calls.push_back("Blink on");
        co_await WaitSeconds{0.1f};
        calls.push_back("Blink off");
    }
    static void describe(Schema& s) {
        s.method("Note", &Receiver::Note).method("Flag", &Receiver::Flag).method("Count", &Receiver::Count);
        s.method("Scale", &Receiver::Scale).method("Say", &Receiver::Say).method("Take", &Receiver::Take);
        s.method("Picked", &Receiver::Picked);
        s.routine("Blink", &Receiver::Blink);
    }
};

} // namespace rt::test
