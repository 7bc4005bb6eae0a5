#pragma once
// What the slot-group steps share: ten slot lists with their flags, the start that names the
// slots "i-g", and the ghost that follows the finger while the dragged piece waits invisible in
// its place. Free functions over the components' own fields (named as DragGroupTool names them).
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "kit/KitStep.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/ScenePart.h"
#include "platform/reflect/Schema.h"
#include "shell/helpers/ExtensionMethods.h"
#include "shell/helpers/IndexName.h"

namespace game::SlotGroups {

using EM = ExtensionMethods;
using Objects = std::vector<rt::Ref<rt::SceneObject>>;
constexpr int kGroups = 10;

struct PieceName {
    int id = 0;
    int group = 0;
};
// "id-group", two strict decimals with a group from 0 to 9; nothing for any other name.
std::optional<PieceName> splitPiece(const std::string& name);
// One line for a piece or an index that the step cannot use.
void logRefused(const rt::ScenePart& step, const std::string& what);

template <class C> std::array<Objects*, kGroups> slotLists(C& c) {
    return {&c.group0EndObjs, &c.group1EndObjs, &c.group2EndObjs, &c.group3EndObjs, &c.group4EndObjs,
            &c.group5EndObjs, &c.group6EndObjs, &c.group7EndObjs, &c.group8EndObjs, &c.group9EndObjs};
}
template <class C> std::array<std::vector<bool>*, kGroups> slotFlags(C& c) {
    return {&c.isGroup0ObjPlaced, &c.isGroup1ObjPlaced, &c.isGroup2ObjPlaced, &c.isGroup3ObjPlaced,
            &c.isGroup4ObjPlaced, &c.isGroup5ObjPlaced, &c.isGroup6ObjPlaced, &c.isGroup7ObjPlaced,
            &c.isGroup8ObjPlaced, &c.isGroup9ObjPlaced};
}

// The ten slot lists and their flags in a component's schema, as scene data names them.
template <class C> rt::Schema& describeSlotGroups(rt::Schema& s) {
    return s.field("group0EndObjs", &C::group0EndObjs)
        .field("group1EndObjs", &C::group1EndObjs)
        .field("group2EndObjs", &C::group2EndObjs)
        .field("group3EndObjs", &C::group3EndObjs)
        .field("group4EndObjs", &C::group4EndObjs)
        .field("group5EndObjs", &C::group5EndObjs)
        .field("group6EndObjs", &C::group6EndObjs)
        .field("group7EndObjs", &C::group7EndObjs)
        .field("group8EndObjs", &C::group8EndObjs)
        .field("group9EndObjs", &C::group9EndObjs)
        .field("isGroup0ObjPlaced", &C::isGroup0ObjPlaced)
        .field("isGroup1ObjPlaced", &C::isGroup1ObjPlaced)
        .field("isGroup2ObjPlaced", &C::isGroup2ObjPlaced)
        .field("isGroup3ObjPlaced", &C::isGroup3ObjPlaced)
        .field("isGroup4ObjPlaced", &C::isGroup4ObjPlaced)
        .field("isGroup5ObjPlaced", &C::isGroup5ObjPlaced)
        .field("isGroup6ObjPlaced", &C::isGroup6ObjPlaced)
        .field("isGroup7ObjPlaced", &C::isGroup7ObjPlaced)
        .field("isGroup8ObjPlaced", &C::isGroup8ObjPlaced)
        .field("isGroup9ObjPlaced", &C::isGroup9ObjPlaced);
}

// One false flag per slot of each group.
template <class C> void createFlags(C& c) {
    auto lists = slotLists(c);
    auto flags = slotFlags(c);
    for (int g = 0; g < kGroups; ++g) flags[g]->assign(lists[g]->size(), false);
}

template <class C> int slotCount(C& c) {
    int n = 0;
    for (Objects* list : slotLists(c)) n += static_cast<int>(list->size());
    return n;
}

// The start: the step visible, the hint, the first `shown` pieces shown, the targets whitened and
// the slots named, whitened and freed.
template <class C> void startDrag(C& c, int shown) {
    c.object().setActive(true);
    EM::VisibleObj(c.object(), true);
    if (!c.dragObjs.empty()) {
        if (!c.endObjs.empty())
            KitStep::hintLoop(c.hand, *c.dragObjs[0], c.endObjs[0]);
        else if (!c.group0EndObjs.empty())
            KitStep::hintLoop(c.hand, *c.dragObjs[0], c.group0EndObjs[0]);
    }
    for (int i = 0; i < shown && i < static_cast<int>(c.dragObjs.size()); ++i) {
        EM::VisibleObj(*c.dragObjs[i], true);
        c.dragObjs[i]->setActive(true);
    }
    for (auto& end : c.endObjs) EM::SetColor(*end, {1, 1, 1, 1});
    auto lists = slotLists(c);
    auto flags = slotFlags(c);
    for (int g = 0; g < kGroups; ++g)
        for (int i = 0; i < static_cast<int>(lists[g]->size()); ++i) {
            rt::SceneObject& slot = *(*lists[g])[i];
            slot.name = std::to_string(i) + "-" + std::to_string(g);
            EM::SetColor(slot, {1, 1, 1, 1});
            if (i < static_cast<int>(flags[g]->size())) (*flags[g])[i] = false;
        }
}

// The ghost takes the piece's place, turn, size and (unless keepSprite) picture.
template <class C> void showGhost(C& c, rt::SceneObject& piece, bool keepSprite) {
    c.runObj->setRotation(piece.rotation());
    c.runObj->setLocalScale(piece.localScale());
    if (!keepSprite) EM::SetSprite(*c.runObj, c.curSpr, 100, true);
    c.runObj->setActive(true);
}

// A ghost drag by the piece's whole name as its id (a name that does not parse keeps curId).
template <class C> void beginGhost(C& c, rt::SceneObject& piece, bool keepSprite = false) {
    KitStep::hideHint(c.hand);
    c.curObj = piece;
    EM::setAlpha(piece, 0);
    c.curSpr = EM::GetSprite(piece);
    if (std::optional<int> id = parseIndex(piece.name)) c.curId = *id;
    c.startPos = piece.position();
    showGhost(c, piece, keepSprite);
}

// A group piece's drag; false, with one line and nothing changed, for a name that is not "id-g".
template <class C> bool beginGroup(C& c, rt::SceneObject& piece, bool hidePiece) {
    std::optional<PieceName> name = splitPiece(piece.name);
    if (!name) {
        logRefused(c, "piece " + piece.path() + " is not named id-group");
        c.curObj.reset();
        return false;
    }
    KitStep::hideHint(c.hand);
    c.curObj = piece;
    c.curSpr = EM::GetSprite(piece);
    c.curId = name->id;
    c.curGId = name->group;
    if (hidePiece) EM::setAlpha(piece, 0);
    c.curGroupEndObjs = *slotLists(c)[c.curGId];
    c.isCurGroupObjPlaced = *slotFlags(c)[c.curGId];
    c.startPos = piece.position();
    showGhost(c, piece, false);
    return true;
}

template <class C> void followGhost(C& c) {
    EM::getMousePosition(*c.runObj);
}

// The first free slot of the dragged piece's group strictly within reach of the ghost, or -1.
template <class C> int freeSlot(C& c) {
    for (int i = 0; i < static_cast<int>(c.curGroupEndObjs.size()); ++i) {
        bool near = KitStep::hit(*c.runObj, *c.curGroupEndObjs[i], c.hitValue, c.dist);
        if (near && i < static_cast<int>(c.isCurGroupObjPlaced.size()) && !c.isCurGroupObjPlaced[i]) return i;
    }
    return -1;
}

// A drop that takes nothing: the piece shown again, the ghost hidden.
template <class C> void giveBack(C& c) {
    if (c.curObj) EM::setAlpha(*c.curObj, 1);
    c.runObj->setActive(false);
}

// Entry curId of a list the drop indexes; without it the drop gives the piece back with one line.
template <class C, class T> const T* dropTarget(C& c, const std::vector<T>& list, const char* what) {
    if (c.curId >= 0 && c.curId < static_cast<int>(list.size())) return &list[c.curId];
    logRefused(c, "no " + std::string(what) + " entry " + std::to_string(c.curId));
    giveBack(c);
    return nullptr;
}

// The slot takes the drop: flags set, slot shown, the reward particle moved there.
template <class C> void fillSlot(C& c, int i) {
    c.isCurGroupObjPlaced[i] = true;
    (*slotFlags(c)[c.curGId])[i] = true;
    rt::SceneObject& slot = *c.curGroupEndObjs[i];
    slot.setActive(true);
    if (c.rewP) c.rewP->object().setPosition(slot.position());
}

} // namespace game::SlotGroups
