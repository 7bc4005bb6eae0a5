#include "platform/core/HookDelivery.h"

#include "platform/core/World.h"

namespace rt {

namespace {
// The live, begun scripts of the object by execution order, then part order. Parts that a
// hook adds wait for the next delivery; none is erased before the frame ends, so indexes hold.
template <class F> void forEachReceiver(SceneObject& object, Hook hook, F&& call) {
    if (!object.activeInTree() || object.dying()) return;
    const auto& parts = object.parts();
    size_t n = parts.size();
    auto orderOf = [](const ScenePart& p) { return p.info().schema.executionOrder(); };
    // Usually every script has the same order: then this is one pass to find it and one to call.
    bool any = false;
    int done = 0;
    for (;;) {
        bool found = false;
        int next = 0;
        for (size_t i = 0; i < n; ++i) {
            const ScenePart& p = *parts[i];
            if (!p.info().has(hook)) continue;
            int e = orderOf(p);
            if ((!any || e > done) && (!found || e < next)) next = e, found = true;
        }
        if (!found) return;
        for (size_t i = 0; i < n; ++i) {
            ScenePart& p = *parts[i];
            if (!p.info().has(hook) || orderOf(p) != next) continue;
            auto& s = static_cast<SceneScript&>(p);
            if (s.live() && s.begun()) call(s);
        }
        any = true;
        done = next;
    }
}
} // namespace

void deliverHook(SceneObject& object, Hook hook) {
    forEachReceiver(object, hook, [&](SceneScript& s) {
        World::current().guard(s, HookName{hook}, [&] {
            switch (hook) {
            case Hook::press:
                return s.onPress();
            case Hook::dragMove:
                return s.onDragMove();
            case Hook::release:
                return s.onRelease();
            default:
                return;
            }
        });
    });
}

void deliverHook(SceneObject& object, Hook hook, SceneObject& other) {
    forEachReceiver(object, hook, [&](SceneScript& s) {
        World::current().guard(s, HookName{hook}, [&] {
            switch (hook) {
            case Hook::overlapBegin:
                return s.onOverlapBegin(other);
            case Hook::overlapStay:
                return s.onOverlapStay(other);
            case Hook::overlapEnd:
                return s.onOverlapEnd(other);
            case Hook::contactStay:
                return s.onContactStay(other);
            default:
                return;
            }
        });
    });
}

} // namespace rt
