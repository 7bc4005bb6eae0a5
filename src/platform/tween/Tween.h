#pragma once
// One attached tween: a plain struct, kept by the service in one vector in creation order.
// The hot fields come first; what only requests and callbacks need sits behind `extras`.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Value.h"
#include "platform/tween/EaseCurve.h"
#include "platform/tween/LoopMode.h"
#include "platform/tween/TweenArgs.h"
#include "platform/tween/TweenProperty.h"

namespace rt {

class SceneObject;

// The operations a request names.
enum class TweenOp : uint8_t {
    move,
    moveFrom,
    scale,
    scaleFrom,
    rotate,
    number,
    shakeOffset,
    shakeSize,
    shakeAngle,
    punchOffset,
    punchSize,
    punchAngle,
};

// The property a tween drives; one running tween per kind and object, number tweens aside.
enum class TweenKind : uint8_t {
    move,
    scale,
    rotate,
    number,
    shakePosition,
    shakeScale,
    shakeRotation,
    punchPosition,
    punchScale,
    punchRotation,
};

// How a value is made from the eased progress.
enum class TweenStyle : uint8_t {
    absolute, // from + span * ease
    number,   // as absolute, handed to the update callback instead of written
    path,     // a point along the path
    shake,    // base + random offset decaying to 0
    punch,    // base + decaying oscillation
};

struct TweenCallback {
    std::string method; // empty: none
    Ref<SceneObject> target;
    Value param;
};

struct TweenExtras {
    TweenOp op;
    TweenArgs request; // as given, for the identical-request check
    TweenCallback onStart, onUpdate, onComplete;
    std::vector<Vec3> path;
    std::vector<float> pathLengths; // running length at each point
};

struct Tween {
    // What every pass reads comes first.
    Ref<SceneObject> target;
    TweenKind kind = TweenKind::move;
    TweenStyle style = TweenStyle::absolute;
    TweenProperty property = TweenProperty::none;
    EaseCurve ease = EaseCurve::outExpo;
    LoopMode loop = LoopMode::none;
    uint8_t axes = kAllAxes;
    bool local = false;
    bool realTime = false;
    bool presetFrom = false; // from-kinds and numbers: the start value is known at request
    bool started = false;
    bool paused = false;
    bool backward = false; // the return leg of a pingPong
    bool dead = false;     // ended; removed after the pass
    bool hasUpdate = false;
    uint64_t requestFrame = 0;
    int64_t durationNs = 0;
    int64_t elapsedNs = 0; // into the current leg
    // Absolute styles: start, end - start (the shorter arc for angles) and end.
    // Offset styles: base and amount; `written` is the value read back after the last write.
    Vec3 from, span, to, written;
    int64_t waitedNs = 0; // time run so far, delay included, until the start
    int64_t delayNs = 0;
    // The target, reached without a handle lookup: a dying object's tweens are detached as it
    // starts dying (TweenService::objectDying), so an attached tween's owner is always live.
    SceneObject* owner = nullptr;
    std::unique_ptr<TweenExtras> extras;
};

TweenKind kindOf(TweenOp op);
const char* opName(TweenOp op);

} // namespace rt
