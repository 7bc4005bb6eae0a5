#pragma once
// Pieces in numbered groups, each group sorted onto its own place; optionally in list order,
// and with a pause after a given number of pieces.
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

class DragAndDropManager : public rt::SceneScript {
public:
    using Objects = std::vector<rt::Ref<rt::SceneObject>>;

    rt::Ref<SettingsManager> settingMngr;
    Objects DragObjects;
    Objects DragHit;
    Objects DragEndObjects;
    Objects Clips;
    Objects dustbinMovePoses;
    rt::Ref<rt::SceneObject> curObj;
    rt::Ref<rt::SceneObject> HandArrow;
    rt::Ref<rt::SceneObject> runObj;
    rt::Ref<rt::SceneObject> dragPopup;
    rt::Ref<rt::SceneObject> OuterParent;
    rt::Ref<rt::SceneObject> InnerParent;
    // The end object shown last, shared by every instance.
    static inline rt::Ref<rt::SceneObject> curEndObj;
    rt::Ref<rt::UiText> dragCountText;
    std::string LevelName;
    std::vector<std::string> ItemSeparator;
    rt::Ref<rt::EffectEmitter> StarParticle;
    bool DragOnStart = true;
    bool EndObjectVisible = true;
    bool hideEndObjects = true;
    bool TutorialMode = true;
    bool CustomEndMode = false;
    bool isStartMove = false;
    bool isEndMove = false;
    bool isLastHide = false;
    bool isFreeze = false;
    bool isFreezeMode = false;
    bool isFirst = false;
    bool Isonebyone = false;
    std::vector<int> tempArr;
    std::vector<int> tempArr2;
    int TotalDragItems = 0;
    int CompletedItems = 0;
    int RemainingItems = 0;
    int curStep = 0;
    int prevStep = 0;
    int handStartObj = 0;
    int freezeCount = 1;
    int curFreezeCount = 0;
    rt::BoundEvent onCompleteDrag;
    int curDragID = 0;
    int CurEndID = 0;
    rt::Vec3 Pos;
    // Runtime: piece i was accepted (one flag per piece, whether or not it has an end object).
    std::vector<bool> isPlaced;

    void onBegin() override;
    void startSetup();
    void checkCanvasGroup(rt::SceneObject* obj);
    void InitDragFunction();
    void ErrorThrow(std::string text);
    void beginDragItems(rt::SceneObject* piece);
    void onDragItems();
    void EndDragItems();
    void checkDragItemEnd();

    static void describe(rt::Schema& s);

private:
    bool placedBefore(int index) const;
    void accept();
};

} // namespace game
