/*
 * Pins down the static CommonManager helpers by what they leave behind in a throwaway scene:
 * sprite sizes, cloned items, stored level strings and coins, and the layout of a button column.
 * Items supplies a hidden template and a deliberately skewed parent for the cloning and money
 * tests, while Column fills CommonManager's static fields before checkHeight reads them. Those
 * fields are shared by the whole program, so a layout test has to build its Column first, and the
 * last one built is the one laid out. Refused input is judged by the unchanged result and, in
 * several cases, by a log line.
 */
#include <climits>

#include <gtest/gtest.h>

#include "platform/anim/StateAnimator.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/draw/SpriteAsset.h"
#include "platform/scene/SceneLoader.h"
#include "platform/store/KeyStore.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"
#include "shell/behaviours/ObjManager.h"
#include "shell/helpers/CommonManager.h"
#include "support/SceneFixture.h"

using namespace rt;
using game::CommonManager;
using game::ObjManager;

namespace {

// At ratio 100 a rectangle gets exactly w by h, at ratio 50 half of that; the sizes expected below
// are worked out this way.
SpritePtr sprite(int w, int h) {
    return makeRectSprite({1, 1, 1, 1}, w, h);
}

// An inactive item template (image, rectangle, slot data, scale 2) and a parent that is moved,
// turned and scaled, so that keeping the world placement shows.
struct Items : ::testing::Test {
    // Has to stay the first member: the two references after it are initialised from it, in order
    // of declaration.
    test::SceneFixture f;
    SceneObject& templ = f.object("item").object();
    SceneObject& parent = f.object("panel").at({5, 5, 0}).object();
    Items() {
        templ.addPart<UiImage>();
        templ.addPart<UiRect>();
        templ.addPart<ObjManager>();
        templ.setLocalScale({2, 2, 2});
        // Switched off so that an active copy proves the helper turned it on, rather than the copy
        // having inherited the flag.
        templ.setActive(false);
        parent.setEulerAngles({0, 0, 90});
        parent.setLocalScale({0.5f, 0.5f, 1});
        f.start();
    }
};

} // namespace

TEST(CommonManagerSprites, SetSpriteGIsWidth130InTheSpritesProportion) {
    test::SceneFixture f;
    SceneObject& button = f.object("button").object();
    button.addPart<UiImage>();
    UiRect& rect = button.addPart<UiRect>();
    struct Case {
        int w, h;
        Vec2 size;
    };
    // The height is 130 * h / w with the fraction dropped, not rounded: 70 x 100 gives 185.71 and
    // is expected as 185.
    for (const Case& c : {Case{60, 120, {130, 260}}, Case{120, 60, {130, 65}}, Case{70, 100, {130, 185}},
                          Case{100, 130, {130, 169}}}) {
        SpritePtr spr = sprite(c.w, c.h);
        EXPECT_EQ(&CommonManager::SetSpriteG(button, spr, nullptr, nullptr, {}), &button);
        EXPECT_EQ(button.requirePart<UiImage>().sprite(), spr);
        EXPECT_EQ(rect.size(), c.size) << c.w << " x " << c.h;
    }
    // SetSprite sizes by bounds times ratio and leaves the active flag alone.
    button.setActive(false);
    CommonManager::SetSprite(button, sprite(60, 120), 50);
    EXPECT_NEAR(rect.size().x, 30, 1e-4f);
    EXPECT_NEAR(rect.size().y, 60, 1e-4f);
    EXPECT_FALSE(button.activeSelf());
}

TEST_F(Items, CreateGameObjectKeepsTheWorldPlacementAndTheTemplatesScale) {
    SpritePtr spr = sprite(80, 40);
    SceneObject& copy = CommonManager::CreateGameObject(templ, spr, {1, 2, 0}, parent, 100);
    EXPECT_EQ(copy.parent(), &parent);
    EXPECT_NEAR(copy.position().x, 1, 1e-4f);
    EXPECT_NEAR(copy.position().y, 2, 1e-4f);
    EXPECT_NEAR(copy.localEulerAngles().z, 270, 1e-3f); // upright in the world under a turned parent
    // Only position and turn are kept in world terms. The parent's 0.5 is not divided out of the
    // scale, so the copy has the template's local 2 and looks half as large on x and y.
    EXPECT_EQ(copy.localScale(), (Vec3{2, 2, 2}));
    EXPECT_TRUE(copy.activeSelf());
    EXPECT_EQ(copy.requirePart<UiImage>().sprite(), spr);
    EXPECT_NEAR(copy.requirePart<UiRect>().size().x, 80, 1e-4f);
    EXPECT_NEAR(copy.requirePart<UiRect>().size().y, 40, 1e-4f);
    EXPECT_FALSE(templ.activeSelf());

    // This overload takes an id, then the ratio, then a group. The id becomes both the name and
    // myID, and the width is 80 * 50 / 100 = 40.
    SceneObject& coin = CommonManager::CreateGameObject(templ, spr, {0, 0, 0}, parent, 25, 50, 3);
    EXPECT_EQ(coin.name, "25");
    EXPECT_EQ(coin.requirePart<ObjManager>().myID, 25);
    EXPECT_EQ(coin.requirePart<ObjManager>().myGroup, 3);
    EXPECT_NEAR(coin.requirePart<UiRect>().size().x, 40, 1e-4f);

    SceneObject& plain = CommonManager::CreateGameObject(templ, {3, 3, 0}, parent, 100);
    EXPECT_TRUE(plain.activeSelf());
    // Without a sprite argument the image stays as the template has it, which here is empty.
    EXPECT_EQ(plain.requirePart<UiImage>().sprite(), nullptr);
    // The slot remembers where it began.
    f.run(1);
    // The start is recorded in the parent's space, so it is not the (3, 3, 0) passed in, which was
    // a world position.
    EXPECT_EQ(plain.requirePart<ObjManager>().myStartPos, plain.localPosition());
}

TEST_F(Items, GenerateMoneyPaysTheFewestPiecesAndSkipsWorthlessOnes) {
    // Each piece lands at a random offset; the seed makes every run scatter them alike.
    seedRandom(3);
    const std::vector<SpritePtr> sprs{sprite(10, 10), sprite(20, 20), sprite(30, 30)};
    // Largest value first: 17 gives a 10, the remaining 7 a 5, and the remaining 2 two 1s. The
    // denominations are listed in ascending order, the pieces come out in descending order.
    auto pieces = CommonManager::GenerateMoney(17, templ, sprs, {1, 5, 10}, parent, 100);
    std::vector<std::string> names;
    for (const auto& p : pieces) {
        names.push_back(p->name);
        Vec3 off = p->position() - parent.position();
        EXPECT_TRUE(off.x == -1 || off.x == 0) << off.x;
        EXPECT_TRUE(off.y == -1 || off.y == 0) << off.y;
    }
    EXPECT_EQ(names, (std::vector<std::string>{"10", "5", "1", "1"}));
    // The group is the index of the denomination, 2 for the 10, and the same index picks the
    // sprite.
    EXPECT_EQ(pieces[0]->requirePart<ObjManager>().myGroup, 2);
    EXPECT_EQ(pieces[0]->requirePart<UiImage>().sprite(), sprs[2]);
    // A denomination of 0 would pay for ever; it is skipped, and what cannot be paid is dropped.
    pieces = CommonManager::GenerateMoney(7, templ, sprs, {0, 5}, parent, 100);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0]->name, "5");
    EXPECT_TRUE(f.logHas("GenerateMoney: denomination 0 is worth 0; skipped"));
}

TEST(CommonManagerLevels, UpdateLevelsSetsOneCharacterAndPadsShortStrings) {
    test::SceneFixture f;
    struct Case {
        std::string in;
        int n;
        std::string out;
    };
    // The level is a zero-based index. For "10" and level 4 the string is first filled with zeros
    // to "1000", then the 1 goes in at index 4, giving "10001". A level already set stays set, and
    // a negative one changes nothing but is logged.
    for (const Case& c : {Case{"1000", 2, "1010"}, Case{"1010", 2, "1010"}, Case{"0000", 0, "1000"},
                          Case{"10", 4, "10001"}, Case{"", 0, "1"}, Case{"1000", -1, "1000"}})
        EXPECT_EQ(CommonManager::UpdateLevels(c.in, c.n), c.out) << c.in << " " << c.n;
    EXPECT_TRUE(f.logHas("UpdateLevels: no level -1 in \"1000\""));

    KeyStore& store = f.runtime.keyStore();
    store.writeString("levelFin", "10");
    // The number is how many zeros are appended, not a target length: "10" plus two becomes
    // "1000".
    CommonManager::AddLevels("levelFin", 2);
    EXPECT_EQ(store.readString("levelFin"), "1000");
    EXPECT_TRUE(f.logHas("Add Level str 1000"));
    CommonManager::AddLevels("fresh", 3);
    // A key never written counts as an empty string, so only the three new zeros are stored.
    EXPECT_EQ(store.readString("fresh"), "000");
}

TEST(CommonManagerLevels, CoinsHaveNoLowerBoundButDoNotWrap) {
    test::SceneFixture f;
    KeyStore& store = f.runtime.keyStore();
    CommonManager::AddCoins(5);
    CommonManager::AddCoins(5);
    EXPECT_EQ(store.readInt("CoinCount"), 10);
    CommonManager::RemoveCoins(20);
    EXPECT_EQ(store.readInt("CoinCount"), -10);
    store.writeInt("CoinCount", INT_MAX - 1);
    CommonManager::AddCoins(5);
    // The true sum is INT_MAX + 4; it is held at the limit instead of turning negative.
    EXPECT_EQ(store.readInt("CoinCount"), INT_MAX);
    // INT_MIN has no positive counterpart in an int, so negating it before adding would overflow.
    // Removing it must count as a huge gain, held at the limit.
    CommonManager::RemoveCoins(INT_MIN);
    EXPECT_EQ(store.readInt("CoinCount"), INT_MAX);
}

TEST(CommonManagerLevels, GenerateRandArray1LeavesTheArrayForACountBelowOne) {
    test::SceneFixture f;
    std::vector<int> ary{7, 7, 7};
    EXPECT_EQ(CommonManager::GenerateRandArray1(ary, 0), (std::vector<int>{7, 7, 7}));
    CommonManager::GenerateRandArray1(ary, 2);
    // The first two entries become 0 and 1 in either order, so their sum is checked rather than
    // their places.
    EXPECT_EQ(ary[0] + ary[1], 1);
    EXPECT_EQ(ary[2], 7);
}

TEST(CommonManagerLevels, EyeControlDoesNotRestartTheCurrentState) {
    test::SceneFixture f;
    f.runtime.loader().addSceneText("eyes",
                                    R"({"objects": [{"name": "eye", "parts": [{"type": "StateAnimator",
      "defaultState": "Open",
      "states": [{"name": "Open", "length": 5}, {"name": "Blink", "length": 5}]}]}]})");
    ASSERT_TRUE(f.runtime.loadSceneNow("eyes"));
    StateAnimator& ac = f.runtime.findObject("eye")->requirePart<StateAnimator>();
    f.run(30);
    CommonManager::EyeControl(ac, "Open");
    // Thirty frames are about half a second into the state; a restart would have put the time back
    // to 0.
    EXPECT_GT(ac.stateTime(), 0.4f);
    CommonManager::EyeControl(ac, "Blink");
    EXPECT_EQ(ac.currentStateName(), "Blink");
    EXPECT_EQ(ac.stateTime(), 0.f);
}

namespace {

// A panel of the given height and a column parent at y 50 holding buttons of the given sizes.
struct Column {
    test::SceneFixture f;
    std::vector<SceneObject*> buttons;
    Column(float panelHeight, const std::vector<Vec2>& sizes) {
        SceneObject& panel = f.object("panel3");
        panel.addPart<UiRect>().setSize({300, panelHeight});
        SceneObject& resize = f.object("resize").at({0, 50, 0});
        CommonManager::panel3 = panel;
        CommonManager::resize = resize;
        // The same height as the parent's own y: the layout shifts the parent from this value, as
        // the 47 expected below shows.
        CommonManager::parentStartY = 50;
        // The list is static and still holds the buttons of an earlier Column, which would
        // otherwise be laid out and counted too.
        CommonManager::Btns.clear();
        for (Vec2 s : sizes) {
            SceneObject& b = f.object("btn" + std::to_string(buttons.size()), &resize);
            b.addPart<UiRect>().setSize(s);
            buttons.push_back(&b);
            CommonManager::Btns.emplace_back(b);
        }
    }
    float height(int i) const { return buttons[static_cast<size_t>(i)]->requirePart<UiRect>().size().y; }
    float y(int i) const { return buttons[static_cast<size_t>(i)]->localPosition().y; }
};

} // namespace

TEST(CommonManagerColumn, ShrinksUntilTheColumnFitsThenSpacesAndCentresIt) {
    // 400 - 77 leaves 323; four buttons need 3 around each, so they may add up to 308.
    Column c(400, {{200, 100}, {200, 100}, {200, 100}, {200, 100}});
    // Each pass takes one unit off the width and height of every button. The total starts at 400
    // and drops by 4 a pass, so it reaches 308 after 23 passes, and a total equal to the limit
    // counts as fitting.
    CommonManager::checkHeight();
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(c.height(i), 77) << i; // the first pass that fits, not one more
        EXPECT_EQ(c.buttons[static_cast<size_t>(i)]->requirePart<UiRect>().size().x, 177);
    }
    EXPECT_EQ(CommonManager::btnHeight, 308);
    EXPECT_EQ(CommonManager::btnSpace, 3);
    // The first centre lies half a height below the parent's origin; each next one is 38.5 + 3 +
    // 38.5 = 80 further down.
    const float expected[] = {-38.5f, -118.5f, -198.5f, -278.5f};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(c.y(i), expected[i]) << i;
    // The 6 is what remains of 323 after 308 of buttons and the three gaps of 3 between them.
    EXPECT_EQ(CommonManager::resize->localPosition().y, 47); // down by half of the 6 left over
    EXPECT_FALSE(c.f.logHas("checkHeight"));

    // Buttons that already fit are only spaced: two of 50 in 323 leave gaps of 74.33.
    Column roomy(400, {{100, 50}, {100, 50}});
    // The static fields now point at roomy, although the first Column is still alive. Its gap is
    // (323 - 100) / 3, one share above, between and below the two buttons.
    CommonManager::checkHeight();
    EXPECT_EQ(roomy.height(0), 50);
    EXPECT_NEAR(roomy.y(1), -25 - (25 + 223.f / 3 + 25), 1e-3f);
}

TEST(CommonManagerColumn, APanelTooSmallEndsWithOneLineAndTheButtonsAsTheyAre) {
    struct Case {
        float panel;
        std::vector<Vec2> sizes;
        float firstHeight; // after the layout
    };
    // All but the last would keep a plain shrinking loop busy for ever or drive sizes below zero.
    // At 1e9 neighbouring floats are 64 apart, so taking 1 away gives the same number back.
    const Case cases[] = {
        {80, {{200, 100}, {200, 100}}, 100},                // no room at all: 3 high for 2 buttons
        {0, {{200, 100}}, 100},                             // no panel height
        {400, {{0, 500}}, 500},                             // a zero width cannot be shrunk
        {400, {{1e9f, 1e9f}}, 1e9f},                        // too big for one unit to make a difference
        {100, {{40, 20}, {40, 20}, {40, 20}, {40, 20}}, 2}, // tiny, but it fits in the end
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.panel);
        Column c(k.panel, k.sizes);
        CommonManager::checkHeight();
        EXPECT_EQ(c.height(0), k.firstHeight);
        // The limit is worked out again here to decide whether a line is due. In the last case it
        // is 100 - 77 - 15 = 8, which four buttons of height 2 just meet after 18 passes, so
        // nothing is logged.
        const bool fits = CommonManager::btnHeight <= k.panel - 77 - 3 * (k.sizes.size() + 1.f);
        EXPECT_EQ(c.f.logCount("do not fit the panel height"), fits ? 0 : 1);
        EXPECT_EQ(c.y(0), -0.5f * k.firstHeight); // laid out all the same
    }
}
