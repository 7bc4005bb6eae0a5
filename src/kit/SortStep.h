#pragma once
// What the sorting managers share: the set-up that names pieces and places, the arming with
// its hint, the begin of a piece's drag, the place that takes a drop, and what an accepted
// piece shows. Free functions over the managers' own fields (named as DragAndDropManager
// names them).
#include <optional>
#include <string>
#include <vector>

#include "kit/GroupNames.h"
#include "kit/KitStep.h"
#include "platform/audio/EffectEmitter.h"
#include "platform/core/Index.h"
#include "platform/core/Log.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiText.h"
#include "shell/helpers/ExtensionMethods.h"
#include "shell/helpers/IndexName.h"

namespace game::SortStep {

using EM = ExtensionMethods;
using rt::SceneObject;
using Objects = GroupNames::Objects;

// A drop closer than this to a place of the piece's group is taken.
constexpr float kPlaceReach = 3.0f;

// A UiGroup on the object when it has none.
void checkCanvasGroup(SceneObject& obj);
// Entry i, or empty when the list is short.
rt::Ref<SceneObject> entry(const std::vector<rt::Ref<SceneObject>>& list, int i);

// Pieces get a group and lose their touch, end objects hide, counts are read and the names given.
template <class C> void setUp(C& c) {
    for (auto& piece : c.DragObjects) {
        checkCanvasGroup(*piece);
        EM::EnableDrag(*piece, false);
    }
    if (c.hideEndObjects) EM::Active(c.DragEndObjects, false);
    c.tempArr = GroupNames::parseCounts(c.ItemSeparator);
    GroupNames::namePieces(c.DragObjects, c.tempArr, c.curStep, c.prevStep);
    GroupNames::namePlaces(c.DragHit);
}

// Pieces touchable and counted, the hint hand from piece handStartObj to the place, the popup,
// and the first place's slide-in.
template <class C> void arm(C& c, const rt::Ref<SceneObject>& handTarget) {
    for (auto& piece : c.DragObjects) {
        EM::EnableDrag(*piece, true);
        ++c.TotalDragItems;
        ++c.RemainingItems;
    }
    if (c.TutorialMode) {
        if (c.HandArrow)
            EM::arrowhandAnim(*c.HandArrow, *rt::at(c.DragObjects, c.handStartObj), *handTarget, 1);
        else
            rt::logLine("Hand Pointer Missing");
    }
    if (c.dragPopup) c.dragPopup->setActive(true);
    if (c.isStartMove)
        EM::moveTo(*rt::at(c.DragHit, 0), *rt::at(c.dustbinMovePoses, 0), *rt::at(c.dustbinMovePoses, 1), 1);
}

// The begin of a piece's drag; false when it is ignored (frozen, no pieces, or a piece whose
// name gives no group and index, which leaves no piece held).
template <class C> bool beginPiece(C& c, SceneObject& piece) {
    if (c.isFreeze) return false;
    if (c.DragObjects.empty()) {
        if (c.TutorialMode) KitStep::hideHint(c.HandArrow);
        rt::logLine("Drag Object Not Set");
        return false;
    }
    std::optional<GroupNames::GroupIndex> id = GroupNames::split(piece.name);
    if (!id) {
        c.curObj.reset();
        return false;
    }
    if (c.TutorialMode) KitStep::hideHint(c.HandArrow);
    c.curObj = piece;
    c.curDragID = id->group;
    c.CurEndID = id->index;
    c.Pos = piece.position();
    return true;
}

template <class C> void followPointer(C& c) {
    if (!c.isFreeze && !c.DragObjects.empty() && c.curObj) EM::getMousePosition(*c.curObj);
}

// The first place in list order within reach whose name is the piece's group, or null.
template <class C> SceneObject* placeFor(C& c) {
    for (auto& place : c.DragHit) {
        if (EM::getDistance(*c.curObj, *place) < kPlaceReach && parseIndex(place->name) == c.curDragID)
            return place.get();
    }
    return nullptr;
}

// With isFreezeMode, every freezeCount pieces freeze the manager.
template <class C> void countFreeze(C& c) {
    if (!c.isFreezeMode) return;
    if (++c.curFreezeCount < c.freezeCount) return;
    c.curFreezeCount = 0;
    c.isFreeze = true;
}

template <class C> void playStar(C& c) {
    if (!c.StarParticle) {
        rt::logLine("Star Particle Not Set");
        return;
    }
    c.StarParticle->object().setPosition(c.curObj->position());
    c.StarParticle->play();
}

// The piece's end object shown and kept as curEndObj; false when the piece has none.
template <class C> bool showEndObject(C& c) {
    rt::Ref<SceneObject> end = entry(c.DragEndObjects, c.CurEndID);
    if (!end) {
        rt::logLine("Drag End Item Not Set");
        return false;
    }
    end->setActive(true);
    C::curEndObj = end;
    return true;
}

// The "Fridge" scenes show each end object in opaque white.
template <class C> void fridgeColour(C& c) {
    if (c.CustomEndMode && c.LevelName == "Fridge" && C::curEndObj.alive())
        EM::SetColor(*C::curEndObj, {1, 1, 1, 1});
}

template <class C> void countPlaced(C& c, const char* separator) {
    ++c.CompletedItems;
    KitStep::showCount(c.dragCountText, c.CompletedItems, separator, static_cast<int>(c.DragObjects.size()));
    --c.RemainingItems;
}

template <class C> bool allPlaced(const C& c) {
    return !c.DragObjects.empty() && c.CompletedItems >= static_cast<int>(c.DragObjects.size());
}

// The end actions that a bound listener asks for: touch off, isLastHide, the event.
template <class C> void completeIfBound(C& c) {
    if (c.onCompleteDrag.boundCount() <= 0) return;
    EM::EnableDrag(c.object(), false);
    if (c.isLastHide) c.object().setActive(false);
    c.onCompleteDrag.invoke();
}

} // namespace game::SortStep
