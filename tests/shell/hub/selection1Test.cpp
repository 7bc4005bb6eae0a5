#include <gtest/gtest.h>

#include "HubFixture.h"
#include "platform/audio/SoundSource.h"
#include "platform/physics/HitBox.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiScrollView.h"
#include "shell/ads/RewardAdScript.h"

using namespace game;
using namespace game::test;

namespace {

struct HubState {
    float sb;
    bool hand, panel, panelTouch, girl0, scrolling;
    bool operator==(const HubState&) const = default;
};

std::ostream& operator<<(std::ostream& o, const HubState& s) {
    return o << "sb " << s.sb << " hand " << s.hand << " panel " << s.panel << " touch " << s.panelTouch
             << " girl0 " << s.girl0 << " scrolling " << s.scrolling;
}

HubState stateOf(HubScene& h) {
    return {h.hub->sb->value(),
            h.at("handPointer").activeSelf(),
            h.at("Canvas/btnPanel").activeSelf(),
            h.panelTakesTouches(),
            h.touchable("girls/0"),
            h.at("Canvas/bgScroll").requirePart<rt::UiScrollView>().horizontal()};
}

} // namespace

TEST(GirlHub, OpensScrollsAndAnswersATapOnItsTimeline) {
    HubScene h;
    h.hub->girlPos[0] = 0.8f; // so that her scroll and the opening one differ
    enum Act { none, tapGirl, closePanel };
    struct Row {
        double at;
        Act act;
        float sbLow, sbHigh;
        HubState want; // sb not compared
    };
    // The bar starts at 0.5; the opening scroll runs it to 0 from 0.5 s to 2.5 s, and a girl's
    // scroll runs beside it, writing after it while both run.
    const Row rows[] = {
        {0.1, none, 0.5f, 0.5f, {0, false, false, false, true, true}},
        {0.6, none, 0.45f, 0.49f, {0, false, false, false, true, true}},
        {1.0, tapGirl, 0.55f, 0.8f, {0, false, true, false, false, false}}, // read 0.1 s after the tap
        {1.5, none, 0.2f, 0.3f, {0, false, true, true, false, false}},      // the panel takes touches
        {2.5, none, 0, 0, {0, false, true, true, false, false}},            // the strip at 0 for good
        {3.0, none, 0, 0, {0, true, true, true, false, false}},             // the hint hand shows anyway
        {3.5, closePanel, 0, 0, {0, true, true, false, false, false}},
        {4.0, none, 0, 0, {0, true, true, false, true, true}}, // the panel stays shown
    };
    for (const Row& row : rows) {
        h.until(row.act == none ? row.at + 3.0 / 60 : row.at);
        if (row.act == tapGirl) {
            h.tap("girls/0");
            h.until(row.at + 0.1);
        }
        if (row.act == closePanel) h.click("Canvas/btnPanel/close");
        HubState got = stateOf(h);
        EXPECT_GE(got.sb, row.sbLow) << "at " << row.at;
        EXPECT_LE(got.sb, row.sbHigh) << "at " << row.at;
        got.sb = 0;
        EXPECT_EQ(got, row.want) << "at " << row.at;
    }
    EXPECT_EQ(h.stored("girlSelected"), 0);
    EXPECT_EQ(h.at("Canvas/gName").requirePart<rt::UiImage>().sprite(), h.hub->girlsNameSprite[0]);
    EXPECT_EQ(h.at("sounds/name0").requirePart<rt::SoundSource>().calls(),
              std::vector<std::string>{"play name0"});
    EXPECT_TRUE(h.at("sounds/name1").requirePart<rt::SoundSource>().calls().empty());
}

TEST(GirlHub, ALockedGirlStaysUntouchableAfterAClose) {
    HubScene h;
    h.until(1);
    h.tap("girls/1"); // her badge is in front
    EXPECT_EQ(h.stored("girlSelected"), -1);
    EXPECT_TRUE(h.at("Canvas/WatchVideoAd").activeSelf());
    h.click("Canvas/WatchVideoAd/noVideo");
    h.until(4);
    EXPECT_FALSE(h.at("Canvas/WatchVideoAd").activeSelf());

    h.tap("girls/0");
    h.click("Canvas/btnPanel/close");
    h.until(5);
    EXPECT_TRUE(h.touchable("girls/0"));
    EXPECT_FALSE(h.touchable("girls/1"));
    h.tap("girls/1");
    EXPECT_EQ(h.stored("girlSelected"), 0);
}

TEST(GirlHub, AGirlUnlockedWhileThePanelIsOpenAnswersAfterTheClose) {
    HubScene h;
    h.until(1);
    h.tap("girls/0");
    h.tap("girls/1/lock");
    h.click("Canvas/WatchVideoAd/reward");
    EXPECT_EQ(h.stored("lock1"), 1);
    EXPECT_FALSE(h.at("girls/1/lock").activeSelf());
    h.click("Canvas/btnPanel/close");
    h.until(2);
    EXPECT_TRUE(h.touchable("girls/1"));
    h.tap("girls/1");
    EXPECT_EQ(h.stored("girlSelected"), 1);

    // Unlocked for good: the next hub opens with her badge hidden and her touch area on.
    h.click("Canvas/backbtn"); // inactive outside decoration mode: no click
    h.hub->replay();
    h.f.run(2);
    h.reload();
    EXPECT_FALSE(h.at("girls/1/lock").activeSelf());
    EXPECT_TRUE(h.touchable("girls/1"));
}

TEST(GirlHub, TheLevelButtonPlaysTheClickAndOpensItsLevelAtOnce) {
    HubScene h;
    h.until(1);
    h.tap("girls/0");
    h.until(2);
    h.click("Canvas/btnPanel/level1");
    EXPECT_TRUE(h.f.logHas("scene not found: level1"));
    EXPECT_TRUE(h.at("effects/clickParticle").requirePart<rt::EffectEmitter>().isPlaying());
    EXPECT_EQ(h.at("effects/clickParticle").position(), h.at("Canvas/btnPanel/level1").position());
    EXPECT_FALSE(h.at("sounds/selecSound").requirePart<rt::SoundSource>().calls().empty());
}
