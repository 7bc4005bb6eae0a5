#pragma once
// The spa's contact table: which overlap of a tool or tip calls which handler of Level1Manager.
#include "levels/common/ContactTable.h"

namespace game {

class Drag;
class Level1Manager;

const ContactTable<Level1Manager>& spaContacts();
// Every row that matches the overlap fires; the controller is looked for only when one does.
void runContacts(Drag& drag, ContactPhase phase, rt::SceneObject& other);

} // namespace game
