// Steps of the later kitchen stages. Their rows, press set-ups and callers are routed now;
// until a step is built it says so in the log and changes nothing.
#include "levels/kitchen/Level3N/Level3N.h"

namespace game {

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

} // namespace game
