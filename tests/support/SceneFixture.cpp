#include "support/SceneFixture.h"

#include <gtest/gtest.h>

#include "platform/draw/ViewCamera.h"

namespace rt::test {

SceneFixture::SceneFixture() {
    clearLog();
    runtime.setRethrowErrors(true);
    runtime.clock().setFixedDeltaTime(dt);
    runtime.setDeferCreation(true);
    ViewCamera::setScreenSize(1280, 720);
}

SceneFixture::~SceneFixture() {
    if (!strict) return;
    for (const auto& line : log()) {
        if (line.rfind("fault: ", 0) != 0) continue;
        bool expected = false;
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
    for (const FieldInfo& field : part.info().schema.fields())
        if (field.fill) field.fill(part, maker);
}

void SceneFixture::start() {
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
    run(static_cast<int>(seconds / dt + 0.5));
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
