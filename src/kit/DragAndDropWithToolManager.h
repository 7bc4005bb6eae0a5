/*
 * Holds the scene objects, counters and drag state of a sorting step worked with a tool. The
 * begin, move and end handlers take turns on the same fields: the first stores the tool and its
 * position, the second the caught picture, and the last uses them to deliver or to go back.
 */
#pragma once
// A tool (a spoon, tongs) that catches a piece by touching it and carries it to the first place,
// filling that place's slots one after another.
#include <string>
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

class DragAndDropWithToolManager : public rt::SceneScript {
public:
    using Objects = std::vector<rt::Ref<rt::SceneObject>>;

    rt::Ref<SettingsManager> settingMngr;
    rt::Ref<rt::UiText> countTxt;
    Objects DragObjects;
    Objects DragHit;
    // Filled in list order, one for each delivery; their number sets when the step ends.
    Objects DragEndObjects;
    rt::Ref<rt::SceneObject> DragTool;
    rt::Ref<rt::SceneObject> curObj;
    rt::Ref<rt::SceneObject> HandArrow;
    // Shows the caught piece's picture, and is the point measured against the place at release.
    rt::Ref<rt::SceneObject> hitObjOnTool;
    // Optional; without it pieces are caught by the distance to DragTool.
    rt::Ref<rt::SceneObject> ToolHit;
    // Not used; kept with the other sorting managers' shape.
    static inline rt::Ref<rt::SceneObject> curEndObj;
    std::vector<std::string> ItemSeparator;
    rt::Ref<rt::EffectEmitter> StarParticle;
    bool DragOnStart = true;
    bool EndObjectVisible = true;
    bool hideEndObjects = true;
    bool TutorialMode = true;
    std::vector<int> tempArr;
    std::vector<int> tempArr2;
    int TotalDragItems = 0;
    int CompletedItems = 0;
    int RemainingItems = 0;
    int curStep = 0;
    int prevStep = 0;
    int handStartObj = 0;
    rt::BoundEvent onCompleteDrag;
    int curDragID = 0;
    int CurEndID = 0;
    // Stays true from a catch until its delivery, even across a release that missed.
    bool isCatched = false;
    bool isFirst = false;
    rt::SpritePtr curSpr;
    rt::Vec3 Pos;
    float dist = 0;

    void onBegin() override;
    void checkCanvasGroup(rt::SceneObject* obj);
    void InitDragFunction();
    void ErrorThrow(std::string text);
    void beginDragTool(rt::SceneObject* tool);
    void onDragTool();
    void EndDragTool();
    void checkDragItemEnd();

    static void describe(rt::Schema& s);

private:
    rt::SceneObject& catchPoint();
    void deliver();
};

} // namespace game
