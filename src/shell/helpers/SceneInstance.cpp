#include "shell/helpers/SceneInstance.h"

#include <string>

#include "platform/core/Log.h"

namespace game {

void logMissingInstance(const rt::ScenePart& reader, std::string_view className) {
    rt::logLine(reader.describeForFault() + ": no " + std::string(className) + " in this scene");
}

} // namespace game
