/*
 * Plays a salon scene the way a player would, frame by frame, on top of the scene fixture f. The
 * moves are built from visit and holdUntilLocked, which both wait through untilPressable and
 * runUntil before they press. Every press is paired with a release in the same method, so moves
 * can follow each other. The caller keeps the order of the care, because a move played too early
 * waits for its tool until the frame limit.
 */
#include "SalonFixture.h"

#include <gtest/gtest.h>

#include "platform/physics/HitBox.h"

namespace game::test {

// Without a file the scene is read from the name plus ".json". Giving both runs one scene file
// under another name. The controller is looked up before the start, so c can be used even when the
// start is held back.
SalonScene::SalonScene(const std::string& name, const std::string& file, bool start)
    : SampleScene(file.empty() ? name + ".json" : file, name) {
    c = f.runtime.findFirstOfType<Level2N>();
    EXPECT_NE(c, nullptr);
    // The parameter hides the method of the same name, so the call needs this->.
    if (start) this->start();
}

void SalonScene::start() {
    f.start();
    f.run(1);
}

bool SalonScene::hitOn(const std::string& path) {
    rt::SceneObject& o = at(path);
    // Both conditions matter: an enabled hit box on a tool in a switched-off tray does not count
    // as pressable.
    return o.activeInTree() && o.requirePart<rt::HitBox>().enabled();
}

// The condition is tested before each frame, so one that already holds returns 0 and runs nothing.
// After the last frame it is tested once more, which can still return the limit itself.
int SalonScene::runUntil(const std::function<bool()>& condition, int limit) {
    for (int i = 0; i < limit; ++i) {
        if (condition()) return i;
        f.run(1);
    }
    return condition() ? limit : -1;
}

void SalonScene::untilPressable(const std::string& tool) {
    // A failed ASSERT leaves only this function, which must return void for it; the caller carries
    // on after it.
    ASSERT_GE(runUntil([&] { return hitOn(tool); }), 0) << tool << " never pressable";
    // Let a tray that brings the tool settle.
    f.runSeconds(0.6);
}

void SalonScene::visit(const std::string& tool, std::initializer_list<std::string> targets) {
    untilPressable(tool);
    f.press(at(tool));
    for (const std::string& t : targets) {
        f.drag(at(t), 1);
        f.run(2);
    }
    f.release();
}

int SalonScene::holdUntilLocked(const std::string& tool, const std::string& target) {
    untilPressable(tool);
    rt::SceneObject& t = at(tool);
    f.press(t);
    f.drag(at(target), 1);
    int rises = 0;
    float last = bar();
    // Ends when the tool locks or after 3000 frames, which is 50 s. Only rises are counted, so
    // frames in which the bar stands still do not change the result.
    for (int i = 0; i < 3000 && !dragOf(t).isStop; ++i) {
        f.run(1);
        if (bar() > last) ++rises;
        last = bar();
    }
    f.release();
    // The step that completes resets the bar: it counts too.
    return dragOf(t).isStop ? rises + 1 : -1;
}

void SalonScene::wash() {
    // Shampoo and shower work on the same three spots, the towel on the water drops.
    for (const char* tool : {"trays/set1/shampoo", "trays/set1/shower"})
        visit(tool, {"girl/ShampDropParent/0", "girl/ShampDropParent/1", "girl/ShampDropParent/2"});
    visit("trays/set1/towel", {"girl/waterDropParent/0", "girl/waterDropParent/1", "girl/waterDropParent/2"});
}

void SalonScene::dryerAndCucumbers() {
    // A hold that never locks returns -1, so this check catches it before the cucumbers are tried.
    EXPECT_GT(holdUntilLocked("trays/set2/Dryer", "girl/faceCollider"), 0);
    visit("trays/set2/cocumberCollider", {"girl/cocL/cocumber", "girl/cocR/cocumber"});
}

void SalonScene::eyebrows() {
    std::string hair = "girl/brows/hair";
    visit("trays/set5/EyeBrow",
          {hair + "0", hair + "1", hair + "2", hair + "3", hair + "4", hair + "5", hair + "6", hair + "7"});
}

void SalonScene::circle(int i) {
    visit("trays/set5/cRemover", {"girl/circles/" + std::to_string(i)});
    f.runSeconds(2.0);
}

void SalonScene::head(int i) {
    EXPECT_GT(holdUntilLocked("trays/set5/hRemover", "girl/heads/head" + std::to_string(i)), 0);
}

// Both mask passes share the shower, the towel and their targets; only the mask tool differs.
void SalonScene::maskPass(const std::string& maskTool) {
    const std::string s = "girl/FaceMask/spot";
    visit(maskTool, {s + "0", s + "1", s + "2"});
    visit("trays/set6/shower3", {s + "0", s + "1", s + "2"});
    const std::string d = "girl/WaterParent3/drop";
    visit("trays/set6/Towel3", {d + "0", d + "1", d + "2"});
}

// Ends with the spray ready but not pressed, so a test can measure the spray itself.
void SalonScene::groomToSpray() {
    visit("trays/set2/maskTool", {"girl/maskLayer/spot0", "girl/maskLayer/spot1"});
    visit("trays/set2/shower2", {"girl/maskLayer/spot0", "girl/maskLayer/spot1"});
    const std::string b = "girl/cutMaskParent/spot";
    visit("trays/set4/scessor", {b + "0", b + "1", b + "2"});
    visit("trays/set4/comb", {b + "0", b + "1", b + "2"});
    visit("trays/set7/cream", {"girl/CreamMask/spot0", "girl/CreamMask/spot1"});
    visit("trays/set7/razor", {"girl/CreamMask/spot0", "girl/CreamMask/spot1"});
}

void SalonScene::styleRub(std::initializer_list<int> spots) {
    rt::SceneObject& comb = at("StyleWorking/StyleComb");
    // The same comb serves each rub and may still be locked from the last one, so the wait asks
    // for it to be free as well as pressable.
    runUntil([&] { return !dragOf(comb).isStop && hitOn("StyleWorking/StyleComb"); });
    f.runSeconds(0.4);
    f.press(comb);
    for (int i : spots) {
        f.drag(at("girl/StyleMaskParent/spot" + std::to_string(i)), 1);
        f.run(2);
    }
    f.release();
}

} // namespace game::test
