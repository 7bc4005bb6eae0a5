#pragma once
// What the screen shows: an orthographic view of the world.
#include "platform/core/Math.h"

namespace rt {

// A camera part implements this to set the view's half height; the screen centres on the
// position of the object named "Main Camera".
class OrthoView {
public:
    virtual ~OrthoView() = default;
    // Half the height of the view, in world units.
    virtual float orthographicSize() const = 0;
};

struct ScreenView {
    Vec2 centre;
    float orthographicSize = 5;
    int width = 1080, height = 1920;
};

} // namespace rt
