#pragma once
// A small cake scene of every tool, target and tip that the drag tool's rows and the contact
// table name, for tests of those two alone. The controller's routines are stopped once it has
// begun, so nothing of a pass runs; references the rows do not use are filled with fresh objects.
#include <string>

#include "levels/cake/level5/level5.h"
#include "levels/cake/level5/level5DragTool.h"
#include "support/SceneFixture.h"

namespace game::test {

class CakeTools {
public:
    CakeTools();

    rt::test::SceneFixture f;
    level5* c = nullptr;

    rt::SceneObject& at(const std::string& path);
    level5DragTool& dragOf(const rt::SceneObject& tool) const;
    // An object that overlaps nothing else of the scene: own with a hit area, a contact table and
    // a body, or a plain target with a hit area.
    rt::SceneObject& contactOwn(const std::string& name, const std::string& tag, rt::Vec3 at);
    rt::SceneObject& contactTarget(const std::string& name, const std::string& tag, rt::Vec3 at);
};

} // namespace game::test
