#pragma once
// What the screen shows: an orthographic view of the world.
#include "platform/core/Math.h"
#include "platform/core/RuntimeService.h"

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

// The screen as a camera reads it: its size and the view it shows. The screen service, on the
// floor above draw/ and ui/, implements it and is found under this type too.
class ScreenShape : public RuntimeService {
public:
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual ScreenView view() const = 0;
};

} // namespace rt
