#pragma once
// The sample make-up scene (scenes/level4.json) in a scene fixture: frames of 1/60 s with one
// physics step each. Helpers read like the player's moves: choose a girl, open a category, pick
// an item, paint spots with the category's brush.
#include <functional>
#include <initializer_list>
#include <string>

#include "levels/makeup/level4/level4.h"
#include "levels/makeup/level4/level4DragTool.h"
#include "support/SceneFixture.h"

namespace game::test {

// World positions read back through a parent differ from the ones written in the last bits.
inline bool closeTo(rt::Vec3 a, rt::Vec3 b) {
    return rt::distance(a, b) < 1e-5f;
}

class MakeUp {
public:
    MakeUp();

    rt::test::SceneFixture f;
    level4* c = nullptr;

    rt::SceneObject& at(const std::string& path);
    level4DragTool& dragOf(const rt::SceneObject& brush) const;
    rt::SceneObject& brush(const std::string& name) { return at("brushes/" + name); }
    rt::SceneObject& spot(int girl, int group, int i);
    rt::SceneObject& group(int girl, int k);
    rt::SceneObject& front(int girl, int k);
    rt::SceneObject& back(int girl, int k);
    rt::SceneObject& grid(int k) { return at("Canvas/grids/grid" + std::to_string(k)); }
    rt::SceneObject& item(int k, int i);
    // The category button of the bar shown for the girl.
    rt::SceneObject& categoryButton(int girl, int k);
    int storedCoins();

    void chooseGirl(int girl);
    // Opens the category from the girl's bar and waits for the grid's entry.
    void openCategory(int girl, int k);
    void pickItem(int k, int i);
    // Presses the brush, moves it over each spot with one physics step there, and keeps holding.
    void paint(rt::SceneObject& brush, std::initializer_list<rt::SceneObject*> spots);
    // Girl chosen, category opened, item picked and its brush armed.
    void readyToPaint(int girl, int k, int i = 0);

    int runUntil(const std::function<bool()>& condition, int limit = 2000);
};

} // namespace game::test
