/*
 * Holds the settings, the piece lists and the running state of a drag side by side as public
 * fields. The SlotGroups helpers work on the object through these fields, and describe registers
 * them by name, so renaming one affects both.
 */
#pragma once
// The ten slot groups without order rule or screwdriver, plus single-target drops: a piece onto
// its own numbered target, onto a model, food into a mouth, a tool onto the model, a dress drop.
#include <string>
#include <vector>

#include "platform/audio/EffectEmitter.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneScript.h"
#include "platform/draw/SpriteAsset.h"
#include "platform/ui/BoundEvent.h"

namespace game {

class SimpleDragManager : public rt::SceneScript {
public:
    using Objects = std::vector<rt::Ref<rt::SceneObject>>;
    using Flags = std::vector<bool>;

    rt::Ref<rt::SceneObject> arrow;
    rt::Ref<rt::SceneObject> hand;
    // The ghost moved in place of the piece; end methods that use it hide it again.
    rt::Ref<rt::SceneObject> runObj;
    // Source of dragObjs when set, and the parent a missed tool returns to.
    rt::Ref<rt::SceneObject> dragObjsParent;
    // Optional parent for a tool while it is dragged; after a hit the tool stays there.
    rt::Ref<rt::SceneObject> dragObjsEndparent;
    // Its children are named with a number before a dash, which isBottomPlaced reads.
    rt::Ref<rt::SceneObject> EndObjParent;
    rt::Ref<rt::SceneObject> trayL;
    rt::Ref<rt::SceneObject> trayR;
    rt::Ref<rt::SceneObject> model;
    rt::Ref<rt::SceneObject> mouth;
    rt::Ref<rt::SceneObject> animFood;
    rt::Ref<rt::EffectEmitter> rewP;
    int stepId = 0;
    float hitValue = 0;
    std::string levelMode;
    std::string stepMode;
    bool isDefaultStart = false;
    std::vector<int> rows;
    // Targets picked by the number of the dragged piece.
    Objects endObjs;
    Objects dragObjs;
    // Ten slot lists, each with a flag list of the same number below.
    Objects group0EndObjs, group1EndObjs, group2EndObjs, group3EndObjs, group4EndObjs;
    Objects group5EndObjs, group6EndObjs, group7EndObjs, group8EndObjs, group9EndObjs;
    Flags isGroup0ObjPlaced, isGroup1ObjPlaced, isGroup2ObjPlaced, isGroup3ObjPlaced, isGroup4ObjPlaced;
    Flags isGroup5ObjPlaced, isGroup6ObjPlaced, isGroup7ObjPlaced, isGroup8ObjPlaced, isGroup9ObjPlaced;
    int curId = 0;
    int curGId = 0;
    // Accepted drops so far; EndCheck resets it when the step is complete.
    int count = 0;
    int dragObjsCount = 0;
    int charID = 0;
    // The piece number the mouth accepts at the moment.
    int curFoodId = 0;
    // True from an accepted bite until FeedEndCheck.
    bool isEating = false;
    float dist = 0;
    rt::Vec3 startPos;
    rt::SpritePtr curSpr;
    rt::Ref<rt::SceneObject> curObj;
    // The slots EndDragGroup fills, indexed by the free slot found.
    Objects curGroupEndObjs;
    Flags isCurGroupObjPlaced;
    rt::BoundEvent OnComplete;

    void onBegin() override;
    void StartDrag();
    void BeginDragGroup(rt::SceneObject* piece);
    void Drag();
    void EndDragGroup();
    void BeginDrag(rt::SceneObject* piece);
    void BeginDragObj(rt::SceneObject* obj);
    void DragObj();
    void EndCheck();
    void EndLevelActivity();
    void EndDrag();
    void EndDragModel();
    void EndDragModelObj();
    void EndDragFeed();
    void FeedEndCheck();
    void BeginDragRunObj(rt::SceneObject* piece);
    void DragRunObj();
    void EndDragDress();
    bool isBottomPlaced(int n);
    void DoInvoke();

    static void describe(rt::Schema& s);

private:
    bool canMode() const { return levelMode == "Can"; }
};

} // namespace game
