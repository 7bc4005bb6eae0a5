#pragma once
// A room tidied, then cleaned under a wall clock showing the local time: first the items go onto
// the drop zones of their groups, with a count; then the tools come in the given order, each with
// a fixed rule of its own. Missing scene data is reported by log lines.
#include <string>
#include <vector>

#include "platform/audio/EffectEmitter.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneScript.h"
#include "platform/ui/BoundEvent.h"
#include "platform/ui/UiText.h"
#include "shell/sound/SettingsManager.h"

namespace game {

class CleaningManager : public rt::SceneScript {
public:
    using Objects = std::vector<rt::Ref<rt::SceneObject>>;

    Objects CleanObjects;
    Objects CleanHit;
    Objects DragObjects;
    Objects DragHit;
    Objects DragEndObjs;
    Objects CleanPopup;
    Objects cleanIconBtn;
    Objects dust1;
    Objects sprayWater;
    Objects dirtyMud;
    Objects floorWater;
    Objects dummy;
    rt::Ref<rt::SceneObject> loader;
    rt::Ref<rt::SceneObject> bar;
    rt::Ref<rt::SceneObject> handArrow;
    rt::Ref<rt::SceneObject> dragItemPopup;
    rt::Ref<rt::SceneObject> cleanObjPanel;
    rt::Ref<rt::SceneObject> secondStick;
    rt::Ref<rt::SceneObject> MinuteStick;
    rt::Ref<rt::SceneObject> HourStick;
    rt::Ref<rt::SceneObject> popup;
    std::vector<std::string> dragItemsSeperator;
    int showerMode = 0;
    int soundStartIndex = 0;
    rt::Ref<rt::EffectEmitter> StarParticle;
    std::vector<rt::Ref<rt::EffectEmitter>> CleanParticle;
    rt::Ref<rt::UiText> dragCountText;
    bool isDragObjAtStart = true;
    bool isPopupAvailable = false;
    bool isSelfStart = true;
    bool proceedToClean = true;
    bool isIconClean = false;
    rt::BoundEvent onCompleteDragItem;
    rt::BoundEvent onCompleteCleaning;
    std::string cleaningOrder;
    int hours = 0;
    int mins = 0;
    int secs = 0;
    std::vector<bool> rub;
    int curID = 0;
    rt::Ref<rt::SceneObject> curObj;
    rt::Ref<rt::SceneObject> curCleanHit;
    float scaleVal = 0;
    rt::Vec3 Pos;
    int curDragID = 0;
    int curEndID = 0;
    int dragCount = 0;
    // The group counts and the group number of the naming walk.
    std::vector<int> tempArr;
    int curStep = 0;
    int prevStep = 0;
    std::vector<int> tempArr2;
    int curBtn = 0;
    rt::Ref<SettingsManager> settingMngr;

    void onBegin() override;
    void GetDate();
    void InitGame();
    void beginDragItems(rt::SceneObject* item);
    void onDragItems();
    void EndDragItems();
    void checkDragItemEnd();
    void startCleaningProcess();
    void EnableBtn();
    void EnableObj(int n);
    void BeginClean(rt::SceneObject* tool);
    void onDrag();
    void EndClean();
    void ProgressEndCheck();
    void checkCleaningEnd();
    void setSounds(int n);
    void checkCanvasGroup(rt::SceneObject* obj);
    void ErrorThrow(std::string text);

    static void describe(rt::Schema& s);

private:
    bool completes();
    rt::SceneObject* spray();
};

} // namespace game
