#include "platform/core/Services.h"

#include "platform/core/Runtime.h"
#include "platform/input/BackKey.h"
#include "platform/input/PointerDispatch.h"
#include "platform/input/PointerInput.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/UiEventSystem.h"

namespace rt {

// The order matters within a phase: phase 1 takes the input snapshot, then finished downloads,
// then the main-thread queue; phase 4 runs the world pointer hooks before the UI events;
// phase 8 runs tweens, then cross-fades, clips, animators, sound.
void installServices(Runtime& runtime) {
    runtime.install<PointerInput>();
    runtime.install<BackKey>();
    runtime.install<PhysicsWorld>();
    runtime.install<PointerDispatch>();
    runtime.install<UiEventSystem>();
}

} // namespace rt
