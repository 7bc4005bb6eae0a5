#include "platform/draw/ViewCamera.h"

#include "platform/core/Runtime.h"
#include "platform/reflect/Schema.h"

namespace rt {

namespace {
int g_width = 1280;
int g_height = 720;

// The camera's mapping as plain numbers, so that a scene without a camera still maps.
struct View {
    Vec3 position;
    float size;
};

View viewOf(const ViewCamera* camera) {
    if (!camera) return {{0, 0, 0}, 5};
    return {camera->object().position(), camera->orthographicSize};
}

Vec3 toWorld(const View& v, float px, float py, float depth) {
    // A screen without area shows nothing: every pixel is the camera's centre.
    if (g_width <= 0 || g_height <= 0) return {v.position.x, v.position.y, v.position.z + depth};
    float w = static_cast<float>(g_width), h = static_cast<float>(g_height);
    return {v.position.x + (px / w - 0.5f) * 2.f * v.size * w / h,
            v.position.y + (py / h - 0.5f) * 2.f * v.size, v.position.z + depth};
}

Vec2 toScreen(const View& v, Vec3 world) {
    float w = static_cast<float>(g_width), h = static_cast<float>(g_height);
    if (g_width <= 0 || g_height <= 0 || v.size == 0.f) return {w / 2, h / 2};
    return {(world.x - v.position.x) * h / (2.f * v.size) + w / 2,
            (world.y - v.position.y) * h / (2.f * v.size) + h / 2};
}
} // namespace

Vec3 ViewCamera::screenToWorld(float px, float py, float depth) const {
    return toWorld(viewOf(this), px, py, depth);
}

Vec2 ViewCamera::worldToScreen(Vec3 world) const {
    return toScreen(viewOf(this), world);
}

ViewCamera* ViewCamera::main() {
    Runtime& rt = Runtime::current();
    if (SceneObject* o = rt.findObject("Main Camera"))
        if (auto* cam = o->getPart<ViewCamera>()) return cam;
    return rt.findFirstOfType<ViewCamera>();
}

int ViewCamera::screenWidth() {
    return g_width;
}

int ViewCamera::screenHeight() {
    return g_height;
}

void ViewCamera::setScreenSize(int width, int height) {
    g_width = width;
    g_height = height;
}

void ViewCamera::describe(Schema& s) {
    s.field("orthographicSize", &ViewCamera::orthographicSize);
}

Vec3 screenToWorldPoint(Vec2 screen, float depth) {
    return toWorld(viewOf(ViewCamera::main()), screen.x, screen.y, depth);
}

Vec2 worldToScreenPoint(Vec3 world) {
    return toScreen(viewOf(ViewCamera::main()), world);
}

Vec2 screenPointOf(const SceneObject& object) {
    return worldToScreenPoint(object.position());
}

} // namespace rt
