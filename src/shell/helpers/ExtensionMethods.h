#pragma once
// The everyday helpers of screens and kit scenes: tween wrappers between marker objects, UI
// visibility and touch switches, sprite sizing, transform shortcuts and small data helpers.
// Stateless; every function works on the object given first. Arguments are not tested: a part
// that a function needs and the object lacks is a scene fault (one log line, the call stops).
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/draw/SpriteAsset.h"
#include "shell/helpers/EaseNumber.h"

namespace rt {
class SceneObject;
}

namespace game {

class ExtensionMethods {
public:
    using Object = rt::SceneObject;
    using Objects = std::vector<rt::Ref<rt::SceneObject>>;

    // --- Tween wrappers (ExtensionMethodsTweens.cpp). World space, game time; linear unless an
    // ease is given, except the rotations (the service's easeOutExpo), popUp (spring) and the
    // thought bubble (easeOutBack in, easeInBack out). Callbacks go to the scripts of ScriptRef.
    static void arrowhandAnim(Object& obj, Object& startPosObj, Object& endPosObj, float time);
    static void moveTo(Object& obj, Object& startPosObj, Object& endPosObj, float time);
    static void moveTo(Object& obj, Object& startPosObj, Object& endPosObj, float time, Object& ScriptRef,
                       const std::string& onComplete);
    static void moveTo(Object& obj, Object& startPosObj, Object& endPosObj, float time, Object& ScriptRef,
                       const std::string& onComplete, int paramInt);
    static void moveTo(Object& obj, Object& startPosObj, rt::Vec3 Position, float time);
    // Goes to z = 0 whatever the marker's z.
    static void moveTo(Object& obj, Object& startPosObj, float addX, float addY, float time);
    static void moveTo(Object& obj, Object& startPosObj, rt::Vec3 Position, float time, Object& ScriptRef,
                       const std::string& onComplete);
    static void moveToLoop(Object& obj, Object& startPosObj, Object& endPosObj, float time);
    static void moveToEffect(Object& obj, Object& startPosObj, Object& endPosObj, EaseNumber easeType,
                             float time);
    static void moveToEffect(Object& obj, Object& startPosObj, Object& endPosObj, EaseNumber easeType,
                             float time, Object& ScriptRef, const std::string& onComplete);
    static void moveToEffect(Object& obj, Object& startPosObj, Object& endPosObj, EaseNumber easeType,
                             float time, Object& ScriptRef, const std::string& onComplete, int paramInt);
    // From the end marker back to where obj is; startPosObj is not used.
    static void moveToEffectHome(Object& obj, Object& startPosObj, Object& endPosObj, EaseNumber easeType,
                                 float time, Object& ScriptRef, const std::string& onComplete, int paramInt);
    // From the marker back to where obj is.
    static void moveFromEffect(Object& obj, Object& startPosObj, EaseNumber easeType, float time);
    static void moveFromEffect(Object& obj, Object& startPosObj, EaseNumber easeType, float time,
                               Object& ScriptRef, const std::string& onComplete);
    static void moveFromEffect(Object& obj, Object& startPosObj, EaseNumber easeType, float time,
                               Object& ScriptRef, const std::string& onComplete, int paramInt);
    // 0.3 s from where obj is; the hide flag is not acted on.
    static void resetObjPos(Object& obj, rt::Vec3 Position, bool HideAfterAnim);
    static void resetObjPos(Object& obj, float x, float y, float z, bool hide);
    static void RotateTo(Object& obj, Object& startRotation, Object& endRotation, float time);
    static void RotateTo(Object& obj, Object& startRotation, Object& endRotation, float time,
                         Object& ScriptRef, const std::string& onComplete);
    static void RotateTo(Object& obj, Object& startRotation, Object& endRotation, float time,
                         Object& ScriptRef, const std::string& onComplete, int paramInt);
    // Turns about z only, to endRotation degrees, keeping the marker's x and y angles.
    static void RotateToZ(Object& obj, Object& startRotation, float endRotation, float time);
    static void scaleTo(Object& obj, float x, float y, float z, float time);
    static void scaleTo(Object& obj, float x, float y, float z, float time, Object& ScriptRef,
                        const std::string& onComplete);
    static void scaleTo(Object& obj, float x, float y, float z, float time, Object& ScriptRef,
                        const std::string& onComplete, int paramInt);
    static void scaleToLoop(Object& obj, float x, float y, float z, float time);
    static void popUp(Object& obj, float StartScale, float endScale, float time);
    static void popUp(Object& obj, float StartScale, float endScale, float time, Object& ScriptRef,
                      const std::string& onComplete);
    static void popUp(Object& obj, float StartScale, float endScale, float time, Object& ScriptRef,
                      const std::string& onComplete, int paramInt);
    // A thought bubble: grows from nothing to its x scale in 1 s, or shrinks to nothing and
    // stays active. Its scale must be uniform.
    static void DreamShow(Object& obj);
    static void DreamHide(Object& obj);
    // A number tween attached to obj; onUpdate gets each value.
    static void ValueUpdate(Object& obj, float fromValue, float toValue, float time, Object& ScriptRef,
                            const std::string& onUpdate, const std::string& onComplete);
    static void ValueUpdate(Object& obj, float fromValue, float toValue, float time, Object& ScriptRef,
                            const std::string& onUpdate);

    // --- Visibility, touch and animation (ExtensionMethodsUi.cpp).
    // Add a UiGroup when the object has none.
    static void EnableDrag(Object& obj, bool mode);
    static void EnableDrag(const Objects& obj, bool mode);
    static void VisibleObj(Object& obj, bool mode);
    // Leaves ignore-parent-groups as it is.
    static void VisibleObj(const Objects& obj, bool mode);
    static float getAlpha(Object& obj);
    // The sum over the objects: 0 only when all are fully transparent.
    static float getAlpha(const Objects& obj);
    static void setAlpha(Object& obj, float alpha);
    static void setAlpha(const Objects& obj, float alpha);
    static void SetRenderAlpha(Object& obj, float value);
    // On real time: it goes on while the game is paused.
    static void FadeTo(Object& obj, float startVal, float endVal, float time);
    static void FadeTo(const Objects& obj, float startVal, float endVal, float time);
    // Stops the object's tweens without callbacks, then hides it.
    static void HideHand(Object& obj);
    static void HAdHideAndSetDefaultPos(Object& obj);
    static void HAdHideAndSetPos(Object& obj, rt::Vec2 pos);
    // Entries that are unset or destroyed are skipped.
    static void Active(const Objects& obj, bool mode);
    static void Active(Object& obj, bool mode);
    static void Play(Object& obj, const std::string& StateName, bool Visible);
    static void EnableAnimation(Object& obj, bool mode);
    static void EnableAnimation(const Objects& obj, bool mode);

    // --- Sprites and images (ExtensionMethodsUi.cpp). The UI size is the sprite's bounds in
    // world units times ratio: 100 gives the native size of a sprite of 100 pixels per unit.
    static Object& SetSprite(Object& obj, const rt::SpritePtr& spr, float ratio, bool visible);
    static const Objects& SetSprite(const Objects& obj, const rt::SpritePtr& spr, float ratio, bool visible);
    // Ratio 100; the active flag stays as it is.
    static Object& ChangSprite(Object& obj, const rt::SpritePtr& spr);
    static rt::SpritePtr GetSprite(Object& obj);
    static void SetColor(Object& obj, rt::Color targetColor);
    static rt::Color GetColor(Object& obj);
    static void FillValue(Object& obj, float fillValue);
    static void SetFill(Object& obj, float fillValue);
    static float GetFill(Object& obj);
    // Moves the effect named "Reward Particle" to obj and plays it.
    static void PlayRewardParticle(Object& obj);

    // --- Transform shortcuts (ExtensionMethodsTransform.cpp): world position and rotation,
    // local scale, unless the name says local.
    static rt::Vec3 GetPosition(Object& obj);
    static rt::Vec3 GetLocalPosition(Object& obj);
    static void SetPosition(Object& obj, rt::Vec3 Pos);
    static void SetPosition(Object& obj, float posX, float posY, float posZ);
    static void SetPosition(Object& obj, Object& targetObj);
    static void SetLocalPosition(Object& obj, rt::Vec3 Pos);
    static void SetLocalPosition(Object& obj, float posX, float posY, float posZ);
    // The target's local position, as it stands in its own parent.
    static void SetLocalPosition(Object& obj, Object& targetObj);
    static void ObjectOffset(Object& obj, float x, float y);
    static rt::Vec3 GetScale(Object& obj);
    // The component-wise sum.
    static rt::Vec3 GetScale(const Objects& obj);
    static void SetScale(Object& obj, float scaleValue);
    static void SetScale(Object& obj, float scaleValueX, float scaleValueY, float scaleValueZ);
    static void SetScale(Object& obj, Object& targetObj);
    static void SetRotation(Object& obj, float rotValueX, float rotValueY, float rotValueZ);
    static void SetRotation(Object& obj, Object& targetObj);
    static void SetPivot(Object& obj, Object& targetObj);
    // The target, not obj, becomes touchable.
    static void SetPositionAndVisible(Object& obj, Object& targetObj, bool visible);
    // The group's children in child order, as many as the array has slots for.
    static void getObjectsFromGroup(Objects& obj, Object& objGroup);
    static void getObjectsFromGroup(Object& obj, Objects& objArr);
    static int Length(Object& obj);

    // --- Data helpers (ExtensionMethodsData.cpp).
    // In x and y only.
    static float getDistance(Object& obj, Object& targetObj);
    // Puts obj under the pointer, 100 units in front of the camera of "Main Camera".
    static void getMousePosition(Object& obj);
    static bool CheckHit(Object& obj, Object& targetObj, float maxX, float maxY);
    // A random permutation of 0 .. maxN-1 in the first maxN elements (maxN 0: the whole array).
    static std::vector<int>& GenerateRandArray(std::vector<int>& ary, int maxN);
    static std::vector<int>& ShuffleArray(std::vector<int>& ary);
    // Value from the range [orgStartLimit, orgEndLimit] onto [0, 1], or onto the new range.
    static float SetRange(Object& obj, float Value, float orgStartLimit, float orgEndLimit);
    static float SetRange(Object& obj, float Value, float orgStartLimit, float orgEndLimit,
                          float newStartLimit, float newEndLimit);
    static void BoolControl(std::vector<bool>& obj, bool mode);
    // A level string to flags: any character but '0' is set. Flags past the string keep theirs.
    static std::vector<bool>& CheckLevels(std::vector<bool>& obj, const std::string& str);
    // True when the name is a 32-bit decimal integer (buttons carry their index as their name).
    static bool NameCheck(Object& obj);
};

} // namespace game
