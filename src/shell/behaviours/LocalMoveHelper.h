#pragma once
// The looping local move shared by the twin helpers MoveHelperGen and MoveHelperGenZ: each is its
// own class for scene data, with the same fields and behaviour. The move is always linear;
// easeType is kept for scene data only.
#include "platform/core/Math.h"
#include "platform/core/SceneScript.h"
#include "platform/reflect/Schema.h"
#include "platform/tween/EaseCurve.h"
#include "platform/tween/LoopMode.h"
#include "shell/behaviours/LocalMoveLoop.h"

namespace game {

template <class Self> class LocalMoveHelper : public rt::SceneScript {
public:
    rt::Vec3 FinalScale; // the local position to move to
    rt::EaseCurve easeType = rt::EaseCurve::linear;
    rt::LoopMode loopType = rt::LoopMode::none;
    float time = 1;

    void onActivated() override { localMoveLoopOn(object(), FinalScale, loopType, time); }
    void onDeactivated() override { localMoveLoopOff(object()); }
    static void describe(rt::Schema& s) {
        s.field("FinalScale", &LocalMoveHelper::FinalScale)
            .field("easeType", &LocalMoveHelper::easeType)
            .field("loopType", &LocalMoveHelper::loopType)
            .field("time", &LocalMoveHelper::time);
    }
};

} // namespace game
