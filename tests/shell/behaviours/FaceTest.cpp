/*
 * Checks the parts of a face, namely an eyelid that closes at random intervals and a mouth that
 * talks in a loop, and a control that fits an object to the stored grade. The timed tests step one
 * frame at a time and note when the picture changes, then compare those frame numbers with the
 * expected durations at 60 frames a second. The grade tests store the grade before the first
 * frame, because it is applied then, and look at the object afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "game/Registry.h"
#include "platform/core/Random.h"
#include "platform/draw/SpriteAsset.h"
#include "platform/scene/SceneLoader.h"
#include "platform/sched/Scheduler.h"
#include "platform/store/KeyStore.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"
#include "shell/behaviours/EyeClose.h"
#include "shell/behaviours/GradeControl.h"
#include "shell/behaviours/LipControl.h"
#include "support/SceneFixture.h"

using namespace rt;
using namespace rt::test;
using namespace game;

namespace {

std::vector<SpritePtr> frames(float shade) {
    return {makeRectSprite({shade, 0, 0, 1}, 10, 10), makeRectSprite({shade, 0.5f, 0, 1}, 20, 20),
            makeRectSprite({shade, 1, 0, 1}, 30, 30)};
}

// Gives -1 for a sprite that is not in the set, the same value watch uses for a hidden image.
int indexOf(const std::vector<SpritePtr>& set, const SpritePtr& s) {
    auto it = std::find(set.begin(), set.end(), s);
    return it == set.end() ? -1 : static_cast<int>(it - set.begin());
}

// The frames an image shows, each with the frame (counted from 1) at which it came.
using Shown = std::vector<std::pair<int, int>>;
// Only changes are noted, so {1, 0}, {7, 1} means that frame 0 was shown for six frames and frame
// 1 from the seventh on. The first frame is noted whatever it shows, and counting begins anew with
// each call.
Shown watch(SceneFixture& f, const UiImage& img, const std::vector<SpritePtr>& set, int count) {
    Shown out;
    for (int i = 1; i <= count; ++i) {
        f.run(1);
        int k = img.enabled() ? indexOf(set, img.sprite()) : -1;
        if (out.empty() || out.back().second != k) out.push_back({i, k});
    }
    return out;
}

// The image and the rect are added before the LipControl, and the sets are filled before the first
// frame, in which the control takes set 0. The image starts disabled, so if it shows later the
// control has enabled it.
struct Mouth {
    SceneFixture f;
    Built<UiImage> img = f.object("mouth").with<UiImage>();
    LipControl& lips = img.with<UiRect>().object().addPart<LipControl>();
    Mouth() {
        lips.sprs0 = frames(0);
        lips.sprs1 = frames(0.5f);
        lips.isScriptControl = true;
        img->setEnabled(false);
        f.run(1);
    }
};

} // namespace

TEST(EyeClose, ShowsTheClosedEyeForAFifthOfASecondAfterEachRandomWait) {
    SceneFixture f;
    SceneObject& lid = f.object("lid").object();
    lid.setActive(false);
    f.object("eye").with<EyeClose>()->closeEye = &lid;
    seedRandom(11);
    const float waits[] = {randomFloat(1.5f, 2), randomFloat(1.5f, 2), randomFloat(1.5f, 2)};
    // Seeded again so that the eye draws the same three numbers as the waits above. This has to
    // come before the first frame, where the first wait is drawn.
    seedRandom(11);
    // The frames (from 1) at which the lid shows and hides.
    std::vector<int> changes;
    // Six seconds hold no fourth show, which would need at least 3 * 1.7 + 1.5 = 6.6 s. That the
    // third one also ends in time depends on the waits this seed gives.
    for (int i = 1; i <= 360; ++i) {
        f.run(1);
        // An odd number of changes means the lid was last seen shown. So even indices hold the
        // frames where it shows and odd indices those where it hides.
        if (lid.activeSelf() != (changes.size() % 2 == 1)) changes.push_back(i);
    }
    ASSERT_EQ(changes.size(), 6u);
    int hidden = 1; // the first wait begins in the first frame
    for (int k = 0; k < 3; ++k) {
        // Each wait ends on the first frame that reaches it; then 0.2 s closed.
        EXPECT_NEAR((changes[2 * k] - hidden) / 60.0, waits[k], 1.0 / 60 + 1e-6) << k;
        // Together with the check above: a wait may end up to one frame late, but not early.
        EXPECT_GE((changes[2 * k] - hidden) / 60.0, waits[k] - 1e-6) << k;
        EXPECT_EQ(changes[2 * k + 1] - changes[2 * k], 12) << k;
        hidden = changes[2 * k + 1];
    }
    // The blinking is one endless routine, not a new one for each blink.
    EXPECT_EQ(f.runtime.scheduler().routineCount(), 1u);
}

TEST(LipControl, BeginsOnSetZeroAndTalksInALoopOfFiveFrames) {
    Mouth m;
    EXPECT_TRUE(m.f.logHas("LipStart"));
    EXPECT_EQ(m.lips.curSprs, m.lips.sprs0);
    m.lips.SetSprite(1);
    EXPECT_EQ(m.lips.curSprs, m.lips.sprs1);
    m.lips.SetSprite(7); // no such set: the frames stay
    EXPECT_EQ(m.lips.curSprs, m.lips.sprs1);

    // At 60 frames a second the steps last 6, 6, 12, 6 and 3 frames, and one frame of waiting
    // makes 34. The closing 0 and the 0 of the next cycle appear as one entry: it comes at 31 and
    // lasts 3 + 1 + 6 = 10 frames, so frame 1 returns at 41.
    m.lips.StartAnim();
    // One frame's wait, then 0, 1, 2, 1, 0 for 0.1, 0.1, 0.2, 0.1, 0.05 s, and again: 34 frames a cycle.
    EXPECT_EQ(watch(m.f, *m.img, m.lips.sprs1, 70),
              (Shown{{1, 0}, {7, 1}, {13, 2}, {25, 1}, {31, 0}, {41, 1}, {47, 2}, {59, 1}, {65, 0}}));
}

TEST(LipControl, StopAnimationRestsOnFrameZeroOnlyUnderScriptControl) {
    Mouth m;
    m.lips.StartAnim();
    m.f.run(15); // on frame 2
    m.lips.isScriptControl = false;
    m.lips.StopAnimation();
    EXPECT_EQ(indexOf(m.lips.sprs0, m.img->sprite()), 2);
    // Without script control the stop has no effect and the loop runs on. Frame 2 came at 13 and
    // lasts 12 frames, so it gives way at 25, the tenth frame after the 15 already run.
    EXPECT_EQ(watch(m.f, *m.img, m.lips.sprs0, 12), (Shown{{1, 2}, {10, 1}}));

    m.lips.isScriptControl = true;
    m.lips.StopAnimation();
    // Sixty frames are longer than a whole cycle of 34, so a loop still running would be seen.
    EXPECT_EQ(watch(m.f, *m.img, m.lips.sprs0, 60), (Shown{{1, 0}}));
    EXPECT_TRUE(m.img->enabled()); // the resting mouth stays
    m.lips.isScriptControl = false;
    m.lips.StartAnim();
    // Without script control StartAnim does not start a routine either.
    EXPECT_EQ(m.f.runtime.scheduler().routineCount(), 0u);
}

TEST(LipControl, AMarkerPastTheEndLeavesThePlaceWithOneLine) {
    Mouth m;
    SceneObject& marker = m.f.object("m0").at({2, 3, 0});
    marker.setLocalScale({2, 2, 2});
    m.lips.myPos = {&marker};
    m.lips.SetPosition(0);
    EXPECT_EQ(m.img.object().position(), (Vec3{2, 3, 0}));
    EXPECT_EQ(m.img.object().localScale(), (Vec3{2, 2, 2}));
    m.lips.SetPosition(1);
    EXPECT_EQ(m.img.object().position(), (Vec3{2, 3, 0}));
    // A refused index leaves myId at the last marker that was taken.
    EXPECT_EQ(m.lips.myId, 0);
    EXPECT_EQ(m.f.logCount("set 1 has no entry in myPos"), 1);
    m.lips.sprs2 = {m.lips.sprs0[0]}; // a set short of its three frames
    m.lips.SetSprite(2);
    EXPECT_EQ(m.lips.curSprs, m.lips.sprs0);
    EXPECT_EQ(m.f.logCount("set 2 lacks its three frames"), 1);
}

TEST(GradeControl, EachAspectFollowsTheGradeWhenItsArrayHoldsItAndStaysOtherwise) {
    enum Aspect { sprite, place, visible, touch, colour, objects };
    const char* names[] = {"mySprs", "myPoses", "isVisible", "isEnable", "myClrs", "objs"};
    // Every aspect is tried alone with each array length, and each combination gets its own
    // fixture so that log lines do not add up.
    for (Aspect a : {sprite, place, visible, touch, colour, objects}) {
        // Empty: left alone, no line. Three entries: entry 2 applied. Two: left alone, one line.
        for (int length : {0, 3, 2}) {
            SceneFixture f;
            f.runtime.keyStore().writeInt("Grade", 2);
            ObjectBuilder self = f.object("self").at({1, 1, 0});
            self.with<UiImage>()->setColor({1, 1, 1, 1});
            self.with<UiRect>();
            GradeControl& grade = self.object().addPart<GradeControl>();
            std::vector<SceneObject*> made;
            for (int i = 0; i < length; ++i) {
                made.push_back(&f.object("o" + std::to_string(i)).at({float(i), 5, 0}).object());
                grade.mySprs.push_back(makeRectSprite({0.1f * i, 0, 0, 1}, 10 + i, 10));
                grade.myPoses.push_back(made.back());
                grade.objs.push_back(made.back());
                // Entry 2 is the only false one, so applying it hides the object, while any other
                // entry would leave it as it is. The same holds for isEnable.
                grade.isVisible.push_back(i != 2);
                grade.isEnable.push_back(i != 2);
                grade.myClrs.push_back({0, 0, 0.25f * i, 1});
            }
            // Only aspect a keeps its array.
            if (a != sprite) grade.mySprs.clear();
            // All arrays were filled alike above. Emptying the others means that a change or a log
            // line can come only from aspect a.
            if (a != place) grade.myPoses.clear();
            if (a != objects) grade.objs.clear();
            if (a != visible) grade.isVisible.clear();
            if (a != touch) grade.isEnable.clear();
            if (a != colour) grade.myClrs.clear();
            f.run(1);
            const bool applied = length == 3;
            SceneObject& o = self.object();
            const UiImage& img = o.requirePart<UiImage>();
            // Each case looks for the value of entry 2: the place {2, 5, 0} instead of the
            // starting {1, 1, 0}, or a blue of 0.25 * 2 = 0.5 instead of white.
            bool changed = false;
            switch (a) {
            case sprite:
                changed = img.sprite() != nullptr;
                break;
            case place:
                changed = o.position() == Vec3{2, 5, 0};
                break;
            case visible:
                changed = !o.activeSelf();
                break;
            case touch:
                // The object has no UiGroup to begin with, so finding one already means that the
                // touch aspect was applied.
                changed = o.getPart<UiGroup>() && !o.getPart<UiGroup>()->interactable();
                break;
            case colour:
                changed = img.color() == Color{0, 0, 0.5f, 1};
                break;
            case objects:
                // Entry 2 alone on, or any of the others switched off.
                changed = std::count_if(made.begin(), made.end(),
                                        [](SceneObject* m) { return !m->activeSelf(); }) > 0;
                // With entry 2 present, some others must be off and object 2 itself still on.
                if (length == 3) changed = changed && made[2]->activeSelf();
                break;
            }
            EXPECT_EQ(changed, applied) << names[a] << " " << length;
            EXPECT_EQ(grade.grade, 2);
            EXPECT_EQ(f.logCount(std::string("grade 2 has no entry in ") + names[a]), length == 2 ? 1 : 0)
                << names[a] << " " << length;
        }
    }
}

TEST(GradeControl, AnObjectSwitchedOffByItsGradeStillTakesTheLaterAspects) {
    SceneFixture f;
    // The scene text names its parts by type, so the classes have to be registered before it is
    // loaded.
    registerGameClasses();
    // Grade 1 takes the second entry of both arrays: not visible, and green. The colour must
    // arrive although the object has just been switched off.
    f.runtime.keyStore().writeInt("Grade", 1);
    f.runtime.loader().addSceneText("graded", R"({"objects": [{"name": "self", "parts": [
        {"type": "UiImage"}, {"type": "UiRect"},
        {"type": "GradeControl", "isVisible": [true, false], "myClrs": [[1, 0, 0, 1], [0, 1, 0, 1]]}]}]})");
    ASSERT_TRUE(f.runtime.loadSceneNow("graded"));
    f.run(1);
    // The object was made by the loader, so it is looked up among the roots, which also list
    // inactive objects.
    SceneObject* self = nullptr;
    for (SceneObject* root : f.runtime.activeScene().roots())
        if (root->name == "self") self = root;
    ASSERT_TRUE(self);
    EXPECT_FALSE(self->activeSelf());
    EXPECT_EQ(self->requirePart<UiImage>().color(), (Color{0, 1, 0, 1}));
}
