#pragma once
// The hair salon's contact table, on the object whose hit area does the work: a tool's tip or a
// rubbing tool itself. Each matching row hides the hint hand, then calls the controller.
#include "levels/common/ContactTable.h"
#include "platform/core/SceneScript.h"

namespace game {

class level1Collider : public rt::SceneScript {
public:
    void onOverlapBegin(rt::SceneObject& other) override;
    void onOverlapStay(rt::SceneObject& other) override;

private:
    void run(ContactPhase phase, rt::SceneObject& other);
};

} // namespace game
