// The nail, wax and massage chains come with their own stage; until then their entry and their
// handlers say so in the log and change nothing.
#include "levels/spa/Level1Manager/Level1Manager.h"

namespace game {

rt::Routine Level1Manager::nailToolsCome() {
    notBuiltYet("nailToolsCome");
    co_return;
}

void Level1Manager::cutNailFun(rt::SceneObject&) {
    notBuiltYet("cutNailFun");
}
void Level1Manager::fileRub(rt::SceneObject&) {
    notBuiltYet("fileRub");
}
void Level1Manager::WaxMaskCollider(rt::SceneObject&, rt::SceneObject&) {
    notBuiltYet("WaxMaskCollider");
}
void Level1Manager::StripCollider(rt::SceneObject&, rt::SceneObject&) {
    notBuiltYet("StripCollider");
}
void Level1Manager::StripClick(rt::SceneObject&) {
    notBuiltYet("StripClick");
}
void Level1Manager::RemovingNail(rt::SceneObject&, rt::SceneObject&) {
    notBuiltYet("RemovingNail");
}
void Level1Manager::FingerNailCollider(rt::SceneObject&, rt::SceneObject&) {
    notBuiltYet("FingerNailCollider");
}
void Level1Manager::NailFilerCollider(rt::SceneObject&, rt::SceneObject&) {
    notBuiltYet("NailFilerCollider");
}
void Level1Manager::OilDropCollider(rt::SceneObject&, rt::SceneObject&) {
    notBuiltYet("OilDropCollider");
}
void Level1Manager::MassageHandCollider(rt::SceneObject&, rt::SceneObject&) {
    notBuiltYet("MassageHandCollider");
}

} // namespace game
