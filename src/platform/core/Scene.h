#pragma once
// A scene owns its objects. Templates are held apart: never active, found only by name.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/SceneObject.h"

namespace rt {

class Scene {
public:
    Scene(std::string name, bool persistent);
    Scene(const Scene&) = delete;
    ~Scene();

    const std::string& name() const { return name_; }
    bool persistent() const { return persistent_; }

    // A new object, active, at the root or under the parent (local placement at the origin).
    SceneObject& createObject(std::string objectName, SceneObject* parent = nullptr);
    SceneObject& createTemplate(std::string objectName);

    const std::vector<SceneObject*>& roots() const { return roots_; }
    SceneObject* findTemplate(const std::string& templateName) const;
    SceneObject* findByPath(const std::string& path) const;

    // Pre-order over the roots; the visitor returns false to skip an object's subtree.
    void visit(const std::function<bool(SceneObject&)>& visitor) const;
    size_t objectCount() const { return objects_.size(); }

    // Moves a root and its subtree into another scene.
    void transferRoot(SceneObject& root, Scene& to);
    // Frees objects marked removed; returns how many.
    size_t sweep(const std::function<bool(const SceneObject&)>& isRemoved);

private:
    friend class SceneObject;
    friend class World;
    void attachRoot(SceneObject& o, int index = -1);
    void detachRoot(SceneObject& o);
    SceneObject& adopt(std::unique_ptr<SceneObject> o);

    std::string name_;
    bool persistent_;
    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<SceneObject*> roots_;
    std::vector<SceneObject*> templates_;
};

} // namespace rt
