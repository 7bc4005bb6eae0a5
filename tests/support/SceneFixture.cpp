/*
 * Drives a runtime frame by frame for tests and fails a strict test on unexpected fault lines.
 * Objects built before the first frame have their creation deferred until start(), which run()
 * calls itself. The input helpers queue an event and then run a frame to deliver it, so a press,
 * its drags and the release build on the pointer position left by the call before.
 */
#include "support/SceneFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/draw/ViewCamera.h"
#include "platform/input/BackKey.h"
#include "platform/input/PointerInput.h"
#include "platform/physics/HitArea.h"
#include "platform/scene/SceneLoader.h"
#include "platform/screen/ScreenService.h"

namespace rt::test {

SceneFixture::SceneFixture() {
    // The log is reached through free functions, not held by the fixture, so it is emptied here to
    // keep earlier lines out of logCount() and the fault check.
    clearLog();
    runtime.setRethrowErrors(true);
    runtime.clock().setFixedDeltaTime(dt);
    runtime.setDeferCreation(true);
    runtime.service<ScreenService>().setSize(1280, 720);
}

SceneFixture::SceneFixture(const std::string& sceneName) : SceneFixture() {
    // Built as a scene file would be, so a reopen of the name rebuilds it (empty).
    runtime.loader().addSceneText(sceneName, R"({"objects": []})");
    if (!runtime.loadSceneNow(sceneName)) ADD_FAILURE() << "cannot build the scene " << sceneName;
}

SceneFixture::~SceneFixture() {
    if (!strict) return;
    for (const auto& line : log()) {
        // rfind with position 0 matches only at the start of the line, so a line that merely
        // mentions a fault further on is skipped.
        if (line.rfind("fault: ", 0) != 0) continue;
        bool expected = false;
        // One matching fragment is enough, and it may excuse several lines. An expected fault that
        // never occurs does not fail the test.
        for (const auto& f : expectedFaults_) expected |= line.find(f) != std::string::npos;
        if (!expected) ADD_FAILURE() << "unexpected " << line;
    }
}

ObjectBuilder SceneFixture::object(const std::string& name, SceneObject* parent) {
    return ObjectBuilder(runtime.createObject(name, parent));
}

void SceneFixture::tags(std::initializer_list<const char*> names) {
    for (const char* n : names) runtime.registerTag(n);
}

void SceneFixture::fillRefs(ScenePart& part) {
    struct Maker : FillContext {
        SceneFixture& f;
        explicit Maker(SceneFixture& fx) : f(fx) {}
        SceneObject& newObject(const std::string& name) override { return f.runtime.createObject(name); }
    } maker(*this);
    // Fields without a fill function are passed over; the others get their new objects from the
    // maker, which creates them in this fixture's runtime.
    for (const FieldInfo& field : part.info().schema.fields())
        if (field.fill) field.fill(part, maker);
}

void SceneFixture::start() {
    // Later calls do nothing, so each run() can call start() freely.
    if (started_) return;
    started_ = true;
    runtime.setDeferCreation(false);
    runtime.createPendingAll();
}

void SceneFixture::run(int frames) {
    start();
    for (int i = 0; i < frames; ++i) runtime.step(dt);
}

void SceneFixture::runSeconds(double seconds) {
    // Adding 0.5 rounds to the nearest frame: 0.5 s at 1/60 s is 30 frames, even if the division
    // lands just below 30.
    run(static_cast<int>(seconds / dt + 0.5));
}

void SceneFixture::ensureCamera() {
    if (runtime.findObject("Main Camera")) return;
    SceneObject& camera = runtime.createObject("Main Camera");
    camera.setPosition({0, 0, -10});
    camera.addPart<ViewCamera>();
}

Vec2 SceneFixture::screenPoint(const SceneObject& at) {
    ensureCamera();
    // Disabled areas are skipped; with none enabled, the object's own position is used.
    for (HitArea* area : at.getParts<HitArea>())
        if (area->enabled()) return worldToScreenPoint(area->worldShape().center);
    return screenPointOf(at);
}

void SceneFixture::press(Vec2 screen) {
    ensureCamera();
    pointerInput().queuePress(screen);
    run(1);
}

void SceneFixture::press(const SceneObject& at) {
    press(screenPoint(at));
}

void SceneFixture::drag(Vec2 to, int frames) {
    ensureCamera();
    Vec2 from = pointerInput().position();
    frames = std::max(frames, 1);
    for (int i = 1; i <= frames; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(frames);
        // From x = 0 to 100 in 4 frames the pointer goes to 25, 50, 75 and then exactly to the
        // target, free of rounding error.
        pointerInput().queueMove(i == frames ? to : from + (to - from) * t);
        run(1);
    }
}

void SceneFixture::drag(const SceneObject& to, int frames) {
    drag(screenPoint(to), frames);
}

void SceneFixture::release() {
    pointerInput().queueRelease(pointerInput().position());
    run(1);
}

void SceneFixture::clickUi(const SceneObject& element) {
    ensureCamera();
    // Aims at the element's position and, unlike press(element), ignores any hit area.
    press(screenPointOf(element));
    release();
}

void SceneFixture::backKey() {
    rt::backKey().queueDown();
    // Down and up get a frame each, so the key is seen held before it is let go.
    run(1);
    rt::backKey().queueUp();
    run(1);
}

std::vector<std::string> SceneFixture::log() const {
    return logLines();
}

int SceneFixture::logCount(const std::string& fragment) const {
    int n = 0;
    for (const auto& line : logLines()) n += line.find(fragment) != std::string::npos;
    return n;
}

} // namespace rt::test
