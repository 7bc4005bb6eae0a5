/*
 * Decides which copy of an object kept across scenes survives, by a live instance or by a count of
 * tagged objects, and logs a missing instance for its reader.
 */
#include "shell/helpers/SceneInstance.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/runtime/Runtime.h"

namespace game {

void logMissingInstance(const rt::ScenePart& reader, std::string_view className) {
    rt::logLine(reader.describeForFault() + ": no " + std::string(className) + " in this scene");
}

bool keepFirstObject(const rt::ScenePart* live, rt::ScenePart& self) {
    rt::SceneObject& own = self.object();
    // Objects are compared, not parts: a live instance on this same object is no rival and must
    // not get it destroyed.
    if (live && &live->object() != &own) {
        rt::runtime().destroy(own);
        return false;
    }
    own.attachTo(nullptr);
    rt::runtime().keepAcrossScenes(own);
    return true;
}

bool keepFirstTagged(rt::ScenePart& self, const std::string& tag) {
    rt::Runtime& rt = rt::runtime();
    rt::SceneObject& own = self.object();
    // Done before the tag lookup, so the early return for an undefined tag leaves the object kept
    // as well.
    rt.keepAcrossScenes(own);
    auto tagged = rt.findAllWithTag(tag);
    if (!tagged) {
        rt::logLine(self.className() + " on " + own.path() + ": the tag \"" + tag + "\" is not defined");
        return true;
    }
    if (tagged->size() < 2) return true;
    rt.destroy(own);
    return false;
}

} // namespace game
