#include "platform/tween/Tween.h"

namespace rt {

TweenKind kindOf(TweenOp op) {
    switch (op) {
    case TweenOp::move:
    case TweenOp::moveFrom:
        return TweenKind::move;
    case TweenOp::scale:
    case TweenOp::scaleFrom:
        return TweenKind::scale;
    case TweenOp::rotate:
        return TweenKind::rotate;
    case TweenOp::number:
        return TweenKind::number;
    case TweenOp::shakeOffset:
        return TweenKind::shakePosition;
    case TweenOp::shakeSize:
        return TweenKind::shakeScale;
    case TweenOp::shakeAngle:
        return TweenKind::shakeRotation;
    case TweenOp::punchOffset:
        return TweenKind::punchPosition;
    case TweenOp::punchSize:
        return TweenKind::punchScale;
    case TweenOp::punchAngle:
        return TweenKind::punchRotation;
    }
    return TweenKind::move;
}

const char* opName(TweenOp op) {
    static const char* names[] = {"tweenMove",   "tweenMoveFrom", "tweenScale",  "tweenScaleFrom",
                                  "tweenRotate", "tweenNumber",   "shakeOffset", "shakeSize",
                                  "shakeAngle",  "punchOffset",   "punchSize",   "punchAngle"};
    return names[static_cast<int>(op)];
}

} // namespace rt
