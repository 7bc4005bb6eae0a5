/*
 * Presses and drags world objects of the sample hub that carry selectionDrag. A press plays the
 * click sound, notes the object's position in startPos and gets one answer at most: a reward
 * offer, a girl's selection or a decoration grid. A drag moves the object with the pointer unless
 * isStop is set.
 */
#include <gtest/gtest.h>

#include "HubFixture.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/audio/SoundSource.h"
#include "platform/input/PointerInput.h"
#include "platform/physics/HitBox.h"
#include "shell/behaviours/ScaleHelper2.h"
#include "shell/hub/selectionDrag.h"

using namespace game;
using namespace game::test;

TEST(HubPress, EachTagGetsItsOwnAnswerAfterTheClick) {
    struct Row {
        const char* path;
        bool offer, girl, grid;
    };
    const Row rows[] = {
        {"girls/0", false, true, false},
        {"girls/1/lock", true, false, false}, // a badge selects no girl and opens no grid
        {"room/decoButtons/2", false, false, true},
        {"plain", false, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        HubScene h;
        // Has a touch area and selectionDrag but none of the sample's roles, so it should get the
        // click sound and nothing else.
        h.f.object("plain").at({-6, 3.5f, 0}).with<rt::HitBox>().with<selectionDrag>();
        h.click("Canvas/decotn");
        // Decoration mode shows the piece buttons but hides the girls; switching them on again
        // lets every row run in the same state.
        h.at("girls/0").setActive(true);
        h.at("girls/1").setActive(true);
        h.f.run(1);
        rt::SceneObject& pressed = h.at(row.path);
        // Moved after the scene was built, so that startPos can match only if it is taken at the
        // press.
        pressed.setPosition(pressed.position() + rt::Vec3{0.1f, 0, 0});
        h.tap(row.path);
        EXPECT_EQ(h.at("sounds/selecSound").requirePart<rt::SoundSource>().calls(),
                  std::vector<std::string>{"play selecSound"});
        EXPECT_EQ(h.at("Canvas/WatchVideoAd").activeSelf(), row.offer);
        // A missing key reads as -1, so only a real selection of girl 0 gives 0.
        EXPECT_EQ(h.stored("girlSelected") == 0, row.girl);
        EXPECT_EQ(h.at("Canvas/grids/tableGrid").activeSelf(), row.grid);
        EXPECT_EQ(pressed.requirePart<selectionDrag>().startPos, pressed.position());
    }
}

TEST(HubPress, ABadgeWithoutARewardScriptOffersNothing) {
    HubScene h;
    // With the script's object gone the badge's press has nothing to show the offer, so it logs
    // one line and the panel stays hidden.
    h.f.runtime.destroy(h.at("reward"));
    h.f.run(1);
    h.tap("girls/1/lock");
    EXPECT_FALSE(h.at("Canvas/WatchVideoAd").activeSelf());
    EXPECT_EQ(h.f.logCount("no RewardAdScript in this scene"), 1);
}

TEST(HubPress, ADragMovesOnlyAnObjectThatIsNotStoppedAndStopsItsAnimation) {
    for (bool stopped : {true, false}) {
        SCOPED_TRACE(stopped);
        HubScene h;
        rt::SceneObject& girl = h.at("girls/0");
        // The depth of 0.5 shows that a drag takes x and y from the pointer and keeps the object's
        // own z.
        girl.setPosition({-3, -1.5f, 0.5f});
        girl.requirePart<selectionDrag>().isStop = stopped;
        auto& clip = girl.addPart<rt::ClipPlayer>();
        auto& pulse = girl.addPart<ScaleHelper2>();
        h.f.run(1);
        h.f.press(girl);
        h.f.drag(rt::Vec2{900, 200}, 3);
        // Read while the pointer is still held, so the expected position follows from the input
        // and needs no fixed number.
        rt::Vec3 pointer = rt::pointerInput().worldPosition(0);
        if (stopped) {
            EXPECT_EQ(girl.position(), (rt::Vec3{-3, -1.5f, 0.5f}));
            EXPECT_TRUE(pulse.enabled());
        } else {
            EXPECT_EQ(girl.position(), (rt::Vec3{pointer.x, pointer.y, 0.5f}));
            EXPECT_FALSE(pulse.enabled());
            EXPECT_FALSE(clip.isPlaying());
        }
        // Kept to compare after the release: ten frames later the object must still be where it
        // was let go.
        rt::Vec3 held = girl.position();
        h.f.release();
        h.f.run(10);
        EXPECT_EQ(girl.position(), held); // no glide home
    }
}
