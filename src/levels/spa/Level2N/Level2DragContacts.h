#pragma once
// The salon's contact table: which overlap of a tool or tip calls which handler of Level2N.
#include "levels/common/ContactTable.h"

namespace game {

class Level2Drag;
class Level2N;

const ContactTable<Level2N>& salonContacts();
// Every row that matches the overlap fires; the controller is looked for only when one does.
void runSalonContacts(Level2Drag& drag, ContactPhase phase, rt::SceneObject& other);

} // namespace game
