#pragma once
// The orthographic camera on "Main Camera": converts between screen pixels (origin bottom left)
// and world points. orthographicSize is half the visible height in world units.
#include "platform/core/Math.h"
#include "platform/core/ScenePart.h"

namespace rt {

class Schema;

class ViewCamera : public ScenePart {
public:
    float orthographicSize = 5;

    // The screen point at the given depth in front of the camera.
    Vec3 screenToWorld(float px, float py, float depth) const;
    Vec3 screenToWorld(Vec2 screen, float depth) const { return screenToWorld(screen.x, screen.y, depth); }
    // The screen point of a world point (its z is ignored).
    Vec2 worldToScreen(Vec3 world) const;

    // The camera on the active object named "Main Camera", else the first active camera, else null.
    static ViewCamera* main();

    // The screen in whole pixels; one size for the whole program, 1280 x 720 until set.
    static int screenWidth();
    static int screenHeight();
    static void setScreenSize(int width, int height);

    static void describe(Schema& s);
};

// Through the main camera, or a camera at the origin with size 5 when the scene has none.
Vec3 screenToWorldPoint(Vec2 screen, float depth = 0);
Vec2 worldToScreenPoint(Vec3 world);
// The screen point over an object's world position (the runner's and the tests' input).
Vec2 screenPointOf(const SceneObject& object);

} // namespace rt
