/*
 * Keeps a single panel instance and moves its first child between the screen centre and a place
 * off to the side. The back key shows it and No puts it aside; neither step deactivates it.
 */
#include "shell/screens/ExitPanel.h"

#include "platform/core/SceneObject.h"
#include "platform/device/Device.h"
#include "platform/input/BackKey.h"
#include "platform/reflect/Schema.h"
#include "shell/helpers/SceneInstance.h"

namespace game {

namespace {
// Put aside: moved out of sight along x, still active.
constexpr rt::Vec3 kAside{1700, 0, 0};

void showAt(rt::SceneObject& panel, rt::Vec3 local) {
    // Activation comes along with each move, so a child that starts inactive in the scene also
    // appears on the first back key.
    panel.setActive(true);
    panel.setLocalPosition(local);
}
} // namespace

void ExitPanel::onCreate() {
    keepFirstInstance(Instance, *this);
}

void ExitPanel::onFrame() {
    if (rt::backKey().pressedThisFrame()) showAt(object().child(0), {0, 0, 0});
}

void ExitPanel::No() {
    showAt(object().child(0), kAside);
}

void ExitPanel::ExitApplication() {
    rt::quitApp();
}

void ExitPanel::describe(rt::Schema& s) {
    s.method("No", &ExitPanel::No).method("ExitApplication", &ExitPanel::ExitApplication);
}

} // namespace game
