/*
 * Runs each frame through its phases and switches scenes at the end of it. Game code asks for a
 * scene with openScene, which merely records the name; the SceneSwitch phase then builds it, so
 * the old scene stays whole for the rest of the frame. loadSceneNow takes the same build path
 * without waiting.
 */
#include "platform/runtime/Runtime.h"

#include "platform/runtime/Services.h"
#include "platform/scene/SceneLoader.h"
#include "platform/sched/Scheduler.h"
#include "platform/store/KeyStore.h"

namespace rt {

Runtime::Runtime() : loader_(std::make_unique<SceneLoader>()) {
    installServices(*this);
}

Runtime::~Runtime() {
    // Comes first, while the loader and key store still exist, so that code run by the teardown
    // can still call keyStore().
    tearDown();
    keyStore_.reset();
}

KeyStore& Runtime::keyStore() {
    if (!keyStore_) keyStore_ = KeyStore::inMemory();
    return *keyStore_;
}

void Runtime::setKeyStore(std::unique_ptr<KeyStore> store) {
    // Destroys the previous store, so references from earlier keyStore() calls must not be kept.
    // After a null store, the next keyStore() call makes one in memory.
    keyStore_ = std::move(store);
}

void Runtime::step(double dtSeconds) {
    stepNs(secondsToNs(dtSeconds));
}

// The frame, in its fixed order of phases.
void Runtime::stepNs(int64_t dtNs) {
    advanceUptime(dtNs);
    setPhase(Phase::FrameStart);
    if (pausedByOverlay()) {
        for (size_t i = 0; i < services().size(); ++i)
            if (services()[i]->runsWhilePaused()) services()[i]->frameStart();
        setPhase(Phase::Idle);
        return;
    }
    // Skipped while an overlay pauses the game, though uptime has already moved on.
    clock().advance(dtNs);
    forEachService(&RuntimeService::frameStart);
    if (pausedByOverlay()) { // an overlay opened during phase 1: only its queue drain runs
        setPhase(Phase::Idle);
        return;
    }

    setPhase(Phase::Begin);
    runBegin();

    setPhase(Phase::Physics);
    runFixedSteps();

    setPhase(Phase::Pointer);
    forEachService(&RuntimeService::pointerPhase);

    setPhase(Phase::Frame);
    runHook(Hook::frame);

    setPhase(Phase::TimedCalls);
    scheduler().runDueCalls();

    setPhase(Phase::Routines);
    scheduler().runRoutines();

    setPhase(Phase::Animate);
    forEachService(&RuntimeService::animate);

    setPhase(Phase::FrameEnd);
    scheduler().runFrameEnd();
    forEachService(&RuntimeService::frameEnd);

    setPhase(Phase::Removal);
    removeDying();

    setPhase(Phase::SceneSwitch);
    // Paused frames return before this point, so a request made during one waits for the next full
    // frame.
    if (!requestedScene_.empty()) switchScene();
    setPhase(Phase::Idle);
}

// --- scenes ------------------------------------------------------------------------------

void Runtime::openScene(const std::string& name) {
    if (!loader_->has(name)) {
        logLine("scene not found: " + name);
        return;
    }
    // Asking again for the same scene replaces nothing and logs nothing.
    if (!requestedScene_.empty() && requestedScene_ != name)
        logLine("scene request dropped: " + requestedScene_ + " (replaced by " + name + ")");
    requestedScene_ = name;
    lastSceneRequest_ = name;
}

bool Runtime::loadSceneNow(const std::string& name) {
    return buildScene(name, false);
}

bool Runtime::buildScene(const std::string& name, bool logOpening) {
    auto next = std::make_unique<Scene>(name, false);
    bool wasDeferred = deferCreation();
    // Holds back creation until the scene is complete and active; createPendingAll below then
    // releases it.
    setDeferCreation(true);
    try {
        loader_->build(name, *next);
    } catch (const LoadError& e) {
        setDeferCreation(wasDeferred);
        logLine(std::string("load error: ") + e.what());
        // The half-built scene is ended and the active one stays in place.
        endScene(*next);
        return false;
    }
    replaceActiveScene(std::move(next));
    ++scenesOpened_;
    if (logOpening) logLine("scene: " + name);
    setDeferCreation(wasDeferred);
    createPendingAll();
    return true;
}

void Runtime::switchScene() {
    // The request is cleared before the build, so a creation hook that calls openScene leaves a
    // new request for the next frame, and a failed load is not retried.
    std::string name = std::exchange(requestedScene_, {});
    buildScene(name, true);
}

} // namespace rt
