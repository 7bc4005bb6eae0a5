/*
 * Plays the dress-up scene through clicks and direct controller calls, then checks the girl's
 * pose, the scroll bars, the looks on the slots, the stored keys and the log. Tests build their
 * own scene, so nothing carries over between them. Many waits are picked to end just before or
 * just after a timed step, so changing a duration in the controller means recomputing them. Where
 * a test counts tweens or sets a bar by hand, it first lets the opening hint run out.
 */
#include <gtest/gtest.h>

#include "DressUpFixture.h"
#include "platform/draw/SpriteView.h"
#include "platform/screen/ScreenService.h"
#include "platform/store/KeyStore.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiImage.h"

using namespace game;
using namespace game::test;

namespace {

rt::Vec3 uniform(float s) {
    return {s, s, s};
}

// Allows a small distance, since a pose reached through a tween need not match the written numbers
// bit for bit.
bool near(rt::Vec3 a, rt::Vec3 b) {
    return rt::distance(a, b) < 1e-4f;
}

} // namespace

TEST(DressUpScene, EachCategoryPosesTheGirlAndANumberPastEightLeavesHer) {
    struct Pose {
        int category;
        rt::Vec3 position;
        float scale;
    };
    const rt::Vec3 home{0.35f, -1.23f, 0};
    const Pose poses[] = {
        {0, {-0.64f, -3.39f, 0}, 1.1f},
        {1, {0.65f, -4.05f, 0}, 1.1f},
        {2, {0.65f, -4.05f, 0}, 1.1f},
        {3, home, 0.74f},
        {4, {0.65f, -4.05f, 0}, 1.1f},
        {5, home, 0.74f},
        {6, {1.55f, -4.0f, 0}, 1.1f},
        {7, home, 0.74f},
        {8, home, 0.74f},
    };
    DressUp d;
    for (const Pose& p : poses) {
        // Moves her off first, so that a pose equal to the one before, as with categories 1 and 2,
        // must be reached by a new move and cannot pass by standing still.
        d.girl().setLocalPosition({5, 5, 0});
        d.f.clickUi(d.category(p.category));
        // Long enough for both the girl's move and the grid's arrival, which are checked together
        // below.
        d.f.runSeconds(1.05);
        EXPECT_TRUE(near(d.girl().localPosition(), p.position)) << "category " << p.category;
        EXPECT_TRUE(near(d.girl().localScale(), uniform(p.scale))) << "category " << p.category;
        EXPECT_EQ(d.c->GridNumber, p.category);
        EXPECT_EQ(d.c->CurrentGrid.get(), d.grid(p.category).getPart<rt::UiScrollView>());
        EXPECT_EQ(d.grid(p.category).localPosition(), d.c->pos->localPosition());
    }
    // A tenth grid opens, and the girl stays.
    d.c->DecoGrid.push_back(d.c->DecoGrid[8]);
    // The controller takes the category from the button's name, so renaming this button asks for
    // index 9, the entry just pushed. The reference is taken before the rename because category(8)
    // finds the button by that same name.
    rt::SceneObject& tenth = d.category(8);
    tenth.name = "9";
    const rt::Vec3 before = d.girl().localPosition();
    d.f.clickUi(tenth);
    d.f.runSeconds(1.05);
    EXPECT_EQ(d.girl().localPosition(), before);
    EXPECT_EQ(d.c->GridNumber, 9);
}

TEST(DressUpScene, TheGridsBarIsZeroAtThePressAndRunsToOneFrom0_6To1_6SecondsAfter) {
    DressUp d;
    d.f.runSeconds(1.1);
    // A value other than zero, so that the zero read after the click can only come from the press.
    d.barOf(2).setValue(0.5f);
    d.f.clickUi(d.category(2));
    EXPECT_EQ(d.barOf(2).value(), 0);
    d.f.runSeconds(0.55);
    // At 0.55 s the hint has not begun; it starts at 0.6 s. The next wait ends at 1.1 s, halfway
    // through the run, and the last at 1.65 s, just past its end at 1.6 s.
    EXPECT_EQ(d.barOf(2).value(), 0);
    d.f.runSeconds(0.55);
    EXPECT_GT(d.barOf(2).value(), 0);
    EXPECT_LT(d.barOf(2).value(), 1);
    d.f.runSeconds(0.55);
    EXPECT_EQ(d.barOf(2).value(), 1);
}

TEST(DressUpScene, TwoQuickCategoriesRunBothHintsOnTheBarOfTheSecond) {
    DressUp d;
    d.f.runSeconds(1.1);
    d.f.clickUi(d.category(1));
    d.f.runSeconds(0.3);
    d.f.clickUi(d.category(4));
    // Counted from the first click, this is 0.75 s. The first hint began at 0.6 s, while the
    // second, clicked at 0.3 s, begins only at 0.9 s.
    d.f.runSeconds(0.45);
    // The first hint runs, the second has not begun: one number tween on the controller.
    EXPECT_EQ(rt::countTweens(d.c->object()), 1);
    // The hint of category 1 already moves bar 4: it works on the grid that is current when it
    // starts, not on the one whose click scheduled it.
    EXPECT_GT(d.barOf(4).value(), 0);
    d.f.runSeconds(0.3);
    EXPECT_EQ(rt::countTweens(d.c->object()), 2);
    // Now 2.25 s after the first click. The hints ended at 1.6 s and 1.9 s, and bar 1 keeps the
    // zero its press gave it.
    d.f.runSeconds(1.2);
    EXPECT_EQ(d.barOf(4).value(), 1);
    EXPECT_EQ(d.barOf(1).value(), 0);
}

TEST(DressUpScene, EachItemPutsItsLookOnItsSlot) {
    using Op = void (DressUpManager::*)();
    using Looks = DressUpManager::Sprites DressUpManager::*;
    // One change method, the slot it writes and the list it reads from. The last field says
    // whether the method also turns the slot on or only swaps its sprite.
    struct Row {
        const char* name;
        Op op;
        const char* slot;
        Looks looks;
        bool shows;
    };
    using D = DressUpManager;
    // The pairs follow the controller's behaviour, not the method names: ChangeCap2 puts a
    // BlushOnSprites entry on the cap, ChangeDress2 writes to the eyelashes and ChangeShoe2 to the
    // lens.
    const Row rows[] = {
        {"ChangeCap", &D::ChangeCap, "girl/cap", &D::capImges, true},
        {"ChangeCap2", &D::ChangeCap2, "girl/cap", &D::BlushOnSprites, false},
        {"ChangeDress", &D::ChangeDress, "girl/Dress", &D::LowerDress, false},
        {"ChangeDress2", &D::ChangeDress2, "girl/EyeLashes", &D::LowerDress, false},
        {"ChangeShoe", &D::ChangeShoe, "girl/Shoe", &D::leftShoe, false},
        {"ChangeShoe2", &D::ChangeShoe2, "girl/Lense", &D::leftShoe, false},
        {"ChangeNecklace", &D::ChangeNecklace, "girl/NeckLace", &D::NecklaceImage, true},
        {"ChangeNecklace2", &D::ChangeNecklace2, "girl/NeckLace", &D::LipsStickSprites, false},
        {"ChangeBow", &D::ChangeBow, "girl/Bow", &D::BowSprite, true},
        {"ChangeGlass", &D::ChangeGlass, "girl/Glass", &D::GlassImages, true},
        {"ChangeGlass2", &D::ChangeGlass2, "girl/Glass", &D::linerSprites, false},
        {"Changetoy2", &D::Changetoy2, "girl/Shades", &D::ShadesSprites, false},
        {"ChangeHairs", &D::ChangeHairs, "girl/Hairs", &D::HairsSprite, false},
    };
    DressUp d;
    d.openCategory(7);
    // Item "1" of the hair grid stays the pressed button for every row.
    rt::SceneObject& button = d.item(7, 1);
    d.f.clickUi(button);
    for (const Row& r : rows) {
        rt::SceneObject& slot = d.at(r.slot);
        // Hidden beforehand, so that an active slot afterwards is the method's own doing.
        slot.setActive(false);
        // The two emitters are summed because either may be the one that plays; the rule is one
        // play in total for each change.
        const int sparkles = d.c->fullScreenEffect[0]->playCount() + d.c->fullScreenEffect[1]->playCount();
        const size_t clicks = d.c->clickSound->calls().size();
        (d.c->*r.op)();
        // Entry 1 is expected because the pressed button is named "1".
        EXPECT_EQ(d.spriteOf(slot), (d.c->*r.looks)[1]) << r.name;
        EXPECT_EQ(slot.activeSelf(), r.shows) << r.name;
        EXPECT_EQ(d.c->fullScreenEffect[0]->playCount() + d.c->fullScreenEffect[1]->playCount(), sparkles + 1)
            << r.name;
        EXPECT_EQ(d.c->clickSound->calls().size(), clicks + 1) << r.name;
        EXPECT_EQ(d.c->ray->parent(), &button) << r.name;
        // Leaves neither emitter playing when the next row takes its counts.
        for (auto& e : d.c->fullScreenEffect) e->stop();
    }
    d.c->Changebg();
    EXPECT_EQ(d.c->bg->requirePart<rt::UiImage>().sprite(), d.c->bgSprite[1]);

    // The toy is the picture on the button's first child, whatever its name.
    d.openCategory(6);
    rt::SceneObject& toy = d.item(6, 0);
    toy.name = "teddy";
    d.f.clickUi(toy);
    EXPECT_EQ(d.spriteOf(*d.c->Toy), toy.child(0).requirePart<rt::UiImage>().sprite());
}

TEST(DressUpScene, AnItemWithoutItsLookOrPictureChangesNothingAndSaysSo) {
    DressUp d;
    d.openCategory(0);
    const rt::SpritePtr dress = d.spriteOf(*d.c->Dress);
    // Keeps entry 0 only, so the click on item 1 asks for a look past the end of the list.
    d.c->LowerDress.resize(1);
    d.f.clickUi(d.item(0, 1));
    EXPECT_EQ(d.f.logCount("Canvas/grids/grid0/Dress/1: name \"1\" is no ChangeDress index here"), 1);
    EXPECT_EQ(d.spriteOf(*d.c->Dress), dress);

    d.openCategory(6);
    rt::SceneObject& toy = d.item(6, 1);
    // Detaches the picture from the button, leaving nothing at child 0 for the controller to read.
    toy.child(0).setParent(nullptr, true);
    const rt::SpritePtr before = d.spriteOf(*d.c->Toy);
    d.f.clickUi(toy);
    EXPECT_EQ(d.f.logCount("DressUpManager: Changetoy: button \"1\" has no picture at its child 0"), 1);
    EXPECT_EQ(d.spriteOf(*d.c->Toy), before);

    // No sparkle to draw from: the look still goes on.
    d.c->fullScreenEffect.clear();
    d.f.clickUi(d.item(6, 0));
    EXPECT_EQ(d.spriteOf(*d.c->Toy), d.item(6, 0).child(0).requirePart<rt::UiImage>().sprite());
}

TEST(DressUpScene, TheArrowsStepTheirOwnGridsBarAndStopAtTheEnds) {
    DressUp d;
    d.f.runSeconds(1.1);
    rt::UiScrollbar& bar = d.barOf(3);
    struct Step {
        float from;
        bool up;
        float to;
    };
    // A step is 0.1 and is clamped to the range 0 to 1: 0.95 up gives 1 rather than 1.05, 0.05
    // down gives 0, and 0.5 up gives 0.6.
    for (const Step& s : {Step{0.95f, true, 1}, Step{0.05f, false, 0}, Step{0.5f, true, 0.6f}}) {
        bar.setValue(s.from);
        s.up ? d.c->Up1(bar) : d.c->Down1(bar);
        EXPECT_FLOAT_EQ(bar.value(), s.to);
    }
    // Past the grid's hint, which would write the bar.
    d.openCategory(3);
    // With the 0.55 s inside openCategory this makes 1.65 s since the click, and the hint ends at
    // 1.6 s.
    d.f.runSeconds(1.1);
    bar.setValue(0.5f);
    // A neighbour at the same value shows that the arrow moves its own grid's bar alone. Two
    // clicks down take bar 3 from 0.5 to 0.3.
    d.barOf(4).setValue(0.5f);
    d.f.clickUi(d.grid(3).child(3));
    d.f.clickUi(d.grid(3).child(3));
    EXPECT_FLOAT_EQ(bar.value(), 0.3f);
    EXPECT_EQ(d.barOf(4).value(), 0.5f);
}

TEST(DressUpScene, SoundHomeAndNextButtons) {
    DressUp d;
    d.f.clickUi(d.at("Canvas/buttons/sound"));
    EXPECT_EQ(d.c->SoundImage->sprite(), d.c->off);
    // The stored value is 1 for sound off and 0 for sound on; the default of -1 would show that
    // nothing was written.
    EXPECT_EQ(d.f.runtime.keyStore().readInt("sound", -1), 1);
    d.f.clickUi(d.at("Canvas/buttons/sound"));
    EXPECT_EQ(d.c->SoundImage->sprite(), d.c->On);
    EXPECT_EQ(d.f.runtime.keyStore().readInt("sound", -1), 0);

    d.f.clickUi(d.at("Canvas/buttons/home"));
    EXPECT_EQ(d.f.runtime.keyStore().readInt("addd", -1), 1);
    EXPECT_EQ(d.f.runtime.keyStore().readInt("back", -1), 1);
    EXPECT_EQ(d.f.logCount("DressUpManager: open selection1"), 1);
    d.f.clickUi(d.at("Canvas/buttons/next"));
    // The request is logged by the controller, then answered with a line that the scene is not
    // known.
    EXPECT_EQ(d.f.logCount("DressUpManager: open SpaLevel"), 1);
    EXPECT_EQ(d.f.logCount("scene not found: SpaLevel"), 1);
}

TEST(DressUpScene, ThePhotoFlashesFromThePressOverGameTimeRealTimeAndAFrameEnd) {
    DressUp d;
    auto& screen = d.f.runtime.service<rt::ScreenService>();
    d.f.clickUi(d.at("Canvas/buttons/photo"));
    ASSERT_FALSE(screen.captures().empty());
    // The capture belongs to the frame of the press itself, so the click must already have run
    // that frame to its end.
    EXPECT_EQ(screen.captures().back().frame, d.f.runtime.frame());
    EXPECT_EQ(d.f.logCount("DressUpManager: photo"), 1);
    EXPECT_TRUE(d.c->flash->activeSelf());
    EXPECT_EQ(d.c->CaptureSound->calls().back(), "play CaptureSound");
    // With game time frozen the first wait cannot finish, so the flash stays on however many
    // frames pass.
    rt::gameClock().setTimeScale(0);
    d.f.runSeconds(0.5);
    EXPECT_TRUE(d.c->flash->activeSelf());
    rt::gameClock().setTimeScale(1);
    // Covers what is left of the game-time wait, then the real-time wait and the frame end after
    // it.
    d.f.runSeconds(0.12);
    EXPECT_FALSE(d.c->flash->activeSelf());
}

TEST(DressUpScene, TheOpeningHintAndTheGirlsWayHome) {
    DressUp d;
    EXPECT_LT(d.barOf(0).value(), 0.05f);
    d.f.runSeconds(0.5);
    // The hint climbs evenly for about one second from the start. The tolerance takes in the frame
    // the fixture has already run, which is worth about 0.017.
    EXPECT_NEAR(d.barOf(0).value(), 0.5f, 0.03f);
    d.f.runSeconds(0.55);
    EXPECT_EQ(d.barOf(0).value(), 1);
    EXPECT_TRUE(near(d.girl().localPosition(), {0.35f, -1.23f, 0}));
    EXPECT_TRUE(near(d.girl().localScale(), uniform(0.74f)));
}

TEST(DressUpScene, InMakeUpTheGirlStartsInTheStoredLookWhereTheArraysHoldIt) {
    struct Case {
        int stored; // -1: absent
        int shown;  // the entry on the look, -1 for the scene's own
    };
    // An absent key counts as entry 0 and a stored 2 shows entry 2. For 4 and 6 the scene's own
    // sprites stay on.
    for (const Case& k : {Case{-1, 0}, Case{2, 2}, Case{4, -1}, Case{6, -1}}) {
        // A second scene under the default name supplies the sprites that the scene file itself
        // brings, for the cases where no entry is applied.
        DressUp plain;
        const rt::SpritePtr ownUpper = plain.spriteOf(*plain.c->DressJ);
        // The key has to be in the store before the load, because the look is chosen as the scene
        // starts.
        DressUp d("MakeUp", [&](rt::Runtime& r) {
            if (k.stored >= 0) r.keyStore().writeInt("CurrentGirl", k.stored);
        });
        auto expected = [&](const DressUpManager::Sprites& looks, const rt::SpritePtr& own) {
            return k.shown < 0 ? own : looks[k.shown];
        };
        EXPECT_EQ(d.spriteOf(*d.c->DressJ), expected(d.c->UpperDressJ, ownUpper)) << k.stored;
        EXPECT_EQ(d.spriteOf(d.c->DressJ->child(0)),
                  expected(d.c->LowerDress, plain.spriteOf(plain.c->DressJ->child(0))))
            << k.stored;
        EXPECT_EQ(d.spriteOf(*d.c->HairsJ), expected(d.c->DefaultHairs, plain.spriteOf(*plain.c->HairsJ)))
            << k.stored;
    }
}
