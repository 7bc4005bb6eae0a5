/*
 * Declares a scene script that holds both its settings and its running drag state in public
 * fields, which describe() registers by name together with the methods. The methods run in the
 * order start, show, drag and completion, and pass their results on through those fields.
 */
#pragma once
// One tool onto one target that keeps the tool's own tilt: a success fades the tool out
// through its group, and the slide-out moves the tool's parent.
#include "platform/audio/EffectEmitter.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneScript.h"
#include "platform/draw/SpriteAsset.h"
#include "platform/ui/BoundEvent.h"

namespace game {

class DragToolSingleSetup : public rt::SceneScript {
public:
    int soundIndex = 0;
    int dragId = 0;
    float hitValue = 0;
    float startRotateZ = 0;
    bool defaultStart = false;
    bool isFirstMove = false;
    bool isLastMove = false;
    bool isLastHide = false;
    bool isDrop = false;
    rt::Ref<rt::SceneObject> toolHit;
    // Serves twice: the drop is measured against it, and a hit switches it on.
    rt::Ref<rt::SceneObject> endObj;
    rt::Ref<rt::SceneObject> animator;
    rt::Ref<rt::SceneObject> myPopup;
    // Needed whenever isLastMove is set, as CommonStep() dereferences it for the slide-out.
    rt::Ref<rt::SceneObject> startPos;
    rt::Ref<rt::EffectEmitter> rewP;
    rt::Ref<rt::SceneObject> arrow;
    rt::Ref<rt::SceneObject> hand;
    rt::Ref<rt::SceneObject> nextBtn;
    rt::Ref<rt::SceneObject> moreBtn;
    rt::Ref<rt::SceneObject> doneBtn;
    rt::Ref<rt::SceneObject> hAd;
    rt::Ref<rt::SceneObject> bg;
    rt::Ref<rt::SceneObject> dragParent;
    rt::SpritePtr dragSpr;
    rt::BoundEvent OnComplete;
    int childIndex = 0;
    float dist = 0;
    bool isDragStart = false;
    // Where a missed drop puts the tool back.
    rt::Vec3 Pos;
    rt::SpritePtr mySpr;
    rt::Ref<rt::SceneObject> tempParent;
    rt::Ref<rt::SceneObject> curObj;
    rt::Ref<rt::SceneObject> curHitObj;
    // The tilt captured once in onBegin(), separate from the startRotateZ setting.
    float startRotZ = 0;

    void onBegin() override;
    void StartTool();
    void ShowTool();
    void BeginDrag();
    void onDrag();
    void EndDrag();
    void CommonStep();
    void PlayReveal(rt::SceneObject* obj);
    void DoInvoke();
    void setSounds();
    void LevelFinished1();

    static void describe(rt::Schema& s);
};

} // namespace game
