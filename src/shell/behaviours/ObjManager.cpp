/*
 * Publishes the slot's fields to the schema and records the item's home position at begin.
 */
#include "shell/behaviours/ObjManager.h"

#include "platform/core/SceneObject.h"
#include "platform/reflect/Schema.h"

namespace game {

void ObjManager::onBegin() {
    // Kept in local space, so home stays relative to the parent. This overwrites any myStartPos
    // that scene data supplied.
    myStartPos = object().localPosition();
}

void ObjManager::describe(rt::Schema& s) {
    s.field("obj", &ObjManager::obj)
        .field("btn", &ObjManager::btn)
        .field("myImg", &ObjManager::myImg)
        .field("myAC", &ObjManager::myAC)
        .field("myParticle", &ObjManager::myParticle)
        .field("myID", &ObjManager::myID)
        .field("myGroup", &ObjManager::myGroup)
        .field("rewardPrice", &ObjManager::rewardPrice)
        .field("myStartPos", &ObjManager::myStartPos)
        .field("isDragable", &ObjManager::isDragable)
        .field("myParts", &ObjManager::myParts);
}

} // namespace game
