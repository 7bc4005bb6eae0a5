/*
 * Checks how overlaps are turned into handler calls, first on a bare ContactTable with a recorder
 * as its target, then through level1Collider in the salon scene. A row is picked by the phase, by
 * the tool's own name or tag and by the other object's name or tag. Every row that matches runs,
 * in table order, with the hook called before each handler. The salon tests show the effect in
 * play: a contact hides the hint and raises MaskCounter.
 */
#include <gtest/gtest.h>

#include "SalonFixture.h"
#include "levels/common/ContactTable.h"
#include "levels/hair/level1/level1Collider.h"
#include "platform/physics/HitBox.h"
#include "platform/physics/PhysicsBody2D.h"

using namespace game;
using namespace game::test;

namespace {
// The handlers' target. Each call appends a string, so one comparison checks both which handlers
// ran and their order.
struct Recorder {
    std::vector<std::string> calls;
};
} // namespace

TEST(ContactTable, EveryMatchingRowFiresInTableOrderEachAfterTheHook) {
    using T = ContactTable<Recorder>;
    // For a begin between tip and spot, the first and last rows match, one by tag and one by name.
    // The second waits for another phase, and the third differs in case, as names are compared
    // exactly.
    T table(
        {
            {ContactPhase::begin, "tip", MatchBy::tag, "mask",
             [](Recorder& r, rt::SceneObject&, rt::SceneObject& o) { r.calls.push_back("tag " + o.name); }},
            {ContactPhase::stay, "tip", MatchBy::tag, "mask",
             [](Recorder& r, rt::SceneObject&, rt::SceneObject&) { r.calls.push_back("stay"); }},
            {ContactPhase::begin, "Tip", MatchBy::tag, "mask",
             [](Recorder& r, rt::SceneObject&, rt::SceneObject&) { r.calls.push_back("other case"); }},
            {ContactPhase::begin, "tip", MatchBy::name, "spot",
             [](Recorder& r, rt::SceneObject& own, rt::SceneObject&) {
                 r.calls.push_back("name " + own.name);
             }},
        },
        [](Recorder& r) { r.calls.push_back("hide"); });
    rt::test::SceneFixture f;
    f.tags({"mask"});
    rt::SceneObject& tip = f.object("tip");
    rt::SceneObject& spot = f.object("spot");
    spot.setTag("mask");
    rt::SceneObject& plain = f.object("plain");

    Recorder r;
    EXPECT_TRUE(table.matchesAny(ContactPhase::begin, tip, spot));
    table.dispatch(r, ContactPhase::begin, tip, spot);
    // The hook appears twice because it runs once per matching row, not once per dispatch.
    EXPECT_EQ(r.calls, (std::vector<std::string>{"hide", "tag spot", "hide", "name tip"}));
    r.calls.clear();
    EXPECT_FALSE(table.matchesAny(ContactPhase::begin, tip, plain));
    // No row fits the plain object, and then the hook is not run either.
    table.dispatch(r, ContactPhase::begin, tip, plain);
    EXPECT_TRUE(r.calls.empty());
}

TEST(ContactTable, ARowCanMatchItsOwnObjectByTagAndTheEndOfAnOverlap) {
    using T = ContactTable<Recorder>;
    // The trailing MatchBy::tag applies to the row's own object. Rows that leave it out, as in the
    // test above, match their own object by name.
    T table({
        {ContactPhase::begin, "pot", MatchBy::name, "spoon",
         [](Recorder& r, rt::SceneObject& own, rt::SceneObject&) { r.calls.push_back("pot " + own.name); },
         MatchBy::tag},
        {ContactPhase::end, "pot", MatchBy::name, "spoon",
         [](Recorder& r, rt::SceneObject&, rt::SceneObject&) { r.calls.push_back("end"); }, MatchBy::tag},
    });
    rt::test::SceneFixture f;
    f.tags({"pot"});
    rt::SceneObject& tagged = f.object("bowl");
    tagged.setTag("pot");
    rt::SceneObject& named = f.object("pot"); // the name alone does not match a tag row
    rt::SceneObject& spoon = f.object("spoon");

    Recorder r;
    table.dispatch(r, ContactPhase::begin, tagged, spoon);
    // This dispatch adds nothing: the object is called pot but has no such tag. Three dispatches
    // therefore leave two entries.
    table.dispatch(r, ContactPhase::begin, named, spoon);
    table.dispatch(r, ContactPhase::end, tagged, spoon);
    EXPECT_EQ(r.calls, (std::vector<std::string>{"pot bowl", "end"}));
}

TEST(Level1Collider, ARowHidesTheHintThenCallsItsHandler) {
    Salon s;
    rt::SceneObject& shampoo = s.at("shampoo");
    s.untilArmed(shampoo);
    s.f.press(shampoo);
    ASSERT_TRUE(s.c->handIndi->activeSelf()) << "the press shows the hint at the head";
    s.f.drag(s.at("girl/head/spots/spot0"), 1);
    // The overlap is reported by a physics step, so one has to run after the drag before the
    // handler's effect can be seen.
    s.f.run(1);
    EXPECT_FALSE(s.c->handIndi->activeSelf());
    EXPECT_EQ(s.c->MaskCounter, 1);
}

TEST(Level1Collider, TwoTipsOnOneSpotInOnePhysicsStepCountTwice) {
    Salon s;
    rt::SceneObject& shampoo = s.at("shampoo");
    s.untilArmed(shampoo);
    rt::SceneObject& spot = s.at("girl/head/spots/spot0");
    // A second shampoo tip, on a body of its own, lands on the spot in the same step.
    rt::SceneObject& twin = s.f.object("twin").at({8, -7, 0});
    twin.addPart<rt::PhysicsBody2D>().setSimulated(false);
    // The twin's tip has the same name as the real shampoo's, and contact rows go by that name. It
    // waits away from the spot, so it adds nothing until it is moved there.
    rt::SceneObject& twinTip = s.f.object("shampooCollider", &twin);
    twinTip.addPart<rt::HitBox>().setSize({0.4f, 0.4f});
    twinTip.addPart<level1Collider>();
    s.f.press(shampoo);
    s.f.drag(spot, 1);
    twin.setPosition(spot.position());
    s.f.run(1);
    // Each tip makes its own contact, and the spot is not taken out of play between two contacts
    // of one step, so one spot counts twice.
    EXPECT_EQ(s.c->MaskCounter, 2);
}
