/*
 * Declares the dress-up script with its settings and running state as public fields, which
 * describe binds by name. The platform starts it through onCreate and onBegin; after that, scene
 * events drive the public methods. StartDressup opens the part panel, ShowPanel3Props the item
 * panel, and the drag methods follow in the order begin, drag, end. The private methods rely on
 * the part, page and slots that these calls have set.
 */
#pragma once
// A model dressed part by part: a part panel, an item panel paged or scrolling, drops that
// change a part's sprite or colour (with a wipe or a pop), the eye colour or add stickers, the
// choices saved and restored, and a done button once every part is dressed.
#include <string>
#include <vector>

#include "platform/audio/EffectEmitter.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneScript.h"
#include "platform/draw/SpriteAsset.h"
#include "platform/ui/BoundEvent.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"
#include "shell/behaviours/ObjManager.h"

namespace game {

// Two kinds of number index the lists. A part number selects from modelParts, its dummies and
// extras, p3Groups, propsGaps and IndividualPropSize; an item number, running on across all parts,
// selects from the sprite and colour lists.
class DressupManagerWOVideoAd : public rt::SceneScript {
public:
    using Objects = std::vector<rt::Ref<rt::SceneObject>>;

    bool isDummyLevel = false;
    rt::Ref<rt::SceneObject> nextBtn;
    rt::Ref<rt::SceneObject> doneBtn;
    rt::Ref<rt::SceneObject> winParticle;
    rt::Ref<rt::SceneObject> model;
    rt::Ref<rt::SceneObject> panel2;
    // panel2S and panel3S take the place of panel2 and panel3 when isScrollAvailable is set.
    rt::Ref<rt::SceneObject> panel2S;
    rt::Ref<rt::SceneObject> panel3;
    rt::Ref<rt::SceneObject> panel3S;
    rt::Ref<rt::SceneObject> p2BtnUp;
    rt::Ref<rt::SceneObject> p2BtnDown;
    rt::Ref<rt::SceneObject> p3BtnUp;
    rt::Ref<rt::SceneObject> p3BtnUpS;
    rt::Ref<rt::SceneObject> p3BtnDown;
    rt::Ref<rt::SceneObject> p3BtnDownS;
    rt::Ref<rt::SceneObject> panel2G1;
    rt::Ref<rt::SceneObject> panel2G2;
    rt::Ref<rt::SceneObject> Panel3PropsParent;
    // Takes the eye colour in eye mode and is passed to CreateGameObject for stickers.
    rt::Ref<rt::SceneObject> extra;
    rt::Ref<rt::UiRect> panel2Content;
    rt::Ref<rt::UiRect> panel3Content;
    // Item numbers set aside for each part in paged mode: with 8, part 3 starts at 24. The child
    // count of the panel is kept apart in P3PropsCount.
    int panel3PropsCount = 0;
    int runtimeObjPartId = 0;
    int eyeChangPartId = 0;
    // A drop must be nearer than this, so at 0 no item can land.
    float hitValue = 0;
    float runObjHitVal = 0;
    std::string levelMode;
    bool isScrollAvailable = false;
    bool defaultStart = false;
    bool isSpriteSetMode = false;
    bool isSpriteGetMode = false;
    bool isPartsHideMode = false;
    bool AutoButtonPosition = false;
    bool isLastHide = false;
    bool isRuntimeObjCreateMode = false;
    bool isEyeClrChangeMode = false;
    bool isruntimePropSprChangeMode = false;
    bool isAdditionlDressup = false;
    bool isNeededToReception = false;
    rt::Ref<rt::EffectEmitter> rewardParticle;
    Objects modelParts;
    Objects modelPartsDummy;
    Objects extras;
    Objects extraDummyies;
    // One string per part and one digit per page: "64" means a page of 6 items, then one of 4.
    std::vector<std::string> p3Groups;
    std::vector<float> propsGaps;
    std::vector<int> nonDragableIds;
    std::vector<int> IndividualPropSize;
    // Parts without a dummy that change at once, without the pop.
    std::vector<int> dressPartIds;
    std::vector<int> colorPartIds;
    std::vector<rt::SpritePtr> modelPropsSpr;
    std::vector<rt::SpritePtr> panel3PropsSpr;
    std::vector<rt::Color> modelPropsClrs;
    std::vector<rt::Color> eyeClrs;
    rt::BoundEvent OnComplete;
    std::vector<rt::BoundEvent> bgMove;
    int Grade = 0;
    int noOfPartCompleted = 0;
    int P3PropsCount = 0;
    int p3ContentPropsCount = 0;
    // Page within the current part, counted from 0.
    int curP3GID = 0;
    int curPartID = 0;
    int curItemCount = 0;
    int charId = 0;
    int tempIndx = 0;
    int groupColorIndex = 0;
    // World position to which a dragged item returns.
    rt::Vec3 startPos;
    bool scrollable = false;
    rt::Ref<rt::SceneObject> curObj;
    std::vector<bool> isPartsCompleted;
    std::vector<rt::Ref<rt::UiImage>> panel3PropsImg;
    rt::Ref<ObjManager> objMngr;
    rt::Ref<ObjManager> curObjMngr;
    // Written at creation; nothing reads it.
    static inline rt::Ref<DressupManagerWOVideoAd> Instance;

    void onCreate() override;
    void onBegin() override;
    void StartDressup();
    void ShowPanel3Props(int partID);
    void ShowPanel2Group(int n);
    void ShowPanel2Content(int n);
    void ShowPanel3Content(int n);
    void Scroll2(float scrl);
    void Scroll3(float scrl);
    void BeginDrag(rt::SceneObject* obj);
    void OnDrag();
    void EndDrag();
    void OnClick(rt::SceneObject* obj);
    void BeginDragDublicateObj(rt::SceneObject* obj);
    void OnDragDublicateObj();
    void EndDragDublicateObj();
    void LevelFinished();
    void HidePanels();
    void LevelFinished1();
    void FillUpdate(float v);
    void FillUpdateExtra(float v);
    void HideDummy();
    void HideExtrDummy();
    void HideDummyColor();
    void EnableScroll();

    static void describe(rt::Schema& s);

private:
    void initiation();
    void restoreLook();
    void fillPage();
    void layColumn(int shown);
    void dressPart(int item);
    void completionCheck();
    bool isColourPart(int p) const;
    rt::SceneObject* dummyOf(int p) const;
};

} // namespace game
