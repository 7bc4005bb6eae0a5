#pragma once
// The runtime: the world (platform/core/World.h) assembled with its services, the scene loader and
// the key store, and the frame that runs them in their fixed order of phases.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/World.h"

namespace rt {

class SceneLoader;
class KeyStore;

class Runtime : public World {
public:
    Runtime();
    Runtime(const Runtime&) = delete;
    ~Runtime() override;

    // The runtime the game code talks to.
    static Runtime& current() { return static_cast<Runtime&>(World::current()); }

    // One frame of dt seconds (or nanoseconds).
    void step(double dtSeconds);
    void stepNs(int64_t dtNs);

    SceneLoader& loader() { return *loader_; }
    // The persistent key-value store; in memory until the runner or a test sets one.
    KeyStore& keyStore();
    void setKeyStore(std::unique_ptr<KeyStore> store);

    // Records the request; the switch happens at the end of the frame. The last request wins.
    void openScene(const std::string& name);
    const std::string& requestedScene() const { return requestedScene_; }
    // The last scene asked for, kept after the switch (tests read it).
    const std::string& lastSceneRequest() const { return lastSceneRequest_; }
    // Builds a scene now, outside any frame (the runner's first scene, tests).
    bool loadSceneNow(const std::string& name);
    // Scenes built so far, the first one and reopens included; failed loads do not count.
    uint64_t scenesOpened() const { return scenesOpened_; }

private:
    void switchScene();
    // A switch logs "scene: <name>" once the scene is built, before its creation hooks.
    bool buildScene(const std::string& name, bool logOpening);

    std::unique_ptr<SceneLoader> loader_;
    std::unique_ptr<KeyStore> keyStore_;
    std::string requestedScene_;
    std::string lastSceneRequest_;
    uint64_t scenesOpened_ = 0;
};

// Shortcut for game code.
inline Runtime& runtime() {
    return Runtime::current();
}

} // namespace rt
