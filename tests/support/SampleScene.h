#pragma once
// A sample scene of scenes/ loaded into a fixture under a name of the test's own, with the
// scenes' tags and every game class registered. With no other scene known, a scene button's
// request is logged as not found and the scene goes on.
#include <string>

#include "support/SceneFixture.h"

namespace game::test {

// True when the file loaded and its scene is running. The folder, below the source tree, holds the
// file and its tags.json.
bool loadSampleScene(rt::test::SceneFixture& f, const std::string& as, const std::string& file,
                     const std::string& folder = "scenes");

} // namespace game::test
