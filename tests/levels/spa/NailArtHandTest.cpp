/*
 * Checks the hand view of the nail-art scene: its opening state, the tabs, the item buttons, the
 * preview, applying an item and the tattoo tool's pass. The tests click objects by path or call
 * the manager directly, then compare its fields, the parts' states, log lines and sound counts.
 * Where a loop builds its scene inside, the cases are independent; where it keeps one scene, each
 * step starts from what the last one left, so the order matters.
 */
#include <gtest/gtest.h>

#include <optional>

#include "NailArtFixture.h"
#include "platform/audio/EffectEmitter.h"
#include "platform/draw/MaskShape.h"
#include "platform/draw/SpriteView.h"
#include "platform/physics/HitBox.h"
#include "platform/store/KeyStore.h"
#include "platform/ui/UiImage.h"

using namespace game;
using namespace game::test;

namespace {

const rt::Vec3 kPark{-7, -2.6f, 0};
// Ten units below the normal parking place; in the tab table only the rings tab sends the tools
// here.
const rt::Vec3 kParkLow{-7, -12.6f, 0};
const rt::Vec3 kIn{0, 0, 0};
const rt::Vec3 kOut{0, -450, 0};

rt::SpriteView& viewOf(const rt::SceneObject& o) {
    return o.requirePart<rt::SpriteView>();
}

// Both parts must be on. A touched spot keeps its mask but loses its hit area, so it does not pass
// as armed until the finished pass switches the hit area on again.
bool spotArmed(const rt::SceneObject& spot) {
    return spot.requirePart<rt::MaskShape>().enabled() && spot.requirePart<rt::HitBox>().enabled();
}

} // namespace

TEST(NailArtStart, TheHandViewStandsWithTheBraceletGridAndBothToolsParked) {
    NailArtScene s;
    Level2Manager& c = *s.c;
    EXPECT_EQ(Level2Manager::instance.get(), &c);
    EXPECT_FALSE(c.SecondWorking->activeSelf());
    EXPECT_TRUE(c.Nail1Grids->activeSelf() && c.Grid2Parent->activeSelf() && c.DecoratedHand->activeSelf());
    EXPECT_FALSE(c.Donebutton->activeSelf());
    EXPECT_TRUE(s.at("itemGrids").activeSelf());
    // The scene constructor has already run 0.6 seconds, so the grid can be compared with its
    // final place exactly.
    EXPECT_EQ(c.BracletGrid->localPosition(), kIn);
    EXPECT_EQ(c.MaskingTool->localPosition(), kPark);
    EXPECT_EQ(c.TattoTool->localPosition(), kPark);
    EXPECT_EQ(c.sr.get(), &c.BracletGrid->requirePart<rt::UiScrollView>());
    EXPECT_EQ(c.StyleMaskCounter, 0);
}

TEST(NailArtStart, SceneButtonsOpenTheirScenesAndTheSoundButtonOnlyStoresItsChoice) {
    NailArtScene s;
    // Announced before the clicks because each of the four scene buttons logs this message.
    s.f.expectFault("scene not found");
    struct Case {
        const char* button;
        const char* scene;
    } cases[] = {
        {"home", "SelectioN"}, {"next", "Level 1"}, {"salon", "Level 2"}, {"selection", "Selection1"}};
    for (const Case& k : cases) {
        s.click(std::string("Canvas/") + k.button);
        s.f.run(1);
        EXPECT_EQ(s.f.logCount(std::string("scene not found: ") + k.scene), 1) << k.button;
        // A failed request must leave the current scene active, or the later clicks would have no
        // buttons to find.
        EXPECT_EQ(s.f.runtime.activeSceneName(), "NailArt");
    }
    rt::UiImage& icon = s.at("Canvas/sound").requirePart<rt::UiImage>();
    s.click("Canvas/sound");
    // The fallback of -1 tells a key that was never written from a stored 0. The first click
    // stores 1 and shows SoundOff, the second stores 0 and shows SoundOn.
    EXPECT_EQ(s.f.runtime.keyStore().readInt("bgsound", -1), 1);
    EXPECT_EQ(icon.sprite(), s.c->SoundOff);
    s.click("Canvas/sound");
    EXPECT_EQ(s.f.runtime.keyStore().readInt("bgsound", -1), 0);
    EXPECT_EQ(icon.sprite(), s.c->SoundOn);
}

TEST(NailArtTabs, EachTabSlidesItsGridInTheOthersOutAndParksTheTools) {
    using G = std::optional<rt::Vec3>;
    struct Case {
        void (Level2Manager::*tab)();
        // An empty entry means the tab must not touch that grid, so the grid is expected where the
        // test put it.
        G tone, nail, bracelet, tattoo, rings;
        rt::Vec3 brush;
        G tattooTool; // none: stays where it was
    } cases[] = {
        {&Level2Manager::ShowToneGrid, kIn, kOut, {}, {}, {}, kPark, {}},
        {&Level2Manager::ShowNailGrid, kOut, kIn, {}, {}, {}, kPark, {}},
        {&Level2Manager::ShowBraceletGrid, {}, {}, kIn, kOut, kOut, kPark, kPark},
        {&Level2Manager::ShowTattoGrid, {}, {}, kOut, kIn, kOut, kPark, {}},
        {&Level2Manager::ShowRingsGrid, {}, {}, kOut, kOut, kIn, kParkLow, kParkLow},
    };
    // Neither place is a target of any tab, so an object still standing there was left alone. For
    // ShowToneGrid the tone grid ends at (0, 0, 0), the nail grid at (0, -450, 0), the other three
    // grids stay at (3, 3, 0) and the tattoo tool at (1, 2, 0).
    const rt::Vec3 marker{1, 2, 0}, elsewhere{3, 3, 0};
    for (const Case& k : cases) {
        NailArtScene s;
        Level2Manager& c = *s.c;
        for (auto* grid : {&c.ToneGrid, &c.NaiGrid, &c.BracletGrid, &c.TattoGrid, &c.ringsGrid})
            (*grid)->setLocalPosition(elsewhere);
        c.TattoTool->setLocalPosition(marker);
        // A value other than zero makes the tab's reset of the counter visible.
        c.StyleMaskCounter = 3;
        (c.*k.tab)();
        // The slides take time; comparing earlier could catch a grid between its two places.
        s.f.runSeconds(0.55);
        EXPECT_EQ(c.ToneGrid->localPosition(), k.tone.value_or(elsewhere));
        EXPECT_EQ(c.NaiGrid->localPosition(), k.nail.value_or(elsewhere));
        EXPECT_EQ(c.BracletGrid->localPosition(), k.bracelet.value_or(elsewhere));
        EXPECT_EQ(c.TattoGrid->localPosition(), k.tattoo.value_or(elsewhere));
        EXPECT_EQ(c.ringsGrid->localPosition(), k.rings.value_or(elsewhere));
        EXPECT_EQ(c.MaskingTool->localPosition(), k.brush);
        EXPECT_EQ(c.TattoTool->localPosition(), k.tattooTool.value_or(marker));
        EXPECT_EQ(c.StyleMaskCounter, 0);
    }
}

// All four presses act on one scene, so each row builds on the sizes left by the row before and
// the rows cannot be reordered. The second argument is the pressed button's grid, and only buttons
// in that grid go back to normal size.
TEST(NailArtItems, IncreaseSizeEnlargesThePickedButtonAndRestoresItsGridOnly) {
    NailArtScene s;
    rt::SceneObject& tone1 = s.at("Canvas/Nail1Grids/ToneGrid/1");
    rt::SceneObject& tone2 = s.at("Canvas/Nail1Grids/ToneGrid/2");
    rt::SceneObject& nail0 = s.at("Canvas/Nail1Grids/NaiGrid/0");
    const rt::Vec3 one{1, 1, 1}, grown{1.1f, 1.1f, 1.1f};
    struct Step {
        rt::SceneObject* pressed;
        rt::Vec3 tone1, tone2, nail0;
    } steps[] = {
        {&tone1, grown, one, one},   // the first press in the scene always enlarges
        {&tone1, grown, one, one},   // the same button again: nothing
        {&tone2, one, grown, one},   // a sibling: the old one back, the new one enlarged
        {&nail0, one, grown, grown}, // another grid: the enlarged tone keeps its size
    };
    for (const Step& k : steps) {
        s.c->IncreaseSize(*k.pressed, *k.pressed->parent());
        EXPECT_EQ(tone1.localScale(), k.tone1) << k.pressed->path();
        EXPECT_EQ(tone2.localScale(), k.tone2) << k.pressed->path();
        EXPECT_EQ(nail0.localScale(), k.nail0) << k.pressed->path();
        // tempSize must equal the pressed button's scale after every step, including the second
        // press that changes nothing.
        EXPECT_EQ(s.c->tempSize, k.pressed->localScale());
    }
}

TEST(NailArtItems, ToneAndNailShapeChooseTheHandsSpritesAndOnlyLevel4PaintsEachNail) {
    for (const char* scene : {"NailArt", "Level4"}) {
        NailArtScene s(scene);
        Level2Manager& c = *s.c;
        s.click("Canvas/Nail1Grids/ToneGrid/2");
        EXPECT_EQ(c.toneCounter, 2);
        EXPECT_EQ(c.lowerLayer->sprite(), c.handsTone[2]);
        s.click("Canvas/tabs/nail");
        s.f.runSeconds(1.1); // the grid slides in and the effect's burst ends
        // Read after the wait, so the difference below belongs to the nail click alone.
        int effects = c.fullScreenEffect->playCount();
        s.click("Canvas/Nail1Grids/NaiGrid/3");
        EXPECT_EQ(c.NailNumber, 3);
        EXPECT_EQ(c.lowerLayer2->sprite(), c.HandNailSprites[3]);
        EXPECT_EQ(c.fullScreenEffect->playCount(), effects + 1);
        // The three clicks so far, tone, tab and nail, add up to two touch sounds, not three.
        EXPECT_EQ(s.plays(&SoundsManagerr::TouchSound), 2);
        // With nail shape 3 picked, Level4 gives each nail under the second layer sprite 3, while
        // under the name NailArt the nails still show sprite 0.
        const rt::SpritePtr& nail =
            std::string(scene) == "Level4" ? c.HandNailSprites[3] : c.HandNailSprites[0];
        for (rt::SceneObject* n : c.lowerLayer2->object().children())
            EXPECT_EQ(viewOf(*n).sprite(), nail) << scene << " " << n->name;
    }
}

TEST(NailArtItems, AButtonNameThatIsNoIndexOfItsArraysChangesNothing) {
    // One name is no number, one lies past the last tone, one is negative, and the last has a
    // leading space that a lenient parser such as std::stoi would read as 1. All four must be
    // refused.
    for (const char* name : {"x", "3", "-1", " 1"}) {
        // A new scene for each name keeps the sound and log counts from adding up across cases.
        NailArtScene s;
        rt::SceneObject& button = s.at("Canvas/Nail1Grids/ToneGrid/1");
        button.name = name;
        rt::SpritePtr before = s.c->lowerLayer->sprite();
        s.f.clickUi(button);
        EXPECT_EQ(s.c->lowerLayer->sprite(), before) << name;
        EXPECT_EQ(s.c->toneCounter, 0) << name;
        // The size is checked too, since a refused button must not be enlarged as a picked one
        // would be.
        EXPECT_EQ(button.localScale(), (rt::Vec3{1, 1, 1})) << name;
        EXPECT_EQ(s.plays(&SoundsManagerr::TouchSound), 0) << name;
        EXPECT_EQ(s.f.logCount("is no tone index"), 1) << name;
    }
}

TEST(NailArtItems, ThePreviewTakesTheItemSpriteOfItsGridName) {
    NailArtScene s;
    // The lambdas capture nothing, so they convert to plain function pointers, and each one reads
    // its sprite from the manager of the scene under test.
    Level2Manager& c = *s.c;
    using Pick = rt::SpritePtr* (*)(Level2Manager&);
    // For the nail kinds, the nail number selects the sprite set and decoNUmber the entry in it:
    // nail 3 reads the sets ending in 4 and nail 5 the set ending in 6. Nails 0 and 7 read the set
    // without a number.
    struct Case {
        const char* name;
        int nail, deco;
        Pick expected; // null: the sprite stays
    } cases[] = {
        {"bracelet", 0, 1, [](Level2Manager& m) { return &m.BraceletSprite[1]; }},
        {"tatto", 0, 2, [](Level2Manager& m) { return &m.TattoSprite[2]; }},
        {"ringF", 0, 0, [](Level2Manager& m) { return &m.ringFSprite[0]; }},
        {"NailColor", 0, 1, [](Level2Manager& m) { return &m.ColorSprites[1]; }},
        {"NailColor", 3, 1, [](Level2Manager& m) { return &m.ColorSprites4[1]; }},
        {"NailColor", 7, 1, [](Level2Manager& m) { return &m.ColorSprites[1]; }},
        {"NailPattern", 3, 2, [](Level2Manager& m) { return &m.PatternSprites4[2]; }},
        {"NailRainbow", 5, 0, [](Level2Manager& m) { return &m.RainbowSprites6[0]; }},
        {"NailRainbow", 7, 0, [](Level2Manager& m) { return &m.RainbowSprites[0]; }},
        {"NailStone", 0, 2, [](Level2Manager& m) { return &m.StonesSprites[2]; }},
        {"fingerring", 0, 1, [](Level2Manager& m) { return &m.RingSprites[1]; }},
        {"glitter", 0, 1, nullptr},
        {"bracelet", 0, 3, nullptr},
        {"NailColor", 0, -1, nullptr},
    };
    rt::SpriteView& preview = viewOf(*c.dummySprite);
    const rt::SpritePtr marker = c.SoundOn;
    for (const Case& k : cases) {
        // Each case starts from a sprite that is not an item, so a preview left unchanged cannot
        // be mistaken for a correct pick from the case before.
        preview.setSprite(marker);
        c.dummySprite->name = k.name;
        c.NailNumber = k.nail;
        c.decoNUmber = k.deco;
        int touches = s.plays(&SoundsManagerr::TouchSound);
        int lines = static_cast<int>(s.f.log().size());
        c.changeDummy();
        EXPECT_EQ(preview.sprite(), k.expected ? *k.expected(c) : marker) << k.name << " " << k.deco;
        // The touch sound plays on every call, even when the name is unknown or the index is out
        // of range.
        EXPECT_EQ(s.plays(&SoundsManagerr::TouchSound), touches + 1);
        // Each item array is expected to hold three sprites, so 3 and -1 each log one line. The
        // unknown name "glitter" with index 1 also keeps the sprite but logs nothing.
        bool outside = k.deco < 0 || k.deco >= 3;
        EXPECT_EQ(static_cast<int>(s.f.log().size()), lines + (outside ? 1 : 0)) << k.name << " " << k.deco;
    }
}

TEST(NailArtItems, ApplyDressFillsASlotAndOnlyShowsAnyOtherSameNamedTarget) {
    NailArtScene s;
    Level2Manager& c = *s.c;
    rt::SceneObject& slot = *c.braclet;
    slot.setActive(true);
    c.decoNUmber = 2;
    c.ApplyDress(*c.dummySprite, slot);
    EXPECT_EQ(viewOf(slot).sprite(), c.BraceletSprite[2]);
    EXPECT_EQ(viewOf(slot).color(), (rt::Color{1, 1, 1, 1}));
    // The tag "9" is what marks a slot as filled; the refused tattoo further down must not get it.
    EXPECT_TRUE(slot.compareTag("9"));
    EXPECT_EQ(c.ApplyEffect->object().position(), slot.position());
    EXPECT_EQ(c.ApplyEffect->playCount(), 1);
    EXPECT_EQ(s.plays(&SoundsManagerr::ApplySound), 1);
    // Applying puts the preview away: its picture and its hit area go off, though the object
    // itself is not checked.
    EXPECT_FALSE(viewOf(*c.dummySprite).enabled());
    EXPECT_FALSE(c.dummySprite->requirePart<rt::HitBox>().enabled());
    // Filling the bracelet slot does not bring up done2; that happens only with the NailColor
    // target at the end.
    EXPECT_FALSE(c.done2->activeSelf());
    EXPECT_TRUE(s.f.logHas("Level2Manager: bracelet applied 2"));

    // A decoNUmber past the tattoo sprites: sounds and effect, but the slot is not marked.
    rt::SceneObject& tattoo = *c.tatto;
    c.decoNUmber = 3;
    rt::Color before = viewOf(tattoo).color();
    s.f.runSeconds(0.6); // the effect's burst ends
    c.ApplyDress(*c.dummySprite, tattoo);
    // Only the slot's look and tag depend on a valid index. The sound, the effect and its new
    // position come either way.
    EXPECT_EQ(viewOf(tattoo).sprite(), nullptr);
    EXPECT_EQ(viewOf(tattoo).color(), before);
    EXPECT_FALSE(tattoo.compareTag("9"));
    EXPECT_EQ(s.plays(&SoundsManagerr::ApplySound), 2);
    EXPECT_EQ(c.ApplyEffect->object().position(), tattoo.position());
    EXPECT_EQ(c.ApplyEffect->playCount(), 2);
    EXPECT_EQ(s.f.logCount("item 3 is outside the 3 tatto sprites"), 1);

    rt::SceneObject& other = s.f.object("NailColor").at({4, 4, 0});
    rt::SpriteView& otherView = other.addPart<rt::SpriteView>();
    // Switched off first, so that the call turning it on can be seen. The target gets no sprite
    // and no tag, as it is not one of the manager's slots.
    otherView.setEnabled(false);
    c.decoNUmber = 1;
    s.f.runSeconds(0.6);
    c.ApplyDress(*c.dummySprite, other);
    EXPECT_TRUE(otherView.enabled());
    EXPECT_EQ(otherView.sprite(), nullptr);
    EXPECT_FALSE(other.compareTag("9"));
    EXPECT_TRUE(c.done2->activeSelf());
    EXPECT_EQ(c.ApplyEffect->object().position(), other.position());
    EXPECT_EQ(c.ApplyEffect->playCount(), 3);
}

// Five more spots move the finishing touch from the third to the eighth, so the limit follows the
// number of spots in the group and is not fixed.
TEST(NailArtTattoo, APassCompletesTwoSpotsShortEachSpotCountsOnceAndTheToolRestsTwoSeconds) {
    struct Case {
        int extraSpots, completesAt;
    } cases[] = {{0, 3}, {5, 8}};
    for (const Case& k : cases) {
        NailArtScene s;
        Level2Manager& c = *s.c;
        rt::SceneObject& spots = *c.TattoMaskParent;
        // The extra spots stand at heights -1.2 to 1.2, 0.6 apart. With hit areas of 0.4 they do
        // not overlap, so one position touches one of them.
        for (int i = 0; i < k.extraSpots; ++i) s.addSpot(spots, {1, -1.2f + 0.6f * i, 0});
        rt::SceneObject& tool = *c.TattoTool;
        s.f.press(tool);
        // The first spot twice: its hit area went off at the first touch.
        s.f.drag(spots.child(0), 1);
        s.f.run(1);
        s.f.drag(spots.child(1), 1);
        s.f.drag(spots.child(0), 1);
        s.f.run(1);
        // Three moves over two different spots count as two, because the return to the first finds
        // its hit area off.
        EXPECT_EQ(c.StyleMaskCounter, 2);
        EXPECT_TRUE(spots.child(0).requirePart<rt::MaskShape>().enabled());
        EXPECT_FALSE(spots.child(0).requirePart<rt::HitBox>().enabled());
        // Stops one touch short of the end. With a limit of 8 it visits spots 2 to 6 and the
        // counter reaches 7; with a limit of 3 it does not run at all.
        for (int i = 2; i < k.completesAt - 1; ++i) {
            s.f.drag(spots.child(i), 1);
            s.f.run(1);
        }
        EXPECT_EQ(c.StyleMaskCounter, k.completesAt - 1);
        EXPECT_FALSE(s.f.logHas("tattoo pass done"));
        s.f.drag(spots.child(k.completesAt - 1), 1);
        s.f.run(1);
        EXPECT_TRUE(s.f.logHas("Level2Manager: tattoo pass done"));
        EXPECT_EQ(c.StyleMaskCounter, 0);
        EXPECT_TRUE(s.dragOf(tool).isStop);
        EXPECT_FALSE(tool.child(0).requirePart<rt::HitBox>().enabled());
        // Covers the spots that were never touched as well: the finished pass arms the whole group
        // for the next one.
        for (rt::SceneObject* spot : spots.children()) EXPECT_TRUE(spotArmed(*spot)) << spot->name;
        EXPECT_EQ(s.plays(&SoundsManagerr::CompletionSound), 1);
        EXPECT_EQ(s.plays(&SoundsManagerr::rubSound), 1) << "the rub sound is not restarted while it sounds";

        s.f.release();
        s.f.runSeconds(0.55);
        // After a pass the tool rests at x -2, not at the x -7 where the tabs park it.
        EXPECT_EQ(tool.localPosition(), (rt::Vec3{-2, -2.6f, 0}));
        EXPECT_FALSE(s.dragOf(tool).isDone) << "a locked tool does not glide home";
        // Set by hand so that the zero at the end can only come from the unlocking, not from the
        // reset when the pass finished.
        c.StyleMaskCounter = 5;
        // Brings the time since release to 1.9 seconds, when the tool is still locked; the next
        // 0.15 passes the two-second mark and unlocks it.
        s.f.runSeconds(1.35);
        EXPECT_TRUE(s.dragOf(tool).isStop);
        s.f.runSeconds(0.15);
        EXPECT_FALSE(s.dragOf(tool).isStop);
        EXPECT_TRUE(tool.requirePart<rt::HitBox>().enabled());
        EXPECT_TRUE(tool.child(0).requirePart<rt::HitBox>().enabled());
        EXPECT_EQ(c.StyleMaskCounter, 0);
    }
}
