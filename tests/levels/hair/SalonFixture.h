#pragma once
// The sample hair salon scene (scenes/level1.json) in a scene fixture: frames of 1/60 s with one
// physics step each, so counts of frames and of overlapping physics steps are the same.
#include <functional>
#include <string>

#include "levels/hair/level1/level1.h"
#include "levels/hair/level1/level1DragTool.h"
#include "support/SceneFixture.h"

namespace game::test {

class Salon {
public:
    Salon();

    rt::test::SceneFixture f;
    level1* c = nullptr;

    rt::SceneObject& at(const std::string& path);
    level1DragTool& dragOf(const rt::SceneObject& tool) const;
    int storedCoins();

    // Runs frames until the condition holds; the number of frames run, or -1 past the limit.
    int runUntil(const std::function<bool()>& condition, int limit = 2000);
    // Runs until the tool is pressable and unlocked.
    void untilArmed(const rt::SceneObject& tool);
    // Arms a tool as its step's arming routine does (and shows it), skipping the steps before.
    void armNow(rt::SceneObject& tool);

    // Presses the tool, moves it over each target in turn with one physics step there, and
    // keeps holding.
    void pressAndVisit(rt::SceneObject& tool, std::initializer_list<const rt::SceneObject*> targets);
    // Presses the tool and holds it over the target until the tool is locked; the physics
    // steps it overlapped, or -1.
    int rubUntilLocked(rt::SceneObject& tool, rt::SceneObject& target);

    // The styling stage reached as a player may: the skip button, the comb until done, and the
    // tool grid's arrival until the scissor is armed.
    void toStyling();
    // A styling tool of the grid by its name ("scissor", "curler2", the sprays "0".."4").
    rt::SceneObject& tool(const std::string& name);
    rt::SceneObject& cutSpot(int i);
    rt::SceneObject& styleSpot(int i);
    // The tool pressed, taken over the spots in turn and let go.
    void useOn(rt::SceneObject& tool, std::initializer_list<const rt::SceneObject*> spots);
};

} // namespace game::test
