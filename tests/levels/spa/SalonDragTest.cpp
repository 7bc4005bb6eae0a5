/*
 * Checks the salon's drag part on its own and inside the nail-art and photo scenes, together with
 * the table of contact pairs. The bench tests build small tools by hand, press and move them, then
 * look at the position, the feedback child and the flags: isDone is true while a released tool
 * glides home, and isStop locks it. The later tests show how the same part works with the managers
 * of the other scenes.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "NailArtFixture.h"
#include "game/Registry.h"
#include "levels/spa/Level2N/Level2Drag.h"
#include "levels/spa/Level2N/Level2DragContacts.h"
#include "platform/draw/SpriteView.h"
#include "platform/physics/HitBox.h"
#include "platform/physics/PhysicsBody2D.h"

using namespace game;
using namespace game::test;

namespace {

// Tools in a scene without a salon controller, under a parent that shrinks them tenfold, so a
// glide home of 700 local units a second takes several frames.
struct SalonDragBench : ::testing::Test {
    SalonDragBench() {
        registerGameClasses();
        f.tags({"tool", "dummy", "GridItem", "Lock", "ShampoDrop", "waterDrops", "WaterMask", "flower",
                "circle0", "circle4", "circle5", "dummy2", "dummy3", "mask"});
        tray.object().setLocalScale({0.1f, 0.1f, 1});
    }
    // The drag part is added last, when the tag, the hit area and the feedback child are already
    // in place. The position is set in world units after parenting, so the tray's scale does not
    // shift the tool.
    Level2Drag& tool(const std::string& name, rt::Vec3 world, const std::string& tag = "") {
        auto o = f.object(name, &tray.object());
        o->setPosition(world);
        if (!tag.empty()) o->setTag(tag);
        o.with<rt::HitBox>()->setSize({1, 1});
        f.object("child0", &o.object());
        return o.with<Level2Drag>().part();
    }
    rt::test::SceneFixture f{"Elsewhere"};
    // Built from the fixture, so it has to be declared after it.
    rt::test::ObjectBuilder tray = f.object("tray");
};

} // namespace

TEST_F(SalonDragBench, AReleasedToolGlidesHome700LocalUnitsASecondAndStandsStillAtTimeScale0) {
    Level2Drag& d = tool("brush", {-4, -3, 0});
    rt::SceneObject& t = d.object();
    f.run(1);
    // Home is read after one frame and before the press, while the tool still stands at its
    // starting place.
    const rt::Vec3 home = t.localPosition();
    f.press(t);
    f.drag(rt::Vec2{1100, 600}, 3);
    f.release();
    EXPECT_TRUE(d.isDone);
    // Frames still run at time scale 0, but the glide follows game time, so the tool must not
    // move.
    rt::gameClock().setTimeScale(0);
    const rt::Vec3 held = t.localPosition();
    f.run(5);
    EXPECT_EQ(t.localPosition(), held);
    rt::gameClock().setTimeScale(1);
    // One frame at 60 a second allows 700 / 60, about 11.67 local units, with a little room for
    // rounding. Under the tray's scale of 0.1 that is about 1.17 world units.
    const float maxStep = 700.0f / 60.0f + 1e-3f;
    int frames = 0;
    // Ends when the glide clears isDone; the limit of 100 frames keeps a glide that never arrives
    // from hanging the test.
    for (rt::Vec3 last = t.localPosition(); d.isDone && frames < 100; ++frames) {
        f.run(1);
        rt::Vec3 now = t.localPosition();
        EXPECT_LE(std::hypot(now.x - last.x, now.y - last.y), maxStep);
        last = now;
    }
    // Rules out a tool that jumps home at once, which the step limit alone would not explain as
    // clearly.
    EXPECT_GT(frames, 3);
    EXPECT_EQ(t.localPosition(), home);
}

TEST_F(SalonDragBench, TheGhostsOfEveryToolFollowTheFingerAndHideOnRelease) {
    auto finger = f.object("finger");
    // Off at first, so the press has to switch it on for the check below to pass.
    finger.with<rt::HitBox>()->setEnabled(false);
    auto dummy = f.object("preview");
    dummy->setTag("dummy");
    dummy.with<rt::SpriteView>();
    dummy.with<rt::HitBox>();
    // The ghosts belong to tools a and b, yet the pressed tool is c, which has none. Following c
    // shows that a press moves the ghosts of all the tools.
    tool("a", {-8, 4, 0}).dragged = &finger.object();
    tool("b", {-6, 4, 0}).dragged = &dummy.object();
    Level2Drag& presser = tool("c", {2, -2, 0});
    f.run(1);
    f.press(presser.object());
    f.drag(rt::Vec2{900, 500}, 2);
    const rt::Vec3 p = presser.object().position();
    for (rt::SceneObject* ghost : {&finger.object(), &dummy.object()}) {
        EXPECT_NEAR(ghost->position().x, p.x, 1e-3f);
        EXPECT_NEAR(ghost->position().y, p.y, 1e-3f);
    }
    EXPECT_TRUE(finger->requirePart<rt::HitBox>().enabled());
    f.release();
    EXPECT_FALSE(finger->requirePart<rt::HitBox>().enabled());
    // The preview tagged "dummy" loses its picture as well as its hit area on release.
    EXPECT_FALSE(dummy->requirePart<rt::SpriteView>().enabled());
    EXPECT_FALSE(dummy->requirePart<rt::HitBox>().enabled());
}

// The name "Dryer" matters here, since the part sets the scale from it. Left of the middle x is
// 0.8, and from 0 on to the right it is mirrored to -0.8.
TEST_F(SalonDragBench, TheDryerFacesTheHeadFromEitherSideAlsoWhileGliding) {
    Level2Drag& d = tool("Dryer", {-1, -3, 0});
    rt::SceneObject& dryer = d.object();
    f.run(1);
    EXPECT_EQ(dryer.localScale(), (rt::Vec3{0.8f, 0.8f, 0.51f}));
    f.press(dryer);
    f.drag(rt::Vec2{1000, 360}, 2);
    EXPECT_EQ(dryer.localScale(), (rt::Vec3{-0.8f, 0.8f, 0.51f}));
    f.release();
    bool sawRight = false, sawLeft = false;
    for (int i = 0; i < 100 && d.isDone; ++i) {
        f.run(1);
        const bool right = dryer.position().x >= 0;
        EXPECT_EQ(dryer.localScale().x, right ? -0.8f : 0.8f);
        (right ? sawRight : sawLeft) = true;
    }
    // The glide starts on the right and ends at x -1, so it must cross the middle; without both
    // sides seen, the check in the loop would prove little.
    EXPECT_TRUE(sawRight && sawLeft);
}

TEST_F(SalonDragBench, ALockedToolGivesItsFeedbackButNeitherMovesNorGlides) {
    Level2Drag& d = tool("towel", {0, -3, 0});
    d.isStop = true;
    rt::SceneObject& towel = d.object();
    f.run(1);
    const rt::Vec3 at = towel.position();
    f.press(towel);
    // The lock stops movement only: the feedback child still comes on with the press and goes off
    // with the release.
    EXPECT_TRUE(towel.child(0).activeSelf());
    f.drag(rt::Vec2{200, 600}, 3);
    EXPECT_EQ(towel.position(), at);
    f.release();
    EXPECT_FALSE(towel.child(0).activeSelf());
    EXPECT_FALSE(d.isDone);
}

TEST_F(SalonDragBench, TestsThatNeedAMissingControllerSayItOnceAndTheOthersRun) {
    // The tag "tool" leads the press to the salon controller and "GridItem" leads it to the
    // nail-art manager. Neither exists in this bench, so each press logs its own line.
    Level2Drag& towel = tool("towel", {-3, -3, 0}, "tool");
    auto preview = f.object("preview");
    preview.with<rt::SpriteView>()->setEnabled(false);
    Level2Drag& item = tool("0", {3, -3, 0}, "GridItem");
    item.dragged = &preview.object();
    f.run(1);
    f.press(towel.object());
    EXPECT_EQ(f.logCount("towel Level2Drag: no Level2N in this scene"), 1);
    // The missing controller does not end the press early, as the feedback child still comes on.
    EXPECT_TRUE(towel.object().child(0).activeSelf());
    f.release();
    f.press(item.object());
    EXPECT_EQ(f.logCount("no Level2Manager in this scene"), 1);
    f.release();
}

TEST(SalonContacts, EachRowMatchesItsPairOnItsPhaseOnly) {
    registerGameClasses();
    rt::test::SceneFixture f;
    f.tags({"Lock", "ShampoDrop", "waterDrops", "WaterMask", "flower", "circle0", "circle4", "circle5",
            "dummy2", "dummy3", "mask"});
    enum By { name, tag };
    // Each side of a pair is matched either by name or by tag, and the row says which. The phase
    // is the one in which the pair must match.
    struct Row {
        By ownBy;
        const char* own;
        By otherBy;
        const char* other;
        ContactPhase phase;
    };
    const auto b = ContactPhase::begin, s = ContactPhase::stay, e = ContactPhase::end;
    const Row rows[] = {
        {name, "cocumberCollider", name, "cocumber", b},
        {tag, "Lock", name, "decoo", b},
        {name, "shampoCollider", tag, "ShampoDrop", b},
        {name, "showerCollider", tag, "ShampoDrop", b},
        {name, "showerCollider", tag, "waterDrops", b},
        {name, "showerCollider3", tag, "waterDrops", b},
        {name, "towelCollider", tag, "waterDrops", b},
        {name, "towelCollider3", tag, "waterDrops", b},
        {name, "maskCollider", tag, "WaterMask", b},
        {name, "showerCollider2", tag, "WaterMask", b},
        {name, "showerCollider3", tag, "WaterMask", b},
        {name, "oilCollider", tag, "flower", b},
        {name, "scCollider", tag, "circle0", b},
        {name, "comb", tag, "circle0", b},
        {name, "finger", tag, "mask", b},
        {name, "browCollider", tag, "circle5", b},
        {name, "collider1", tag, "dummy3", b},
        {name, "maskCollider2", tag, "WaterMask", b},
        {name, "creamCollider", tag, "circle4", b},
        {name, "razorCollider", tag, "circle4", b},
        {name, "Dryer", name, "faceCollider", s},
        {name, "collider2", tag, "dummy2", s},
        {name, "spray", name, "faceCollider", s},
        {name, "spray2", name, "faceCollider", s},
        {name, "Dryer", name, "faceCollider", e},
    };
    const ContactTable<Level2N>& table = salonContacts();
    for (const Row& r : rows) {
        // An object matched by tag gets a neutral name, so a match cannot come from the name by
        // accident.
        rt::SceneObject& own = f.object(r.ownBy == name ? r.own : "item");
        rt::SceneObject& other = f.object(r.otherBy == name ? r.other : "spot");
        if (r.ownBy == tag) own.setTag(r.own);
        if (r.otherBy == tag) other.setTag(r.other);
        // Every pair is tried in all three phases. A begin row must match at begin and not at stay
        // or end. The dryer is the exception: it has rows for both stay and end, so either one
        // expects a match in both.
        for (ContactPhase phase : {b, s, e})
            EXPECT_EQ(table.matchesAny(phase, own, other),
                      phase == r.phase || (std::string(r.own) == "Dryer" && phase != b))
                << r.own << " / " << r.other;
        // The same pair with the own test read the other way matches nothing.
        if (r.ownBy == tag) {
            // The object now carries the word as its name and not as its tag, so an object merely
            // named "Lock" must not match.
            EXPECT_FALSE(table.matchesAny(r.phase, f.object(r.own), other)) << r.own;
        }
    }
}

TEST(SalonDragNailArt, AGridItemWithTheSalonsDragPicksThePreviewAndItsSlot) {
    NailArtScene s;
    rt::SceneObject& item = s.at("itemGrids/BracletGrid/bracelet/1");
    // The scene's own drag part is swapped for the salon's, with the preview as its ghost, to show
    // that both feed the same manager.
    item.removePart(item.requirePart<Drag2>());
    item.addPart<Level2Drag>().dragged = s.c->dummySprite;
    s.f.run(1);
    s.f.press(item);
    // The item's name "1" becomes the index, and the preview takes the name "bracelet", which
    // selects the sprite array.
    EXPECT_EQ(s.c->decoNUmber, 1);
    EXPECT_EQ(s.c->dummySprite->name, "bracelet");
    EXPECT_EQ(s.c->dummySprite->requirePart<rt::SpriteView>().sprite(), s.c->BraceletSprite[1]);
    EXPECT_TRUE(s.c->braclet->activeSelf());
    s.f.release();
    // The slot shows only while the item is held; released without being applied, it hides again.
    EXPECT_FALSE(s.c->braclet->activeSelf());
    EXPECT_FALSE(s.c->dummySprite->requirePart<rt::HitBox>().enabled());
}

TEST(SalonDragNailArt, AGridItemBeyondItsKindsSpritesPicksNothing) {
    NailArtScene s;
    rt::SceneObject& item = s.at("itemGrids/BracletGrid/bracelet/1");
    // Renamed after the lookup by path. This item keeps its Drag2, and 7 lies past the last valid
    // index, 2.
    item.name = "7";
    s.c->decoNUmber = 0;
    s.f.press(item);
    EXPECT_EQ(s.f.logCount("grid item 7 is outside the 3 bracelet sprites"), 1);
    EXPECT_EQ(s.c->decoNUmber, 0);
    EXPECT_FALSE(s.c->braclet->activeSelf());
    s.f.release();
}

TEST(SalonDragPhoto, TheDrawingToolHidesTheLineWhilePressed) {
    PhotoScene s;
    // Waits out the scroll hint, then picks a background to bring up the done button, which in
    // turn opens the tool grid with the pen.
    s.f.runSeconds(2.1);
    s.click("Canvas/picker/0");
    s.click("Canvas/doneBtn");
    rt::SceneObject& pen = s.at("ToolGrid/pen");
    // Switched on by hand, so that the press hiding it and the release bringing it back can both
    // be seen.
    s.c->LineRender->setActive(true);
    s.f.press(pen);
    EXPECT_FALSE(s.c->LineRender->activeSelf());
    EXPECT_TRUE(pen.child(0).activeSelf());
    s.f.release();
    EXPECT_TRUE(s.c->LineRender->activeSelf());
    EXPECT_FALSE(pen.child(0).activeSelf());
}
