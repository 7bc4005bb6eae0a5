#pragma once
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/ObjectTemplate.h"
#include "platform/core/SceneScript.h"
#include "platform/draw/LineTrail.h"

namespace rt {
class Schema;
}

namespace game {

// Finger drawing: every stroke leaves a line of its own, with the rubbing sound while it grows.
class DrawLine : public rt::SceneScript {
public:
    // A line object with a LineTrail of two points.
    rt::ObjectTemplate LinePrefabe;
    // The line being drawn, and its trail; empty when the stroke draws nothing.
    rt::Ref<rt::SceneObject> CurrentLine;
    rt::Ref<rt::LineTrail> lineTrail;
    // The stroke's points in world units.
    std::vector<rt::Vec2> fingerPositions;

    void onFrame() override;

    static void describe(rt::Schema& s);

private:
    void startLine();
    void extendLine();
};

} // namespace game
