/*
 * Turns a digit string into tool ids and readies a tool for use; the two functions share no state.
 */
#include "kit/ToolOrder.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/ScenePart.h"
#include "shell/helpers/ExtensionMethods.h"

namespace game::ToolOrder {

std::vector<int> parse(const std::string& order, int toolCount, const rt::ScenePart& reader) {
    std::vector<int> ids;
    for (char ch : order) {
        int id = ch - '0';
        // With three tools, "2051" gives 2, 0, 1 and logs the 5; order and repeats are kept, and
        // an empty string gives no ids.
        if (ch >= '0' && ch <= '9' && id < toolCount) {
            ids.push_back(id);
            continue;
        }
        rt::logLine(reader.className() + " on " + reader.object().path() + ": cleaning order skips '" +
                    std::string(1, ch) + "', not one of its " + rt::toText(toolCount) + " tools");
    }
    return ids;
}

void arm(rt::SceneObject& tool) {
    tool.setActive(true);
    ExtensionMethods::EnableDrag(tool, true);
    ExtensionMethods::popUp(tool, 0, 1, 0.7f);
}

} // namespace game::ToolOrder
