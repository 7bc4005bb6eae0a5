#pragma once
// An object that travels in a straight line from one marker to another, then completes.
#include "platform/core/Ref.h"
#include "platform/core/SceneScript.h"
#include "platform/ui/BoundEvent.h"

namespace game {

class MyMoveControl : public rt::SceneScript {
public:
    rt::Ref<rt::SceneObject> nextBtn;
    rt::Ref<rt::SceneObject> moreBtn;
    rt::Ref<rt::SceneObject> doneBtn;
    rt::Ref<rt::SceneObject> hAd;
    rt::Ref<rt::SceneObject> startPos;
    rt::Ref<rt::SceneObject> endPos;
    bool defaultStart = false;
    int myId = 0;
    float time = 0;
    rt::BoundEvent OnComplete;

    void onBegin() override;
    void StartMove();
    void Invoke();
    void LevelFinished1();

    static void describe(rt::Schema& s);
};

} // namespace game
