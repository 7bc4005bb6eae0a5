/*
 * Builds an oven scene in code and offers the steps and readings that the oven tests share. The
 * constructor loads an empty scene under the wanted name, stores the keys, adds the controller and
 * its objects, fills the remaining references and only then starts the fixture. That order
 * matters: the scene name and keys are in place before the controller exists, and its references
 * before it runs. The other methods drive the heat game or read results through the controller,
 * the key store and the log.
 */
#include "OvenFixture.h"

#include <gtest/gtest.h>

#include "game/Registry.h"
#include "platform/audio/SoundClip.h"
#include "platform/draw/SpriteView.h"
#include "platform/physics/HitBox.h"
#include "platform/physics/PhysicsBody2D.h"
#include "platform/scene/SceneLoader.h"
#include "platform/store/KeyStore.h"
#include "shell/behaviours/ScaleHelper2.h"

namespace game::test {

namespace {

// An item that a finger can drag and that makes overlaps report.
rt::SceneObject& item(rt::test::SceneFixture& f, const std::string& name, rt::Vec3 at) {
    auto o = f.object(name).at(at);
    o.with<rt::HitBox>()->setSize({0.6f, 0.6f});
    o.with<CakeMakingDrag4>();
    o.with<rt::PhysicsBody2D>()->setSimulated(false);
    return o;
}

// A pulse that scene data leaves off until a step switches it on.
void addPulse(rt::SceneObject& o) {
    auto& pulse = o.addPart<ScaleHelper2>();
    pulse.FinalScale = {1.1f, 1.1f, 1};
    pulse.setEnabled(false);
}

} // namespace

OvenScene::OvenScene(const std::string& scene, std::initializer_list<std::pair<const char*, int>> keys) {
    registerGameClasses();
    f.runtime.loader().addSceneText(scene, R"({"objects": []})");
    f.runtime.loadSceneNow(scene);
    f.tags({"Baskit", "flower"});
    for (auto [k, v] : keys) f.runtime.keyStore().writeInt(k, v);

    auto controller = f.object("controller");
    c = &controller.with<CakeMakingManager4>().part();
    rt::SceneObject& bowl = item(f, "Bowl", {-6, -4, 0});
    // Three parts: the first can pulse and the third starts hidden.
    for (int i = 0; i < 3; ++i) f.object("part", &bowl);
    addPulse(bowl.child(0));
    bowl.child(2).setActive(false);
    c->MakingBowl = &bowl;
    // Pointers to the four fields let the loop assign them by index. Shape1 stands at x = 6 and
    // Shape4 at x = 9.
    rt::Ref<rt::SceneObject>* tins[] = {&c->Shape1, &c->Shape2, &c->Shape3, &c->Shape4};
    for (int i = 0; i < 4; ++i) {
        rt::SceneObject& t = item(f, "Shape" + std::to_string(i + 1), {6.0f + i, -4, 0});
        t.setTag("Baskit");
        addPulse(t);
        addPulse(f.object("batter", &t));
        *tins[i] = &t;
    }
    ovenArea = &f.object("oven").at({-3, 2, 0}).with<rt::HitBox>().object();
    strip = &f.object("Black Strip").at({0, 2, 0}).with<rt::HitBox>().object();
    flower = &item(f, "flower", {3, 2, 0});
    flower->setTag("flower");

    // Not the drop area above, whose name differs only in its small first letter.
    auto oven = f.object("Oven");
    for (int i = 0; i < 11; ++i) {
        auto child = f.object("child" + std::to_string(i), &oven.object());
        // Children 0 to 2 stay bare. The others get a shelf with a cake on it, the path that
        // cakeAlpha() follows.
        if (i < 3) continue;
        auto shelf = f.object("shelf", &child.object());
        auto cake = f.object("cake", &shelf.object()).with<rt::SpriteView>();
        // Alpha 0 keeps the cake invisible until a good bake reveals it.
        cake->setColor({0.7f, 0.4f, 0.2f, 0});
        f.object("plain", &cake.object());
        f.object("burnt", &cake.object())->setActive(false);
    }
    c->Oven = &oven.object();
    auto knobGroup = f.object("OvenButton");
    f.object("hot", &knobGroup.object())->setActive(false);
    f.object("cold", &knobGroup.object())->setActive(false);
    knobGroup->setActive(false);
    c->OvenButton = &knobGroup.object();
    // Comes after the objects made by hand and supplies others, such as the sliders that the next
    // loop switches off.
    f.fillRefs(*c);
    for (rt::SceneObject* o : {&c->statusSlider->object(), &c->NewBar->object(), &c->barExplosion->object(),
                               &c->barExplosion1->object(), c->UnbakePanel.get(), c->Burntpanel.get(),
                               c->skipBtn.get(), c->AnimatedHand1.get(), c->pingpongHand.get(),
                               c->OvenHand.get(), c->OvenLight.get(), c->OvenLight2.get()})
        o->setActive(false);

    sounds = &f.object("sounds").with<SoundManager23>().part();
    sounds->SpeakingSoundClips = {rt::makeSoundClip("speak", 1)};
    f.fillRefs(*sounds);
    f.start();
}

CakeMakingDrag4& OvenScene::dragOf(const rt::SceneObject& item) const {
    return item.requirePart<CakeMakingDrag4>();
}

// Counts from 1, so tin(1) is Shape1 at index 0; a number outside 1 to 4 would leave the array.
rt::SceneObject& OvenScene::tin(int i) const {
    const rt::Ref<rt::SceneObject>* tins[] = {&c->Shape1, &c->Shape2, &c->Shape3, &c->Shape4};
    return **tins[i - 1];
}

float OvenScene::cakeAlpha(int ovenChild) const {
    return c->Oven->child(ovenChild).child(0).child(0).requirePart<rt::SpriteView>().color().a;
}

std::string OvenScene::asked() const {
    const std::string prefix = "CakeMakingManager4: open ";
    std::string last;
    // Matches only at the start of a line, and later lines replace earlier ones:
    // "CakeMakingManager4: open level4" gives "level4".
    for (const std::string& line : f.log())
        if (line.rfind(prefix, 0) == 0) last = line.substr(prefix.size());
    return last;
}

int OvenScene::key(const char* name) {
    // -1 tells a key that was never written from one stored as 0.
    return f.runtime.keyStore().readInt(name, -1);
}

void OvenScene::heatGameOn() {
    c->startRoutine(c->timerBtnClick());
    f.runSeconds(1.5);
    EXPECT_TRUE(c->OvenButton->activeSelf());
}

void OvenScene::holdTicks(int n) {
    c->TurnOnStove();
    // Three frames make one tick of 0.05 s, so 9 ticks run 27 frames. No frame runs after the
    // release.
    f.run(3 * n);
    c->TurnOffStove();
}

} // namespace game::test
