// Steps of the later kitchen stages. Their rows, press set-ups and callers are routed now;
// until a step is built it says so in the log and changes nothing.
#include "levels/kitchen/Level3N/Level3N.h"

namespace game {

void Level3N::makeIceCream() {
    notBuiltYet("makeIceCream");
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

void Level3N::fruitIn2(rt::SceneObject&, rt::SceneObject&) {
    notBuiltYet("fruitIn2");
}

void Level3N::MilkCollider2(rt::SceneObject&, rt::SceneObject&) {
    notBuiltYet("MilkCollider2");
}

void Level3N::fruitCollider2(rt::SceneObject&, rt::SceneObject&) {
    notBuiltYet("fruitCollider2");
}

} // namespace game
