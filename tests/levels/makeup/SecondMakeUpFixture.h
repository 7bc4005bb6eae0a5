#pragma once
// The sample second make-up scene (scenes/level3MakeUp.json) in a scene fixture: frames of
// 1/60 s with one physics step each. Helpers read like the player's moves.
#include <initializer_list>
#include <string>

#include "levels/makeup/levelMakeUp/levelMakeUp.h"
#include "levels/makeup/levelMakeUp/makeUpDrag.h"
#include "support/SceneFixture.h"

namespace game::test {

class SecondMakeUp {
public:
    SecondMakeUp();

    rt::test::SceneFixture f;
    levelMakeUp* c = nullptr;

    rt::SceneObject& at(const std::string& path);
    rt::SceneObject& brush(const std::string& holder) { return at("brushes/" + holder + "/brush"); }
    makeUpDrag& dragOf(const rt::SceneObject& tool) const { return tool.requirePart<makeUpDrag>(); }
    rt::SceneObject& layer(int girl, int k);
    rt::SceneObject& front(int girl, int k) { return layer(girl, k).child(0); }
    rt::SceneObject& spot(int girl, int k, int i);
    rt::SceneObject& item(int k, int i);
    rt::SceneObject& star(int n);
    const rt::SpritePtr& spriteOf(const rt::SceneObject& o) const;

    void chooseGirl(int girl);
    // The category button, then the grid's arrival.
    void openCategory(int k);
    // The item button, then the brush's arrival.
    void pickBrushItem(int k, int i);
    // Presses the brush and moves it over each spot with one physics step there; keeps holding.
    void paint(rt::SceneObject& brush, std::initializer_list<rt::SceneObject*> spots);
    void readyToPaint(int girl, int k, int i = 0);
};

} // namespace game::test
