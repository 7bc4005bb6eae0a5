#pragma once
// The cake scene's contact table, on the objects whose hit area does the work: the tools, the
// cutter and tray items and the tool tips. Each matching row hides the hint hand, then calls the
// controller.
#include "levels/common/ContactTable.h"
#include "platform/core/SceneScript.h"

namespace game {

class level5Collider : public rt::SceneScript {
public:
    void onOverlapBegin(rt::SceneObject& other) override;
    void onOverlapStay(rt::SceneObject& other) override;

private:
    void run(ContactPhase phase, rt::SceneObject& other);
};

} // namespace game
