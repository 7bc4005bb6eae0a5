/*
 * Reads and writes the position, scale, rotation and pivot of scene objects, and copies the
 * children of a group into an array. The setters take a vector, separate numbers or another object
 * to copy from, and pass the value straight on. World and local values are kept apart: the
 * SetPosition forms work in world space, the SetLocalPosition forms relative to the parent.
 */
#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiRect.h"
#include "shell/helpers/ExtensionMethods.h"

namespace game {

rt::Vec3 ExtensionMethods::GetPosition(Object& obj) {
    return obj.position();
}

rt::Vec3 ExtensionMethods::GetLocalPosition(Object& obj) {
    return obj.localPosition();
}

void ExtensionMethods::SetPosition(Object& obj, rt::Vec3 Pos) {
    obj.setPosition(Pos);
}

void ExtensionMethods::SetPosition(Object& obj, float posX, float posY, float posZ) {
    obj.setPosition({posX, posY, posZ});
}

void ExtensionMethods::SetPosition(Object& obj, Object& targetObj) {
    obj.setPosition(targetObj.position());
}

void ExtensionMethods::SetLocalPosition(Object& obj, rt::Vec3 Pos) {
    obj.setLocalPosition(Pos);
}

void ExtensionMethods::SetLocalPosition(Object& obj, float posX, float posY, float posZ) {
    obj.setLocalPosition({posX, posY, posZ});
}

void ExtensionMethods::SetLocalPosition(Object& obj, Object& targetObj) {
    // Copies the numbers relative to the parent, so objects under different parents can end up at
    // different world places.
    obj.setLocalPosition(targetObj.localPosition());
}

void ExtensionMethods::ObjectOffset(Object& obj, float x, float y) {
    obj.setPosition(obj.position() + rt::Vec3{x, y, 0});
}

rt::Vec3 ExtensionMethods::GetScale(Object& obj) {
    return obj.localScale();
}

// A sum, not an average: three objects at scale 1 give 3 on each axis.
rt::Vec3 ExtensionMethods::GetScale(const Objects& obj) {
    rt::Vec3 sum;
    for (const auto& o : obj) sum += o->localScale();
    return sum;
}

void ExtensionMethods::SetScale(Object& obj, float scaleValue) {
    obj.setLocalScale({scaleValue, scaleValue, scaleValue});
}

void ExtensionMethods::SetScale(Object& obj, float scaleValueX, float scaleValueY, float scaleValueZ) {
    obj.setLocalScale({scaleValueX, scaleValueY, scaleValueZ});
}

void ExtensionMethods::SetScale(Object& obj, Object& targetObj) {
    obj.setLocalScale(targetObj.localScale());
}

void ExtensionMethods::SetRotation(Object& obj, float rotValueX, float rotValueY, float rotValueZ) {
    obj.setEulerAngles({rotValueX, rotValueY, rotValueZ});
}

void ExtensionMethods::SetRotation(Object& obj, Object& targetObj) {
    // The rotation itself is copied, with no detour through Euler angles.
    obj.setRotation(targetObj.rotation());
}

void ExtensionMethods::SetPivot(Object& obj, Object& targetObj) {
    obj.requirePart<rt::UiRect>().setPivot(targetObj.requirePart<rt::UiRect>().pivot());
}

// obj moves and takes the visible flag, while touch is switched on for targetObj whatever that
// flag is.
void ExtensionMethods::SetPositionAndVisible(Object& obj, Object& targetObj, bool visible) {
    obj.setPosition(targetObj.position());
    obj.setActive(visible);
    EnableDrag(targetObj, true);
}

void ExtensionMethods::getObjectsFromGroup(Objects& obj, Object& objGroup) {
    const int children = objGroup.childCount();
    // With five children and three slots, children 0 to 2 are taken; with two children, the last
    // slot keeps what it held.
    const int fits = std::min(children, static_cast<int>(obj.size()));
    for (int i = 0; i < fits; ++i) obj[static_cast<size_t>(i)] = objGroup.child(i);
    // Scene data gave the group more children than the array has slots: keep what fits.
    if (fits < children)
        rt::logLine("getObjectsFromGroup: " + objGroup.path() + " has " + rt::toText(children) +
                    " children for " + rt::toText(fits) + " slots; the rest are left out");
}

// The same copy with the arguments swapped: here obj is the group and objArr receives the
// children.
void ExtensionMethods::getObjectsFromGroup(Object& obj, Objects& objArr) {
    getObjectsFromGroup(objArr, obj);
}

int ExtensionMethods::Length(Object& obj) {
    return obj.childCount();
}

} // namespace game
