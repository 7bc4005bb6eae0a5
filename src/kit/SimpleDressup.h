/*
 * Declares a scene script whose working state sits in public fields, with stylePictures as its one
 * private method. A drag is split over BeginDrag, Drag and EndDrag. Just the first is handed the
 * object, so whatever the later two need to know about it has to be kept in the script between the
 * calls.
 */
#pragma once
// One part dressed from a row of item buttons whose pictures follow a stored style; each drop
// wipes the new look over the old one (or pops the part), and a done button ends the step.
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

class SimpleDressup : public rt::SceneScript {
public:
    using Objects = std::vector<rt::Ref<rt::SceneObject>>;

    rt::Ref<rt::SceneObject> arrow;
    rt::Ref<rt::SceneObject> hand;
    rt::Ref<rt::SceneObject> nextBtn;
    rt::Ref<rt::SceneObject> moreBtn;
    rt::Ref<rt::SceneObject> hAd;
    rt::Ref<rt::SceneObject> runObj;
    rt::Ref<rt::SceneObject> doneBtn;
    rt::Ref<rt::SceneObject> part;
    rt::Ref<rt::SceneObject> partDummy;
    rt::Ref<rt::SceneObject> endAnimObj;
    rt::Ref<rt::SceneObject> extra;
    rt::Ref<rt::EffectEmitter> rewP;
    float hitValue = 0;
    // The mode switches are separate bools, so nothing in the type stops two of them from being on
    // together.
    bool isDefaultStart = false;
    bool isSpriteGetMode = false;
    bool isSpriteSetMode = false;
    bool isLastHide = false;
    bool isPopMode = false;
    bool isSprChangeMode = false;
    bool isFirstMove = false;
    std::string levelMode;
    Objects panelProps;
    Objects movePoses;
    std::vector<rt::SpritePtr> partSprs;
    std::vector<rt::SpritePtr> dragSprs;
    std::vector<rt::SpritePtr> partTotalSprs;
    rt::BoundEvent OnComplete;
    int curId = 0;
    int count = 0;
    int styleId = 0;
    float dist = 0;
    bool isFirst = false;
    rt::Vec3 startPos;
    rt::SpritePtr curSpr;
    // A Ref, where BeginDrag receives a raw pointer, so the object can still be named after that
    // call returns.
    rt::Ref<rt::SceneObject> curObj;
    rt::Ref<SettingsManager> settingsMngr;

    void onBegin() override;
    void StartPanel();
    void StartHand();
    void BeginDrag(rt::SceneObject* obj);
    void Drag();
    void EndDrag();
    void FillUpdate(float v);
    void HideDummy();
    void FromDone();
    void DoLevelEnd();
    void DoInvoke();
    void LevelEnd();

    // Static, so the type can be described without a live component.
    static void describe(rt::Schema& s);

private:
    void stylePictures();
};

} // namespace game
