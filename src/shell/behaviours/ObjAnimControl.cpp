/*
 * Gives animation events two calls by name: one plays a sound by number, the other invokes the
 * first bound step.
 */
#include "shell/behaviours/ObjAnimControl.h"

#include "platform/core/Log.h"
#include "platform/reflect/Schema.h"
#include "shell/sound/SettingsManager.h"

namespace game {

void ObjAnimControl::PlaySound(int n) {
    SettingsManager::PlayAtOnce(n);
}

void ObjAnimControl::GotoNextStep() {
    // An empty list has no front to invoke, so it is logged and ignored.
    if (NextStep.empty()) {
        rt::logLine(describeForFault() + ": no next step to go to");
        return;
    }
    NextStep.front().invoke();
}

void ObjAnimControl::describe(rt::Schema& s) {
    s.field("NextStep", &ObjAnimControl::NextStep);
    s.method("PlaySound", &ObjAnimControl::PlaySound).method("GotoNextStep", &ObjAnimControl::GotoNextStep);
}

} // namespace game
