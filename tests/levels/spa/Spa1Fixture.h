#pragma once
// A sample spa scene (scenes/Level1Part1.json, or Level1Part2.json) in a scene fixture: frames of
// 1/60 s with one physics step each, so counts of frames and of overlapping physics steps are the
// same.
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "levels/spa/Level1Manager/Drag.h"
#include "levels/spa/Level1Manager/Level1Manager.h"
#include "support/SceneFixture.h"

namespace game::test {

class Spa1 {
public:
    // The scene file's scene, loaded under its own name or the one given.
    explicit Spa1(const std::string& scene = "Level1Part1", const std::string& loadAs = "");

    rt::test::SceneFixture f;
    Level1Manager* c = nullptr;

    rt::SceneObject& at(const std::string& path);
    static Drag& dragOf(const rt::SceneObject& tool);
    float bar() const;
    bool barShown() const;

    // Runs frames until the condition holds; the number of frames run, or -1 past the limit.
    int runUntil(const std::function<bool()>& condition, int limit = 3000);
    // Runs until the tool takes a press (its hit area on), and, unless it is a bottle, is free.
    void untilPressable(const rt::SceneObject& tool);
    void untilArmed(const rt::SceneObject& tool);

    // Presses the tool, moves it over each target in turn with one physics step there, and
    // keeps holding.
    void pressAndVisit(rt::SceneObject& tool, std::initializer_list<const char*> targets);
    // Presses the tool and holds it over the target until the tool is locked; the physics
    // steps it overlapped, or -1. Still held afterwards.
    int rubUntilLocked(rt::SceneObject& tool, rt::SceneObject& target);
    // Arms, presses, removes the dark circle, lets go and waits for the removal to finish.
    void removeCircle(const std::string& circle);

    // The chains as the sample's input script plays them.
    void playFaceChain();
    void playHandChain();
    // The five cuts, from the first arming of the cutter; then the five files too.
    void playCuts();
    void playNailChain();

    // In "Level1Part2": the start button, then the damaged spots shown 1 s later.
    void startDamagedNails();
    // Presses the tool and moves it over each object in turn with one physics step there; keeps
    // holding.
    void pressAndTouch(rt::SceneObject& tool, const std::vector<rt::SceneObject*>& targets);
    // The spots of nail i, whatever its stroke count names it now.
    std::vector<rt::SceneObject*> nailSpots(int nail);
    // The three damaged spots, then four strokes on each nail with the nail cutter and again with
    // the nail filer.
    void playDamagedNails();
};

} // namespace game::test
