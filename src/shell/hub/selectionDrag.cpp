/*
 * Turns presses on a world object into hub actions chosen by the object's tag, and lets the object
 * follow a drag unless isStop is set. The hub is looked up at each press, and without it the
 * sound, girl and grid steps are skipped while a "band" still reaches the reward script.
 */
#include "shell/hub/selectionDrag.h"

#include "platform/core/SceneObject.h"
#include "platform/reflect/Schema.h"
#include "shell/ads/RewardAdScript.h"
#include "shell/helpers/DragHelpers.h"
#include "shell/helpers/SceneInstance.h"
#include "shell/hub/selection1.h"

namespace game {

void selectionDrag::onBegin() {
    startPos = object().position();
}

void selectionDrag::onPress() {
    rt::SceneObject& own = object();
    selection1* hub = instanceFor(selection1::instance, *this, "selection1");
    if (hub) hub->selecSound->play();
    if (own.compareTag("band"))
        if (RewardAdScript* reward = instanceFor(RewardAdScript::Instance, *this, "RewardAdScript"))
            reward->SaveOBect(own);
    if (own.compareTag("dummy1") && hub) hub->clickOnGirl(own);
    startPos = own.position();
    if (own.compareTag("WaterMask") && hub) hub->showGrid(own);
}

void selectionDrag::onDragMove() {
    // A stopped object still answers presses; only the movement is suppressed.
    if (isStop) return;
    object().setPosition(followPoint(object(), false));
    stopAnimParts(object());
}

void selectionDrag::describe(rt::Schema& s) {
    s.field("isStop", &selectionDrag::isStop).field("startPos", &selectionDrag::startPos);
}

} // namespace game
