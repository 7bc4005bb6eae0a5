#pragma once
#include <string>

#include "platform/core/Arena.h"
#include "platform/core/Ref.h"

namespace rt {

class SceneObject;
struct ClassInfo;

// Anything attached to a scene object: a sprite, a hit area, a sound, a script.
class ScenePart : public Handled {
public:
    static void* operator new(std::size_t bytes) { return arena::take(bytes); }
    static void operator delete(void* p, std::size_t bytes) { arena::give(p, bytes); }
    ScenePart() = default;
    ScenePart(const ScenePart& other) : Handled(other), enabled_(other.enabled_), info_(other.info_) {}
    ScenePart& operator=(const ScenePart&) = delete;
    ~ScenePart() override = default;

    SceneObject& object() const { return *object_; }
    const ClassInfo& info() const { return *info_; }
    const std::string& className() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);

    std::string describeForFault() const override;

protected:
    // Scripts hear about their own enable changes; plain parts ignore them.
    virtual void enabledChanged(bool /*on*/) {}

private:
    friend class SceneObject;
    friend class World;
    bool enabled_ = true;
    SceneObject* object_ = nullptr;
    const ClassInfo* info_ = nullptr;
    bool removed_ = false;
};

} // namespace rt
