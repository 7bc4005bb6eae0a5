/*
 * Builds the smallest world in which a Level3N controller can run: an empty scene under a chosen
 * name, saved keys, a status bar, a dialogue, a jug and a sound manager. The constructor runs no
 * frame, so a caller can still add objects before the controller's begin reads them; the caller
 * must then run the first frame itself.
 */
#include "KitchenCore.h"

#include "game/Registry.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/audio/EffectEmitter.h"
#include "platform/physics/HitBox.h"
#include "platform/scene/SceneLoader.h"
#include "platform/store/KeyStore.h"
#include "platform/ui/UiSlider.h"
#include "shell/behaviours/ScaleHelper2.h"

namespace game::test {

Core::Core(const std::string& scene, std::initializer_list<std::pair<const char*, int>> keys) {
    registerGameClasses();
    f.runtime.loader().addSceneText(scene, R"({"objects": []})");
    f.runtime.loadSceneNow(scene);
    // The keys are stored before any frame runs, because the begin reads them to choose its phase.
    for (auto [key, value] : keys) f.runtime.keyStore().writeInt(key, value);
    auto bar = f.object("statusSlider");
    // The two stars hang under parts 3 and 4, so the bar needs all five parts in this order.
    for (int i = 0; i < 5; ++i) f.object("part", &bar.object());
    f.object("star", &bar->child(3))->setActive(false);
    f.object("star", &bar->child(4))->setActive(false);
    auto dialogue = f.object("Dialogue");
    for (int i = 0; i < 8; ++i) f.object("praise", &dialogue.object())->setActive(false);
    dialogue->setActive(false);
    // The jug gets a parent of its own because the level5 entry shows the jug's parent.
    auto jugGroup = f.object("jugGroup");
    auto jug = f.object("jugg", &jugGroup.object());
    auto burst = f.object("burst");
    auto controller = f.object("controller");
    c = &controller.with<Level3N>().part();
    c->statusSlider = &bar.with<rt::UiSlider>().part();
    c->Dialogue = &dialogue.object();
    c->MachineJug = &jug.object();
    c->fullEffect = {&burst.with<rt::EffectEmitter>().part()};
    c->shapeDough = &f.object("shapeDough").with<rt::ClipPlayer>().object();
    c->roller = &f.object("roller").with<rt::HitBox>().with<ScaleHelper2>().object();
    // This follows the assignments above and supplies the references they left open.
    f.fillRefs(*c);
    sounds = &f.object("sounds").with<SoundManager23>().part();
    sounds->SpeakingSoundClips = {rt::makeSoundClip("a", 1), rt::makeSoundClip("b", 1)};
    f.fillRefs(*sounds);
}

bool Core::praiseShown() {
    // Looks at the bubbles' own flags, so a bubble left on counts as shown even while the Dialogue
    // above it is hidden.
    for (rt::SceneObject* child : c->Dialogue->children())
        if (child->activeSelf()) return true;
    return false;
}

} // namespace game::test
