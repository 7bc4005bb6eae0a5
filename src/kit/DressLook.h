#pragma once
// What the dress-ups share: the saved choices under "DecorParts" keys, read back with a fallback
// for values that the scene's arrays do not hold, and the wipe of a part over its dummy.
#include <string>

namespace rt {
class SceneObject;
class ScenePart;
} // namespace rt

namespace game::DressLook {

// "DecorParts" + levelMode + the part number (none for a single part).
std::string key(const std::string& levelMode, int part = -1);
// The stored item under the key (def when absent). One outside [0, size) gives def, with one
// line; when def is outside too, nothing.
int savedItem(const rt::ScenePart& reader, const std::string& key, int def, int size, bool& ok);
void save(const std::string& key, int item);
// The part's fill from 0 to 1 in `time`, reported by name to the reader's object.
void wipe(rt::SceneObject& part, float time, rt::ScenePart& reader, const char* onUpdate, const char* onDone);

} // namespace game::DressLook
