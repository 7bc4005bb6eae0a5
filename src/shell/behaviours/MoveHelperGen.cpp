/*
 * Ties the shared local move loop to the object's switching, so the move halts when off and goes
 * on when on.
 */
#include "shell/behaviours/MoveHelperGen.h"

#include "platform/reflect/Schema.h"
#include "shell/behaviours/LocalMoveLoop.h"

namespace game {

void MoveHelperGen::onActivated() {
    // FinalScale goes in as a position; easeType is not passed.
    localMoveLoopOn(object(), FinalScale, loopType, time);
}

void MoveHelperGen::onDeactivated() {
    localMoveLoopOff(object());
}

void MoveHelperGen::describe(rt::Schema& s) {
    s.field("FinalScale", &MoveHelperGen::FinalScale)
        .field("easeType", &MoveHelperGen::easeType)
        .field("loopType", &MoveHelperGen::loopType)
        .field("time", &MoveHelperGen::time);
}

} // namespace game
