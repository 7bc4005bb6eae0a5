/*
 * Converts between screen pixels and world points for an orthographic view. Both directions work
 * on a Lens, a snapshot of centre, half height and screen size built anew for each call, so they
 * follow camera moves and screen changes. The member functions use their own camera, while the
 * free functions use the view the screen reports.
 */
#include "platform/draw/ViewCamera.h"

#include "platform/core/World.h"
#include "platform/reflect/Schema.h"

namespace rt {

namespace {
const ScreenShape& screen() {
    return World::current().service<ScreenShape>();
}

// A camera's view: centre x, y and depth z, half height, over the screen's pixels.
struct Lens {
    Vec3 position;
    float size;
    float width, height;
};

Lens lensOf(Vec3 position, float size) {
    const ScreenShape& s = screen();
    return {position, size, static_cast<float>(s.width()), static_cast<float>(s.height())};
}

// Centre and size come from the screen's view, but the depth comes from the main camera's object,
// or is 0 without one.
Lens mainLens() {
    ScreenView view = screen().view();
    ViewCamera* camera = ViewCamera::main();
    float z = camera ? camera->object().position().z : 0;
    return lensOf({view.centre.x, view.centre.y, z}, view.orthographicSize);
}

// On a 1000x500 screen with size 5 and the centre at the origin, pixel x 1000 gives 0.5 * 2 * 5 *
// 2 = 10.
Vec3 toWorld(const Lens& l, Vec2 px, float depth) {
    return {l.position.x + (px.x / l.width - 0.5f) * 2.f * l.size * l.width / l.height,
            l.position.y + (px.y / l.height - 0.5f) * 2.f * l.size, l.position.z + depth};
}

Vec2 toScreen(const Lens& l, Vec3 world) {
    // A camera of size 0 sees one point, which fills the screen.
    if (l.size == 0.f) return {l.width / 2, l.height / 2};
    // Pixels per world unit, the same on both axes: 500 / (2 * 5) = 50, so world x 10 returns to
    // pixel 1000.
    float k = l.height / (2.f * l.size);
    return {(world.x - l.position.x) * k + l.width / 2, (world.y - l.position.y) * k + l.height / 2};
}
} // namespace

Vec3 ViewCamera::screenToWorld(float px, float py, float depth) const {
    return toWorld(lensOf(object().position(), orthographicSize_), {px, py}, depth);
}

Vec2 ViewCamera::worldToScreen(Vec3 world) const {
    return toScreen(lensOf(object().position(), orthographicSize_), world);
}

ViewCamera* ViewCamera::main() {
    SceneObject* o = World::current().findObject("Main Camera");
    return o ? o->getPart<ViewCamera>() : nullptr;
}

void ViewCamera::describe(Schema& s) {
    s.field("orthographicSize", &ViewCamera::orthographicSize_);
}

Vec3 screenToWorldPoint(Vec2 screen, float depth) {
    return toWorld(mainLens(), screen, depth);
}

Vec2 worldToScreenPoint(Vec3 world) {
    return toScreen(mainLens(), world);
}

Vec2 screenPointOf(const SceneObject& object) {
    return worldToScreenPoint(object.position());
}

} // namespace rt
