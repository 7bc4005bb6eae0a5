#include <gtest/gtest.h>

#include <string>

#include "Spa1Fixture.h"
#include "platform/draw/MaskShape.h"
#include "platform/draw/SpriteView.h"
#include "platform/physics/HitBox.h"
#include "shell/behaviours/ScaleHelper2.h"

using namespace game;
using namespace game::test;

namespace {

// The wax chain of "Level1Part2", which nothing in the scene starts: started here by name.
struct Spa1Wax : ::testing::Test {
    Spa1 s{"Level1Part2"};
    rt::SceneObject& waxTool = s.at("ThirdToolSet/waxTool");
    rt::SceneObject& stripTool = s.at("ThirdToolSet/stripHolder/stripTool");

    Spa1Wax() {
        s.c->HairLayer->setActive(true);
        s.c->startRoutineByName("waxCome");
        s.f.runSeconds(2.6);
    }
    rt::SceneObject& strip(int i) { return s.c->stParent->child(i); }
    bool hit(const rt::SceneObject& o) { return o.requirePart<rt::HitBox>().enabled(); }
    float alpha(const rt::SceneObject& o) { return o.requirePart<rt::SpriteView>().color().a; }

    void clearWax() {
        s.pressAndVisit(waxTool, {"waxmaskParent/spot0", "waxmaskParent/spot1"});
        s.f.release();
    }
    void layStrips() {
        for (int i = 0; i < 6; ++i) {
            s.untilPressable(stripTool);
            s.pressAndTouch(stripTool, {&strip(i)});
            s.f.release();
        }
    }
    // One StripColliderr call per physics step until the strip counts as rubbed; the calls made.
    int rub(rt::SceneObject& laid) {
        const int before = s.c->applyCounter;
        int calls = 0;
        while (s.c->applyCounter == before && calls < 200) {
            s.c->StripColliderr(*s.c->stripCollider, laid);
            ++calls;
            s.f.run(1);
        }
        return calls;
    }
};

} // namespace

TEST_F(Spa1Wax, TheWaxSpotsEndOneShortAndArmTheStripTool) {
    EXPECT_TRUE(s.c->waxmaskParent->activeSelf());
    EXPECT_FALSE(s.c->maskParent->activeSelf());
    s.pressAndVisit(waxTool, {"waxmaskParent/spot0"});
    EXPECT_FLOAT_EQ(s.bar(), 1 / 3.0f);
    s.f.drag(s.at("waxmaskParent/spot1"), 1);
    s.f.run(1);
    EXPECT_FALSE(s.barShown());
    EXPECT_TRUE(waxTool.compareTag("done"));
    EXPECT_FALSE(hit(waxTool) || hit(waxTool.child(0)));
    EXPECT_FALSE(s.c->HairLayer->activeSelf());
    for (rt::SceneObject* spot : s.c->waxmaskParent->children())
        EXPECT_FALSE(hit(*spot) || spot->requirePart<rt::MaskShape>().enabled()) << spot->name;
    EXPECT_TRUE(hit(stripTool));
    EXPECT_TRUE(stripTool.requirePart<ScaleHelper2>().enabled());
    EXPECT_TRUE(s.f.logHas("Level1Manager: waxTool done"));
}

TEST_F(Spa1Wax, SixStripsAreLaidEachOfTheFirstFiveLockingTheToolForHalfASecond) {
    clearWax();
    // A press shows the next strip; a release away from it hides it again.
    s.f.press(stripTool);
    EXPECT_TRUE(strip(0).activeSelf());
    s.f.release();
    EXPECT_FALSE(strip(0).activeSelf());

    for (int i = 0; i < 6; ++i) {
        s.untilPressable(stripTool);
        s.pressAndTouch(stripTool, {&strip(i)});
        EXPECT_TRUE(strip(i).compareTag("strip2")) << i;
        EXPECT_EQ(strip(i).requirePart<rt::SpriteView>().color(), (rt::Color{1, 1, 1, 1}));
        s.f.release();
        if (i == 5) break;
        EXPECT_FALSE(hit(strip(i))) << i;
        EXPECT_TRUE(Spa1::dragOf(stripTool).isStop);
        EXPECT_FALSE(stripTool.requirePart<rt::SpriteView>().enabled());
        // The contact came in the frame after the move; the release is the first frame after it.
        EXPECT_EQ(1 + s.runUntil([&] { return !Spa1::dragOf(stripTool).isStop; }), 30) << i;
        EXPECT_TRUE(hit(stripTool) && stripTool.requirePart<rt::SpriteView>().enabled());
    }
    EXPECT_EQ(s.c->stripCouner, 0);
    EXPECT_TRUE(s.c->RubText->activeSelf());
    EXPECT_TRUE(s.c->stripIndications->activeSelf());
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(hit(strip(i)) && Spa1::dragOf(strip(i)).enabled()) << i;
        EXPECT_TRUE(strip(i).child(0).activeSelf()) << i;
    }
    // The tray leaves 1 s later; the rubbing object waits far off 1 s after that.
    EXPECT_FALSE(s.c->stripCollider->activeSelf());
    s.f.runSeconds(2.05);
    EXPECT_TRUE(s.c->stripCollider->activeSelf() && hit(*s.c->stripCollider));
    EXPECT_EQ(s.c->stripCollider->position(), (rt::Vec3{-100, 0, 0}));
}

TEST_F(Spa1Wax, EachStripIsRubbedOnThe99thStepAndSixRubbedStripsCanBePeeled) {
    clearWax();
    layStrips();
    s.f.runSeconds(2.1);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(rub(strip(i)), 99) << i;
        EXPECT_EQ(hit(strip(i)), i == 5) << i;
        EXPECT_EQ(alpha(strip(i)), 0);
        EXPECT_EQ(strip(i).child(1).requirePart<rt::SpriteView>().color(), (rt::Color{1, 1, 1, 1}));
        // The sixth rub wakes every strip again, its hint too.
        EXPECT_EQ(strip(i).child(0).activeSelf(), i == 5) << i;
        EXPECT_EQ(s.c->applyCounter, i + 1);
    }
    EXPECT_FALSE(s.c->RubText->activeSelf());
    EXPECT_FALSE(s.c->stripCollider->activeSelf());
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(strip(i).compareTag("apl")) << i;
        EXPECT_TRUE(hit(strip(i)) && strip(i).child(0).activeSelf()) << i;
    }
}

// Each tap shows the part of the arm under the strip, and the strip slides off; the sixth asks
// for the next scene 1.5 s later. A strip whose name is no child of removingparent is still
// peeled, with one line.
TEST_F(Spa1Wax, SixPeelsShowWhatIsUnderEachStripAndOpenTheNextScene) {
    clearWax();
    layStrips();
    s.f.runSeconds(2.1);
    for (int i = 0; i < 6; ++i) rub(strip(i));
    strip(2).name = "9";
    for (int i = 0; i < 6; ++i) {
        s.f.press(strip(i));
        s.f.release();
        EXPECT_EQ(s.c->removingparent->child(i).activeSelf(), i != 2) << i;
        EXPECT_FALSE(hit(strip(i))) << i;
        EXPECT_FALSE(strip(i).child(0).activeSelf()) << i;
        EXPECT_EQ(strip(i).child(1).requirePart<rt::SpriteView>().sprite(), s.c->OpenStrip) << i;
        EXPECT_EQ(strip(i).localScale(), (rt::Vec3{1.1f, 1.1f, 1.1f})) << i;
        EXPECT_EQ(s.c->stCounter, i + 1);
    }
    EXPECT_EQ(s.f.logCount("Level1Manager.StripClick: "), 1);
    EXPECT_TRUE(s.f.logHas("the name \"9\" is no child of removingparent"));
    // The last strip is still sliding away when the request comes.
    const rt::Vec3 laid = strip(5).position();
    s.f.runSeconds(1.45);
    EXPECT_GT(strip(5).position().x, laid.x);
    EXPECT_LT(strip(5).position().x, 10);
    EXPECT_FLOAT_EQ(strip(5).position().y, laid.y);
    EXPECT_EQ(s.f.runtime.lastSceneRequest(), "");
    s.f.runSeconds(0.1);
    EXPECT_EQ(s.f.runtime.lastSceneRequest(), "Level1Part2");
}
