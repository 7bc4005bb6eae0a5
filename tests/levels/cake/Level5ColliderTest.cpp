#include <gtest/gtest.h>

#include "CakeTools.h"

using namespace game;
using namespace game::test;

namespace {

struct Contact {
    const char* own;
    const char* ownTag;
    const char* other;
    const char* otherTag;
    const char* reached; // the line its handler writes
    bool arrow;          // the second hint goes too
};

// One case a row, in table order; each pair overlaps alone, away from the scene's own objects.
const Contact kRows[] = {
    {"choclate", "", "machine", "", "level5: choclate done", false},
    {"bowl", "", "stove", "", "level5: bowl done", false},
    {"powder", "", "bowl", "", "level5.powderPourFun: not built yet", false},
    {"jug", "", "bowl", "", "level5: jug done", false},
    {"powder2", "", "bowl", "", "level5.powderPourFun2: not built yet", false},
    {"milk", "", "bowl", "", "level5.milkPourFun: not built yet", false},
    {"egg", "", "bowl", "", "level5.eggCrackFun: not built yet", false},
    {"sugar", "", "bowl", "", "level5.sugarPourFun: not built yet", false},
    {"bowl", "", "bowl2", "", "level5.putDoughInBowl2Fun: not built yet", false},
    {"0", "pot", "shadow", "Finish", "level5.itemPlaceFun: not built yet", false},
    {"glue", "", "shape", "Finish", "level5.glueMoveFun: not built yet", false},
    {"knife", "", "cut", "Done", "level5.knifeMoveFun: not built yet", false},
    {"1", "band", "shadow", "Finish", "level5.itemPlaceFun2: not built yet", false},
    {"spoon", "", "bowlCollider", "", "level5.spoonRub: not built yet", true},
    {"grander", "", "bowlCollider", "", "level5.granderRub: not built yet", true},
    {"roller", "", "doughCake", "", "level5: fill", true},
    {"glitterCollider", "", "spot", "mask", "level5.colorApply1: not built yet", false},
    {"knifeCollider", "", "spot", "mask", "level5.creamApply1: not built yet", false},
    {"coneCollider", "", "spot", "mask", "level5.coneDecApply1: not built yet", false},
};

const rt::Vec3 kAlone{20, 20, 0};

// Both hints shown and the pair overlapping, for the next physics step.
void place(CakeTools& t, const Contact& k, rt::Vec3 at = kAlone) {
    t.c->handIndi->setActive(true);
    t.c->arrow->setActive(true);
    t.contactOwn(k.own, k.ownTag, at);
    t.contactTarget(k.other, k.otherTag, at);
}

void touch(CakeTools& t, const Contact& k) {
    place(t, k);
    t.f.run(1);
}

} // namespace

TEST(Level5Collider, EachRowHidesTheHintThenReachesItsHandlerOnce) {
    for (const Contact& k : kRows) {
        CakeTools t;
        touch(t, k);
        if (std::string(k.reached) == "level5: fill")
            EXPECT_GT(t.c->fillValue, 0) << k.own; // the rolling fills; it writes no line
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
        if (line.ends_with("not built yet")) lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{"level5.itemPlaceFun: not built yet",
                                               "level5.glueMoveFun: not built yet"}));
}

TEST(Level5Collider, TheGlitterAndConeTipsPickTheirHandlerByTurnAndNoneAfterTheThird) {
    for (int turn : {0, 1, 2, 3}) {
        CakeTools t;
        t.c->colorTurn = turn;
        t.c->decConeTurn = turn;
        place(t, {"glitterCollider", "", "spot", "mask", "", false});
        place(t, {"coneCollider", "", "spot", "mask", "", false}, kAlone + rt::Vec3{3, 0, 0});
        t.f.run(1);
        for (const char* handler : {"colorApply", "coneDecApply"}) {
            EXPECT_EQ(t.f.logCount(std::string("level5.") + handler), turn < 3 ? 1 : 0) << turn;
            if (turn < 3) {
                std::string line =
                    "level5." + std::string(handler) + rt::toText(turn + 1) + ": not built yet";
                EXPECT_EQ(t.f.logCount(line), 1) << turn;
            }
        }
        EXPECT_FALSE(t.c->handIndi->activeSelf()) << "hidden even when no handler runs";
    }
}
