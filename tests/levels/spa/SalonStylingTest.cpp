/*
 * Covers the styling stage, where a style or colour is picked, rubbed in with the comb and
 * decorated. Styling opens the stage directly from the LevelComplete panel, so none of the care is
 * played. A pick puts a sprite on the upper layer, a completed rub moves it to the lower one, and
 * a colour needs a style picked before it. Several tests swap lists, spots or button names in the
 * running scene to reach cases the sample does not hold.
 */
#include <gtest/gtest.h>

#include "SalonFixture.h"
#include "platform/draw/MaskShape.h"
#include "platform/draw/SpriteAsset.h"
#include "platform/draw/SpriteView.h"
#include "platform/physics/HitBox.h"
#include "platform/ui/UiImage.h"

using namespace game;
using namespace game::test;

namespace {

// A scene's styling stage, entered from its LevelComplete panel.
struct Styling {
    explicit Styling(const std::string& scene = "Level 1", const std::string& file = "") : s(scene, file) {
        // The panel is switched on by hand, since its button is otherwise reached only through the
        // whole care.
        s.c->LevelComplete->setActive(true);
        s.click("Canvas/LevelComplete/startBtn");
    }
    rt::SceneObject& pick(const std::string& button, const std::string& as) {
        return pick(s.at("Canvas/styleGrid/" + button), as);
    }
    rt::SceneObject& pick(rt::SceneObject& b, const std::string& as) {
        // The controller reads the style index from the button's name, so a renamed button can
        // stand for any style. Its old path no longer finds it afterwards, which is why the button
        // is returned and can be passed in again.
        b.name = as;
        s.f.clickUi(b);
        return b;
    }
    const rt::SpritePtr& upper() const { return s.c->UpperLayer->requirePart<rt::SpriteView>().sprite(); }
    SalonScene s;
};

rt::SpritePtr plain(float shade) {
    return rt::makeRectSprite({shade, 0, 0, 1}, 10, 10);
}

// Collects the stickers from the top level of the scene only, in root order, so the newest is
// expected last.
std::vector<rt::SceneObject*> stickers(SalonScene& s) {
    std::vector<rt::SceneObject*> out;
    for (rt::SceneObject* root : s.f.runtime.activeScene().roots())
        if (root->name == "Sticker") out.push_back(root);
    return out;
}

} // namespace

TEST(SalonStyling, ARubCompletesAtKMinus5SpotsOrAtTheFirstWithFiveOrFewer) {
    // With 12 spots, 12 - 5 = 7 are needed. With 5 or 3 the difference is 0 or below, and the
    // first spot completes the rub.
    for (auto [k, needed] : {std::pair{12, 7}, std::pair{5, 1}, std::pair{3, 1}}) {
        Styling st;
        rt::SceneObject& parent = st.s.f.runtime.createObject("spots" + std::to_string(k));
        std::vector<rt::SceneObject*> spots;
        for (int i = 0; i < k; ++i) {
            rt::SceneObject& spot = st.s.f.runtime.createObject("s", &parent);
            spot.addPart<rt::MaskShape>().setEnabled(false);
            spot.addPart<rt::HitBox>();
            spots.push_back(&spot);
        }
        // The spots must be in place before the pick, because a pick resets the masks under this
        // parent.
        st.s.c->StyleMaskParent = &parent;
        st.pick("2", "2");
        for (int i = 0; i < needed; ++i) {
            EXPECT_EQ(st.s.f.logCount("StyleRub done"), 0) << k;
            // Called directly, without the comb, so that each call is exactly one spot and the log
            // can be checked before every one of them.
            st.s.c->StyleRub(*spots[i]);
        }
        EXPECT_EQ(st.s.f.logCount("StyleRub done"), 1) << k;
        EXPECT_TRUE(st.s.c->Styledone->activeSelf()) << k;
        // The spots stay armed; a new pick hides the new hair again everywhere.
        EXPECT_TRUE(spots[needed]->requirePart<rt::HitBox>().enabled()) << k;
        st.pick("1", "1");
        for (rt::SceneObject* spot : spots) {
            EXPECT_TRUE(spot->requirePart<rt::HitBox>().enabled());
            EXPECT_FALSE(spot->requirePart<rt::MaskShape>().enabled());
        }
        EXPECT_EQ(st.s.bar(), 0);
    }
}

TEST(SalonStyling, TheOffsetTableHasAColumnPerSceneAndOneForTheSecondSet) {
    struct Row {
        int style;
        rt::Vec3 level1, other, second;
    };
    // Style 15 repeats the offsets of style 12 in each column.
    const Row rows[] = {
        {0, {0.1f, 0.733f}, {0, 0}, {0.028f, 1.83f}},
        {1, {0.013f, 0.649f}, {0, 0.36f}, {-0.09f, 1.25f}},
        {2, {0, 0.451f}, {0, 0.29f}, {0, 1.82f}},
        {3, {-0.039f, 0.586f}, {-0.18f, -0.37f}, {0, 1.25f}},
        {4, {-0.082f, 0.355f}, {0, 0.19f}, {0, 0.81f}},
        {5, {0.057f, 0.125f}, {0, 0.3f}, {0, 0.81f}},
        {6, {0.017f, 0.049f}, {-0.08f, -0.43f}, {0, 0.65f}},
        {7, {0, 0.675f}, {0, 0.35f}, {0, 0.92f}},
        {8, {-0.03f, 0.457f}, {0, 0.35f}, {0, 0.92f}},
        {9, {0, 0.148f}, {0, 0.35f}, {0, 0.92f}},
        {10, {0, 1.109f}, {0, 0.35f}, {0, 0.92f}},
        {11, {0.028f, 0.66f}, {0, 0.26f}, {0, 0.92f}},
        {12, {0.022f, 1.84f}, {0, 0.26f}, {0, 0.92f}},
        {15, {0.022f, 1.84f}, {0, 0.26f}, {0, 0.92f}},
    };
    struct Column {
        const char* scene;
        const char* button;
        // A pointer to a member lets one loop read a different column of the same rows.
        rt::Vec3 Row::*offset;
    };
    // The third column stays in "Level 1" but uses button 7. The button is renamed for each row,
    // so the second set is told by which button it is, not by the name it carries.
    for (Column col : {Column{"Level 1", "2", &Row::level1}, Column{"Level 2", "2", &Row::other},
                       Column{"Level 1", "7", &Row::second}}) {
        Styling st(col.scene);
        // Both lists are lengthened to 16 entries so that index 15 has a sprite too; the entries
        // already there are kept.
        st.s.c->StylesImage.resize(16, plain(0.5f));
        st.s.c->Wavyimages.resize(16, plain(0.7f));
        rt::SceneObject& button = st.s.at(std::string("Canvas/styleGrid/") + col.button);
        for (const Row& r : rows) {
            st.pick(button, std::to_string(r.style));
            EXPECT_EQ(st.s.c->UpperLayer->localPosition(), r.*col.offset) << col.scene << " " << r.style;
        }
    }
}

TEST(SalonStyling, TheSpritesComeFromTheListsInLevel1AndFromTheButtonsElsewhere) {
    {
        Styling l1;
        l1.pick("2", "2");
        EXPECT_EQ(l1.upper(), l1.s.c->StylesImage[2]);
        l1.pick("9", "9");
        // Name 9 leads to entry 1 of the second list, 8 below the name.
        EXPECT_EQ(l1.upper(), l1.s.c->Wavyimages[1]);
        // Once the first list reaches index 7, the pick of style 7 takes its sprite from there.
        l1.s.c->StylesImage.resize(8, plain(0.3f));
        l1.pick("7", "7");
        EXPECT_EQ(l1.upper(), l1.s.c->StylesImage[7]);
    }

    // Under this name the sprite is the one on the clicked button itself, for styles and colours
    // alike.
    Styling l2("Level 2");
    rt::SceneObject& b = l2.pick("2", "2");
    EXPECT_EQ(l2.upper(), b.requirePart<rt::UiImage>().sprite());
    l2.s.click("Canvas/stageButtons/colorBtn");
    rt::SceneObject& colour = l2.s.at("Canvas/colorGrid/grids/2/1");
    l2.s.f.clickUi(colour);
    EXPECT_EQ(l2.upper(), colour.requirePart<rt::UiImage>().sprite());
}

TEST(SalonStyling, AStyleThenItsColourRubbedInStayOnTheLowerLayer) {
    Styling st;
    st.pick("2", "2");
    st.s.styleRub({0, 1, 2});
    EXPECT_TRUE(st.s.c->Styledone->activeSelf());
    // The completed rub has handed the picked sprite to the lower layer, which frees the upper one
    // for the colour.
    EXPECT_EQ(st.s.c->LowerLayer->requirePart<rt::SpriteView>().sprite(), st.s.c->StylesImage[2]);
    st.s.click("Canvas/stageButtons/colorBtn");
    EXPECT_FALSE(st.s.c->Styledone->activeSelf());
    // The colour grid is chosen by the picked style, so style 2 opens grid 2.
    EXPECT_TRUE(st.s.c->colorGrids[2]->activeSelf());
    rt::SceneObject& colour = st.s.at("Canvas/colorGrid/grids/2/1");
    st.s.f.clickUi(colour);
    // The colour is rubbed in over other spots than the style. This time the done button stays
    // hidden and the original hair goes off.
    st.s.styleRub({3, 4, 5});
    EXPECT_EQ(st.s.f.logCount("StyleRub done"), 2);
    EXPECT_FALSE(st.s.c->Styledone->activeSelf());
    EXPECT_TRUE(st.s.c->LowerLayer->activeSelf());
    EXPECT_FALSE(st.s.c->hairs->activeSelf());
    // In "Level 1" the hair sprite of a colour sits on the button's first child, not on the
    // button.
    EXPECT_EQ(st.s.c->LowerLayer->requirePart<rt::SpriteView>().sprite(),
              colour.child(0).requirePart<rt::UiImage>().sprite());
}

TEST(SalonStyling, ButtonsNamedByNoUsableIndexChangeNothing) {
    Styling st;
    st.pick("2", "2");
    rt::SceneObject& button = st.s.at("Canvas/styleGrid/1");
    // No number, a negative one, an index with no style here, and a number with a letter behind
    // it, which must not be read as 12. Each leaves the style at 2 and writes one log line.
    for (const char* bad : {"x", "-1", "4", "12a"}) {
        st.pick(button, bad);
        EXPECT_EQ(st.s.c->currentStyle, 2) << bad;
        EXPECT_EQ(st.upper(), st.s.c->StylesImage[2]) << bad;
    }
    EXPECT_EQ(st.s.f.logCount("names no style here"), 4);
    // A style of the second set has no colour grid here.
    st.pick("9", "9");
    st.s.click("Canvas/stageButtons/colorBtn");
    // The pick itself was accepted; only the click on the colour button is turned down, with a log
    // line and the grid left closed.
    EXPECT_EQ(st.s.f.logCount("style 9 has no colour grid"), 1);
    EXPECT_FALSE(st.s.c->colorGrid->activeSelf());
}

TEST(SalonStyling, BothScrollHintsRunFrom1To0In2s) {
    Styling st;
    // The hint is already running, so the value is compared with a tolerance. It falls evenly:
    // about 0.5 after 1 s and exactly 0 once the 2 s are over.
    EXPECT_NEAR(st.s.c->sb->value(), 1, 0.02f);
    st.s.f.runSeconds(1);
    EXPECT_NEAR(st.s.c->sb->value(), 0.5f, 0.02f);
    st.s.f.runSeconds(1.1);
    EXPECT_EQ(st.s.c->sb->value(), 0);
    // The second hint starts when its stage is opened, not together with the first.
    st.s.click("Canvas/stageButtons/decoBtn");
    EXPECT_NEAR(st.s.c->decoSB->value(), 1, 0.02f);
    st.s.f.runSeconds(1);
    EXPECT_NEAR(st.s.c->decoSB->value(), 0.5f, 0.02f);
    st.s.f.runSeconds(1.1);
    EXPECT_EQ(st.s.c->decoSB->value(), 0);
}

TEST(SalonStyling, ADropOnTheHairLocksTheItemASecondAndEveryReleaseLeavesASticker) {
    Styling st;
    st.s.click("Canvas/stageButtons/decoBtn");
    rt::SceneObject& item = st.s.at("deco/items/slot0/0");
    rt::SceneObject& other = st.s.at("deco/items/slot1/1");
    st.s.f.press(item);
    st.s.f.drag(st.s.at("girl/decoo"), 1);
    st.s.f.run(2);
    // The item locks and jumps back to its slot while still held, and the hair decoration takes
    // over its sprite.
    EXPECT_TRUE(SalonScene::dragOf(item).isStop);
    EXPECT_EQ(item.localPosition(), (rt::Vec3{0, 0, 0}));
    EXPECT_EQ(st.s.at("girl/decoo").requirePart<rt::SpriteView>().sprite(),
              item.requirePart<rt::UiImage>().sprite());
    st.s.f.release();
    // The lock lasts one second, so slightly more is run before the item must be free again.
    st.s.f.runSeconds(1.05);
    EXPECT_FALSE(SalonScene::dragOf(item).isStop);
    EXPECT_EQ(st.s.f.logCount("hdkdf"), 1);

    // Let go away from the hair: a sticker stays there, and the item is back a second later.
    st.s.f.press(other);
    st.s.f.drag(rt::Vec2{300, 200}, 2);
    // The place is kept before the release, as the item itself goes home a second later.
    const rt::Vec3 where = other.position();
    st.s.f.release();
    const auto left = stickers(st.s);
    // The release after the drop on the hair left one sticker and this one the second. The ASSERT
    // stops the test before back() is called on an empty list.
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left.back()->position(), where);
    EXPECT_EQ(left.back()->requirePart<rt::SpriteView>().sprite(), other.requirePart<rt::UiImage>().sprite());
    st.s.f.runSeconds(1.05);
    EXPECT_EQ(other.localPosition(), (rt::Vec3{0, 0, 0}));
}
