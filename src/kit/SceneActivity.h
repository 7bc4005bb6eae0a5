#pragma once
// The scene sequencer of an activity scene: step objects made touchable one at a time, an
// ordered list of events, move and pop operations that can continue that list, a simple drag,
// the level end that records the level keys, the door exit home and the scene button.
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneScript.h"
#include "platform/draw/SpriteAsset.h"
#include "platform/ui/BoundEvent.h"

namespace game {

class SceneActivity : public rt::SceneScript {
public:
    using Objects = std::vector<rt::Ref<rt::SceneObject>>;

    float hitValue = 0;
    float moveTime = 0;
    rt::Ref<rt::SceneObject> nextBtn;
    rt::Ref<rt::SceneObject> arrow;
    rt::Ref<rt::SceneObject> hand;
    rt::Ref<rt::SceneObject> winParticle;
    rt::Ref<rt::SceneObject> dragEndObj;
    rt::Ref<rt::SceneObject> startPos;
    rt::Ref<rt::SceneObject> bg;
    rt::Ref<rt::SceneObject> moveObj;
    rt::Ref<rt::SceneObject> dragParent;
    bool isFinalLevel = false;
    Objects objs;
    Objects popups;
    Objects Doors;
    std::vector<rt::SpritePtr> bgSprs;
    std::string levelName;
    std::vector<rt::BoundEvent> activities;
    int stepCount = 0;
    int activityCount = 0;
    int childIndex = 0;
    float dist = 0;
    rt::Vec3 Pos;
    rt::SpritePtr mySpr;
    rt::Ref<rt::SceneObject> tempParent;
    rt::Ref<rt::SceneObject> curObj;
    rt::Ref<rt::SceneObject> curHitObj;

    void onBegin() override;
    void EnableObj();
    void GotoNextstep();
    void LevelFinished1();
    void ShowPopup();
    void BeginDrag(rt::SceneObject* obj);
    void onDrag();
    void EndDrag();
    void PlayParticleSound(int n);
    void StopSounds();
    void MoveObj(rt::SceneObject* obj);
    void MoveObjWithFun(rt::SceneObject* obj);
    void MoveToObj(rt::SceneObject* obj);
    void MoveToObjWithFun(rt::SceneObject* obj);
    void ShowObj(rt::SceneObject* obj);
    void ShowObjWithFun(rt::SceneObject* obj);
    void HideObj(rt::SceneObject* obj);
    void HideObjWithFun(rt::SceneObject* obj);
    void GotoActivity();
    void opendoor();
    void FillUpdate(float v);
    void FillUpdate1(float v);
    void LoadHome();
    void LoadScene(std::string name);
    void LevelDone() {}

    static void describe(rt::Schema& s);

private:
    // "Grade" from the store as an index into a list of n, or nothing when it lies outside.
    static std::optional<int> gradeIndex(int def, int n);
};

} // namespace game
