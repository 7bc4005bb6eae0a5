/*
 * Runs SceneActivity and TargetManager in a small simulated scene and checks what they leave in
 * the key store, in the activity of objects and in the log. The two fixtures build the scene, and
 * stored keys and public fields are set before the first frame, because the component's start
 * already acts on them. After that a test calls the component's methods directly and lets
 * simulated time pass to get over their delays. A new fixture is built for each table row or loop
 * round, so stored progress does not leak from one case into the next.
 */
#include <gtest/gtest.h>

#include <optional>

#include "KitFixture.h"
#include "kit/SceneActivity.h"
#include "kit/TargetManager.h"
#include "platform/scene/SceneLoader.h"
#include "platform/store/KeyStore.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiImage.h"

using namespace game;
using namespace game::test;
using rt::SceneObject;

namespace {

struct Sequencer : KitFixture {
    Sequencer() {
        c = &marker("sequencer", {}).with<SceneActivity>().part();
        c->nextBtn = &marker("next", {}).object();
        c->nextBtn->setActive(false);
        c->arrow = &marker("arrow", {}).object();
    }
    rt::KeyStore& store() { return f.runtime.keyStore(); }
    SceneActivity* c;
};

} // namespace

TEST(KitSequencer, TheLevelEndRecordsOnlyCharactersThatExist) {
    struct Row {
        std::optional<int> grade;
        bool finalLevel;
        std::optional<std::string> stored; // both strings, when set
        std::string levelFin, level;       // afterwards; "-" for absent
    };
    // levelFin gets a '1' at index grade and level a '1' at index grade + 1; a string that lacks
    // the index is left alone. With nothing stored, grade 2 gives "0010" and, on top of a starting
    // "1000", "1001". Grade 3 still marks levelFin, but level has no index 4, so that key stays
    // absent. With "10" stored, grade 1 gives "11" while level would need index 2 and keeps "10".
    const Row rows[] = {
        {std::nullopt, true, std::nullopt, "1000", "1100"},
        {0, true, std::nullopt, "1000", "1100"},
        {2, true, std::nullopt, "0010", "1001"},
        {3, true, std::nullopt, "0001", "-"},
        {-1, true, std::nullopt, "-", "-"},
        {9, true, std::nullopt, "-", "-"},
        {0, false, std::nullopt, "-", "-"},
        {2, true, std::string("1000"), "1010", "1001"},
        {2, true, std::string("10"), "10", "10"},
        {1, true, std::string("10"), "11", "10"},
        {0, false, std::string("10"), "10", "10"},
    };
    for (const Row& row : rows) {
        Sequencer s;
        // An absent grade stays unwritten, so that row goes through the default, which ends up the
        // same as grade 0.
        if (row.grade) s.store().writeInt("Grade", *row.grade);
        if (row.stored) {
            s.store().writeString("level", *row.stored);
            s.store().writeString("levelFin", *row.stored);
        }
        s.c->isFinalLevel = row.finalLevel;
        s.f.run(1);
        s.c->LevelFinished1();
        std::string where = "grade " + (row.grade ? std::to_string(*row.grade) : std::string("absent")) +
                            (row.finalLevel ? ", final" : "") + ", stored " + row.stored.value_or("absent");
        EXPECT_EQ(s.store().readString("levelFin", "-"), row.levelFin) << where;
        EXPECT_EQ(s.store().readString("level", "-"), row.level) << where;
        // The button must appear in every row, also where the grade is out of range or nothing is
        // recorded.
        EXPECT_TRUE(s.c->nextBtn->activeSelf()) << where;
    }
}

TEST(KitSequencer, TheStartPicksPopupAndBackgroundByGradeAndSkipsOnesOutside) {
    // With four popups and two backgrounds, grade 1 lies inside both lists, 3 has a popup but no
    // background and so keeps the old sprite, and -1 and 7 lie outside both and leave all popups
    // inactive.
    for (int grade : {-1, 1, 3, 7}) {
        Sequencer s;
        s.store().writeInt("Grade", grade);
        for (int i = 0; i < 4; ++i)
            s.c->popups.push_back(&s.marker("popup" + std::to_string(i), {}).object());
        s.c->bg = &s.ui("bg", {}).object();
        s.c->bgSprs = {sprite(0.1f), sprite(0.2f)};
        // Taken before the first frame, since the start may already replace the sprite.
        rt::SpritePtr before = s.c->bg->requirePart<rt::UiImage>().sprite();
        s.f.run(1);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(s.c->popups[i]->activeSelf(), i == grade) << grade;
        EXPECT_EQ(s.c->bg->requirePart<rt::UiImage>().sprite(), grade == 1 ? s.c->bgSprs[1] : before)
            << grade;
    }
}

TEST(KitSequencer, StepObjectsAreTouchableOneAtATimeThenTheLevelEnds) {
    Sequencer s;
    // The x positions differ so that the arrow's position tells one step from the next.
    for (int i = 0; i < 3; ++i)
        s.c->objs.push_back(&s.ui("step" + std::to_string(i), {float(i), 0, 0}).object());
    s.f.run(1);
    auto touchable = [&](int i) { return s.c->objs[i]->requirePart<rt::UiGroup>().interactable(); };
    EXPECT_TRUE(touchable(0));
    EXPECT_FALSE(touchable(1));
    for (int step : {1, 2}) {
        s.c->GotoNextstep();
        EXPECT_EQ(s.c->arrow->position(), s.c->objs[step]->position());
        EXPECT_TRUE(touchable(step));
        EXPECT_FALSE(touchable(step - 1));
        EXPECT_FALSE(s.c->nextBtn->activeSelf());
    }
    // Three objects allow two moves; this third call finds no object left and shows the next
    // button instead.
    s.c->GotoNextstep();
    EXPECT_TRUE(s.c->nextBtn->activeSelf());
}

TEST(KitSequencer, ActivitiesRunInOrderAndAnIndexPastTheEndOnlyLogs) {
    Sequencer s;
    s.c->activities.resize(2);
    s.record(s.c->activities[0], 0);
    s.record(s.c->activities[1], 1);
    SceneObject& box = s.marker("box", {}).object();
    s.f.run(1);
    // ShowObjWithFun fires activity 0 itself once its delay is over. The first GotoActivity below
    // therefore runs activity 1, and the second asks for index 2 of a list of two.
    s.c->ShowObjWithFun(&box);
    s.f.runSeconds(1.05);
    EXPECT_EQ(s.recorded(0), 1);
    EXPECT_EQ(s.recorded(1), 0);
    s.c->GotoActivity();
    s.c->GotoActivity();
    EXPECT_EQ(s.recorded(1), 1);
    EXPECT_EQ(s.f.logCount("no activity 2"), 1);
    // The counter moves on even when there is no activity at the index, so it ends past the size
    // of the list.
    EXPECT_EQ(s.c->activityCount, 3);
}

TEST(KitSequencer, HideThenShowLeavesTheObjectActiveAtScaleZero) {
    Sequencer s;
    SceneObject& box = s.marker("box", {}).object();
    s.f.run(1);
    // Hiding shrinks the object but keeps it active, so activeSelf alone does not tell that it is
    // hidden.
    s.c->HideObj(&box);
    s.f.runSeconds(1.05);
    EXPECT_TRUE(box.activeSelf());
    EXPECT_EQ(box.localScale().x, 0);
    s.c->ShowObj(&box);
    s.f.runSeconds(1.05);
    EXPECT_EQ(box.localScale().x, 0);
}

TEST(KitSequencer, TheDoorsEmptyAndOpenTheHomeTitleOneSecondLater) {
    Sequencer s;
    // The scene is registered beforehand so that the request made after the doors has something to
    // load.
    s.f.runtime.loader().addSceneText("HomeTitle", R"({"objects": []})");
    for (int i = 0; i < 2; ++i) s.c->Doors.push_back(&s.ui("door" + std::to_string(i), {}).object());
    s.f.run(1);
    s.c->opendoor();
    s.f.runSeconds(0.5);
    // Halfway through the second the fill is about half. The tolerance of 0.05 allows for a few
    // frames of 1/60 s.
    EXPECT_NEAR(s.c->Doors[1]->requirePart<rt::UiImage>().fillAmount(), 0.5f, 0.05f);
    EXPECT_NE(s.f.runtime.lastSceneRequest(), "HomeTitle");
    s.f.runSeconds(0.55);
    EXPECT_EQ(s.f.runtime.lastSceneRequest(), "HomeTitle");
    EXPECT_EQ(s.f.runtime.activeSceneName(), "HomeTitle");
}

namespace {

struct Targets : KitFixture {
    explicit Targets(std::optional<std::string> stored) {
        // The key must be written before run(1), since the first frame already reads it and sets
        // the locks.
        if (stored) f.runtime.keyStore().writeString("targets", *stored);
        c = &ui("panel", {}).with<TargetManager>().part();
        c->levelMode = "targets";
        for (int i = 0; i < 6; ++i) {
            c->locks.push_back(&marker("lock" + std::to_string(i), {}).object());
            c->btns.push_back(&ui("btn" + std::to_string(i), {}).object());
        }
        c->texts = {&marker("choose", {}).object(), &marker("done", {}).object()};
        f.run(1);
    }
    // A hidden lock counts as '1', so the result compares directly with the stored string: locks 0
    // and 1 hidden give "110000".
    std::string open() const {
        std::string out;
        for (int i = 0; i < 6; ++i) out += c->locks[i]->activeSelf() ? '0' : '1';
        return out;
    }
    std::string stored() { return f.runtime.keyStore().readString("targets", "-"); }
    TargetManager* c;
};

} // namespace

TEST(KitTargets, AnAbsentKeyOpensTheFirstTargetAndEachCheckTheNext) {
    for (std::optional<std::string> start : {std::optional<std::string>(), std::optional<std::string>("")}) {
        Targets t(start);
        EXPECT_EQ(t.stored(), "100000");
        EXPECT_EQ(t.open(), "100000");
        EXPECT_TRUE(t.c->btns[0]->requirePart<rt::UiGroup>().interactable());
        EXPECT_FALSE(t.c->btns[1]->requirePart<rt::UiGroup>().interactable());
        // The check stores the new string at once, while the locks follow between 0.25 and 0.35 s
        // later. The assertions on both sides of that delay depend on this order.
        t.c->LevelEndCheck();
        EXPECT_EQ(t.stored(), "110000");
        EXPECT_TRUE(t.f.logHas("1"));
        EXPECT_TRUE(t.c->texts[1]->activeSelf());
        t.f.runSeconds(0.25);
        EXPECT_EQ(t.open(), "100000");
        t.f.runSeconds(0.1);
        EXPECT_EQ(t.open(), "110000");
    }
}

TEST(KitTargets, TwoChecksWithinTheDelaySetTheSameCharacter) {
    Targets t(std::string("100000"));
    t.c->LevelEndCheck();
    t.f.runSeconds(0.1);
    // This second check comes before the locks have followed the first. It sets index 1 again, so
    // the string stays "110000" and does not become "111000".
    t.c->LevelEndCheck();
    t.f.runSeconds(0.5);
    EXPECT_EQ(t.stored(), "110000");
    EXPECT_EQ(t.open(), "110000");
}

TEST(KitTargets, AStoredStringLongerThanTheListsOpensOnlyWhatIsThere) {
    // Eight characters meet six locks and buttons: the surplus two are ignored on opening, and a
    // further check leaves the string as it was.
    Targets t(std::string("11111111"));
    EXPECT_EQ(t.open(), "111111");
    t.c->LevelEndCheck();
    t.f.runSeconds(0.5);
    EXPECT_EQ(t.stored(), "11111111");
}
