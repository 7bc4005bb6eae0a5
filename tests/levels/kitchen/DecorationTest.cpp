/*
 * Covers the last stages of a level: choosing decorations, stamping stickers, and eating the cake.
 * The grid tests build their own places, images and buttons in an otherwise empty scene, because
 * each handler takes no argument and learns its choice from the name of the button pressed last. A
 * choice either appears on its place on the cake after a short wait or becomes the current
 * sticker, depending on the handler and the scene. The sticker and eating tests use the full
 * "level3" scene instead.
 */
#include <gtest/gtest.h>

#include "KitchenCore.h"
#include "KitchenFixture.h"
#include "levels/kitchen/Level4N/Level4N.h"
#include "platform/draw/SpriteView.h"
#include "platform/physics/HitBox.h"
#include "platform/physics/PhysicsBody2D.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"

using namespace game;
using namespace game::test;

namespace {

// The decoration's places, images and item buttons for a controller in an empty scene.
struct Deco {
    Core core;
    rt::SceneObject* canvas = nullptr;

    explicit Deco(const char* scene, std::initializer_list<std::pair<const char*, int>> keys = {})
        : core(scene, keys) {
        Level3N& c = *core.c;
        rt::test::SceneFixture& f = core.f;
        canvas = &f.object("Canvas").object();
        canvas->addPart<rt::UiCanvas>();
        // Pointers to members let one loop fill the numbered fields; both lists must keep the same
        // order, so that place k gets the images of item k.
        Level3N::ObjectRef Level3N::*places[] = {&Level3N::DecN1, &Level3N::DecN2, &Level3N::DecN3,
                                                 &Level3N::DecN4, &Level3N::DecN5, &Level3N::DecN6};
        Level3N::Sprites Level3N::*images[] = {&Level3N::Dec1Images, &Level3N::Dec2Images,
                                               &Level3N::Dec3Images, &Level3N::Dec4Images,
                                               &Level3N::Dec5Images, &Level3N::Dec6Images};
        for (int k = 0; k < 6; ++k) {
            auto place = f.object("DecN" + std::to_string(k + 1));
            place.with<rt::SpriteView>();
            f.object("copy", &place.object()).with<rt::SpriteView>();
            // Hidden at first, so that a test can see the handler show it.
            place->setActive(false);
            c.*places[k] = &place.object();
            // Two different sprites for each item, so names "0" and "1" are valid choices and "2"
            // is already out of range.
            c.*images[k] = {rt::makeRectSprite({1, 0, 0, 1}, 4, 4), rt::makeRectSprite({0, 1, 0, 1}, 4, 4)};
        }
        auto temp = f.object("tempDeco");
        temp.with<rt::SpriteView>();
        temp->setActive(false);
        c.tempDeco = &temp.object();
        for (int i = 0; i < 9; ++i) f.object("part", c.doughcake.get());
        c.sp = &f.object("sp").with<rt::SpriteView>().part();
        for (int g = 0; g < 6; ++g) c.decGrids.push_back(&f.object("grid").object());
        f.run(1);
    }
    // The item button of that name pressed, then its handler called.
    void press(const char* name, void (Level3N::*handler)()) {
        auto button = core.f.object(name, canvas).at({0, -3, 0});
        button.with<rt::UiRect>()->setSize({1, 1});
        button.with<rt::UiImage>();
        button.with<rt::UiButton>();
        core.f.clickUi(button);
        (core.c->*handler)();
        // The next button is created at the same spot, so this one must not be left there to take
        // its click.
        button->setActive(false);
    }
};

} // namespace

TEST(DecorationGrids, EachButtonPutsItsItemOnItsPlaceOrPicksASticker) {
    struct Case {
        const char* scene;
        void (Level3N::*handler)();
        // Null marks a case where the choice becomes a sticker instead of going to a place.
        Level3N::ObjectRef Level3N::*place;
        Level3N::Sprites Level3N::*images;
    };
    // changeDeco5 appears twice on purpose: it fills a place in "level3" but picks a sticker in
    // "level5".
    const Case cases[] = {
        {"level3", &Level3N::changeDeco1, &Level3N::DecN1, &Level3N::Dec1Images},
        {"level3", &Level3N::changeDeco4, &Level3N::DecN4, &Level3N::Dec4Images},
        {"level3", &Level3N::changeDeco5, &Level3N::DecN5, &Level3N::Dec5Images},
        {"level5", &Level3N::changeDeco2, &Level3N::DecN2, &Level3N::Dec2Images},
        {"level5", &Level3N::changeDeco5, nullptr, &Level3N::Dec5Images},
        {"level3", &Level3N::changeDeco6, nullptr, &Level3N::Dec6Images},
    };
    for (const Case& x : cases) {
        // A new scene for each case, so no place or sticker is left over from the one before.
        Deco d(x.scene, {{"Level3Cake", 1}, {"Level5Cake", 1}});
        Level3N& c = *d.core.c;
        d.press("1", x.handler);
        const rt::SpritePtr& item = (c.*x.images)[1];
        d.core.f.runSeconds(0.6);
        if (x.place) {
            rt::SceneObject& place = *(c.*x.place);
            EXPECT_TRUE(place.activeSelf()) << x.scene;
            EXPECT_EQ(place.requirePart<rt::SpriteView>().sprite(), item) << x.scene;
            // Only these two places in "level3" pass the sprite on to their child copy; elsewhere
            // the copy must keep a different one.
            const bool copies = std::string(x.scene) == "level3" &&
                                (x.place == &Level3N::DecN1 || x.place == &Level3N::DecN5);
            EXPECT_EQ(place.child(0).requirePart<rt::SpriteView>().sprite() == item, copies) << x.scene;
            EXPECT_FALSE(c.tempDeco->activeSelf()) << x.scene;
        } else {
            EXPECT_EQ(c.sp->sprite(), item) << x.scene;
            // The same handler's place has to stay hidden when the scene turns the choice into a
            // sticker.
            EXPECT_FALSE(c.DecN5->activeSelf()) << x.scene;
            EXPECT_TRUE(c.taptap->activeSelf()) << x.scene;
        }
    }
}

TEST(DecorationGrids, TheFirstGridLogsItsIndexAndTheLastPressWins) {
    Deco d("level3", {{"Level3Cake", 1}});
    Level3N& c = *d.core.c;
    d.press("0", &Level3N::changeDeco1);
    // Shorter than the item's wait, so the second press arrives while the first is still under
    // way.
    d.core.f.runSeconds(0.2);
    d.press("1", &Level3N::changeDeco1);
    d.core.f.runSeconds(0.6);
    EXPECT_EQ(c.DecN1->requirePart<rt::SpriteView>().sprite(), c.Dec1Images[1]);
    EXPECT_TRUE(d.core.f.logHas("1"));
    // The first wait is not cancelled. Both run to their end, and both leave the later image in
    // place.
    EXPECT_EQ(d.core.f.logCount("Level3N: decoWait done"), 2);
}

TEST(DecorationGrids, AButtonWhoseNameIsNoIndexChangesNothing) {
    // One name that is no number, one past the two images, and one below zero.
    for (const char* name : {"x", "2", "-1"}) {
        Deco d("level3", {{"Level3Cake", 1}});
        Level3N& c = *d.core.c;
        // Lines logged while the scene was built are left out of the count below.
        const int lines = static_cast<int>(d.core.f.log().size());
        d.press(name, &Level3N::changeDeco3);
        d.press(name, &Level3N::changeDeco6);
        d.press(name, &Level3N::showDecoGrids);
        d.core.f.runSeconds(0.6);
        EXPECT_FALSE(c.tempDeco->activeSelf()) << name;
        EXPECT_FALSE(c.DecN3->activeSelf()) << name;
        EXPECT_EQ(c.sp->sprite(), nullptr) << name;
        // Each refused press logs one line. "2" is too high for the two images but valid among the
        // six grids, so it gives two lines, and the other names give three.
        EXPECT_EQ(static_cast<int>(d.core.f.log().size()), lines + (std::string(name) == "2" ? 2 : 3))
            << name;
    }
}

// The chosen grid ends at the anchor, the others 200 below it, also when pressed twice.
TEST(DecorationGrids, TheCategoryBarBringsOneGridIn) {
    Deco d("level3", {{"Level3Cake", 1}});
    Level3N& c = *d.core.c;
    // The anchor's height decides both results: the chosen grid ends at -4 and the others at -4 -
    // 200 = -204.
    c.BottomPos->setPosition({0, -4, 0});
    d.press("2", &Level3N::showDecoGrids);
    d.press("2", &Level3N::showDecoGrids);
    d.core.f.runSeconds(0.6);
    for (int g = 0; g < 6; ++g)
        EXPECT_EQ(c.decGrids[g]->position(), (rt::Vec3{0, g == 2 ? -4.f : -204.f, 0})) << g;
    EXPECT_TRUE(c.decodonebtn->activeSelf());
}

TEST(Decoration, EachSceneSendsItsCakeToItsPlace) {
    for (const char* scene : {"level3", "level4", "level5"}) {
        // The keys for all three scenes are given each time, so the loop needs no special case.
        Core k(scene, {{"Level3Cake", 1}, {"Level2Cake", 1}, {"Level5Cake", 1}});
        auto cake = k.f.object("doughCake1");
        cake.with<rt::PhysicsBody2D>();
        k.c->doughcake = &cake.object();
        auto second = k.f.object("second");
        Level4N& l4 = second.with<Level4N>();
        auto l4cake = k.f.object("cake");
        k.f.object("base", &l4cake.object());
        auto top = k.f.object("top", &l4cake.object());
        k.f.object("a", &top.object());
        k.f.object("b", &top.object());
        // The third child starts hidden, because "level4" has to switch it on and scale it to 3.
        k.f.object("c", &top.object())->setActive(false);
        l4.cake = &l4cake.object();
        k.f.run(1);
        k.c->startDecoration();
        k.f.runSeconds(0.6);
        const std::string s = scene;
        EXPECT_TRUE(k.c->gridBtns->activeSelf()) << s;
        // Here the second controller's cake is moved and the first one's keeps its body. The other
        // scenes move the first cake and remove its body, each with its own place and scale.
        if (s == "level4") {
            EXPECT_EQ(l4cake->position(), (rt::Vec3{1.78f, -1.61f, 0}));
            EXPECT_TRUE(top->child(2).activeSelf());
            EXPECT_EQ(top->child(2).localScale(), (rt::Vec3{3, 3, 3}));
            EXPECT_NE(cake->getPart<rt::PhysicsBody2D>(), nullptr);
        } else {
            const bool five = s == "level5";
            EXPECT_EQ(cake->position(), (five ? rt::Vec3{-0.75f, -1.7f, 0} : rt::Vec3{-2.2f, -1, 0})) << s;
            const float scale = five ? 0.77f : 0.72f;
            EXPECT_EQ(cake->localScale(), (rt::Vec3{scale, scale, scale})) << s;
            EXPECT_EQ(cake->getPart<rt::PhysicsBody2D>(), nullptr) << s;
        }
    }
}

// The empty scene registers no "hairColor6": the tick goes on without that step.
TEST(Decoration, TheTickGoesOnWithoutTheTagItHides) {
    Core k("level3", {{"Level3Cake", 1}});
    k.f.run(1);
    // Called directly in place of pressing the tick.
    k.c->DecoDone();
    k.f.runSeconds(0.6);
    EXPECT_FALSE(k.c->gridBtns->activeSelf());
    EXPECT_TRUE(k.c->Knife33->activeSelf());
    EXPECT_EQ(k.c->Knife33->localPosition(), (rt::Vec3{2, -4.7f, 0}));
    EXPECT_EQ(k.c->Groom->localPosition(), (rt::Vec3{-0.61f, -2.1f, 0}));
}

TEST(Stickers, OneOnTheStickerAreaStaysOneElsewhereGoesAndATapTakesItOff) {
    Kitchen k("level3");
    k.c->startDecoration();
    // Switches on the area that accepts stickers; the assertion below stops the test if that did
    // not happen.
    k.c->startRoutine(k.c->tapWait());
    k.f.runSeconds(1);
    rt::SceneObject& area = k.at("doughCake1/HairCollider");
    ASSERT_TRUE(area.activeSelf());
    k.f.press(area);
    k.f.release();
    // This point lies off the sticker area, so the sticker made here must disappear again.
    k.c->GenerateDeco({7, 4, 0});
    k.f.runSeconds(0.3);
    const auto stamped = k.f.runtime.findAllWithTag("done");
    ASSERT_EQ(stamped->size(), 1u);
    // No sticker may be left waiting under this tag once the one on the area has been kept.
    EXPECT_TRUE(k.f.runtime.findAllWithTag("Player")->empty());
    rt::SceneObject* sticker = stamped->front();
    k.f.press(*sticker);
    k.f.release();
    EXPECT_TRUE(k.f.runtime.findAllWithTag("done")->empty());
    // One call came from the press on the area and one from the test itself; the tap that removed
    // the sticker made none.
    EXPECT_EQ(k.f.logCount("Level3N: GenerateDeco done"), 2);
}

// Each bite waits 1.9 s; the panel comes 2.5 s after the third, and later taps change nothing.
TEST(Eating, ThreeBitesThenTheLevelUpPanel) {
    Kitchen k("level3");
    rt::SceneObject& cake = *k.c->cakeEat;
    // Switched on by hand, as the decoration's tick would have done.
    k.c->Knife33->setActive(true);
    k.f.run(1);
    for (int bite = 0; bite < 3; ++bite) {
        k.c->EatFun();
        // The hit area is off while a bite runs, so a quick second tap cannot start another.
        EXPECT_FALSE(cake.requirePart<rt::HitBox>().enabled()) << bite;
        EXPECT_FALSE(cake.child(bite).activeSelf()) << bite;
        EXPECT_FALSE(k.c->texteat->activeSelf()) << bite;
        // Ends just before the 1.9 s wait, so the count is still the old one; 0.1 s more brings it
        // to 1.95 s and the bite counts.
        k.f.runSeconds(1.85);
        EXPECT_EQ(k.c->eatCount, bite) << bite;
        k.f.runSeconds(0.1);
        EXPECT_EQ(k.c->eatCount, bite + 1) << bite;
        // Comes back after the first two bites and stays off after the third, when nothing is left
        // to eat.
        EXPECT_EQ(cake.requirePart<rt::HitBox>().enabled(), bite < 2) << bite;
    }
    // The loop ended 0.05 s after the third bite counted, so this reaches 2.45 s, just short of
    // the panel's 2.5 s.
    k.f.runSeconds(2.4);
    EXPECT_FALSE(k.c->levelUp->activeSelf());
    // Called directly, so it gets past the disabled hit area and checks that the handler itself
    // ignores a fourth bite.
    k.c->EatFun();
    k.f.runSeconds(0.1);
    EXPECT_TRUE(k.c->levelUp->activeSelf());
    EXPECT_EQ(k.c->eatCount, 3);
    EXPECT_EQ(k.f.logCount("Level3N: levelUpCall done"), 1);
}
