#pragma once
// A tool that picks up items one at a time by touching them with its catching point and drops
// each on the drop place, filling its slots one by one.
#include <vector>

#include "platform/audio/EffectEmitter.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneScript.h"
#include "platform/draw/SpriteAsset.h"
#include "platform/ui/BoundEvent.h"
#include "platform/ui/UiText.h"
#include "shell/sound/SettingsManager.h"

namespace game {

class DragToolManager : public rt::SceneScript {
public:
    using Objects = std::vector<rt::Ref<rt::SceneObject>>;

    rt::Ref<rt::SceneObject> arrow;
    rt::Ref<rt::SceneObject> hand;
    rt::Ref<rt::SceneObject> nextBtn;
    rt::Ref<rt::SceneObject> moreBtn;
    rt::Ref<rt::SceneObject> hAd;
    rt::Ref<rt::SceneObject> loadingBar;
    rt::Ref<rt::SceneObject> bar;
    rt::Ref<rt::SceneObject> dropPos;
    rt::Ref<rt::SceneObject> moveObj;
    rt::Ref<rt::SceneObject> toolObj;
    rt::Ref<rt::SceneObject> toolHitObj;
    rt::Ref<rt::EffectEmitter> rewP;
    rt::Ref<rt::UiText> countTxt;
    bool isDefaultStart = false;
    bool isFirstMove = false;
    bool isLastMove = false;
    bool isLastHide = false;
    bool isIndividualEndHitMode = false;
    float pickHitValue = 0;
    float dropHitHitValue = 0;
    Objects items;
    Objects endItems;
    Objects movePoses;
    rt::BoundEvent OnComplete;
    int curStep = 0;
    int totalCount = 0;
    float dist = 0;
    rt::Vec3 toolstartPos;
    bool isCatched = false;
    bool isFirst = false;
    rt::Vec3 pos;
    rt::SpritePtr curSpr;
    // Runtime: individual mode, slot i filled.
    std::vector<bool> isPlaced;
    rt::Ref<rt::SceneObject> curObj;
    rt::Ref<rt::SceneObject> hitObj;
    rt::Ref<SettingsManager> settingsMngr;

    void onBegin() override;
    void StartDragTool();
    void ToolBeginDrag();
    void ToolDrag();
    void ToolEndDrag();
    void UpdateCountTxt();
    void PlayReveal(rt::SceneObject* obj);
    void HitActivity();
    void DoInvoke();
    void DishCooked();
    void LevelFinished1();

    static void describe(rt::Schema& s);

private:
    void pick(rt::SceneObject& item);
    void deliver(rt::SceneObject& slot);
    // The slot that takes the carried item, or null.
    rt::SceneObject* receivingSlot();
};

} // namespace game
