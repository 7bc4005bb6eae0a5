#pragma once
// A tool rubbed over dirt spots until the bar is full: wipe (the default), plus (spots painted
// in), physics (spots rubbed long enough fall and go 1 s later), shampoo (a bottle squeezes paste
// blobs out, then a finger rubs them away) and zoom (spots under the released tool are picked).
#include <vector>

#include "platform/audio/EffectEmitter.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneScript.h"
#include "platform/draw/SpriteAsset.h"
#include "platform/physics/PhysicsBody2D.h"
#include "platform/ui/BoundEvent.h"
#include "shell/behaviours/DreamControl.h"
#include "shell/behaviours/EyeBlinkControl.h"

namespace game {

class CleanToolControl : public rt::SceneScript {
public:
    using Objects = std::vector<rt::Ref<rt::SceneObject>>;

    rt::Ref<DreamControl> dreamCtrl;
    rt::Ref<rt::SceneObject> nextBtn;
    rt::Ref<rt::SceneObject> moreBtn;
    rt::Ref<rt::SceneObject> hAd;
    rt::Ref<rt::SceneObject> arrow;
    rt::Ref<rt::SceneObject> hand;
    rt::Ref<rt::SceneObject> loader;
    rt::Ref<rt::SceneObject> bar;
    rt::Ref<rt::SceneObject> toolHit;
    rt::Ref<rt::SceneObject> animator;
    rt::Ref<rt::SceneObject> shamppastParent;
    rt::Ref<rt::SceneObject> bloodParent;
    rt::Ref<rt::SceneObject> animShamp;
    rt::Ref<rt::SceneObject> runObj;
    rt::Ref<rt::SceneObject> myPopup;
    rt::Ref<rt::SceneObject> myPart;
    rt::Ref<rt::SceneObject> startPos;
    rt::Ref<rt::SceneObject> dragParent;
    int soundIndex = 0;
    int cleanId = 0;
    int particleEmitRate = 0;
    float hitValue = 0;
    float fadeValue = 0;
    bool defaultStart = false;
    bool isFirstMove = false;
    bool isLastMove = false;
    bool isLastHide = false;
    bool isParticleOnType = false;
    bool isPlusMode = false;
    bool isRigBodyMode = false;
    bool isVibrate = false;
    rt::Ref<rt::EffectEmitter> rewP;
    rt::Ref<rt::EffectEmitter> cleanParticle;
    rt::SpritePtr dragSpr;
    Objects dust;
    Objects dust1;
    std::vector<rt::Ref<EyeBlinkControl>> eyes;
    rt::BoundEvent OnComplete;
    bool isCleanStart = false;
    float scaleVal = 0;
    float loadingend = 0.98f;
    float rigBodyHitTime = 1.0f;
    float dustRigCount = 0;
    std::vector<float> dustHitTimes;
    std::vector<rt::Ref<rt::PhysicsBody2D>> dustRigs;
    Objects shampPastes;
    Objects bloods;
    rt::Ref<rt::SceneObject> curObj;
    rt::Ref<rt::SceneObject> curHitObj;
    rt::Ref<rt::SceneObject> endObj;
    rt::Vec3 Pos;
    rt::SpritePtr mySpr;
    int childIndex = 0;
    rt::Ref<rt::SceneObject> tempParent;

    void onBegin() override;
    void onDeactivated() override;
    void StartCleanTool();
    void ShowTool();
    void BeginDrag();
    void onDrag();
    void EndDrag();
    void EndDragZoom();
    void BeginDragShamp(rt::SceneObject* bottle);
    void onDragShamp();
    void EndDragShamp();
    void BeginDragfinger();
    void onDragFinger();
    void EndDragFinger();
    void ProgressEndCheck();
    void DoInvoke();
    void LevelEnd();
    void DoInvoke1();
    void LevelFinished1();
    void StartVibrate();
    void CancenVibrate();
    void EyeClose();
    void EyeOpen();
    void setSounds();
    rt::Routine AnimShamp();
    // Hides the spot that fell longest ago; called by name 1 s after each fall.
    void DestroyRigObj();

    static void describe(rt::Schema& s);

private:
    // The twin's own fields when this is a CleanToolSetup, else null.
    class CleanToolSetup* twin();
    void rubPass();
    void physicsPass();
    void touchedSpot(rt::SceneObject& spot);
    bool completed();
    // Spots fallen and waiting to be hidden, oldest first.
    Objects falling_;
    // The finger phase answers from the end of the squeeze to its own completion.
    bool fingerOpen_ = false;
    bool vibrating_ = false;
};

} // namespace game
