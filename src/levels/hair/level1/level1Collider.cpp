/*
 * Turns overlaps between a tool's hit area and what it touches into rub calls on the level1
 * controller, through one fixed table. Both engine callbacks go through run, which asks the table
 * for a matching row, then finds the controller and lets the table dispatch. The collider keeps no
 * state of its own; spot counter, bar fill and tool locks belong to the controller.
 */
#include "levels/hair/level1/level1Collider.h"

#include "levels/common/ContactTable.h"
#include "levels/common/HintHand.h"
#include "shell/helpers/SceneInstance.h"
#include "levels/common/ToolParts.h"
#include "levels/hair/level1/level1.h"

namespace game {

namespace {

using Table = ContactTable<level1>;
using rt::SceneObject;
constexpr auto begin = ContactPhase::begin;
constexpr auto stay = ContactPhase::stay;
// Chooses whether a row's last string is compared with the other object's tag, which many spots
// can share, or with its name.
constexpr auto tag = MatchBy::tag;
constexpr auto name = MatchBy::name;

// Built on the first call and shared by every collider afterwards. The curlerCollider and
// sprayCollider rows pass the parent of their own object, because curlerRub and sprayRub work on
// the tool itself and not on its tip; the other rows leave the choice of tool to the controller.
const Table& contacts() {
    static const Table table(
        {
            {begin, "shampooCollider", tag, "mask",
             [](level1& c, SceneObject&, SceneObject& o) { c.shampooRub(o); }},
            {begin, "showerCollider", tag, "mask",
             [](level1& c, SceneObject&, SceneObject& o) { c.showerRub(o); }},
            {begin, "brushCollider", tag, "mask",
             [](level1& c, SceneObject&, SceneObject& o) { c.maskBrushRub(o); }},
            {begin, "scissorCollider", tag, "dummy1",
             [](level1& c, SceneObject&, SceneObject& o) { c.scissorRub(o); }},
            {begin, "growerCollider", tag, "dummy1",
             [](level1& c, SceneObject&, SceneObject& o) { c.growerRub(o); }},
            {begin, "curlerCollider", tag, "Finish",
             [](level1& c, SceneObject& own, SceneObject& o) { c.curlerRub(parentOf(own), o); }},
            {begin, "curlerCollider2", tag, "Finish",
             [](level1& c, SceneObject&, SceneObject& o) { c.curlerRub2(o); }},
            {begin, "curlerCollider3", tag, "Finish",
             [](level1& c, SceneObject&, SceneObject& o) { c.curlerRub3(o); }},
            {begin, "straightnerCollider", tag, "Finish",
             [](level1& c, SceneObject&, SceneObject& o) { c.straightnerRub(o); }},
            {begin, "straightnerCollider2", tag, "Finish",
             [](level1& c, SceneObject&, SceneObject& o) { c.straightnerRub2(o); }},
            {begin, "sprayCollider", tag, "Finish",
             [](level1& c, SceneObject& own, SceneObject& o) { c.sprayRub(parentOf(own), o); }},

            {stay, "towel", name, "headCollider",
             [](level1& c, SceneObject&, SceneObject&) { c.towelRub(); }},
            {stay, "dryer", name, "headCollider",
             [](level1& c, SceneObject&, SceneObject&) { c.dryerRub(); }},
            {stay, "conditioner", name, "headCollider",
             [](level1& c, SceneObject&, SceneObject&) { c.conditionerRub(); }},
            {stay, "handRub1", name, "headCollider",
             [](level1& c, SceneObject&, SceneObject&) { c.handRub1(); }},
            {stay, "megnifier", tag, "dummy5",
             [](level1& c, SceneObject&, SceneObject&) { c.magnifierMOveFun(); }},
            {stay, "oil", tag, "dummy5", [](level1& c, SceneObject&, SceneObject&) { c.oilRub(); }},
            {stay, "handRub", tag, "dummy5", [](level1& c, SceneObject&, SceneObject&) { c.handRub(); }},
            {stay, "comb", name, "headCollider", [](level1& c, SceneObject&, SceneObject&) { c.combRub(); }},
        },
        [](level1& c) { hintHide(*c.handIndi); });
    return table;
}

} // namespace

// Styling spots are counted on entry: styleSpotTouched adds 1 to maskCounter per call, so as a
// stay row a tool resting on one spot could finish the step.
void level1Collider::onOverlapBegin(rt::SceneObject& other) {
    run(begin, other);
}

// Repeats while the overlap lasts, so a comb held on headCollider advances its bar by one rubStep
// per call.
void level1Collider::onOverlapStay(rt::SceneObject& other) {
    run(stay, other);
}

void level1Collider::run(ContactPhase phase, rt::SceneObject& other) {
    // The controller is looked for only when a row would fire.
    if (!contacts().matchesAny(phase, object(), other)) return;
    // With no controller the contact is dropped and the hint hand stays as it was.
    if (level1* c = instanceFor(level1::instance, *this, "level1"))
        contacts().dispatch(*c, phase, object(), other);
}

} // namespace game
