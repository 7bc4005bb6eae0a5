#include "levels/makeup/level4/level4Collider.h"

#include "levels/common/ContactTable.h"
#include "levels/makeup/level4/level4.h"
#include "shell/helpers/SceneInstance.h"

namespace game {

namespace {

using Table = ContactTable<level4>;
using rt::SceneObject;
constexpr auto begin = ContactPhase::begin;
constexpr auto tag = MatchBy::tag;

// The tip names differ, so at most one row fires. No hint hand to hide in this scene.
const Table& contacts() {
    static const Table table({
        {begin, "brushCollider1", tag, "mask",
         [](level4& c, SceneObject&, SceneObject& o) { c.BlushOnApply(o); }},
        {begin, "brushCollider2", tag, "mask",
         [](level4& c, SceneObject&, SceneObject& o) { c.shadowApply(o); }},
        {begin, "brushCollider3", tag, "mask",
         [](level4& c, SceneObject&, SceneObject& o) { c.LipsTickApply(o); }},
        {begin, "brushCollider4", tag, "mask",
         [](level4& c, SceneObject&, SceneObject& o) { c.eyeBrowApply(o); }},
        {begin, "brushCollider5", tag, "mask",
         [](level4& c, SceneObject&, SceneObject& o) { c.linerApply(o); }},
        {begin, "brushCollider6", tag, "mask",
         [](level4& c, SceneObject&, SceneObject& o) { c.lashApply(o); }},
        {begin, "brushCollider7", tag, "mask",
         [](level4& c, SceneObject&, SceneObject& o) { c.LipsTickApply2(o); }},
    });
    return table;
}

} // namespace

void level4Collider::onOverlapBegin(rt::SceneObject& other) {
    // The controller is looked for only when a row would fire.
    if (!contacts().matchesAny(begin, object(), other)) return;
    if (level4* c = instanceFor(level4::instance, *this, "level4"))
        contacts().dispatch(*c, begin, object(), other);
}

} // namespace game
