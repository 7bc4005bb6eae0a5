#pragma once
// A cooking station: the pan is dragged onto the stove by its ghost, the station button
// switches the stove or the mixer on for 5 s and off again, and each switch-off fires the
// next step event.
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneScript.h"
#include "platform/draw/SpriteAsset.h"
#include "platform/ui/BoundEvent.h"

namespace game {

class StoveSetup : public rt::SceneScript {
public:
    using Objects = std::vector<rt::Ref<rt::SceneObject>>;

    rt::Ref<rt::SceneObject> arrow;
    rt::Ref<rt::SceneObject> hand;
    rt::Ref<rt::SceneObject> loader;
    rt::Ref<rt::SceneObject> bar;
    rt::Ref<rt::SceneObject> nextBtn;
    rt::Ref<rt::SceneObject> doneBtn;
    rt::Ref<rt::SceneObject> moreBtn;
    rt::Ref<rt::SceneObject> hAd;
    rt::Ref<rt::SceneObject> runObj;
    rt::Ref<rt::SceneObject> dragObj;
    rt::Ref<rt::SceneObject> targetObj;
    rt::Ref<rt::SceneObject> btn;
    rt::Ref<rt::SceneObject> fryP;
    rt::Ref<rt::SceneObject> mixerP;
    int soundIndex = 0;
    Objects mixerItems;
    std::vector<rt::SpritePtr> btnsprs;
    std::vector<rt::BoundEvent> Steps;
    int curId = 0;
    int count = 0;
    float dist = 0;
    float posY = 0;
    bool isStoveOn = false;
    std::string curName;
    rt::Vec3 startPos;
    rt::SpritePtr curSpr;
    rt::Ref<rt::SceneObject> curObj;

    void onBegin() override;
    void onFrame() override;
    void EnableDragObj();
    void BeginDragRunObj(rt::SceneObject* obj);
    void DragRunObj();
    void EndDragPlate();
    void EndDrag();
    void EnableStove();
    void StoveControl();
    void MixerControl();
    void ShowDoneBtn();
    void LevelFinished1();

    static void describe(rt::Schema& s);
};

} // namespace game
