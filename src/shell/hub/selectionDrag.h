#pragma once
#include "platform/core/Math.h"
#include "platform/core/SceneScript.h"

namespace rt {
class Schema;
}

namespace game {

// The press handler of the hub's world objects: a girl ("dummy1") is chosen, a decoration button
// ("WaterMask") opens its grid, a lock badge ("band") offers its video. It never glides back.
class selectionDrag : public rt::SceneScript {
public:
    // Set: the object does not follow a drag.
    bool isStop = false;
    // World position at onBegin and at each press.
    rt::Vec3 startPos;

    void onBegin() override;
    void onPress() override;
    void onDragMove() override;

    static void describe(rt::Schema& s);
};

} // namespace game
