/*
 * Turns the script player's calls into queued pointer and back-key input of the runtime. Objects
 * are looked up by path on each call, so a moved object gives its new point.
 */
#include "PlatformFeed.h"

#include "platform/draw/ViewCamera.h"
#include "platform/input/BackKey.h"
#include "platform/input/PointerInput.h"
#include "platform/runtime/Runtime.h"

namespace runner {

namespace {
// The persistent scene is searched only when the active scene has no such path; an inactive or
// dying match gives null.
rt::SceneObject* activeObject(const std::string& path) {
    auto& runtime = rt::runtime();
    rt::SceneObject* o = runtime.activeScene().findByPath(path);
    if (!o) o = runtime.persistentScene().findByPath(path);
    return o && o->activeInTree() && !o->dying() ? o : nullptr;
}
} // namespace

std::optional<rt::Vec2> PlatformFeed::screenPointOf(const std::string& objectPath) {
    rt::SceneObject* o = activeObject(objectPath);
    if (!o) return std::nullopt;
    return rt::screenPointOf(*o);
}

void PlatformFeed::pointerDown(rt::Vec2 screen) {
    rt::pointerInput().queuePress(screen);
}
void PlatformFeed::pointerMove(rt::Vec2 screen) {
    rt::pointerInput().queueMove(screen);
}
void PlatformFeed::pointerUp(rt::Vec2 screen) {
    rt::pointerInput().queueRelease(screen);
}

bool PlatformFeed::clickUi(const std::string& objectPath) {
    // Nothing is queued when the point is missing, so false never leaves half a click.
    auto at = screenPointOf(objectPath);
    if (!at) return false;
    rt::pointerInput().queuePress(*at);
    rt::pointerInput().queueRelease(*at);
    return true;
}

void PlatformFeed::backKey() {
    rt::backKey().queueDown();
    rt::backKey().queueUp();
}

} // namespace runner
