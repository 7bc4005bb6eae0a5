/*
 * Stores which item is chosen for each part under a text key, reads it back with a range check,
 * and animates a part's fill.
 */
#include "kit/DressLook.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/ScenePart.h"
#include "platform/runtime/Runtime.h"
#include "platform/store/KeyStore.h"
#include "shell/helpers/ExtensionMethods.h"

namespace game::DressLook {

// Mode "A" with part 2 gives "DecorPartsA2"; a negative part gives the mode's own key,
// "DecorPartsA".
std::string key(const std::string& levelMode, int part) {
    return "DecorParts" + levelMode + (part >= 0 ? std::to_string(part) : std::string());
}

// With size 5 and default 0, a stored 7 is logged and 0 returned. If the default is out of range
// too, ok turns false and the result must not be used as an index. The stored value is not
// corrected.
int savedItem(const rt::ScenePart& reader, const std::string& key, int def, int size, bool& ok) {
    int item = rt::runtime().keyStore().readInt(key, def);
    ok = true;
    if (item >= 0 && item < size) return item;
    std::string where = reader.className() + " on " + reader.object().path() + ": ";
    if (def >= 0 && def < size) {
        rt::logLine(where + key + " holds " + rt::toText(item) + ", no item here; item " + rt::toText(def) + " shown");
        return def;
    }
    rt::logLine(where + key + " holds " + rt::toText(item) + " and item " + rt::toText(def) + " is not here either");
    ok = false;
    return def;
}

void save(const std::string& key, int item) {
    rt::runtime().keyStore().writeInt(key, item);
}

void wipe(rt::SceneObject& part, float time, rt::ScenePart& reader, const char* onUpdate, const char* onDone) {
    // Emptied first, so the part does not show its old fill before the first update.
    ExtensionMethods::FillValue(part, 0);
    ExtensionMethods::ValueUpdate(part, 0, 1, time, reader.object(), onUpdate, onDone);
}

} // namespace game::DressLook
