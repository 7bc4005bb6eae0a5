/*
 * Runs a blinking eye through simulated time and checks which frame its overlays show, how a held
 * closed eye behaves, and how the stored grade picks its sprites, marker and body. EyeScene fills
 * the control before the first frame, when the control reads the grade and begins its cycle, so a
 * test changes arrays, flags and the stored grade before its first run. After that the tests read
 * the result through shown().
 */
#include <gtest/gtest.h>

#include "platform/core/Random.h"
#include "platform/draw/SpriteCodec.h"
#include "platform/draw/SpriteView.h"
#include "platform/runtime/Runtime.h"
#include "platform/store/KeyStore.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"
#include "shell/behaviours/EyeBlinkControl.h"
#include "support/SceneFixture.h"

using namespace rt;
using namespace rt::test;
using namespace game;

namespace {

SpritePtr frame(float shade) {
    return makeRectSprite({shade, shade, shade, 1}, 10, 10, 100);
}

// An eye with both overlays and five sets of three frames; set s frame k has shade s/10 + k/100.
struct EyeScene {
    SceneFixture f;
    SceneObject& eye = f.object("eye").object();
    UiImage& img = eye.addPart<UiImage>();
    SpriteView& view = eye.addPart<SpriteView>();
    // Must be declared before c: the initialiser of c calls makeEye, which fills this vector, and
    // members are built in order of declaration.
    std::vector<std::vector<SpritePtr>> sets;
    EyeBlinkControl& c;

    explicit EyeScene(bool scripted = true) : c(makeEye(scripted)) {}

    EyeBlinkControl& makeEye(bool scripted) {
        eye.addPart<UiRect>();
        auto& e = eye.addPart<EyeBlinkControl>();
        e.isScriptControl = scripted;
        // Set s goes into the list of the same number. The copy in sets stays as it was, so a test
        // can shorten one of the control's lists and still compare with the full set.
        std::vector<SpritePtr>* lists[] = {&e.sprs0, &e.sprs1, &e.sprs2, &e.sprs3, &e.sprs4};
        for (int s = 0; s < 5; ++s) {
            sets.push_back({frame(s / 10.f), frame(s / 10.f + 0.01f), frame(s / 10.f + 0.02f)});
            *lists[s] = sets.back();
        }
        return e;
    }
    // -1 when the overlay is hidden, else the frame index shown on both overlays.
    int shown() const {
        if (!img.enabled()) return -1;
        for (int k = 0; k < static_cast<int>(c.curSprs.size()); ++k)
            if (img.sprite() == c.curSprs[k] && view.sprite() == c.curSprs[k]) return k;
        // The overlay is on, but the two images disagree or show a sprite outside curSprs. No test
        // expects this value, and it does not count as a blink.
        return -2;
    }
};

} // namespace

TEST(EyeBlink, BlinksThroughItsFramesAfterTheDrawnDelayAndAgain) {
    seedRandom(7);
    // A second generator with the same seed foretells the first delay. This holds only while
    // nothing else draws a number between the seeding and the eye's own draw.
    float delay = Random(7).randomFloat(2, 3);
    EyeScene t;
    t.f.run(1);
    EXPECT_EQ(t.shown(), -1);
    // Frame k shown from these times on (after the delay), each 0.1, 0.1, 0.2, 0.1, 0.05 s.
    struct Row {
        double at;
        int frame;
    } rows[] = {{0.05, 0}, {0.15, 1}, {0.25, 2}, {0.45, 1}, {0.52, 0}, {0.6, -1}};
    double now = 0;
    for (const Row& r : rows) {
        // runSeconds is relative, so only the step from the last row is run. The frames change at
        // 0.1, 0.2, 0.4 and 0.5 s and the overlay hides at 0.55 s; each row looks between two
        // changes.
        t.f.runSeconds(delay + r.at - now);
        now = delay + r.at;
        EXPECT_EQ(t.shown(), r.frame) << "at " << r.at;
    }
    // The next blink comes 2 to 3 s later.
    t.f.runSeconds(1.9);
    // The blink ended 0.05 s before the last row, so 1.95 s have passed, still short of the
    // shortest delay.
    EXPECT_EQ(t.shown(), -1);
    bool blinked = false;
    // Seventy frames add about 1.17 s, which takes the wait just past the longest delay of 3 s.
    // Looking after each frame keeps a blink of 0.55 s from slipping by.
    for (int i = 0; i < 70 && !blinked; ++i) {
        t.f.run(1);
        blinked = t.shown() >= 0;
    }
    EXPECT_TRUE(blinked);
}

TEST(EyeBlink, CloseEyeHoldsTheClosedFrameUntilOpenEye) {
    EyeScene t;
    t.f.run(1);
    t.f.runSeconds(3.1); // inside the first blink (delay 2..3 s)
    t.c.CloseEye();
    EXPECT_TRUE(t.c.isEyeClose);
    EXPECT_EQ(t.shown(), 2);
    // Twice the longest delay, so a cycle still running would have changed the frame.
    t.f.runSeconds(6);
    EXPECT_EQ(t.shown(), 2); // no blink while held
    t.c.OpenEye();
    EXPECT_FALSE(t.c.isEyeClose);
    // Opening does not hide the overlay at once: it steps back through the half-open frame first
    // and is hidden within 0.2 s.
    EXPECT_EQ(t.shown(), 1);
    t.f.runSeconds(0.2);
    EXPECT_EQ(t.shown(), -1);
}

TEST(EyeBlink, DeactivationEndsTheCycleOnlyUnderScriptControl) {
    for (bool scripted : {true, false}) {
        EyeScene t(scripted);
        t.f.run(1);
        // Gives the eye without script control a visible held frame, so that the test can tell
        // whether deactivation leaves it alone.
        if (!scripted) t.c.CloseEye();
        t.eye.setActive(false);
        // Binds only under script control, where switching the object off has to hide the overlay
        // at once.
        EXPECT_FALSE(t.img.enabled() && scripted);
        t.eye.setActive(true);
        if (scripted) {
            t.f.runSeconds(1.9);
            EXPECT_EQ(t.shown(), -1); // a fresh 2..3 s delay
            bool blinked = false;
            // 1.9 s plus 72 frames is 3.1 s, past the longest fresh delay.
            for (int i = 0; i < 72 && !blinked; ++i) {
                t.f.run(1);
                blinked = t.shown() >= 0;
            }
            EXPECT_TRUE(blinked);
        } else {
            EXPECT_EQ(t.shown(), 2) << "the held frame stays";
        }
    }
}

TEST(EyeBlink, GradeChoosesTheSetMarkerAndBodySprite) {
    EyeScene t;
    // Grade 3 picks entry 3 of every array. Marker 3 stands at x = 3 with scale 1 + 3 * 0.1 = 1.3,
    // and the eye takes over both.
    t.f.runtime.keyStore().writeInt("Grade", 3);
    // The marker and the body sprite are each applied under their own flag, so both are set here.
    t.c.isEyeChange = true;
    t.c.isBodyChange = true;
    SceneObject& body = t.f.object("body").object();
    body.addPart<UiImage>();
    body.addPart<UiRect>();
    t.c.body = body;
    for (int i = 0; i < 5; ++i) {
        SceneObject& m = t.f.object("m" + std::to_string(i)).object();
        m.setPosition({float(i), 1, 0});
        m.setLocalScale({1 + i * 0.1f, 1, 1});
        t.c.myPos.push_back(m);
        t.c.bodySprs.push_back(frame(0.5f + i * 0.1f));
    }
    t.f.run(1);
    EXPECT_EQ(t.c.myId, 3);
    EXPECT_EQ(t.c.curSprs, t.sets[3]);
    EXPECT_FLOAT_EQ(t.eye.position().x, 3);
    EXPECT_FLOAT_EQ(t.eye.localScale().x, 1.3f);
    EXPECT_EQ(body.requirePart<UiImage>().sprite(), t.c.bodySprs[3]);
}

TEST(EyeBlink, AGradePastTheArraysKeepsWhatSceneDataSetWithOneLineEach) {
    EyeScene t;
    t.f.runtime.keyStore().writeInt("Grade", 4);
    t.c.isEyeChange = true;
    t.c.isBodyChange = true;
    // Every array is too short for grade 4: this set has two frames, and myPos and bodySprs hold
    // one entry each. Each shortage is logged separately and leaves its own aspect as it was.
    t.c.sprs4.resize(2); // a set short of its closed frame
    t.c.curSprs = t.sets[0];
    SceneObject& m = t.f.object("m").object();
    m.setPosition({5, 5, 0});
    t.c.myPos = {m};
    t.c.bodySprs = {frame(0.9f)};
    SceneObject& body = t.f.object("body").object();
    body.addPart<UiImage>();
    t.c.body = body;
    // Away from the marker at x = 5, so a wrong fallback to the only entry would show.
    t.eye.setPosition({-1, 0, 0});
    t.f.run(1);
    EXPECT_EQ(t.c.curSprs, t.sets[0]);
    EXPECT_FLOAT_EQ(t.eye.position().x, -1);
    EXPECT_EQ(body.requirePart<UiImage>().sprite(), nullptr);
    EXPECT_EQ(t.f.logCount("lacks its three frames"), 1);
    EXPECT_EQ(t.f.logCount("set 4 has no entry in myPos"), 1);
    EXPECT_EQ(t.f.logCount("set 4 has no entry in bodySprs"), 1);
}
