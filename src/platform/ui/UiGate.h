#pragma once
// What a UiGroup says to the pointer. The flags at an object combine every enabled group on it
// and on its ancestors, up to and including the first group that ignores parent groups.
namespace rt {

class SceneObject;

class UiGate {
public:
    virtual bool interactable() const = 0;
    virtual bool blocksPointer() const = 0;
    virtual bool ignoreParentGroups() const = 0;

protected:
    ~UiGate() = default;
};

struct UiGateFlags {
    bool interactable = true;
    bool blocksPointer = true;
};

UiGateFlags uiGateFlagsAt(const SceneObject& object);

} // namespace rt
