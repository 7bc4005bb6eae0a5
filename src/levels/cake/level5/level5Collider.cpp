/*
 * Turns overlaps between tools and scene objects into calls on the level5 controller. One table
 * pairs a tool and a target with a handler: begin rows suit drops that should act once on entry,
 * stay rows suit rubbing and painting, which advance for as long as the contact lasts. Both
 * overlap callbacks go through run, which checks the table, finds the controller and dispatches.
 */
#include "levels/cake/level5/level5Collider.h"

#include "levels/cake/level5/level5.h"
#include "levels/common/HintHand.h"
#include "shell/helpers/SceneInstance.h"

namespace game {

namespace {

using Table = ContactTable<level5>;
using rt::SceneObject;
constexpr auto begin = ContactPhase::begin;
constexpr auto stay = ContactPhase::stay;
constexpr auto tag = MatchBy::tag;
constexpr auto name = MatchBy::name;

using Plain = void (level5::*)();
using OnSpot = void (level5::*)(SceneObject&);

// The handler is a template argument, so each row gets a plain function of the same signature. The
// hand is hidden first, so a hint that the handler puts up stays visible.
template <Plain F> void call(level5& c, SceneObject&, SceneObject&) {
    hintHide(*c.handIndi);
    (c.*F)();
}

// The mixers and the roller also take the second hint away, before the hand.
template <Plain F> void callArrowFirst(level5& c, SceneObject&, SceneObject&) {
    c.arrow->setActive(false);
    hintHide(*c.handIndi);
    (c.*F)();
}

// Hands the touched object on, because a painting handler must know which spot to reveal.
template <OnSpot F> void callOnSpot(level5& c, SceneObject&, SceneObject& spot) {
    hintHide(*c.handIndi);
    (c.*F)(spot);
}

// A tip that serves three turns: the turn picks the handler, and a turn past the last calls none.
template <int level5::*Turn, OnSpot A, OnSpot B, OnSpot C>
void callByTurn(level5& c, SceneObject&, SceneObject& spot) {
    // Runs before the turn is looked at, so the hand goes away even when no handler is called.
    hintHide(*c.handIndi);
    switch (c.*Turn) {
    case 0:
        return (c.*A)(spot);
    case 1:
        return (c.*B)(spot);
    case 2:
        return (c.*C)(spot);
    default:
        return;
    }
}

const Table& contacts() {
    // Built on the first contact and shared by all colliders of this type. The match kind before a
    // target's text applies to the target; a trailing one applies to the tool, so "pot" and "band"
    // are tags while "milk" is an object name.
    static const Table table({
        {begin, "choclate", name, "machine", call<&level5::choclatePlaceFun>},
        {begin, "bowl", name, "stove", call<&level5::BowlStoveMoveFun>},
        {begin, "powder", name, "bowl", call<&level5::powderPourFun>},
        {begin, "jug", name, "bowl", call<&level5::waterPourFun>},
        {begin, "powder2", name, "bowl", call<&level5::powderPourFun2>},
        {begin, "milk", name, "bowl", call<&level5::milkPourFun>},
        {begin, "egg", name, "bowl", call<&level5::eggCrackFun>},
        {begin, "sugar", name, "bowl", call<&level5::sugarPourFun>},
        {begin, "bowl", name, "bowl2", call<&level5::putDoughInBowl2Fun>},
        {begin, "pot", tag, "Finish", call<&level5::itemPlaceFun>, tag},
        {begin, "glue", tag, "Finish", call<&level5::glueMoveFun>},
        {begin, "knife", tag, "Done", call<&level5::knifeMoveFun>},
        {begin, "band", tag, "Finish", call<&level5::itemPlaceFun2>, tag},

        {stay, "spoon", name, "bowlCollider", callArrowFirst<&level5::spoonRub>},
        {stay, "grander", name, "bowlCollider", callArrowFirst<&level5::granderRub>},
        {stay, "roller", name, "doughCake", callArrowFirst<&level5::doughRub>},
        {stay, "glitterCollider", tag, "mask",
         callByTurn<&level5::colorTurn, &level5::colorApply1, &level5::colorApply2, &level5::colorApply3>},
        {stay, "knifeCollider", tag, "mask", callOnSpot<&level5::creamApply1>},
        {stay, "coneCollider", tag, "mask",
         callByTurn<&level5::decConeTurn, &level5::coneDecApply1, &level5::coneDecApply2,
                    &level5::coneDecApply3>},
    });
    return table;
}

} // namespace

void level5Collider::onOverlapBegin(rt::SceneObject& other) {
    run(begin, other);
}

void level5Collider::onOverlapStay(rt::SceneObject& other) {
    run(stay, other);
}

void level5Collider::run(ContactPhase phase, rt::SceneObject& other) {
    // The controller is looked for only when a row would fire.
    if (!contacts().matchesAny(phase, object(), other)) return;
    // Without a controller the contact is dropped and no handler runs.
    if (level5* c = instanceFor(level5::instance, *this, "level5"))
        contacts().dispatch(*c, phase, object(), other);
}

} // namespace game
