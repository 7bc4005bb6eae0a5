#pragma once
// What the cleaning managers share: the tool order of decimal digits and the arming of a tool.
#include <string>
#include <vector>

namespace rt {
class SceneObject;
class ScenePart;
} // namespace rt

namespace game::ToolOrder {

// One tool id per character; a character that is not the id of one of the toolCount tools is
// skipped with one line.
std::vector<int> parse(const std::string& order, int toolCount, const rt::ScenePart& reader);
// The tool active, touchable and popped in from nothing in 0.7 s.
void arm(rt::SceneObject& tool);

} // namespace game::ToolOrder
