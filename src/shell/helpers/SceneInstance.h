#pragma once
// Controllers and sound holders are reached through a static Ref to the one in the scene loaded
// now. After that scene ends the Ref reads empty; a reader then logs one line and goes without.
#include <string>
#include <string_view>

#include "platform/core/Ref.h"
#include "platform/core/ScenePart.h"

namespace rt {
class SceneObject;
}

namespace game {

void logMissingInstance(const rt::ScenePart& reader, std::string_view className);

// The instance, or null once its scene has ended (or while it is being destroyed).
template <class C> C* liveInstance(const rt::Ref<C>& instance) {
    C* c = instance.get();
    return c && !c->dying() ? c : nullptr;
}

// As liveInstance, with one log line for the reader that goes without.
template <class C>
C* instanceFor(const rt::Ref<C>& instance, const rt::ScenePart& reader, std::string_view className) {
    C* c = liveInstance(instance);
    if (!c) logMissingInstance(reader, className);
    return c;
}

// An object kept across scenes through its static instance: at creation a copy that finds a live
// instance on another object destroys its own object and gets false; the first one moves to the
// scene root, becomes the instance and is kept across scenes.
bool keepFirstObject(const rt::ScenePart* live, rt::ScenePart& self);
template <class C> bool keepFirstInstance(rt::Ref<C>& instance, C& self) {
    if (!keepFirstObject(liveInstance(instance), self)) return false;
    instance = &self;
    return true;
}

// An object kept across scenes by its tag: it is kept, and when two or more active objects carry
// the tag (this one included) it destroys its own object and gets false, so the first one of the
// run survives. An unregistered tag keeps the object, with one line.
bool keepFirstTagged(rt::ScenePart& self, const std::string& tag);

} // namespace game
