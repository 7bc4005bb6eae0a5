/*
 * Keeps a scene's objects alive and linked into a tree. objects_ is the sole owner; roots_,
 * templates_ and the parent and child links are plain pointers into it, so whatever adds, moves or
 * frees an object has to update both sides. Creation takes ownership first, then links, then
 * refreshes the active flag, while sweep goes the other way: it unlinks, clears parts, then frees.
 */
#include "platform/core/Scene.h"

#include <algorithm>

#include "platform/core/World.h"

namespace rt {

Scene::Scene(std::string name, bool persistent) : name_(std::move(name)), persistent_(persistent) {}

Scene::~Scene() {
    // Children first would not matter for ownership, but parts may read their objects as they go.
    for (auto& o : objects_) o->parts_.clear();
}

SceneObject& Scene::adopt(std::unique_ptr<SceneObject> o) {
    o->scene_ = this;
    if (World::exists()) o->creationId_ = World::current().nextCreationId();
    objects_.push_back(std::move(o));
    return *objects_.back();
}

SceneObject& Scene::createObject(std::string objectName, SceneObject* parent) {
    SceneObject& o = adopt(std::make_unique<SceneObject>(std::move(objectName)));
    // The mark passes down from the parent, so an object built under a template stays inactive
    // too.
    if (parent && parent->isTemplate_) o.isTemplate_ = true;
    o.parent_ = parent;
    if (parent)
        parent->children_.push_back(&o);
    else
        roots_.push_back(&o);
    if (World::exists()) World::current().structureChanged();
    // Has to follow the linking above, because the flag is worked out from the parent's flag and
    // the owning scene.
    o.refreshActiveInTree();
    return o;
}

SceneObject& Scene::createTemplate(std::string objectName) {
    SceneObject& o = adopt(std::make_unique<SceneObject>(std::move(objectName)));
    o.isTemplate_ = true;
    templates_.push_back(&o);
    return o;
}

SceneObject* Scene::findTemplate(const std::string& templateName) const {
    for (auto* t : templates_)
        if (t->name == templateName) return t;
    return nullptr;
}

// Walks one level per name: "a/b" looks for "a" among the roots, then "b" among its children. The
// first match on a level is final, so with two roots named "a" only the first one's children are
// searched. An empty path looks for a root with an empty name.
SceneObject* Scene::findByPath(const std::string& path) const {
    const std::vector<SceneObject*>* level = &roots_;
    SceneObject* found = nullptr;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        std::string part = path.substr(start, end - start);
        found = nullptr;
        for (auto* o : *level)
            if (o->name == part) {
                found = o;
                break;
            }
        if (!found) return nullptr;
        level = &found->children_;
        start = end + 1;
    }
    return found;
}

void Scene::visit(const std::function<bool(SceneObject&)>& visitor) const {
    std::vector<SceneObject*> stack(roots_.rbegin(), roots_.rend());
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        if (!visitor(*o)) continue;
        // Pushed in reverse so the first child is popped first. The list is read after the visitor
        // returns, so children it has just added are visited too.
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(*it);
    }
}

void Scene::attachRoot(SceneObject& o, int index) {
    if (index < 0 || index > static_cast<int>(roots_.size()))
        roots_.push_back(&o);
    else
        roots_.insert(roots_.begin() + index, &o);
}

void Scene::detachRoot(SceneObject& o) {
    std::erase(roots_, &o);
}

void Scene::transferRoot(SceneObject& root, Scene& to) {
    std::vector<SceneObject*> subtree;
    std::vector<SceneObject*> stack{&root};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        subtree.push_back(o);
        for (auto* c : o->children_) stack.push_back(c);
    }
    detachRoot(root);
    // Only the owning pointers change hands; the objects keep their addresses, so the parent and
    // child links inside the subtree stay valid.
    for (SceneObject* o : subtree) {
        auto it = std::find_if(objects_.begin(), objects_.end(), [o](auto& p) { return p.get() == o; });
        if (it == objects_.end()) continue;
        to.objects_.push_back(std::move(*it));
        objects_.erase(it);
        o->scene_ = &to;
    }
    to.attachRoot(root);
}

// The pointer lists are cleaned while the objects still exist, since isRemoved reads them. It
// should hold for the whole subtree of a removed object: a surviving child's parent_ is not reset
// here.
size_t Scene::sweep(const std::function<bool(const SceneObject&)>& isRemoved) {
    std::erase_if(roots_, [&](SceneObject* o) { return isRemoved(*o); });
    std::erase_if(templates_, [&](SceneObject* o) { return isRemoved(*o); });
    for (auto& o : objects_)
        if (!isRemoved(*o)) std::erase_if(o->children_, [&](SceneObject* c) { return isRemoved(*c); });
    size_t before = objects_.size();
    // Free parts before objects, so a part's destructor never meets a freed object.
    for (auto& o : objects_)
        if (isRemoved(*o)) o->parts_.clear();
    std::erase_if(objects_, [&](auto& o) { return isRemoved(*o); });
    return before - objects_.size();
}

} // namespace rt
