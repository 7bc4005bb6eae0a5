/*
 * Plays the sample level menu in a simulated runtime to check how its buttons bob, how a press
 * turns into a scene request, and how the stored "level" string locks buttons. A test builds a
 * Menu, which loads the scene, registers empty target scenes and may write the key, and then steps
 * time with run or runSeconds. Results are read from button positions, the log, the recorded
 * "btnClick" calls and the last scene request.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "../sound/SoundHubScene.h"
#include "platform/core/Random.h"
#include "platform/store/KeyStore.h"
#include "platform/ui/UiGroup.h"
#include "shell/screens/MenuManager.h"
#include "support/SampleScene.h"
#include "support/SceneFixture.h"

using namespace rt;
using namespace rt::test;
using namespace game;

namespace {

// The sample level menu: four bobbing buttons that open "level1" to "level4", here stand-ins.
struct Menu {
    SceneFixture f;
    MenuManager* menu = nullptr;
    explicit Menu(const char* level = nullptr) {
        EXPECT_TRUE(game::test::loadSampleScene(f, "LevelMenu", "LevelMenu.json"));
        for (const char* name : {"level1", "level2", "level3", "level4"})
            f.runtime.loader().addSceneText(name, R"({"objects": []})");
        // Null leaves the key absent, which is a case of its own: only the first button is then
        // open.
        if (level) f.runtime.keyStore().writeString("level", level);
        menu = f.runtime.findFirstOfType<MenuManager>();
    }
    // bob divides this by sin(t), so it needs buttons that rest at y 0 and a time whose sine is
    // not near zero. At 0.5 s the sine is about 0.48, so a y of 0.1 gives 0.21.
    float y(int n) { return menu->btns[n]->position().y; }
    // Button n's bob now, as speed x amplitude: its offset from rest over sin(t).
    float bob(int n) { return y(n) / std::sin(f.runtime.clock().time()); }
};

} // namespace

TEST(LevelMenu, ButtonsBobInTurnAlternatingOrAtRandomWithAmplitudesFromTheirRange) {
    Menu alternate;
    alternate.f.runSeconds(0.5);
    for (int n = 0; n < 4; ++n) {
        SCOPED_TRACE(n);
        float b = alternate.bob(n);
        EXPECT_EQ(b > 0, n % 2 == 1); // +1 for odd buttons, -1 for even
        EXPECT_GE(std::abs(b), 0.2f - 1e-4f);
        EXPECT_LE(std::abs(b), 0.25f + 1e-4f);
    }

    Menu random;
    random.menu->isAnimationRandomMode = true;
    // The menu draws from the seeded shared generator, and a private one with the same seed
    // replays its draws. The order must match: direction first, then amplitude, button by button.
    seedRandom(7);
    Random same(7);
    random.f.runSeconds(0.5);
    int up = 0;
    for (int n = 0; n < 4; ++n) {
        float speed = same.randomInt(0, 2) == 0 ? 1.f : -1.f;
        float amplitude = same.randomFloat(0.2f, 0.25f);
        EXPECT_NEAR(random.bob(n), speed * amplitude, 1e-4f) << n;
        up += speed > 0;
    }
    // Both directions must turn up among the four, or the case would not show that direction is
    // drawn.
    EXPECT_GT(up, 0);
    EXPECT_LT(up, 4);
}

TEST(LevelMenu, APressedButtonFreezesClicksAndOpensItsSceneAfterThreeTenths) {
    Menu m;
    m.f.runSeconds(1);
    m.f.clickUi(*m.menu->btns[0]);
    EXPECT_EQ(game::test::source("btnClick").calls().size(), 1u);
    // Button 1 is the control: it must keep moving while button 0 stands still.
    const float frozen = m.y(0), other = m.y(1);
    m.f.runSeconds(0.25);
    EXPECT_EQ(m.y(0), frozen);
    EXPECT_NE(m.y(1), other);
    EXPECT_EQ(m.f.runtime.lastSceneRequest(), "");
    m.f.runSeconds(0.1);
    EXPECT_EQ(m.f.runtime.lastSceneRequest(), "level1");
}

TEST(LevelMenu, AnIndexWithoutButtonOrSceneNameIsOneLineAndNothingElse) {
    Menu m("1111");
    m.f.runSeconds(0.5);
    // Index 3 still has its button but loses its name, while 4 and -1 lie outside the list.
    m.menu->levelNames.pop_back();
    m.menu->LoadLevel(3);
    m.menu->LoadLevel(4);
    m.menu->LoadLevel(-1);
    m.f.runSeconds(0.5);
    EXPECT_EQ(m.f.logCount("Menu MenuManager: level 3 has no entry in levelNames"), 1);
    EXPECT_EQ(m.f.logCount("Menu MenuManager: level 4 has no entry in levelNames"), 1);
    EXPECT_EQ(m.f.logCount("Menu MenuManager: level -1 has no entry in levelNames"), 1);
    EXPECT_EQ(m.f.runtime.lastSceneRequest(), "");
    EXPECT_TRUE(game::test::source("btnClick").calls().empty());
}

TEST(LevelMenu, EachLockedLevelShowsItsLockTakesNoTouchAndLogsFalse) {
    struct Row {
        const char* level;
        std::vector<bool> open;
    };
    // The six characters of "011101" cover more than the four buttons, so the last two go unread
    // here. The expected "False" lines are 3, 2 and 1.
    for (const Row& r :
         {Row{nullptr, {1, 0, 0, 0}}, Row{"1100", {1, 1, 0, 0}}, Row{"011101", {0, 1, 1, 1}}}) {
        SCOPED_TRACE(r.level ? r.level : "absent");
        Menu m(r.level);
        m.f.run(1);
        int locked = 0;
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(m.menu->locks[i]->activeSelf(), !r.open[i]) << i;
            EXPECT_EQ(m.menu->btns[i]->requirePart<UiGroup>().interactable(), r.open[i]) << i;
            locked += !r.open[i];
        }
        EXPECT_EQ(m.f.logCount("False"), locked);
    }
}
