/*
 * Keeps an object's place in the tree, its local placement and its parts. World rotation and scale
 * are not stored but worked out by walking up the parents, so a change to a parent shows below it
 * at once. Being active in the tree is cached instead, and has to be refreshed whenever the
 * object's own switch or its parent changes. Reordering, reparenting and adding a part update the
 * lists first and then tell the World, if there is one.
 */
#include "platform/core/SceneObject.h"

#include <algorithm>

#include "platform/core/Limits.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"

namespace rt {

namespace {
// An axis scaled to zero cannot be undone; giving 0 keeps infinities and NaNs out of the
// placement.
float safeInverse(float v) {
    return v == 0.f ? 0.f : 1.f / v;
}
Vec3 safeDivide(Vec3 a, Vec3 b) {
    return {a.x * safeInverse(b.x), a.y * safeInverse(b.y), a.z * safeInverse(b.z)};
}
} // namespace

SceneObject::SceneObject(std::string name_) : name(std::move(name_)) {}

SceneObject::~SceneObject() = default;

void SceneObject::setTag(const std::string& tag) {
    // Without a World there is no list of tags to check against, so the tag is taken as it is.
    if (World::exists() && !World::current().isTag(tag)) fault("tag \"" + tag + "\" is not defined");
    tag_ = tag;
}

void SceneObject::setActive(bool on) {
    if (activeSelf_ == on) return;
    activeSelf_ = on;
    refreshActiveInTree();
}

// Recomputes the cached active-in-tree flags below this object and tells the runtime who moved.
void SceneObject::refreshActiveInTree() {
    // Reads the parent's cached flag, not the whole chain, so a parent must be brought up to date
    // before its children. An object with no parent counts as active only once it belongs to a
    // scene.
    auto now = [](const SceneObject& o) {
        return o.activeSelf_ && !o.isTemplate_ &&
               (o.parent_ ? o.parent_->activeInTree_ : o.scene_ != nullptr);
    };
    // A leaf, as every object is when it is made: no lists to build.
    if (children_.empty()) {
        bool on = now(*this);
        if (on == activeInTree_) return;
        activeInTree_ = on;
        SceneObject* self = this;
        // A view of a local pointer, which spares a heap block but is valid only during the call
        // below.
        std::span<SceneObject* const> one(&self, 1);
        if (World::exists())
            World::current().activeTreeChanged(*this, on ? std::span<SceneObject* const>{} : one,
                                               on ? one : std::span<SceneObject* const>{});
        return;
    }
    std::vector<SceneObject*> left, entered;
    std::vector<SceneObject*> stack{this};
    // Parents are popped before their children, as the check above needs. The World is told only
    // after the walk, when the flags of the whole subtree agree.
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        bool on = now(*o);
        if (on != o->activeInTree_) {
            o->activeInTree_ = on;
            (on ? entered : left).push_back(o);
        }
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(*it);
    }
    if ((!left.empty() || !entered.empty()) && World::exists())
        World::current().activeTreeChanged(*this, left, entered);
}

SceneObject& SceneObject::child(int index) const {
    if (index < 0 || index >= childCount())
        fault("child " + std::to_string(index) + " of " + path() + " (has " + std::to_string(childCount()) +
              ")");
    return *children_[index];
}

SceneObject* SceneObject::findChild(const std::string& childName) const {
    for (auto* c : children_)
        if (c->name == childName) return c;
    return nullptr;
}

// An object missing from its list, such as a template's top object, reports 0.
int SceneObject::siblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

void SceneObject::setSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end()) return;
    list.erase(it);
    // The index counts places with this object already taken out: in a, b, c, moving a to 1 gives
    // b, a, c, and the highest place is 2.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
    if (World::exists()) World::current().structureChanged();
}

void SceneObject::setAsLastSibling() {
    // Far beyond any real list, so the clamp turns it into the last place.
    setSiblingIndex(1 << 30);
}
void SceneObject::setAsFirstSibling() {
    setSiblingIndex(0);
}

bool SceneObject::isDescendantOf(const SceneObject& ancestor) const {
    for (const SceneObject* o = parent_; o; o = o->parent_)
        if (o == &ancestor) return true;
    return false;
}

void SceneObject::attachTo(SceneObject* newParent) {
    setParent(newParent, true);
}

void SceneObject::setParent(SceneObject* newParent, bool keepWorld) {
    if (newParent == parent_) return;
    // A cycle would make the walks up the parents endless. Both checks come before anything is
    // changed.
    if (newParent && (newParent == this || newParent->isDescendantOf(*this)))
        fault("cannot attach " + path() + " under its own descendant " + newParent->path());
    if (newParent && newParent->scene_ != scene_)
        fault("cannot attach " + path() + " to " + newParent->path() + " of another scene");
    // Read now, because these go through the old parent, which is replaced below.
    Vec3 worldPos = position();
    Quat worldRot = rotation();
    Vec3 worldScale = lossyScale();
    if (parent_)
        std::erase(parent_->children_, this);
    else if (scene_)
        scene_->detachRoot(*this);
    parent_ = newParent;
    if (parent_)
        parent_->children_.push_back(this);
    else if (scene_)
        scene_->attachRoot(*this);
    // Solves for the local values that give the old world placement under the new parent: a world
    // scale of 2 under a parent scaled by 4 becomes 0.5. Without keepWorld the local values stay,
    // so the object may jump in the world.
    if (keepWorld) {
        localRot_ = parent_ ? parent_->rotation().inverse() * worldRot : worldRot;
        localScale_ = parent_ ? safeDivide(worldScale, parent_->lossyScale()) : worldScale;
        localPos_ = parent_ ? parent_->inverseTransformPoint(worldPos) : worldPos;
    }
    if (World::exists()) World::current().structureChanged();
    refreshActiveInTree();
}

void SceneObject::setLocalRotation(Quat q) {
    localRot_ = q;
}

Quat SceneObject::rotation() const {
    return parent_ ? parent_->rotation() * localRot_ : localRot_;
}

void SceneObject::setRotation(Quat q) {
    // The inverse of rotation(): the parent's turn is taken off on the left, the side where it was
    // applied.
    localRot_ = parent_ ? parent_->rotation().inverse() * q : q;
}

void SceneObject::setLocalScale(Vec3 s) {
    localScale_ = s;
}

Vec3 SceneObject::lossyScale() const {
    // Multiplies axis by axis and ignores rotation, so under a turned object with uneven parent
    // scale it only approximates the real stretch.
    return parent_ ? scaled(parent_->lossyScale(), localScale_) : localScale_;
}

void SceneObject::rotate(Vec3 axis, float degrees) {
    // Multiplying on the right turns about the object's own axes, not the parent's.
    localRot_ = localRot_ * Quat::axisAngle(axis, degrees);
}

Vec3 SceneObject::transformPoint(Vec3 local) const {
    // Scale, then rotate, then move: with scale 2 and position (1, 0, 0), the point (1, 0, 0)
    // lands on (3, 0, 0).
    Vec3 p = localPos_ + localRot_.rotate(scaled(localScale_, local));
    return parent_ ? parent_->transformPoint(p) : p;
}

Vec3 SceneObject::inverseTransformPoint(Vec3 world) const {
    // Undoes transformPoint from the outermost parent inward, then move, rotation and scale in
    // that order: (3, 0, 0) above goes back to (1, 0, 0).
    Vec3 p = parent_ ? parent_->inverseTransformPoint(world) : world;
    return safeDivide(localRot_.inverse().rotate(p - localPos_), localScale_);
}

ScenePart& SceneObject::addPart(const ClassInfo& info) {
    if (!info.make) fault("cannot create a part of type " + info.name);
    return adoptPart(info.make());
}

ScenePart& addPartTo(SceneObject& object, const ClassInfo& info) {
    return object.addPart(info);
}

ScenePart& SceneObject::adoptPart(std::unique_ptr<ScenePart> part) {
    // The reference outlives the move below, since only the owning pointer moves, not the part.
    ScenePart& p = *part;
    p.object_ = this;
    // Looked up by the part's real type, not by ScenePart.
    if (!p.info_) p.info_ = Registry::instance().find(typeid(p));
    parts_.push_back(std::move(part));
    if (World::exists()) {
        World::current().structureChanged();
        World::current().partAdded(p);
        // Only scripts ask for pending creation, and only on an active object while creation is
        // not deferred. The part is in the list and announced by then.
        if (activeInTree_ && !World::current().deferCreation() && dynamic_cast<SceneScript*>(&p))
            World::current().createPending(*this);
    }
    return p;
}

void SceneObject::removePart(ScenePart& part) {
    // Another object's part, or one already removed, is ignored, so a second call does nothing.
    if (part.object_ != this || part.removed_) return;
    World::current().destroyPart(part);
}

std::string SceneObject::path() const {
    // A loop, not recursion: a tree may be deep.
    std::vector<const std::string*> names;
    // Collected from this object up to the root, then joined backwards: c under b under a gives
    // "a/b/c".
    for (const SceneObject* o = this; o; o = o->parent_) names.push_back(&o->name);
    std::string out;
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        if (it != names.rbegin()) out += '/';
        out += **it;
    }
    return out;
}

void SceneObject::missingPart(const std::type_info& type) const {
    const ClassInfo* info = Registry::instance().find(type);
    // A type the registry does not know still gets a name, from typeName.
    fault("no " + (info ? info->name : typeName(type)) + " on " + path());
}

} // namespace rt
