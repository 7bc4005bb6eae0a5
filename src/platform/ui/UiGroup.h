#pragma once
// Alpha and touch of a UI subtree. The alpha is clamped to [0, 1] on every write (scene data
// included: it reads back clamped). Alpha alone blocks nothing.
#include "platform/core/ScenePart.h"

namespace rt {

class Schema;
class SceneObject;

// What the groups above an object (its own included) add up to.
struct GroupEffect {
    float alpha = 1;
    bool interactable = true;
    bool blocksPointer = true;
};

class UiGroup : public ScenePart {
public:
    float alpha() const;
    void setAlpha(float a);
    bool interactable() const { return interactable_; }
    void setInteractable(bool on) { interactable_ = on; }
    bool blocksPointer() const { return blocksPointer_; }
    void setBlocksPointer(bool on) { blocksPointer_ = on; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void setIgnoreParentGroups(bool on) { ignoreParentGroups_ = on; }

    // Enabled groups from the object up, stopping after one that ignores its parents: alphas
    // multiplied, flags and-ed.
    static GroupEffect effectOn(const SceneObject& object);

    static void describe(Schema& s);

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksPointer_ = true;
    bool ignoreParentGroups_ = false;
};

} // namespace rt
