/*
 * Gives a part a printable identity for log lines and reports changes of its enabled flag.
 */
#include "platform/core/ScenePart.h"

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/reflect/Schema.h"

namespace rt {

const std::string& ScenePart::className() const {
    static const std::string unknown = "?";
    return info_ ? info_->name : unknown;
}

void ScenePart::setEnabled(bool on) {
    // Setting the same value again does nothing, so enabledChanged runs once per real change.
    if (enabled_ == on) return;
    enabled_ = on;
    enabledChanged(on);
}

std::string ScenePart::describeForFault() const {
    return (object_ ? object_->path() : std::string("?")) + " " + className();
}

} // namespace rt
