#pragma once
// A braid salon sample (scenes/level2.json or scenes/level3.json) in a scene fixture, with the
// player's moves: pick a style, paint a spot with a brush, pick a colour group and a layer.
// Every spot group of the samples has two spots, so one painted spot ends a brush step.
#include <functional>
#include <string>

#include "levels/hair/BraidBrush.h"
#include "levels/hair/BraidSalonCore.h"
#include "support/SceneFixture.h"

namespace game::test {

class BraidScene {
public:
    // "level2" or "level3"; loaded under another name, so scene buttons only ask. The style grid
    // is up when the constructor returns.
    explicit BraidScene(const std::string& salon);

    rt::test::SceneFixture f;
    std::string salon;
    BraidSalonCore* c = nullptr;

    rt::SceneObject& at(const std::string& path);
    rt::SceneObject& brush(int n);
    BraidBrush& tool(int n);
    int storedCoins();
    int runUntil(const std::function<bool()>& condition, int limit = 600);

    rt::SceneObject& styleSpot(int style, int k = 0);
    rt::SceneObject& braidSpot(int style, int k = 0);
    rt::SceneObject& colourSpot(int style, int layer, int k = 0);

    void pickStyle(int style);
    // Waits for the brush to be armed and still, presses it, takes it onto the spot for one
    // physics step, and lets go unless told to hold.
    void paint(int n, rt::SceneObject& spot, bool hold = false);
    // Style and braid painted; the colour grid in.
    void toColourStage(int style);
    void pickGroup(int style, int group);
    void pickLayer(int group, int layer);
};

} // namespace game::test
