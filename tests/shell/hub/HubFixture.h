#pragma once
// The sample hub (scenes/selection1.json) in a scene fixture, loaded as "selection1" so that a
// replay rebuilds it; with helpers that read like the player's moves.
#include <functional>
#include <string>

#include "platform/store/KeyStore.h"
#include "shell/hub/selection1.h"
#include "support/SceneFixture.h"

namespace game::test {

class HubScene {
public:
    // Built and run for its first frame. `before` writes keys first (a stored room, an unlock).
    explicit HubScene(const std::function<void(rt::Runtime&)>& before = {});

    rt::test::SceneFixture f;
    selection1* hub = nullptr;

    rt::SceneObject& at(const std::string& path);
    // Runs frames until the hub has been open that long (frames of 1/60 s since it was built).
    void until(double seconds);
    // Re-reads the controller after a reopen.
    void reload();
    // A press and a release on a world object.
    void tap(const std::string& path);
    void click(const std::string& path) { f.clickUi(at(path)); }
    bool touchable(const std::string& path);
    bool panelTakesTouches();
    int stored(const std::string& key) { return f.runtime.keyStore().readInt(key, -1); }
    // The sprite that the item button k of the grid shows.
    rt::SpritePtr itemSprite(const std::string& grid, int k);
    rt::SpritePtr pieceSprite(const std::string& piece);
};

} // namespace game::test
