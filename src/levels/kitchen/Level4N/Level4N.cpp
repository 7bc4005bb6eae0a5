#include "levels/kitchen/Level4N/Level4N.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/reflect/Schema.h"

namespace game {

void Level4N::onCreate() {
    instance = this;
}

void Level4N::notBuiltYet(const char* member) {
    rt::logLine(std::string("Level4N.") + member + ": not built yet");
}

void Level4N::completion() {
    notBuiltYet("completion");
}
void Level4N::startBigBowl() {
    notBuiltYet("startBigBowl");
}
void Level4N::startCakeCutting() {
    notBuiltYet("startCakeCutting");
}
void Level4N::startLipstick() {
    notBuiltYet("startLipstick");
}
void Level4N::colorCollider(rt::SceneObject&, rt::SceneObject&) {
    notBuiltYet("colorCollider");
}
void Level4N::FridgeCollider(rt::SceneObject&, rt::SceneObject&) {
    notBuiltYet("FridgeCollider");
}
void Level4N::applyDough(rt::SceneObject&, rt::SceneObject&) {
    notBuiltYet("applyDough");
}
void Level4N::rubDough(rt::SceneObject&, rt::SceneObject&) {
    notBuiltYet("rubDough");
}
void Level4N::cutterRub(rt::SceneObject&) {
    notBuiltYet("cutterRub");
}
void Level4N::matchBoxCollider(rt::SceneObject&, rt::SceneObject&) {
    notBuiltYet("matchBoxCollider");
}
void Level4N::smallStoveTouch(rt::SceneObject&, rt::SceneObject&) {
    notBuiltYet("smallStoveTouch");
}
void Level4N::Bowl2Collider(rt::SceneObject&, rt::SceneObject&) {
    notBuiltYet("Bowl2Collider");
}
void Level4N::RubCake(rt::SceneObject&, rt::SceneObject&) {
    notBuiltYet("RubCake");
}
void Level4N::Eat(rt::SceneObject&, rt::SceneObject&) {
    notBuiltYet("Eat");
}
void Level4N::BowlOn1() {
    notBuiltYet("BowlOn1");
}
void Level4N::BowlOff1() {
    notBuiltYet("BowlOff1");
}
void Level4N::BowlOn2() {
    notBuiltYet("BowlOn2");
}
void Level4N::BowlOff2() {
    notBuiltYet("BowlOff2");
}
void Level4N::BiscuitOn() {
    notBuiltYet("BiscuitOn");
}
void Level4N::BiscuitOff() {
    notBuiltYet("BiscuitOff");
}
void Level4N::StartBiscuitWorking() {
    notBuiltYet("StartBiscuitWorking");
}
void Level4N::AfterBiscuit() {
    notBuiltYet("AfterBiscuit");
}

rt::Routine Level4N::colorWait() {
    notBuiltYet("colorWait");
    co_return;
}
rt::Routine Level4N::watttt(ObjectRef) {
    notBuiltYet("watttt");
    co_return;
}
rt::Routine Level4N::doughwait() {
    notBuiltYet("doughwait");
    co_return;
}
rt::Routine Level4N::stoveWait() {
    notBuiltYet("stoveWait");
    co_return;
}
rt::Routine Level4N::platewait(ObjectRef) {
    notBuiltYet("platewait");
    co_return;
}
rt::Routine Level4N::Wait44() {
    notBuiltYet("Wait44");
    co_return;
}
rt::Routine Level4N::waitt() {
    notBuiltYet("waitt");
    co_return;
}

void Level4N::describe(rt::Schema& s) {
    s.field("statusSlider", &Level4N::statusSlider)
        .field("BigBowl", &Level4N::BigBowl)
        .field("FirstBowl", &Level4N::FirstBowl)
        .field("secondBowl", &Level4N::secondBowl)
        .field("FirstBowlButton", &Level4N::FirstBowlButton)
        .field("SecondBowlButton", &Level4N::SecondBowlButton)
        .field("isPouring", &Level4N::isPouring)
        .field("isPouring1", &Level4N::isPouring1)
        .field("colorTool", &Level4N::colorTool)
        .field("FridgeBowl", &Level4N::FridgeBowl)
        .field("cake", &Level4N::cake)
        .field("smoothTool", &Level4N::smoothTool)
        .field("cl", &Level4N::cl)
        .field("fillValue", &Level4N::fillValue)
        .field("maskCutter", &Level4N::maskCutter)
        .field("counter", &Level4N::counter)
        .field("BiscuitWorking", &Level4N::BiscuitWorking)
        .field("BiscuitButton", &Level4N::BiscuitButton)
        .field("isBiscuit", &Level4N::isBiscuit)
        .field("jar", &Level4N::jar)
        .field("plate", &Level4N::plate)
        .field("smallStove", &Level4N::smallStove)
        .field("matchBox", &Level4N::matchBox)
        .field("fridgeBowl2", &Level4N::fridgeBowl2)
        .field("isSecond", &Level4N::isSecond)
        .field("LipstickGrid", &Level4N::LipstickGrid)
        .field("EatingCake", &Level4N::EatingCake)
        .field("eatCounter", &Level4N::eatCounter)
        .field("flowerEffect", &Level4N::flowerEffect)
        .field("levelUp", &Level4N::levelUp);
    s.method("BowlOn1", &Level4N::BowlOn1)
        .method("BowlOff1", &Level4N::BowlOff1)
        .method("BowlOn2", &Level4N::BowlOn2)
        .method("BowlOff2", &Level4N::BowlOff2)
        .method("BiscuitOn", &Level4N::BiscuitOn)
        .method("BiscuitOff", &Level4N::BiscuitOff)
        .method("StartBiscuitWorking", &Level4N::StartBiscuitWorking)
        .method("AfterBiscuit", &Level4N::AfterBiscuit);
    s.routine("colorWait", &Level4N::colorWait)
        .routine("doughwait", &Level4N::doughwait)
        .routine("stoveWait", &Level4N::stoveWait)
        .routine("Wait44", &Level4N::Wait44)
        .routine("waitt", &Level4N::waitt);
}

} // namespace game
