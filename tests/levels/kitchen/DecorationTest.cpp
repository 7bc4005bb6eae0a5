#include <gtest/gtest.h>

#include "KitchenFixture.h"
#include "platform/draw/SpriteView.h"
#include "platform/physics/HitBox.h"
#include "platform/runtime/Runtime.h"

using namespace game;
using namespace game::test;

TEST(Stickers, Probe) {
    Kitchen k("level3");
    k.c->startDecoration();
    k.f.runSeconds(1);
    rt::SceneObject& area = k.at("doughCake1/HairCollider");
    k.f.press(area);
    k.f.release();
    for (auto& l : k.f.log()) std::cout << l << "\n";
    k.f.runSeconds(0.5);
    auto stickers = k.f.runtime.findAllWithTag("done");
    std::cout << "done: " << stickers->size() << "\n";
}
