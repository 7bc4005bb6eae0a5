/*
 * Calls one hook on an object's scripts in execution order, each call going through the runtime's
 * guard. Both overloads share forEachReceiver and differ only in whether the hook takes a second
 * object.
 */
#include "platform/input/HookDelivery.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "platform/core/Runtime.h"

namespace rt {

namespace {
void forEachReceiver(SceneObject& object, const std::function<void(SceneScript&)>& call) {
    if (!object.activeInTree() || object.dying()) return;
    // A copy: a hook may add parts to the object.
    std::vector<SceneScript*> scripts;
    for (const auto& p : object.parts())
        if (auto* s = dynamic_cast<SceneScript*>(p.get())) scripts.push_back(s);
    // Stable, so scripts of equal execution order keep their order among the parts.
    std::stable_sort(scripts.begin(), scripts.end(), [](SceneScript* a, SceneScript* b) {
        return a->info().schema.executionOrder() < b->info().schema.executionOrder();
    });
    // Checked just before each call, because an earlier hook may have changed a later script's
    // state.
    for (SceneScript* s : scripts)
        if (s->live() && s->begun()) call(*s);
}
} // namespace

void deliverHook(SceneObject& object, const char* name, void (SceneScript::*hook)()) {
    forEachReceiver(object, [&](SceneScript& s) { Runtime::current().guard(s, name, [&] { (s.*hook)(); }); });
}

void deliverHook(SceneObject& object, const char* name, void (SceneScript::*hook)(SceneObject&),
                 SceneObject& other) {
    forEachReceiver(object,
                    [&](SceneScript& s) { Runtime::current().guard(s, name, [&] { (s.*hook)(other); }); });
}

} // namespace rt
