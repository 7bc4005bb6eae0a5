#pragma once
// A node of a scene: name, tag, active flag, transform, ordered children and attached parts.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Arena.h"
#include "platform/core/Math.h"
#include "platform/core/PartList.h"
#include "platform/core/Ref.h"
#include "platform/core/ScenePart.h"
#include "platform/reflect/Registry.h"

namespace rt {

class Scene;

class SceneObject : public Handled {
    // What a frame reads most comes first, on the object's first cache line.
    bool activeSelf_ = true;
    bool activeInTree_ = false;
    bool isTemplate_ = false;
    Vec3 localPos_{};
    SceneObject* parent_ = nullptr;
    Quat localRot_{};
    Vec3 localScale_{1, 1, 1};

public:
    static void* operator new(std::size_t bytes) { return arena::take(bytes); }
    static void operator delete(void* p, std::size_t bytes) { arena::give(p, bytes); }
    explicit SceneObject(std::string name = "GameObject");
    SceneObject(const SceneObject&) = delete;
    ~SceneObject() override;

    std::string name;

    const std::string& tag() const { return tag_; }
    // An unknown tag is a scene fault and leaves the tag as it was.
    void setTag(const std::string& tag);
    bool compareTag(const std::string& tag) const { return tag_ == tag; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInTree() const { return activeInTree_; }
    void setActive(bool on);

    // Hierarchy. Children are read afresh; inactive ones count.
    SceneObject* parent() const { return parent_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    SceneObject& child(int index) const;
    const std::vector<SceneObject*>& children() const { return children_; }
    SceneObject* findChild(const std::string& childName) const;
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsLastSibling();
    void setAsFirstSibling();
    bool isDescendantOf(const SceneObject& ancestor) const;
    // Keeps the world placement. Null detaches to the scene root.
    void attachTo(SceneObject* newParent);
    void setParent(SceneObject* newParent, bool keepWorld);

    // Transform. Rotations are Euler degrees (z, then x, then y).
    Vec3 localPosition() const { return localPos_; }
    void setLocalPosition(Vec3 p) { localPos_ = p; }
    Vec3 position() const { return parent_ ? parent_->transformPoint(localPos_) : localPos_; }
    void setPosition(Vec3 p) { localPos_ = parent_ ? parent_->inverseTransformPoint(p) : p; }
    Quat localRotation() const { return localRot_; }
    void setLocalRotation(Quat q);
    Quat rotation() const;
    void setRotation(Quat q);
    Vec3 localEulerAngles() const { return localRot_.euler(); }
    void setLocalEulerAngles(Vec3 e) { setLocalRotation(Quat::fromEuler(e)); }
    Vec3 eulerAngles() const { return rotation().euler(); }
    void setEulerAngles(Vec3 e) { setRotation(Quat::fromEuler(e)); }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s);
    Vec3 lossyScale() const;
    // Turns about the object's own axis.
    void rotate(Vec3 axis, float degrees);
    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;

    // Parts.
    const PartList& parts() const { return parts_; }
    template <class T> T* getPart() const {
        for (auto& p : parts_)
            if (!p->removed_)
                if (auto* t = dynamic_cast<T*>(p.get())) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> getParts() const {
        std::vector<T*> out;
        for (auto& p : parts_)
            if (!p->removed_)
                if (auto* t = dynamic_cast<T*>(p.get())) out.push_back(t);
        return out;
    }
    // The part, or a scene fault naming the missing type.
    template <class T> T& requirePart() const {
        if (T* t = getPart<T>()) return *t;
        missingPart(typeid(T));
    }
    template <class T> T* getPartInChildren(bool includeInactive = false) const {
        if (T* t = getPart<T>()) return t;
        for (auto* c : children_)
            if (includeInactive || c->activeSelf_)
                if (T* t = c->getPartInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T> T* getPartInParent() const {
        for (const SceneObject* o = this; o; o = o->parent_)
            if (T* t = o->getPart<T>()) return t;
        return nullptr;
    }
    template <class T> T& addPart() { return static_cast<T&>(addPart(classInfo<T>())); }
    ScenePart& addPart(const ClassInfo& info);
    ScenePart& adoptPart(std::unique_ptr<ScenePart> part);
    // From the call on the part gets no hooks and getPart no longer finds it; freed at frame end.
    void removePart(ScenePart& part);

    Scene& scene() const { return *scene_; }
    bool isTemplate() const { return isTemplate_; }
    // "Root/Child/Leaf", for log lines.
    std::string path() const;
    std::string describeForFault() const override { return path(); }
    uint64_t creationId() const { return creationId_; }

private:
    friend class Scene;
    friend class World;
    [[noreturn]] void missingPart(const std::type_info& type) const;
    void refreshActiveInTree();

    std::string tag_ = "Untagged";
    std::vector<SceneObject*> children_;
    PartList parts_;
    Scene* scene_ = nullptr;
    uint64_t creationId_ = 0;
};

} // namespace rt
