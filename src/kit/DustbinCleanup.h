/*
 * Declares the state and entry points of a drag-and-drop sorting script, with the lid turn and the
 * acceptance step as its only private methods. A drag is split over three calls, of which only the
 * first receives the piece, so the later ones have to find it in stored state. That state belongs
 * to one instance, except for a single static reference that all instances overwrite.
 */
#pragma once
// Litter sorted into the bins found among the manager's own children; the first bin's lid opens
// as a piece comes near, and the bin can slide in and out.
#include <string>
#include <vector>

#include "platform/audio/EffectEmitter.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneScript.h"
#include "platform/ui/BoundEvent.h"
#include "platform/ui/UiText.h"

namespace game {

class DustbinCleanup : public rt::SceneScript {
public:
    using Objects = std::vector<rt::Ref<rt::SceneObject>>;

    Objects DragObjects;
    rt::Ref<rt::SceneObject> DragObjectParent;
    Objects DragHit;
    Objects DragEndObjects;
    rt::Ref<rt::SceneObject> DragEndObjectParent;
    Objects dustbinMovePoses;
    rt::Ref<rt::SceneObject> curObj;
    rt::Ref<rt::SceneObject> HandArrow;
    rt::Ref<rt::SceneObject> runObj;
    rt::Ref<rt::SceneObject> dragPopup;
    rt::Ref<rt::SceneObject> OuterParent;
    rt::Ref<rt::SceneObject> InnerParent;
    rt::Ref<rt::SceneObject> DustbinLid;
    rt::Ref<rt::SceneObject> DustinAngleObj;
    // The end object shown last, shared by every instance.
    static inline rt::Ref<rt::SceneObject> curEndObj;
    rt::Ref<rt::UiText> dragCountText;
    std::string LevelName;
    // Counts kept as text, the form that GroupNames::parseCounts takes: there "3" becomes 3, and
    // an entry that is not a number becomes 0.
    std::vector<std::string> ItemSeparator;
    rt::Ref<rt::EffectEmitter> StarParticle;
    // The four flags from here to TutorialMode start on and the ones after them start off, so an
    // instance that sets nothing gets that mix.
    bool DragOnStart = true;
    bool EndObjectVisible = true;
    bool hideEndObjects = true;
    bool TutorialMode = true;
    bool CustomEndMode = false;
    bool CanLidAnimMode = false;
    bool isSelfOff = false;
    bool ReverseOpen = false;
    bool isStartMove = false;
    bool isEndMove = false;
    bool isLastHide = false;
    bool isFreeze = false;
    bool isFreezeMode = false;
    bool isFirst = false;
    std::vector<int> tempArr;
    std::vector<int> tempArr2;
    int TotalDragItems = 0;
    int CompletedItems = 0;
    int RemainingItems = 0;
    // GroupNames::namePieces takes a pair like this by reference and continues from the values it
    // finds, so a naming run from the first piece needs both at 0.
    int curStep = 0;
    int prevStep = 0;
    int handStartObj = 0;
    int freezeCount = 1;
    int curFreezeCount = 0;
    rt::BoundEvent onCompleteDrag;
    int curDragID = 0;
    int CurEndID = 0;
    rt::Vec3 Pos;
    rt::Vec3 DustbinStartPos;
    rt::Ref<rt::SceneObject> tempParent;
    int tempIndx = 0;

    void onBegin() override;
    void preSetMethods();
    void startSetup();
    void checkCanvasGroup(rt::SceneObject* obj);
    void InitDragFunction();
    void ErrorThrow(std::string text);
    void beginDragItems(rt::SceneObject* piece);
    void onDragItems();
    void EndDragItems();
    void checkDragItemEnd();
    void selfOFF();

    static void describe(rt::Schema& s);

private:
    void turnLid(float z);
    void accept();
};

} // namespace game
