/*
 * Hands its one step to callLater by name, so that string must match the method name registered in
 * describe.
 */
#include "shell/screens/LoadControl.h"

#include "platform/reflect/Schema.h"
#include "platform/runtime/Runtime.h"

namespace game {

void LoadControl::onBegin() {
    callLater("loadHome", delay);
}

void LoadControl::loadHome() {
    rt::runtime().openScene("menu");
}

void LoadControl::describe(rt::Schema& s) {
    s.field("delay", &LoadControl::delay);
    s.method("loadHome", &LoadControl::loadHome);
}

} // namespace game
