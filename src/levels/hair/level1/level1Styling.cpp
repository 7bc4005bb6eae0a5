// The styling stage (the comb step, cutting, styles, colours) is not in this build yet: its
// entry points exist because the drag tools and the contact table call them, and each says so
// in the log and changes nothing.
#include <string>

#include "levels/hair/level1/level1.h"
#include "platform/core/Log.h"

namespace game {

void level1::notBuiltYet(const char* method) {
    rt::logLine(std::string("level1.") + method + ": the styling stage is not built yet");
}

rt::Routine level1::combCome() {
    notBuiltYet("combCome");
    co_return;
}

void level1::combRub() {
    notBuiltYet("combRub");
}
void level1::scissorRub(rt::SceneObject&) {
    notBuiltYet("scissorRub");
}
void level1::growerRub(rt::SceneObject&) {
    notBuiltYet("growerRub");
}
void level1::curlerRub(rt::SceneObject&, rt::SceneObject&) {
    notBuiltYet("curlerRub");
}
void level1::curlerRub2(rt::SceneObject&) {
    notBuiltYet("curlerRub2");
}
void level1::curlerRub3(rt::SceneObject&) {
    notBuiltYet("curlerRub3");
}
void level1::straightnerRub(rt::SceneObject&) {
    notBuiltYet("straightnerRub");
}
void level1::straightnerRub2(rt::SceneObject&) {
    notBuiltYet("straightnerRub2");
}
void level1::sprayRub(rt::SceneObject&, rt::SceneObject&) {
    notBuiltYet("sprayRub");
}
void level1::setHairCurlPos() {
    notBuiltYet("setHairCurlPos");
}
void level1::setHairCurlPos2() {
    notBuiltYet("setHairCurlPos2");
}
void level1::setHairCurlPos3() {
    notBuiltYet("setHairCurlPos3");
}
void level1::setHairStraightPos() {
    notBuiltYet("setHairStraightPos");
}
void level1::setHairStraightPos2() {
    notBuiltYet("setHairStraightPos2");
}
void level1::sprayClick() {
    notBuiltYet("sprayClick");
}

} // namespace game
