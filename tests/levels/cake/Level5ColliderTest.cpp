#include <gtest/gtest.h>

#include "CakeTools.h"
#include "platform/draw/MaskShape.h"

using namespace game;
using namespace game::test;

namespace {

struct Contact {
    const char* own;
    const char* ownTag;
    const char* other;
    const char* otherTag;
    // The line its handler writes; "level5: fill" for a rubbing row, which fills without a line,
    // and "level5: spot" for a spot row, which counts the spot.
    const char* reached;
    bool arrow; // the second hint goes too
};

// One case a row, in table order; each pair overlaps alone, away from the scene's own objects.
const Contact kRows[] = {
    {"choclate", "", "machine", "", "level5: choclate done", false},
    {"bowl", "", "stove", "", "level5: bowl done", false},
    {"powder", "", "bowl", "", "level5: powder done", false},
    {"jug", "", "bowl", "", "level5: jug done", false},
    {"powder2", "", "bowl", "", "level5: powder2 done", false},
    {"milk", "", "bowl", "", "level5: milk done", false},
    {"egg", "", "bowl", "", "level5: egg done", false},
    {"sugar", "", "bowl", "", "level5: sugar done", false},
    {"bowl", "", "bowl2", "", "level5: bowl2 done", false},
    {"0", "pot", "shadow", "Finish", "level5: cutter 0 done", false},
    {"glue", "", "shape", "Finish", "level5: glue done", false},
    {"knife", "", "cut", "Done", "level5: knife done", false},
    {"1", "band", "shadow", "Finish", "level5: tray 0 done", false},
    {"spoon", "", "bowlCollider", "", "level5: fill", true},
    {"grander", "", "bowlCollider", "", "level5: fill", true},
    {"roller", "", "doughCake", "", "level5: fill", true},
    {"glitterCollider", "", "spot", "mask", "level5: spot", false},
    {"knifeCollider", "", "spot", "mask", "level5: spot", false},
    {"coneCollider", "", "spot", "mask", "level5: spot", false},
};

const rt::Vec3 kAlone{20, 20, 0};

// Spot arrays of n stand-ins, so that one touched spot does not complete its step.
level5::Objects standIns(CakeTools& t, int n) {
    level5::Objects spots;
    for (int i = 0; i < n; ++i) spots.push_back(&t.f.object("standIn").object());
    return spots;
}

// Both hints shown and the pair overlapping, for the next physics step. A spot has its mask.
void place(CakeTools& t, const Contact& k, rt::Vec3 at = kAlone) {
    t.c->handIndi->setActive(true);
    t.c->arrow->setActive(true);
    t.contactOwn(k.own, k.ownTag, at);
    rt::SceneObject& other = t.contactTarget(k.other, k.otherTag, at);
    if (std::string(k.otherTag) == "mask") other.addPart<rt::MaskShape>().setEnabled(false);
}

void touch(CakeTools& t, const Contact& k) {
    t.c->maskColor1 = t.c->maskCream1 = t.c->maskDec1 = standIns(t, 3);
    place(t, k);
    t.f.run(1);
}

} // namespace

TEST(Level5Collider, EachRowHidesTheHintThenReachesItsHandlerOnce) {
    for (const Contact& k : kRows) {
        CakeTools t;
        touch(t, k);
        if (std::string(k.reached) == "level5: fill")
            EXPECT_GT(t.c->fillValue, 0) << k.own;
        else if (std::string(k.reached) == "level5: spot")
            EXPECT_EQ(t.c->MaskCounter, 1) << k.own;
        else
            EXPECT_EQ(t.f.logCount(k.reached), 1) << k.own << " on " << k.other;
        EXPECT_FALSE(t.c->handIndi->activeSelf()) << k.own;
        EXPECT_EQ(t.c->arrow->activeSelf(), !k.arrow) << k.own;
    }
}

TEST(Level5Collider, EveryMatchingRowFiresInTableOrder) {
    CakeTools t;
    // A glue bottle that is also a cutter: the cutter's row comes first.
    touch(t, {"glue", "pot", "shadow", "Finish", "", false});
    std::vector<std::string> lines;
    for (const std::string& line : t.f.log())
        if (line.ends_with(" done")) lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{"level5: cutter 0 done", "level5: glue done"}));
}

// The turn's handler counts against its own spots: turn n's arrays hold n + 3 spots here.
TEST(Level5Collider, TheGlitterAndConeTipsPickTheirHandlerByTurnAndNoneAfterTheThird) {
    for (const char* tip : {"glitterCollider", "coneCollider"}) {
        for (int turn : {0, 1, 2, 3}) {
            CakeTools t;
            t.c->colorTurn = turn;
            t.c->decConeTurn = turn;
            t.c->maskColor1 = t.c->maskDec1 = standIns(t, 3);
            t.c->maskColor2 = t.c->maskdec2 = standIns(t, 4);
            t.c->maskColor3 = t.c->maskdec3 = standIns(t, 5);
            place(t, {tip, "", "spot", "mask", "", false});
            t.f.run(1);
            EXPECT_EQ(t.c->MaskCounter, turn < 3 ? 1 : 0) << tip << " " << turn;
            EXPECT_FLOAT_EQ(t.c->fillValue, turn < 3 ? 1.0f / static_cast<float>(turn + 3) : 0)
                << tip << turn;
            EXPECT_FALSE(t.c->handIndi->activeSelf()) << "hidden even when no handler runs";
        }
    }
}
