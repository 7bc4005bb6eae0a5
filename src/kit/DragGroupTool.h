#pragma once
// Pieces sorted into up to ten slot groups behind a drag ghost, optionally group after group,
// then an optional screwdriver pass over the slots of group 0 or group 1.
#include <vector>

#include "platform/audio/EffectEmitter.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneScript.h"
#include "platform/draw/SpriteAsset.h"
#include "platform/ui/BoundEvent.h"

namespace game {

class DragGroupTool : public rt::SceneScript {
public:
    using Objects = std::vector<rt::Ref<rt::SceneObject>>;
    using Flags = std::vector<bool>;

    rt::Ref<rt::SceneObject> arrow;
    rt::Ref<rt::SceneObject> nextBtn;
    rt::Ref<rt::SceneObject> moreBtn;
    rt::Ref<rt::SceneObject> doneBtn;
    rt::Ref<rt::SceneObject> hAd;
    rt::Ref<rt::SceneObject> hand;
    rt::Ref<rt::SceneObject> runObj;
    rt::Ref<rt::SceneObject> screwDriver;
    rt::Ref<rt::SceneObject> screwDriverHit;
    float hitValue = 0;
    bool isDefaultStart = false;
    bool isOnebyone = false;
    rt::Ref<rt::EffectEmitter> rewP;
    Objects endObjs;
    Objects dragObjs;
    Objects screwAnimObjs;
    Objects group0EndObjs, group1EndObjs, group2EndObjs, group3EndObjs, group4EndObjs;
    Objects group5EndObjs, group6EndObjs, group7EndObjs, group8EndObjs, group9EndObjs;
    Flags isGroup0ObjPlaced, isGroup1ObjPlaced, isGroup2ObjPlaced, isGroup3ObjPlaced, isGroup4ObjPlaced;
    Flags isGroup5ObjPlaced, isGroup6ObjPlaced, isGroup7ObjPlaced, isGroup8ObjPlaced, isGroup9ObjPlaced;
    // ScrewSetup names this list "Steps".
    std::vector<rt::BoundEvent> OnComplete;
    int curId = 0;
    int curGId = 0;
    int count = 0;
    int curI = 0;
    bool isEating = false;
    float dist = 0;
    rt::Vec3 startPos;
    rt::SpritePtr curSpr;
    rt::Ref<rt::SceneObject> curObj;
    Objects curGroupEndObjs;
    Flags isCurGroupObjPlaced;
    std::vector<int> groupObjCount;
    Flags isGroupPlaced;

    void onBegin() override;
    void StartDrag();
    void BeginDragGroup(rt::SceneObject* piece);
    void Drag();
    void EndDragGroup();
    void BeginDrag(rt::SceneObject* piece);
    void BeginDragObj(rt::SceneObject* obj);
    void DragObj();
    void EndDragDriver();
    void EndDragDriver1();
    void EnableScewDriver();
    void HideScrewAnim();
    void HideScrewAnim1();
    void DoInvoke();
    void EndCheck();
    void EndLevelActivity();
    void LevelFinished1();

    static void describe(rt::Schema& s);

protected:
    // ScrewSetup hides its pieces and slots at the start and screws with its own sounds.
    virtual bool screwVariant() const { return false; }
    static void describeShared(rt::Schema& s, const char* eventsName);

private:
    void endDriver(int group);
    void hideScrewAnim(int group);
};

} // namespace game
