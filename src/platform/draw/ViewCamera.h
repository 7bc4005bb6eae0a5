#pragma once
// The orthographic camera on "Main Camera": converts between screen pixels (origin bottom left)
// and world points, over the screen's size. The screen draws what this camera shows.
#include "platform/core/Math.h"
#include "platform/core/ScenePart.h"
#include "platform/draw/ScreenView.h"

namespace rt {

class Schema;

class ViewCamera : public ScenePart, public OrthoView {
public:
    // Half the visible height, in world units.
    float orthographicSize() const override { return orthographicSize_; }
    void setOrthographicSize(float size) { orthographicSize_ = size; }

    // The screen point at the given depth in front of the camera.
    Vec3 screenToWorld(float px, float py, float depth) const;
    Vec3 screenToWorld(Vec2 screen, float depth) const { return screenToWorld(screen.x, screen.y, depth); }
    // The screen point of a world point (its z is ignored).
    Vec2 worldToScreen(Vec3 world) const;

    // The camera on the active object named "Main Camera", or null.
    static ViewCamera* main();

    static void describe(Schema& s);

private:
    float orthographicSize_ = 5;
};

// Through the view the screen shows: the "Main Camera", or the screen's own view at the origin
// when the scene has none.
Vec3 screenToWorldPoint(Vec2 screen, float depth = 0);
Vec2 worldToScreenPoint(Vec3 world);
// The screen point over an object's world position (the runner's and the tests' input).
Vec2 screenPointOf(const SceneObject& object);

} // namespace rt
