#include "platform/runtime/Services.h"

#include "platform/ads/AdNetwork.h"
#include "platform/anim/AnimateService.h"
#include "platform/core/MainThread.h"
#include "platform/device/Device.h"
#include "platform/input/BackKey.h"
#include "platform/input/PointerDispatch.h"
#include "platform/input/PointerInput.h"
#include "platform/net/WebService.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/runtime/Runtime.h"
#include "platform/screen/ScreenService.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/UiEventSystem.h"

namespace rt {

// The order matters within a phase: phase 1 takes the input snapshot, then finished downloads,
// then lets the ad network deliver what is due, then drains the main-thread queue; phase 4 runs
// the world pointer hooks before the UI events; phase 8 runs tweens, then cross-fades, clips,
// animators, sound.
void installServices(Runtime& runtime) {
    runtime.install<PointerInput>();
    runtime.install<BackKey>();
    runtime.install<WebService>();
    runtime.install<AdNetwork>(runtime);
    runtime.install<MainThreadQueue>(runtime);
    runtime.install<Device>(runtime);
    runtime.install<PhysicsWorld>();
    runtime.install<PointerDispatch>();
    runtime.install<UiEventSystem>();
    runtime.install<TweenService>();
    // After the tweens: cross-fades, clips and animators, then sound and emitter timers.
    runtime.install<AnimateService>(runtime);
    runtime.serviceAs<ScreenShape>(runtime.install<ScreenService>(runtime));
}

} // namespace rt
