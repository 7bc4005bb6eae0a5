/*
 * Loads a scene file into a fixture's runtime under the caller's name, after registering the game
 * classes and the folder's tags.
 */
#include "support/SampleScene.h"

#include <nlohmann/json.hpp>

#include "game/Registry.h"
#include "platform/core/Files.h"
#include "platform/scene/SceneLoader.h"

namespace game::test {

bool loadSampleScene(rt::test::SceneFixture& f, const std::string& as, const std::string& file,
                     const std::string& folder) {
    registerGameClasses();
    const std::string scenes = std::string(GAME_SOURCE_DIR) + "/" + folder;
    // A missing tags.json reads as "{}" and registers no tags, while malformed text makes parse
    // throw.
    auto tags = nlohmann::json::parse(rt::readFile(scenes + "/tags.json").value_or("{}"));
    for (const auto& t : tags.value("tags", nlohmann::json::array()))
        f.runtime.registerTag(t.get<std::string>());
    f.runtime.loader().addSceneText(as, rt::readFile(scenes + "/" + file).value_or(""), scenes);
    return f.runtime.loadSceneNow(as);
}

} // namespace game::test
