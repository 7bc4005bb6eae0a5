/*
 * Builds the small scene that kit tests run in and gives them helpers to add elements, bind drags
 * and read back what happened. The constructor registers the classes, loads a scene with or
 * without the sound hub, then adds a camera and the recorder, so the helpers can count on both.
 * Completions are checked by way of the log: record() binds an event to KitRecorder, whose Hit
 * writes a line, and recorded() counts those lines.
 */
#include "KitFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/Registry.h"
#include "platform/audio/SoundSource.h"
#include "platform/draw/ViewCamera.h"
#include "platform/reflect/Schema.h"
#include "platform/scene/SceneLoader.h"
#include "platform/screen/ScreenService.h"
#include "platform/ui/UiEventBinding.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"
#include "shell/sound/SoundHubScene.h"

namespace game::test {

using nlohmann::json;

void KitRecorder::Hit(int n) {
    // The line is written before the hook runs, so a hook that asks recorded() already sees this
    // call.
    rt::logLine("recorded " + std::to_string(n));
    if (onHit) onHit(n);
}

void KitRecorder::describe(rt::Schema& s) {
    // Makes Hit reachable by name, which is how record() binds it.
    s.method("Hit", &KitRecorder::Hit);
}

rt::SpritePtr sprite(float shade) {
    // 100 pixels at 10000 per unit: native size 1 x 1 after the kit's ratio of 100.
    return rt::makeRectSprite({shade, shade, shade, 1}, 100, 100, 10000);
}

KitFixture::KitFixture(bool hub) {
    // The hook is static and outlives a fixture; without the reset, one test's hook would be
    // called in the next.
    KitRecorder::onHit = nullptr;
    registerGameClasses();
    // The registry is shared by the whole process, while a test run makes many fixtures, so the
    // class is added the first time only.
    if (!rt::Registry::instance().find("KitRecorder"))
        rt::Registry::instance().add<KitRecorder>("KitRecorder");
    std::vector<json> objects;
    if (hub) {
        // The hub's buttons don't take presses, and they stand at (50, 50), away from the elements
        // under test.
        json button = {{"parts", {{{"type", "UiRect"}}, {{"type", "UiImage"}, {"raycastTarget", false}}}}};
        json sprites = json::array();
        for (int i = 0; i < 4; ++i) sprites.push_back({{"color", {0.1, 0.1, 0.1, 1}}, {"size", {4, 4}}});
        json musicBtn = button, soundBtn = button;
        musicBtn["name"] = "MusicBtn";
        soundBtn["name"] = "SoundBtn";
        // SettingsManager finds its buttons by path, so the names and the nesting under "Buttons"
        // have to match the two paths below.
        objects = {audioObject(),
                   {{"name", "Buttons"}, {"position", {50, 50, 0}}, {"children", {musicBtn, soundBtn}}},
                   {{"name", "SettingPanel"},
                    {"parts",
                     {{{"type", "SettingsManager"},
                       {"bgmBtn", "Buttons/MusicBtn"},
                       {"soundBtn", "Buttons/SoundBtn"},
                       {"btnSprs", sprites}}}}}};
    }
    // Without the hub the list is empty and the scene starts with no objects.
    json scene = {{"tags", {"Audio"}}, {"objects", objects}};
    f.runtime.loader().addSceneText("kit", scene.dump());
    EXPECT_TRUE(f.runtime.loadSceneNow("kit"));
    // screenOf and dragTo turn world points into screen points, which takes a camera; it stands
    // back on z so that elements at z 0 are in front of it.
    rt::SceneObject& camera = f.runtime.createObject("Main Camera");
    camera.setPosition({0, 0, -10});
    camera.addPart<rt::ViewCamera>();
    recorder = &f.object("recorder").with<KitRecorder>().object();
}

rt::test::ObjectBuilder KitFixture::ui(const std::string& name, rt::Vec3 pos, rt::SceneObject* parent) {
    rt::test::ObjectBuilder b = f.object(name, parent);
    b->setPosition(pos);
    b->addPart<rt::UiRect>().setSize({1, 1});
    b->addPart<rt::UiImage>().setSprite(sprite(0.5f));
    b->addPart<rt::UiGroup>();
    return b;
}

rt::test::ObjectBuilder KitFixture::marker(const std::string& name, rt::Vec3 pos, rt::SceneObject* parent) {
    rt::test::ObjectBuilder b = f.object(name, parent);
    b->setPosition(pos);
    return b;
}

void KitFixture::bindDrags(rt::SceneObject& element, rt::SceneObject& target, const std::string& part,
                           const std::string& begin, const std::string& drag, const std::string& end,
                           bool passSelf) {
    // The listeners are stored as names and looked up on the target's part, so a misspelt method
    // is not caught by the compiler.
    auto& binding = element.addPart<rt::UiEventBinding>();
    auto entry = [&](rt::UiEventKind kind, const std::string& method, rt::Value arg) {
        rt::UiEventEntry e;
        e.event = kind;
        e.listeners.add(target, part, method, std::move(arg));
        binding.entries().push_back(std::move(e));
    };
    // Only the begin-drag entry can carry the element; the other two pass an empty value.
    entry(rt::UiEventKind::BeginDrag, begin,
          passSelf ? rt::Value(rt::Ref<rt::SceneObject>(element)) : rt::Value{});
    entry(rt::UiEventKind::Drag, drag, {});
    entry(rt::UiEventKind::EndDrag, end, {});
}

void KitFixture::record(rt::BoundEvent& event, int n) {
    event.add(*recorder, "KitRecorder", "Hit", n);
}

int KitFixture::recorded(int n) const {
    // Counts over the whole log so far, so a test that wants "once" compares with 1 after a second
    // try.
    return f.logCount("recorded " + std::to_string(n));
}

rt::Vec2 KitFixture::screenOf(rt::Vec3 world) {
    return rt::worldToScreenPoint(world);
}

void KitFixture::dragTo(const rt::SceneObject& element, rt::Vec3 world) {
    // The press goes to where the element is now, and the target is turned into screen coordinates
    // because the pointer moves there. Three frames of movement give the UI time to begin a drag
    // before the release ends it.
    f.press(rt::screenPointOf(element));
    f.drag(screenOf(world), 3);
    f.release();
}

std::vector<std::string> KitFixture::calls(const std::string& name) const {
    return source(name).calls();
}

void KitFixture::settle() {
    // A little more than the hub's 0.3 s, so that a frame ending just short of it doesn't matter.
    f.runSeconds(0.35);
}

} // namespace game::test
