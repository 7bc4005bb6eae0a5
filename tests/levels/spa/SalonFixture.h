#pragma once
// The salon's sample scenes (scenes/"Level 1.json", scenes/"Level 2.json") in a scene fixture,
// each under a name of the test's choice, since the controller branches on the scene's name.
// Frames of 1/60 s with one physics step each, so frames and overlapping steps count alike.
#include <functional>
#include <initializer_list>
#include <string>

#include "NailArtFixture.h"
#include "levels/spa/Level2N/Level2Drag.h"
#include "levels/spa/Level2N/Level2N.h"

namespace game::test {

class SalonScene : public SampleScene {
public:
    // Loads the file under the name; starts it unless told, so a test can set keys first.
    explicit SalonScene(const std::string& name = "Level 1", const std::string& file = "", bool start = true);
    void start();

    Level2N* c = nullptr;

    static Level2Drag& dragOf(const rt::SceneObject& tool) { return tool.requirePart<Level2Drag>(); }
    float bar() const { return c->StatusSlider->value(); }
    bool barShown() const { return c->StatusSlider->object().activeSelf(); }
    bool hitOn(const std::string& path);

    // Runs frames until the condition holds; the frames run, or -1 past the limit.
    int runUntil(const std::function<bool()>& condition, int limit = 3000);
    void untilPressable(const std::string& tool);
    // Waits for the tool, presses it, moves it over each target with two frames there, lets go.
    void visit(const std::string& tool, std::initializer_list<std::string> targets);
    // Holds the tool on the target until it is locked; the frames in which the bar rose.
    int holdUntilLocked(const std::string& tool, const std::string& target);

    // The sample's moves, as its input script plays them.
    void wash();
    void dryerAndCucumbers();
    void eyebrows();
    void circle(int i);
    void head(int i);
    void maskPass(const std::string& maskTool);
    void groomToSpray();
    void styleRub(std::initializer_list<int> spots);
};

} // namespace game::test
