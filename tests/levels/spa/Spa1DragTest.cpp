/*
 * Tries the Drag tools of the spa level in a scene put together by hand, with bare objects that
 * carry just the parts and tags a test needs. The fixture makes a controller and a sound holder; a
 * test adds its tools and targets, calls start(), then presses, drags, releases and runs frames
 * through the scene fixture. Objects and references have to be in place before start(), which also
 * stops the controller's routines so that its own chain does not run beside the test. Results are
 * read from positions, tags, enabled parts, the bar and the log.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "game/Registry.h"
#include "levels/spa/Level1Manager/Drag.h"
#include "levels/spa/Level1Manager/Level1Manager.h"
#include "platform/draw/MaskShape.h"
#include "platform/draw/SpriteView.h"
#include "platform/physics/HitBox.h"
#include "platform/physics/HitCircle.h"
#include "platform/physics/PhysicsBody2D.h"
#include "platform/runtime/Runtime.h"
#include "shell/behaviours/RotateHelper.h"
#include "shell/behaviours/ScaleHelper2.h"
#include "shell/sound/SoundsManagerr.h"
#include "support/SceneFixture.h"

using namespace game;

namespace {

// A controller and a sound holder with every reference filled, and tools built one by one.
struct Spa1Drag : ::testing::Test {
    rt::test::SceneFixture f;
    // Points into the scene and owns nothing. The last test destroys the controller's object, and
    // c must not be used after that.
    Level1Manager* c = nullptr;
    SoundsManagerr* sounds = nullptr;

    // Classes and tags are registered before an object asks for them. The references are filled
    // here, ahead of the test body, so a test can replace single ones, such as stParent or
    // nailCut, before it calls start().
    Spa1Drag() {
        registerGameClasses();
        f.tags(
            {"strip", "soapbubble", "waterDrops", "dummy2", "dummy3", "OilDrops", "done", "mask", "strip2"});
        c = &f.object("controller").with<Level1Manager>().part();
        f.fillRefs(*c);
        sounds = &f.object("sounds").with<SoundsManagerr>().part();
        f.fillRefs(*sounds);
    }
    // The routines are stopped after f.start(), because they must already be running for the stop
    // to reach them.
    void start() {
        f.start();
        c->stopAllRoutines(); // no chain: each test drives its tool alone
    }
    // Builds a tool one unit square. Gravity is off so that a tool nobody holds keeps its place,
    // which the position checks rely on. The pulse part is there because a release switches it on
    // or off.
    rt::SceneObject& tool(const std::string& name, rt::Vec3 at = {0, 0, 0}) {
        rt::SceneObject& o = f.object(name).at(at);
        o.addPart<rt::HitBox>().setSize({1, 1});
        o.addPart<rt::PhysicsBody2D>().setGravityScale(0);
        o.addPart<ScaleHelper2>();
        o.addPart<Drag>();
        return o;
    }
    // Half the size of a tool and without a Drag or a body of its own. A null tag leaves the
    // object's tag as it is, for contacts where no tag is needed.
    rt::SceneObject& target(const std::string& name, rt::Vec3 at, const char* tag = nullptr) {
        rt::SceneObject& o = f.object(name).at(at);
        o.addPart<rt::HitBox>().setSize({0.5f, 0.5f});
        if (tag) o.setTag(tag);
        return o;
    }
    static Drag& dragOf(rt::SceneObject& o) { return o.requirePart<Drag>(); }
};

} // namespace

// The place where a tool is pressed becomes its home, and a release sends it back there in steps
// of one unit.
TEST_F(Spa1Drag, TheGlideHomeIsOneUnitAFrameAndEndsExactlyOnHome) {
    rt::SceneObject& t = tool("soap", {0.3f, -4.1f, 0});
    start();
    rt::Vec3 home = t.localPosition();
    f.press(t);
    EXPECT_EQ(dragOf(t).startPos, home);
    f.drag(rt::Vec2{1100, 600}, 1);
    rt::Vec3 away = t.localPosition();
    f.release();
    // No run() stands between the release and this check, so release() itself has made the first
    // step.
    EXPECT_NEAR(rt::distance(t.localPosition(), away), 1.0f, 1e-4f) << "the release frame glides too";
    f.run(3);
    rt::Vec3 midway = t.localPosition();
    // About four units have been covered by now. The rest must be more than one step, or the next
    // press would find a tool that has already arrived.
    ASSERT_GT(rt::distance(midway, home), 1.0f);

    // A press mid-glide makes the pressed place home.
    f.press(t);
    EXPECT_FALSE(dragOf(t).isDone);
    EXPECT_EQ(dragOf(t).startPos, midway);
    f.drag(rt::Vec2{1200, 650}, 1);
    f.release();
    // At one unit a frame this covers about thirty units. The comparison below is exact because
    // the last step lands on home instead of stopping near it.
    f.run(30);
    EXPECT_EQ(t.localPosition(), midway);
    EXPECT_FALSE(dragOf(t).isDone);
}

TEST_F(Spa1Drag, ALockedToolDoesNotFollowNorGlideAndTheFrontHandIsClampedAndStays) {
    rt::SceneObject& locked = tool("shower2x", {-3, 0, 0});
    rt::SceneObject& hand = tool("FrontHandMove", {0.5f, -3, 0});
    start();
    rt::Vec3 at = locked.position();
    f.press(locked);
    // The lock is set after the press, so the tool is already held when it stops following. isDone
    // is set by hand to stand for a glide under way, which the drag has to end.
    dragOf(locked).isStop = true;
    dragOf(locked).isDone = true;
    f.drag(rt::Vec2{900, 100}, 3);
    EXPECT_EQ(locked.position(), at);
    EXPECT_FALSE(dragOf(locked).isDone) << "the drag ends the glide";
    f.release();
    f.run(5);
    EXPECT_EQ(locked.position(), at);

    f.press(hand);
    EXPECT_FALSE(c->handIndication->activeSelf());
    EXPECT_TRUE(c->DoneButton->activeSelf());
    // Two drags towards opposite corners of the screen show the limits: x stays within -0.14 to
    // 0.9 and y within -3.43 to -2.87. The hand starts inside them, at 0.5 and -3.
    f.drag(rt::Vec2{1270, 710}, 2);
    EXPECT_EQ(hand.position(), (rt::Vec3{0.9f, -2.87f, 0}));
    f.drag(rt::Vec2{5, 5}, 2);
    EXPECT_EQ(hand.position(), (rt::Vec3{-0.14f, -3.43f, 0}));
    EXPECT_EQ(dragOf(hand).x, -0.14f);
    EXPECT_EQ(dragOf(hand).y, -3.43f);
    f.release();
    // The hand was pressed about 0.77 units from here, less than one glide step, so a single frame
    // of gliding would already have taken it back.
    f.run(10);
    EXPECT_EQ(hand.position(), (rt::Vec3{-0.14f, -3.43f, 0}));
}

TEST_F(Spa1Drag, TheStripToolsReleaseHidesAStripNotLaidAndKeepsALaidOne) {
    rt::SceneObject& strips = f.object("stParent");
    for (int i = 0; i < 6; ++i) {
        rt::SceneObject& strip = f.object(std::to_string(i), &strips);
        strip.setTag("strip");
        strip.setActive(false);
    }
    c->stParent = &strips;
    rt::SceneObject& t = tool("stripTool");
    start();
    f.press(t);
    EXPECT_TRUE(strips.child(0).activeSelf());
    f.release();
    EXPECT_FALSE(strips.child(0).activeSelf());

    // The first release left the strip hidden with its old tag, so the second press shows the same
    // one again. Changing the tag while the tool is held is what makes the release keep it.
    f.press(t);
    strips.child(0).setTag("strip2"); // laid while held
    f.release();
    EXPECT_TRUE(strips.child(0).activeSelf());
}

// The busy tool is the control: its release gives one sound and switches the pulse on. The sound
// count must still be one after the finished tool is let go.
TEST_F(Spa1Drag, AFinishedToolsReleaseGivesNoSoundNorPulseAndItsHelpersGoOffASecondLater) {
    rt::SceneObject& busy = tool("busy", {-3, 0, 0});
    rt::SceneObject& done = tool("finished", {3, 0, 0});
    done.addPart<RotateHelper>();
    done.setTag("done");
    start();
    f.press(busy);
    f.release();
    EXPECT_TRUE(busy.requirePart<ScaleHelper2>().enabled());
    EXPECT_EQ(sounds->leaveSound->calls().size(), 1u);

    f.press(done);
    f.drag(rt::Vec2{700, 400}, 1);
    f.release();
    EXPECT_EQ(sounds->leaveSound->calls().size(), 1u);
    EXPECT_FALSE(done.requirePart<ScaleHelper2>().enabled());
    f.runSeconds(0.5);
    // Both helpers are switched on again half a second after the release. Finding them off at 1.05
    // seconds shows that a delayed switch-off took place, not just that they stayed off since the
    // release.
    done.requirePart<ScaleHelper2>().setEnabled(true);
    done.requirePart<RotateHelper>().setEnabled(true);
    f.runSeconds(0.55);
    EXPECT_FALSE(done.requirePart<ScaleHelper2>().enabled());
    EXPECT_FALSE(done.requirePart<RotateHelper>().enabled());
}

// The filer's arrival removes the cutter's pulse for good; letting go of the cutter held
// since then switches no pulse that is gone.
TEST_F(Spa1Drag, ReleasingTheCutterAfterItsPulseWasRemovedIsNoFault) {
    // The nail lies about seven units from the cutter, so they never touch. That matters because a
    // contact also switches the nail's hit box off, and here the release has to do it.
    rt::SceneObject& nail = target("nailcut", {5, 5, 0});
    c->nailCut = {&nail};
    c->nailCounter = 0;
    rt::SceneObject& cutter = tool("cutter");
    start();
    f.press(cutter);
    EXPECT_TRUE(nail.requirePart<rt::HitBox>().enabled());
    cutter.setTag("done");
    f.runtime.destroyPart(cutter.requirePart<ScaleHelper2>());
    f.run(1);
    f.release();
    EXPECT_FALSE(nail.requirePart<rt::HitBox>().enabled());
    EXPECT_FALSE(c->handIndi->activeSelf());
    // The log is read after these frames, so a fault raised some time after the release is caught
    // as well as one in the release itself.
    f.run(70);
    EXPECT_FALSE(f.logHas("fault:"));
}

// The second pass is tried first, on a bubble and a drop that must ignore it. The same kinds of
// object are then touched in the first pass, which shows that they do react when the flag allows
// it.
TEST_F(Spa1Drag, TheShowerTipActsOnBubblesAndDropsOnlyInItsFirstPassAndOnTheMaskOnlyInItsSecond) {
    rt::SceneObject& bubble = target("bubble", {0, 4, 0}, "soapbubble");
    rt::SceneObject& drops = f.object("drops");
    for (int i = 0; i < 4; ++i) {
        // Drops stand two units apart. A tool reaches 0.5 from its centre and a drop 0.25, so a
        // tool placed on one drop does not touch the next.
        rt::SceneObject& d = target("drop" + std::to_string(i), {4, 4.0f + 2 * i, 0}, "waterDrops");
        d.attachTo(&drops);
        // Starts switched off so that the check at the end can see the first pass switch it on.
        d.addPart<rt::SpriteView>().setEnabled(false);
        d.addPart<ScaleHelper2>();
    }
    c->waterDropParent = &drops;
    rt::SceneObject& spots = f.object("spots");
    for (int i = 0; i < 3; ++i) {
        rt::SceneObject& s = target("spot" + std::to_string(i), {-4, 4.0f + 2 * i, 0}, "mask");
        s.attachTo(&spots);
        s.addPart<rt::MaskShape>();
    }
    c->maskParent = &spots;
    rt::SceneObject& shower = tool("showerCollider", {9, 9, 0});
    start();
    // Places the tool directly, without a press, and gives the contact one frame. Moving it away
    // for another frame ends the overlap, so the next touch is a new contact.
    auto touch = [&](rt::SceneObject& o) {
        shower.setPosition(o.position());
        f.run(1);
        shower.setPosition({9, 9, 0});
        f.run(1);
    };

    c->isShowerTurn2 = true;
    touch(bubble);
    touch(drops.child(0));
    EXPECT_TRUE(bubble.activeSelf());
    EXPECT_FALSE(f.logHas("shower1"));
    touch(spots.child(0));
    EXPECT_FALSE(spots.child(0).requirePart<rt::MaskShape>().enabled());
    EXPECT_FALSE(drops.activeSelf()) << "the first cleared spot hides the drops";

    c->isShowerTurn2 = false;
    // The cleared spot has just hidden the drops' parent, so it is shown again before a drop is
    // touched.
    drops.setActive(true);
    touch(spots.child(1));
    EXPECT_TRUE(spots.child(1).requirePart<rt::MaskShape>().enabled());
    touch(drops.child(0));
    EXPECT_EQ(f.logCount("shower1"), 1);
    EXPECT_TRUE(drops.child(0).requirePart<rt::SpriteView>().enabled());
    touch(bubble);
    EXPECT_FALSE(bubble.activeSelf());
}

// Every contact row, each with its own pair: what fired, and whether the hint went first.
TEST_F(Spa1Drag, EachContactRowCallsItsHandlerAndTheHintRowsHideItFirst) {
    // The foam spots wait at x -30, clear of the table's pairs, which stand at x 10 and beyond.
    // The soap2 row later brings the first spot to its own column.
    rt::SceneObject& foamSpots = f.object("foam");
    for (int i = 0; i < 2; ++i) {
        rt::SceneObject& s = f.object("spot" + std::to_string(i), &foamSpots).at({-30, 10.0f * i, 0});
        s.setTag("mask");
        s.addPart<rt::MaskShape>();
        s.addPart<rt::HitCircle>().setRadius(0.3f);
    }
    c->foam = &foamSpots;
    rt::SceneObject& shower2 = f.object("shower2");
    f.object("tip", &shower2);
    f.object("spray", &shower2);
    c->ShowerTool2 = &shower2;

    // One row: the tool's name, the object it meets and that object's tag, whether the hint must
    // vanish, and a check that is run after the contact. The soap2 row leaves the other name empty
    // because it uses a foam spot that already exists.
    struct Case {
        const char* own;
        const char* other;
        const char* tag;
        bool hidesHint;
        std::function<bool()> fired;
    };
    // The text is captured by value because the returned check is called long after this call has
    // ended.
    auto logged = [&](std::string what) { return [this, what] { return f.logHas(what); }; };
    // The nail, wax and massage handlers run here against bare stand-ins and stop at the first
    // part they lack; what they did first shows that their row called them.
    f.strict = false;
    std::map<std::string, rt::SceneObject*> others;
    // The map is still empty while the table is being built, so the other object is looked up when
    // the check runs, not when it is made.
    auto hitOff = [&](const char* own) {
        return [&others, own] { return !others[own]->requirePart<rt::HitBox>().enabled(); };
    };
    auto barUp = [&] { return c->StatusSlider->value() > 0; };
    // Filled in while the pairs are built. The checks capture both pointers by reference and so
    // see the later values.
    rt::SceneObject* badCircle = nullptr;
    rt::SceneObject* head = nullptr;
    std::vector<Case> cases{
        {"waxToolCollider", "wax", "mask", false, hitOff("waxToolCollider")},
        {"stripTool", "strip0", "strip", false,
         [&] { return others["stripTool"]->compareTag("strip2") && hitOff("stripTool")(); }},
        {"DamageNailTool", "damaged", "mask", false, hitOff("DamageNailTool")},
        {"NailCutter", "nail", "mask", false, logged("Level1Manager.FingerNailCollider: ")},
        {"nailfiler", "nail2", "mask", false, logged("Level1Manager.NailFilerCollider: ")},
        {"OilBottle", "drop", "OilDrops", false, hitOff("OilBottle")},
        {"cutter", "nailcut", nullptr, true, hitOff("cutter")},
        {"collider1", "x", "dummy3", false, [&] { return f.logHas("is not a circle index") && badCircle; }},
        {"soap2", "", nullptr, true, [&] { return c->MaskCounter == 1; }},
        {"MassageHand", "DummyCollider", nullptr, false, barUp},
        {"filerCollider", "nailFile", nullptr, true, barUp},
        {"collider2", "head", "dummy2", true,
         [&] { return head->requirePart<rt::SpriteView>().color().a < 1; }},
        {"towel2", "faceCollider", nullptr, true, barUp},
    };
    // Each pair gets its own column, ten units from the last: thirteen rows stand at x 10 to 130,
    // too far apart for one tool to reach another row's target.
    float x = 0;
    std::vector<rt::SceneObject*> owners;
    for (Case& k : cases) {
        x += 10;
        rt::SceneObject* other = nullptr;
        if (std::string(k.own) == "soap2") {
            other = &foamSpots.child(0);
            other->setPosition({x, 0, 0});
        } else {
            other = &target(k.other, {x, 0, 0}, k.tag);
        }
        others[k.own] = other;
        // A nail spot's nail: its tag is no marker index, so the stroke is refused with a line.
        if (std::string(k.own) == "NailCutter" || std::string(k.own) == "nailfiler") {
            rt::SceneObject& nail = f.object("0").at({x, 0, 0});
            nail.setTag("done");
            other->attachTo(&nail);
        }
        if (std::string(k.own) == "collider1") badCircle = other;
        if (std::string(k.own) == "collider2") {
            head = other;
            other->addPart<rt::SpriteView>();
        }
        // The tool stands right on its target, so it touches it as soon as it is active, without
        // being dragged.
        owners.push_back(&tool(k.own, {x, 0, 0}));
    }
    start();
    for (size_t i = 0; i < cases.size(); ++i) {
        // Reset for each row: barUp accepts any value above zero, and a hint hidden by an earlier
        // row would make this one look as if it had hidden it.
        c->StatusSlider->setValue(0);
        // One pair at a time: the others wait away from theirs.
        for (rt::SceneObject* o : owners) o->setActive(o == owners[i]);
        c->handIndi->setActive(true);
        f.run(1);
        EXPECT_TRUE(cases[i].fired()) << cases[i].own;
        EXPECT_EQ(c->handIndi->activeSelf(), !cases[i].hidesHint) << cases[i].own;
    }
}

// Once the controller is gone, a press and a contact that need it say so once each and go on.
TEST_F(Spa1Drag, ToolsWithoutTheirControllerSayOnceAndGoWithout) {
    rt::SceneObject& remover = tool("cRemover");
    rt::SceneObject& circle = target("0", {6, 6, 0}, "dummy3");
    // The tip is a child of the remover, so moving the remover carries it onto the circle. It has
    // its own Drag, and therefore logs under its own name.
    rt::SceneObject& tipObj = f.object("collider1", &remover);
    tipObj.addPart<rt::HitBox>().setSize({0.3f, 0.3f});
    tipObj.addPart<Drag>();
    start();
    f.runtime.destroy(c->object());
    // The checks below start from a scene whose controller is gone, so a frame is run and the
    // shared instance is confirmed empty first.
    f.run(1);
    ASSERT_FALSE(Level1Manager::instance);
    f.press(remover);
    EXPECT_EQ(f.logCount("cRemover Drag: no Level1Manager in this scene"), 1);
    remover.setPosition(circle.position());
    f.run(1);
    EXPECT_EQ(f.logCount("collider1 Drag: no Level1Manager in this scene"), 1);
    f.release();
    EXPECT_EQ(f.logCount("no Level1Manager in this scene"), 3);
}
