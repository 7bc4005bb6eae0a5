#pragma once
// What every level drag tool keeps: locked, gliding home, and where home is.
#include "platform/core/Math.h"
#include "platform/reflect/Schema.h"

namespace game {

struct LevelDragToolState {
    // Locked by the controller: the drag moves nothing and the release undoes nothing.
    bool isStop = false;
    // Gliding back to startPos now.
    bool isDone = false;
    // Home: where the last press left the tool.
    rt::Vec3 startPos;
};

// The three fields, in this order, on a tool class that derives from the state.
template <class Tool> void describeDragState(rt::Schema& s) {
    s.field<Tool, bool>("isStop", &Tool::isStop)
        .template field<Tool, bool>("isDone", &Tool::isDone)
        .template field<Tool, rt::Vec3>("startPos", &Tool::startPos);
}

} // namespace game
