#pragma once
// Several pieces, each dragged onto its own place; the step completes once every place is
// filled, in the order the player chooses. A dragged piece's place shows as a faint preview.
#include <vector>

#include "platform/audio/EffectEmitter.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneScript.h"
#include "platform/draw/SpriteAsset.h"
#include "platform/ui/BoundEvent.h"

namespace game {

class DragToolSetup : public rt::SceneScript {
public:
    using Objects = std::vector<rt::Ref<rt::SceneObject>>;

    int soundIndex = 0;
    int dragId = 0;
    float hitValue = 0;
    float startRotateZ = 0;
    bool defaultStart = false;
    bool isLastHide = false;
    bool isFirstMove = false;
    bool isLastMove = false;
    bool isRuntimeSprChange = false;
    bool ispopUp = false;
    rt::Ref<rt::SceneObject> arrow;
    rt::Ref<rt::SceneObject> hand;
    rt::Ref<rt::SceneObject> nextBtn;
    rt::Ref<rt::SceneObject> moreBtn;
    rt::Ref<rt::SceneObject> doneBtn;
    rt::Ref<rt::SceneObject> hAd;
    rt::Ref<rt::SceneObject> panel;
    rt::Ref<rt::SceneObject> myPopup;
    rt::Ref<rt::EffectEmitter> rewP;
    rt::Ref<rt::SceneObject> dragParent;
    std::vector<rt::SpritePtr> dragSprs;
    Objects dragObjs;
    Objects dragHitObjs;
    Objects endObjs;
    Objects movePoses;
    Objects animators;
    Objects gridObjs;
    rt::BoundEvent OnComplete;
    int childIndex = 0;
    int curId = 0;
    int count = 0;
    float dist = 0;
    bool isDragStart = false;
    rt::Vec3 Pos;
    rt::SpritePtr mySpr;
    rt::Ref<rt::SceneObject> tempParent;
    rt::Ref<rt::SceneObject> curObj;
    rt::Ref<rt::SceneObject> curHitObj;

    void onBegin() override;
    void StartTool();
    void ShowTool();
    void BeginDrag(rt::SceneObject* piece);
    void onDrag();
    void EndDrag();
    void CommonStep();
    void PlayReveal(rt::SceneObject* obj);
    void DoInvoke();
    void ChangeSpr() {}
    void SetLowAlpha() {}
    void setSounds();
    void LevelFinished1();

    static void describe(rt::Schema& s);

private:
    rt::SceneObject& slider();
    // The preview's alpha step on the current place.
    void placeAlpha(float by);
};

} // namespace game
