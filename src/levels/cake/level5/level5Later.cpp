// The stages after the rolled dough and the finishing pass, not built yet: each member says so in
// the log and changes nothing.
#include "levels/cake/level5/level5.h"
#include "platform/core/Log.h"

namespace game {

// Joins the class name, the member name and a fixed ending into one log line: "eggCrackFun" gives
// "level5.eggCrackFun: not built yet". The pointer must be a terminated string, since it is joined
// to a std::string.
void level5::notBuiltYet(const char* member) {
    rt::logLine(std::string("level5.") + member + ": not built yet");
}

rt::Routine level5::bowlcreamcome() {
    notBuiltYet("bowlcreamcome");
    // The co_return is what makes this body a coroutine. Without it the function would be a plain
    // one that ends without returning the rt::Routine it promises.
    co_return;
}

rt::Routine level5::itemsPlaceBlinkCome() {
    notBuiltYet("itemsPlaceBlinkCome");
    // Needed here too, for the same reason; the routine finishes without waiting for anything.
    co_return;
}

void level5::itemPlaceFun() {
    notBuiltYet("itemPlaceFun");
}

void level5::itemPlaceFun2() {
    notBuiltYet("itemPlaceFun2");
}

void level5::glueMoveFun() {
    notBuiltYet("glueMoveFun");
}

void level5::powderPourFun() {
    notBuiltYet("powderPourFun");
}

void level5::powderPourFun2() {
    notBuiltYet("powderPourFun2");
}

void level5::milkPourFun() {
    notBuiltYet("milkPourFun");
}

void level5::eggCrackFun() {
    notBuiltYet("eggCrackFun");
}

void level5::sugarPourFun() {
    notBuiltYet("sugarPourFun");
}

void level5::putDoughInBowl2Fun() {
    notBuiltYet("putDoughInBowl2Fun");
}

void level5::spoonRub() {
    notBuiltYet("spoonRub");
}

void level5::granderRub() {
    notBuiltYet("granderRub");
}

void level5::knifeMoveFun() {
    notBuiltYet("knifeMoveFun");
}

void level5::EatFun() {
    notBuiltYet("EatFun");
}

// The object passed in is left unnamed because the body does not read it; the parameter keeps the
// member's signature in place for callers.
void level5::colorApply1(rt::SceneObject&) {
    notBuiltYet("colorApply1");
}

void level5::colorApply2(rt::SceneObject&) {
    notBuiltYet("colorApply2");
}

void level5::colorApply3(rt::SceneObject&) {
    notBuiltYet("colorApply3");
}

void level5::creamApply1(rt::SceneObject&) {
    notBuiltYet("creamApply1");
}

void level5::coneDecApply1(rt::SceneObject&) {
    notBuiltYet("coneDecApply1");
}

void level5::coneDecApply2(rt::SceneObject&) {
    notBuiltYet("coneDecApply2");
}

void level5::coneDecApply3(rt::SceneObject&) {
    notBuiltYet("coneDecApply3");
}

} // namespace game
