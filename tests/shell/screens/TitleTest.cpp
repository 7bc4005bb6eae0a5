/*
 * Runs the splash and title screens in a SceneFixture and checks what shows, sounds or opens at
 * given times. Title loads the sample menu scene, registers an empty "selection1" for the play
 * button to open and runs one frame. Tests then move the clock with until(), press buttons through
 * clickUi() or call the controller's methods, and read the result from the active scene, the sound
 * calls, the device's opened links or the key store.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/SoundSource.h"
#include "platform/core/Settings.h"
#include "platform/device/Device.h"
#include "platform/scene/SceneLoader.h"
#include "platform/store/KeyStore.h"
#include "platform/ui/UiImage.h"
#include "shell/screens/LoadControl.h"
#include "shell/screens/MainController.h"
#include "support/SampleScene.h"
#include "support/SceneFixture.h"

using namespace rt;
using namespace rt::test;
using namespace game;

namespace {

// The sample title, with a stand-in hub to open.
struct Title {
    SceneFixture f;
    MainController* title = nullptr;
    Title() {
        EXPECT_TRUE(game::test::loadSampleScene(f, "menu", "menu.json"));
        f.runtime.loader().addSceneText("selection1", R"({"objects": []})");
        title = f.runtime.findFirstOfType<MainController>();
        f.run(1);
    }
    SceneObject& at(const std::string& path) { return *f.runtime.activeScene().findByPath(path); }
    // Takes a time since the runtime's first frame, not a duration: at 60 frames a second
    // until(1.05) aims at frame 63 and runs just the frames still missing. A time already reached
    // runs none.
    void until(double seconds) {
        int frames = static_cast<int>(std::lround(seconds * 60)) - static_cast<int>(f.runtime.frame());
        if (frames > 0) f.run(frames);
    }
    float scaleOf(int child) { return title->PlayButton->child(child).localScale().x; }
};

} // namespace

TEST(Splash, OpensTheTitleAfterItsDelay) {
    SceneFixture f("Load");
    f.runtime.loader().addSceneText("menu", R"({"objects": []})");
    f.object("splash").with<LoadControl>()->delay = 2;
    // The two checks bracket the delay of 2 s: nothing is requested at 1.95 s, and by 2.05 s the
    // scene has changed.
    f.runSeconds(1.95);
    EXPECT_EQ(f.runtime.lastSceneRequest(), "");
    f.runSeconds(0.1);
    EXPECT_EQ(f.runtime.activeSceneName(), "menu");
}

TEST(TitleScreen, ThePlayButtonComesInThenItsPartsPopInOneByOne) {
    Title t;
    EXPECT_FALSE(t.title->playPart->isPlaying());
    t.until(1.05);
    EXPECT_EQ(t.title->PlayButton->position(), t.title->playBtnPos->position());
    // Each part takes 0.5 s from 2 s on, one after the other (-1: growing now).
    struct Row {
        double at;
        float scales[4];
    };
    const Row rows[] = {{2.0, {0, 0, 0, 0}},
                        {2.55, {1, -1, 0, 0}},
                        {3.05, {1, 1, -1, 0}},
                        {3.55, {1, 1, 1, -1}},
                        {4.05, {1, 1, 1, 1}}};
    for (const Row& row : rows) {
        t.until(row.at);
        // A -1 entry is skipped because that child is between sizes: at 2.55 s child 0 is done and
        // child 1 has been growing for about 0.05 s.
        for (int i = 0; i < 4; ++i)
            if (row.scales[i] >= 0) {
                EXPECT_NEAR(t.scaleOf(i), row.scales[i], 1e-3f) << "child " << i << " at " << row.at;
            }
    }
}

TEST(TitleScreen, PlayOpensTheHubOneSecondAfterTheFirstPress) {
    Title t;
    t.until(4.5);
    t.f.clickUi(t.at("Canvas/PlayButton/play"));
    t.f.runSeconds(0.5);
    t.title->ToSelection(); // a second press within the second
    EXPECT_TRUE(t.title->playPart->isPlaying());
    EXPECT_EQ(t.at("sounds/touch").requirePart<SoundSource>().calls(),
              (std::vector<std::string>{"play touch", "play touch"}));
    // This ends about 0.95 s after the first press and the next step passes 1 s. Had the second
    // press restarted the wait, the menu would still be active then, only some 0.55 s after it.
    t.f.runSeconds(0.45);
    EXPECT_EQ(t.f.runtime.activeSceneName(), "menu");
    t.f.runSeconds(0.1);
    EXPECT_EQ(t.f.runtime.activeSceneName(), "selection1");
}

TEST(TitleScreen, RateAndMoreGamesOpenTheirStorePagesAndTheSoundIconFlips) {
    Settings::current().set("storeDetailsPrefix", "https://store.example.com/details?id=");
    Settings::current().set("storePage", "https://store.example.com/collection");
    Title t;
    t.title->RateUs();
    t.title->MoreGame();
    // The details prefix gets the app's identifier appended, while the collection page is opened
    // as it is set.
    EXPECT_EQ(t.f.runtime.service<Device>().openedLinks(),
              (std::vector<std::string>{"https://store.example.com/details?id=" + appIdentifier(),
                                        "https://store.example.com/collection"}));
    t.until(4.5);
    SceneObject& sound = t.at("Canvas/PlayButton/sound");
    t.f.clickUi(sound);
    // The stored flag is 1 when the sound is off. The default of -1 tells a missing key from a
    // stored 0.
    EXPECT_EQ(t.f.runtime.keyStore().readInt("bgsound", -1), 1);
    EXPECT_EQ(sound.requirePart<UiImage>().sprite(), t.title->SoundOff);
    t.f.clickUi(sound);
    EXPECT_EQ(t.f.runtime.keyStore().readInt("bgsound", -1), 0);
    EXPECT_EQ(sound.requirePart<UiImage>().sprite(), t.title->SoundOn);
}
