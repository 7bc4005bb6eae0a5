#pragma once
// One object cleaned with several tools in the order of a digit string: wiping tools, a painting
// tool, a shampoo bottle with a finger rub, and a picking tool. Each tool pops in at its turn,
// or the player picks it from an icon panel where only its icon can be touched.
#include <string>
#include <vector>

#include "platform/audio/EffectEmitter.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneScript.h"
#include "platform/draw/SpriteAsset.h"
#include "platform/ui/BoundEvent.h"
#include "shell/sound/SettingsManager.h"

namespace game {

class CleanControl : public rt::SceneScript {
public:
    using Objects = std::vector<rt::Ref<rt::SceneObject>>;

    rt::Ref<rt::SceneObject> hand;
    rt::Ref<rt::SceneObject> loader;
    rt::Ref<rt::SceneObject> bar;
    rt::Ref<rt::SceneObject> runObj;
    rt::Ref<rt::SceneObject> panel;
    rt::Ref<rt::SceneObject> nextBtn;
    rt::Ref<rt::SceneObject> moreBtn;
    rt::Ref<rt::SceneObject> hAd;
    rt::Ref<rt::SceneObject> shamppastParent;
    rt::Ref<rt::SceneObject> animShamp;
    rt::Ref<rt::EffectEmitter> rewP;
    std::string cleaningOrder;
    int cleanId = 0;
    bool isIconClean = false;
    bool isPopupAvailable = false;
    bool isDefaultStart = false;
    bool isLastHide = false;
    std::vector<int> soundIds;
    std::vector<float> fadeValues;
    std::vector<float> hitValues;
    std::vector<bool> isParticleOnTypes;
    Objects dustMinus;
    Objects dustMinus1;
    Objects dustMinus2;
    Objects dustPlus;
    Objects shampMinus;
    Objects cleanObjs;
    Objects cleanObjHit;
    Objects cleanObjAnimators;
    Objects cleanIconBtn;
    Objects popups;
    std::vector<rt::Ref<rt::EffectEmitter>> cleanParticles;
    std::vector<rt::SpritePtr> cleanObjDragSprs;
    rt::BoundEvent OnComplete;
    std::vector<int> cleanOrderAry;
    std::vector<bool> rub;
    int curStep = 0;
    int curID = 0;
    rt::Ref<rt::SceneObject> curObj;
    rt::Ref<rt::SceneObject> curObjHit;
    float scaleVal = 0;
    rt::Vec3 Pos;
    rt::SpritePtr mySpr;
    Objects shampPastes;
    rt::Ref<SettingsManager> settingMngr;

    void onBegin() override;
    void StartClean();
    void EnableBtn();
    void EnableObj(int n);
    void BeginDrag(rt::SceneObject* tool);
    void onDrag();
    void EndDrag();
    void EndDragZoom();
    void BeginDragShamp(rt::SceneObject* bottle);
    void onDragShamp();
    void EndDragShamp();
    void onDragFinger();
    void ProgressEndCheck();
    void checkCleaningEnd();
    void DoInvoke();
    void LevelEnd();
    void LevelFinished();
    void setSounds(int n);
    void StopParticle();
    rt::Routine AnimShamp();

    static void describe(rt::Schema& s);

private:
    bool armed(int id) const;
    bool completes();
    rt::SceneObject* spray();
    // The finger rub answers from the end of a squeeze to its own completion, once.
    enum class Finger { Closed, Open, Done };
    Finger finger_ = Finger::Closed;
};

} // namespace game
