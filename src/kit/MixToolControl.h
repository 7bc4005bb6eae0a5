#pragma once
// A tool (a jug, a spoon) whose drop at the target fades layers in and drains others over
// fadeTime seconds, then comes back with its final sprite or leaves.
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneScript.h"
#include "platform/draw/SpriteAsset.h"
#include "platform/ui/BoundEvent.h"

namespace game {

class MixToolControl : public rt::SceneScript {
public:
    using Objects = std::vector<rt::Ref<rt::SceneObject>>;

    int soundIndex = 0;
    int mixId = 0;
    float hitValue = 0;
    float fadeTime = 0;
    float startRotateZ = 0;
    bool defaultStart = false;
    bool isFirstMove = false;
    bool isLastMove = false;
    bool isLastHide = false;
    bool isScaleFadeForFadeObj = false;
    bool isScaleFadeForAnimObj = false;
    bool isFillFadeForAnimObj = false;
    bool isAnimObjsfinalShow = false;
    rt::Ref<rt::SceneObject> toolHit;
    rt::Ref<rt::SceneObject> endHit;
    rt::Ref<rt::SceneObject> animator;
    rt::Ref<rt::SceneObject> myPopup;
    rt::Ref<rt::SceneObject> startPos;
    Objects animObjs;
    Objects fadeObjs;
    Objects animFadeObjs;
    Objects movePoses;
    rt::Ref<rt::SceneObject> arrow;
    rt::Ref<rt::SceneObject> hand;
    rt::Ref<rt::SceneObject> nextBtn;
    rt::Ref<rt::SceneObject> moreBtn;
    rt::Ref<rt::SceneObject> doneBtn;
    rt::Ref<rt::SceneObject> hAd;
    rt::Ref<rt::SceneObject> dragParent;
    rt::SpritePtr dragSpr;
    rt::SpritePtr finalSpr;
    rt::BoundEvent OnComplete;
    int childIndex = 0;
    float dist = 0;
    bool isMixStart = false;
    rt::Vec3 Pos;
    rt::SpritePtr mySpr;
    rt::Ref<rt::SceneObject> tempParent;
    rt::Ref<rt::SceneObject> curObj;
    rt::Ref<rt::SceneObject> curHitObj;

    void onBegin() override;
    void StartTool();
    void ShowTool();
    void BeginDrag();
    void onDrag();
    void EndDrag();
    void StopAnimation();
    void DoInvoke();
    void setSounds();
    void LevelFinished1();
    // Layer K's fill; the drain tweens call AnimFillUpdate0..4, nothing calls FadeFillUpdate0..4.
    template <int K> void AnimFillUpdate(float v);

    static void describe(rt::Schema& s);

private:
    void fadeIn(rt::SceneObject& layer);
    void drain(rt::SceneObject& layer, int k);
};

} // namespace game
