/*
 * Gives each TweenOp its name for log lines and the kind of tween it makes, both from one table
 * indexed by the op's number. The plain and from forms of move and scale share a kind.
 */
#include "platform/tween/Tween.h"

namespace rt {

namespace {
struct OpInfo {
    const char* name;
    TweenKind kind;
};
// In the order of TweenOp.
constexpr OpInfo kOps[] = {
    {"tweenMove", TweenKind::move},
    {"tweenMoveFrom", TweenKind::move},
    {"tweenScale", TweenKind::scale},
    {"tweenScaleFrom", TweenKind::scale},
    {"tweenRotate", TweenKind::rotate},
    {"tweenNumber", TweenKind::number},
    {"shakeOffset", TweenKind::shakePosition},
    {"shakeSize", TweenKind::shakeScale},
    {"shakeAngle", TweenKind::shakeRotation},
    {"punchOffset", TweenKind::punchPosition},
    {"punchSize", TweenKind::punchScale},
    {"punchAngle", TweenKind::punchRotation},
};
} // namespace

TweenKind kindOf(TweenOp op) {
    // The index is not checked, so a new op needs its row at the matching place.
    return kOps[static_cast<int>(op)].kind;
}

const char* opName(TweenOp op) {
    return kOps[static_cast<int>(op)].name;
}

} // namespace rt
