// The kitchen's contact table: every row tests the item's name or tag and the other object's,
// and every matching row fires, in table order. Each row reaches its controller itself, so a
// scene without it costs one log line per row that fires.
#include "levels/common/ContactTable.h"
#include "levels/kitchen/Level3N/Drage3.h"
#include "levels/kitchen/Level3N/Level3N.h"
#include "levels/kitchen/Level4N/Level4N.h"
#include "platform/runtime/Runtime.h"

namespace game {

namespace {

using rt::SceneObject;
using Table = ContactTable<Drage3>;
// The phase ties a row to one of the two hooks at the end: begin rows answer the start of an
// overlap, stay rows its continued reports. A stay handler must therefore bear being called again
// and again during one overlap.
constexpr auto begin = ContactPhase::begin;
constexpr auto stay = ContactPhase::stay;
constexpr auto tag = MatchBy::tag;
constexpr auto name = MatchBy::name;

using Pair3 = void (Level3N::*)(SceneObject&, SceneObject&);
using One3 = void (Level3N::*)(SceneObject&);
using None3 = void (Level3N::*)();
using Pair4 = void (Level4N::*)(SceneObject&, SceneObject&);
using One4 = void (Level4N::*)(SceneObject&);

// The handler gets (own, other), the other only, the own only, or nothing.
template <Pair3 F> void both(Drage3& d, SceneObject& own, SceneObject& other) {
    // The handler is a template argument, not a captured value, so each instance is an ordinary
    // function and all the helpers share one signature. The dragged item goes first and the object
    // it touches second, matching the handlers' obj and collision parameters.
    if (Level3N* c = d.level3()) (c->*F)(own, other);
}
// The alias in the template head fixes the handler's signature: a member with other parameters or
// another return type fails to compile here.
template <One3 F> void otherOnly(Drage3& d, SceneObject&, SceneObject& other) {
    if (Level3N* c = d.level3()) (c->*F)(other);
}
// Serves the flower row, whose colorCollider takes the item and not the jug it is held over.
template <One3 F> void ownOnly(Drage3& d, SceneObject& own, SceneObject&) {
    if (Level3N* c = d.level3()) (c->*F)(own);
}
// Serves the pours, whose handlers learn that contact goes on but not with what: milk over "bowl"
// and milk over "jugJuicer" both end in the same milkPourFun call.
template <None3 F> void none(Drage3& d, SceneObject&, SceneObject&) {
    if (Level3N* c = d.level3()) (c->*F)();
}
// A row must use the helper of the class that owns its handler. FridgeCollider exists in both
// controllers: "redbowl2" goes to the one in Level3N, "fridgeBowl" and "fridgeBowl2" to the one in
// Level4N.
template <Pair4 F> void both4(Drage3& d, SceneObject& own, SceneObject& other) {
    if (Level4N* c = d.level4()) (c->*F)(own, other);
}
template <One4 F> void otherOnly4(Drage3& d, SceneObject&, SceneObject& other) {
    if (Level4N* c = d.level4()) (c->*F)(other);
}

// The knife cuts the ice-cream fruit in "level5" and the juice fruit elsewhere.
void knife(Drage3& d, SceneObject& own, SceneObject& other) {
    // One search serves both branches, and without a controller the cut does nothing.
    Level3N* c = d.level3();
    if (!c) return;
    if (rt::runtime().activeSceneName() == "level5")
        c->fruitCollider2(own, other);
    else
        c->fruitCollider(own, other);
}

// A row reads: phase, the item's text, how to match the other object, the other's text, the
// handler, and last how to match the item, which is by name when left out. The "flower" row thus
// means an item tagged "flower" over an object named "MachineJug", while the "knifeTool" row means
// an item of that name over an object tagged "Finish".
const Table& contacts() {
    // Built at the first overlap and shared by every Drage3, so nothing about a single item can be
    // kept in it; the item comes in through dispatch.
    static const Table table({
        {begin, "Lock", name, "MMCollider", both4<&Level4N::Eat>, tag},
        {begin, "sample", name, "doughCake1", both<&Level3N::applySample>},
        {begin, "Ball", name, "doughCake1", both<&Level3N::ApplyBall>},
        {begin, "lower34", name, "doughCake1", both<&Level3N::placeDough23>},
        {begin, "glitterCollider1", tag, "hairColor11", both<&Level3N::glitterApplyColor>},
        {begin, "sample", name, "SandwitchMachine", both<&Level3N::sampleTouch>},
        {begin, "bowl", name, "SandwitchMachine", both<&Level3N::sandTouch>},
        {begin, "extraPilar", name, "doughCake1", both<&Level3N::ExtraPillarCollider>},
        {begin, "eyeshadow", name, "MainLayer", both<&Level3N::applyEyeShadow>},
        {begin, "bowl", name, "eyeshadow", both<&Level3N::M2Touch>},
        {begin, "CombMask", name, "bowl", both<&Level3N::fruitCollider23>, tag},
        {begin, "fridgeBowl2", name, "MainLayer", both<&Level3N::applyLipstick>},
        {begin, "Plate", name, "fridgeBowl2", both4<&Level4N::Bowl2Collider>},
        {begin, "fridgeBowl2", name, "Fridge", both4<&Level4N::FridgeCollider>},
        {begin, "stickCollider", name, "smallStove", both4<&Level4N::smallStoveTouch>},
        {begin, "stickCollider", name, "matchBox", both4<&Level4N::matchBoxCollider>},
        {begin, "shapeDough", name, "MainLayer", both4<&Level4N::applyDough>},
        {begin, "fridgeBowl", name, "Fridge", both4<&Level4N::FridgeCollider>},
        {begin, "colorTool23", name, "BigBowl", both4<&Level4N::colorCollider>},
        {begin, "Bowl7", name, "Burner", both<&Level3N::BurnerCollider>},
        {begin, "bowl", name, "Bowl7", both<&Level3N::BowlCollider>},
        {begin, "pan", name, "Bowl", both<&Level3N::BowlTouch>},
        {begin, "glitterCollider1", tag, "mask", both<&Level3N::glitterApply1>},
        {begin, "glitterCollider1", tag, "OilDrops", both<&Level3N::glitterApply2>},
        {begin, "lower", name, "doughCake1", both<&Level3N::placeDough>},
        {begin, "glitterCollider1", tag, "ShampoMask", both<&Level3N::glitterApply3>},
        {begin, "lower2", name, "doughCake1", both<&Level3N::placeDough2>},
        {begin, "dummy4", name, "MachineJug", both<&Level3N::fruitIn>, tag},
        {begin, "dummy4", tag, "hairColor13", both<&Level3N::fruitIn2>, tag},
        {begin, "redbowl2", name, "Fridge", both<&Level3N::FridgeCollider>},
        {begin, "cutterCollider", tag, "mask", otherOnly<&Level3N::cutterRub>},
        {begin, "cutterCollider34", tag, "mask", otherOnly4<&Level4N::cutterRub>},
        {begin, "brushCollider2l", tag, "OilMak", both<&Level3N::showColor>},
        {begin, "shape1", name, "doughCake1", both<&Level3N::applyShape>},
        {begin, "Bowl3", name, "popMachine", both<&Level3N::popMCollider>},

        {stay, "SpoonCollder00", name, "Ball", both<&Level3N::ballCollider>},
        {stay, "bowlParent", name, "MainLayer", both<&Level3N::applyPallet>},
        {stay, "bowlParent", name, "Fridge", both<&Level3N::FridgeCollider2>},
        {stay, "ribbon", tag, "handCircle", both<&Level3N::showColors>, tag},
        {stay, "smoothTool", name, "MainLayer", both4<&Level4N::rubDough>},
        {stay, "roller", name, "shapeDough", both<&Level3N::shapedoughCollider>},
        {stay, "MachineJug", name, "redbowl2", both<&Level3N::RedBowlCollider2>},
        {stay, "flower", name, "MachineJug", ownOnly<&Level3N::colorCollider>, tag},
        {stay, "milk2", name, "MachineJug", both<&Level3N::MilkCollider>},
        {stay, "milk2", tag, "hairColor13", both<&Level3N::MilkCollider2>},
        {stay, "knifeTool", tag, "Finish", knife},
        {stay, "jugg", name, "redbowl", otherOnly<&Level3N::RedBowlCollider>},
        {stay, "Bowl1", name, "pan", both<&Level3N::panCollider>},
        {stay, "powder", name, "bowl", none<&Level3N::powderPourFun>},
        {stay, "jug", name, "bowl", none<&Level3N::waterPourFun>},
        {stay, "powder2", name, "bowl", none<&Level3N::powderPourFun2>},
        {stay, "milk", name, "bowl", none<&Level3N::milkPourFun>},
        {stay, "milk", name, "jugJuicer", none<&Level3N::milkPourFun>},
        {stay, "egg", name, "bowl", none<&Level3N::eggCrackFun>},
        {stay, "sugar", name, "bowl", none<&Level3N::sugarPourFun>},
        {stay, "sugar", name, "jugJuicer", none<&Level3N::sugarPourFun>},
        {stay, "knife333", name, "Cake", both4<&Level4N::RubCake>},
    });
    return table;
}

} // namespace

// Neither isStop nor isDone is tested here, so the overlaps of a locked or gliding item are passed
// on as well.
void Drage3::onOverlapBegin(rt::SceneObject& other) {
    contacts().dispatch(*this, begin, object(), other);
}

// The stove spoon does not depend on this path: onContactStay calls stoveOn directly, without the
// table.
void Drage3::onOverlapStay(rt::SceneObject& other) {
    contacts().dispatch(*this, stay, object(), other);
}

} // namespace game
