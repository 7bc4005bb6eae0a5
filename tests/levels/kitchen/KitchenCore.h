#pragma once
// A controller in an empty scene of the given name, with what its core needs and fresh objects
// for every other reference: for the branches that test the scene's name.
#include <initializer_list>
#include <string>
#include <utility>

#include "levels/kitchen/Level3N/Level3N.h"
#include "levels/kitchen/Level3N/SoundManager23.h"
#include "support/SceneFixture.h"

namespace game::test {

struct Core {
    rt::test::SceneFixture f;
    Level3N* c = nullptr;
    SoundManager23* sounds = nullptr;

    explicit Core(const std::string& scene, std::initializer_list<std::pair<const char*, int>> keys = {});
    bool praiseShown();
};

} // namespace game::test
