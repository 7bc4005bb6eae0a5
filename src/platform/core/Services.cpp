#include "platform/core/Services.h"

#include "platform/ads/AdNetwork.h"
#include "platform/anim/AnimateService.h"
#include "platform/core/MainThread.h"
#include "platform/core/Runtime.h"
#include "platform/device/Device.h"
#include "platform/draw/ScreenService.h"
#include "platform/net/WebService.h"
#include "platform/tween/TweenService.h"

namespace rt {

// The order matters within a phase: phase 1 takes the input snapshot, then finished downloads,
// then lets the ad network deliver what is due, then drains the main-thread queue; phase 8 runs
// tweens, then cross-fades, clips, animators, sound.
void installServices(Runtime& runtime) {
    runtime.install<WebService>();
    runtime.install<AdNetwork>(runtime);
    runtime.install<MainThreadQueue>(runtime);
    runtime.install<Device>(runtime);
    runtime.install<TweenService>();
    // After the tweens: cross-fades, clips and animators, then sound and emitter timers.
    runtime.install<AnimateService>(runtime);
    runtime.install<ScreenService>(runtime);
}

} // namespace rt
