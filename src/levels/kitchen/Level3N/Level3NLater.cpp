// Steps of the later kitchen stages. Their rows, press set-ups and callers are routed now;
// until a step is built it says so in the log and changes nothing.
#include "levels/kitchen/Level3N/Level3N.h"

namespace game {

void Level3N::makeIceCream() {
    notBuiltYet("makeIceCream");
}

rt::Routine Level3N::wwait() {
    notBuiltYet("wwait");
    co_return;
}

void Level3N::changeDoughImage(rt::SceneObject&) {
    notBuiltYet("changeDoughImage");
}

void Level3N::applySample(rt::SceneObject&, rt::SceneObject&) {
    notBuiltYet("applySample");
}

void Level3N::placeDough23(rt::SceneObject&, rt::SceneObject&) {
    notBuiltYet("placeDough23");
}

void Level3N::glitterApplyColor(rt::SceneObject&, rt::SceneObject&) {
    notBuiltYet("glitterApplyColor");
}

void Level3N::sampleTouch(rt::SceneObject&, rt::SceneObject&) {
    notBuiltYet("sampleTouch");
}

void Level3N::sandTouch(rt::SceneObject&, rt::SceneObject&) {
    notBuiltYet("sandTouch");
}

void Level3N::applyEyeShadow(rt::SceneObject&, rt::SceneObject&) {
    notBuiltYet("applyEyeShadow");
}

void Level3N::M2Touch(rt::SceneObject&, rt::SceneObject&) {
    notBuiltYet("M2Touch");
}

void Level3N::fruitCollider23(rt::SceneObject&, rt::SceneObject&) {
    notBuiltYet("fruitCollider23");
}

void Level3N::applyLipstick(rt::SceneObject&, rt::SceneObject&) {
    notBuiltYet("applyLipstick");
}

void Level3N::fruitIn2(rt::SceneObject&, rt::SceneObject&) {
    notBuiltYet("fruitIn2");
}

void Level3N::applyPallet(rt::SceneObject&, rt::SceneObject&) {
    notBuiltYet("applyPallet");
}

void Level3N::FridgeCollider2(rt::SceneObject&, rt::SceneObject&) {
    notBuiltYet("FridgeCollider2");
}

void Level3N::showColors(rt::SceneObject&, rt::SceneObject&) {
    notBuiltYet("showColors");
}

void Level3N::MilkCollider2(rt::SceneObject&, rt::SceneObject&) {
    notBuiltYet("MilkCollider2");
}

void Level3N::fruitCollider2(rt::SceneObject&, rt::SceneObject&) {
    notBuiltYet("fruitCollider2");
}

} // namespace game
