/*
 * Runs the shared local move loop while its object is on and pauses it while off, under its own
 * class name.
 */
#include "shell/behaviours/MoveHelperGenZ.h"

#include "platform/reflect/Schema.h"
#include "shell/behaviours/LocalMoveLoop.h"

namespace game {

void MoveHelperGenZ::onActivated() {
    // The target is FinalScale read as a local position; easeType plays no part.
    localMoveLoopOn(object(), FinalScale, loopType, time);
}

void MoveHelperGenZ::onDeactivated() {
    localMoveLoopOff(object());
}

void MoveHelperGenZ::describe(rt::Schema& s) {
    s.field("FinalScale", &MoveHelperGenZ::FinalScale)
        .field("easeType", &MoveHelperGenZ::easeType)
        .field("loopType", &MoveHelperGenZ::loopType)
        .field("time", &MoveHelperGenZ::time);
}

} // namespace game
