/*
 * Drives the dress-up steps through their own page and drag methods and checks what the scene then
 * shows. The tests of the large dress-up load the sample scenes L4 and L4Look from the source tree
 * through DressScene, except the scroll bar test, which writes its own small scene; the
 * SimpleDressup tests build their objects in code on a KitFixture. A page has to be opened before
 * an item on it can be dropped, and a drop is a BeginDrag, a move and an EndDrag in that order.
 * What the player chose reaches the look scene through saved values, so some tests write the key
 * store themselves before they switch.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "KitFixture.h"
#include "game/Registry.h"
#include "kit/DressupManagerWOVideoAd.h"
#include "kit/SimpleDressup.h"
#include "platform/scene/SceneLoader.h"
#include "platform/store/KeyStore.h"
#include "platform/ui/UiScrollbar.h"
#include "shell/helpers/CommonManager.h"
#include "shell/helpers/ExtensionMethods.h"

using namespace game;
using namespace game::test;
using rt::SceneObject;
using EM = ExtensionMethods;

namespace {

// Reads the scene's JSON from the source tree, so the tests run against the same scene text that
// lies there. A file that can't be opened gives an empty string here, and the failure shows up
// later, when the scene is loaded.
std::string sampleText(const std::string& scene) {
    std::ifstream in(std::string(GAME_SOURCE_DIR) + "/scenes/" + scene + ".json");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The sample's slots and dress-up scene and its look scene, opened at the dress-up.
struct DressScene {
    rt::test::SceneFixture f;
    // The classes are registered before the load, because the scene text names its parts by type.
    // L4Look is added now as well, though it is opened later by the tests that switch scenes. One
    // frame runs before StartDressup so that the loaded objects have had their first update.
    DressScene() {
        registerGameClasses();
        f.runtime.loader().addSceneText("L4", sampleText("L4"));
        f.runtime.loader().addSceneText("L4Look", sampleText("L4Look"));
        EXPECT_TRUE(f.runtime.loadSceneNow("L4"));
        f.run(1);
        d().StartDressup();
    }
    // Searches the active scene afresh on each call. After a scene switch the same path, and d()
    // with it, therefore gives the new scene's object; a reference kept from before the switch
    // must not be used again.
    SceneObject& at(const std::string& path) {
        SceneObject* o = f.runtime.activeScene().findByPath(path);
        if (!o) ADD_FAILURE() << "no " << path;
        return *o;
    }
    DressupManagerWOVideoAd& d() { return at("Canvas/dresser").requirePart<DressupManagerWOVideoAd>(); }
    // The names of the item buttons shown, in slot order.
    std::vector<std::string> shown() {
        // The panel's images are not the buttons themselves: each image's object has an ObjManager
        // whose btn is the button. Slots past the end of a short page count as hidden through the
        // button's own active flag.
        std::vector<std::string> names;
        for (auto& img : d().panel3PropsImg) {
            SceneObject& btn = *img->object().requirePart<ObjManager>().btn;
            if (btn.activeSelf()) names.push_back(btn.name);
        }
        return names;
    }
    bool on(const char* path) { return at(path).activeSelf(); }
    // Item x dropped on the open part.
    void dropOn(const std::string& item, const char* part) {
        // The button is found by its name, which is the item number as text, so the page holding
        // the item must have been opened first.
        SceneObject* btn = nullptr;
        for (auto& img : d().panel3PropsImg) {
            SceneObject& b = *img->object().requirePart<ObjManager>().btn;
            if (b.name == item) btn = &b;
        }
        // A failed ASSERT leaves this helper but not the test that called it, so the test's later
        // checks still run.
        ASSERT_NE(btn, nullptr) << item;
        // BeginDrag comes before the move, since the place where the drag begins is where a
        // refused item returns to.
        d().BeginDrag(btn);
        btn->setPosition(at(part).position());
        d().EndDrag();
    }
    rt::SpritePtr spriteOf(const char* path) { return EM::GetSprite(at(path)); }
};

} // namespace

// The rows build on each other and can't be reordered: -1 turns to the next page of the part
// opened before it, while 0 or 1 chooses a part. From part 1, two presses of -1 go from 12-15 to
// 16-20 to 21-23, and pressing 1 again is back at 12-15. The up arrow is hidden on a first page
// and the down arrow on a last one; part 0 has a single page, so it shows neither.
TEST(Dressup, PagesComeFromTheDigitStringsAndAPartChoiceOpensItsFirstPage) {
    DressScene t;
    struct Row {
        int press;
        std::vector<std::string> items;
        bool up, down;
    } rows[] = {{1, {"12", "13", "14", "15"}, false, true},
                {-1, {"16", "17", "18", "19", "20"}, true, true},
                {-1, {"21", "22", "23"}, true, false},
                {1, {"12", "13", "14", "15"}, false, true},
                {0, {"0", "1"}, false, false}};
    for (const Row& r : rows) {
        t.d().ShowPanel3Props(r.press);
        EXPECT_EQ(t.shown(), r.items) << r.press;
        EXPECT_EQ(t.on("Canvas/p3BtnUp"), r.up);
        EXPECT_EQ(t.on("Canvas/p3BtnDown"), r.down);
    }
    t.d().ShowPanel3Props(1);
    // Slot 1 of the page 12, 13, 14, 15 holds item 13, hence index 13 in the sprite array.
    SceneObject& icon13 = *t.d().panel3PropsImg[1]->object().requirePart<ObjManager>().btn;
    EXPECT_EQ(EM::GetSprite(icon13), t.d().modelPropsSpr[13]) << "a missing icon shows the item's sprite";
}

// Three drops on two parts must leave the done button hidden; the sticker, on a third part, brings
// it out. Were drops counted instead of parts, the second dress would already have shown it.
TEST(Dressup, TheLookIsSavedAndShownAgainAfterASceneSwitch) {
    DressScene t;
    t.d().ShowPanel3Props(0);
    t.dropOn("0", "Canvas/model/hair");
    t.d().ShowPanel3Props(1);
    t.dropOn("12", "Canvas/model/dress");
    t.dropOn("13", "Canvas/model/dress");
    EXPECT_FALSE(t.on("Canvas/doneBtn")) << "a part dressed twice counts once";
    t.d().ShowPanel3Props(2);
    t.dropOn("24", "Canvas/model/stickers");
    EXPECT_TRUE(t.on("Canvas/doneBtn"));
    EXPECT_EQ(t.at("Canvas/model/stickers").childCount(), 1);
    // The later of the two dresses, 13, is the one kept for part 1.
    EXPECT_EQ(CommonManager::dress[1], t.d().modelPropsSpr[13]);
    // The sprites are copied out before the switch, because the paths lead to the look scene's
    // objects afterwards.
    auto before = std::vector{t.spriteOf("Canvas/model/hair"), t.spriteOf("Canvas/model/dress")};
    t.f.runtime.openScene("L4Look");
    // The frames let the requested scene open and its dresser put the saved look on.
    t.f.run(2);
    EXPECT_EQ(std::vector({t.spriteOf("Canvas/model/hair"), t.spriteOf("Canvas/model/dress")}), before);
}

// The number at the end of the key is the part: 1 is the dress and 0 the hair. One value lies past
// the end of the arrays and one below zero, so both bounds are covered. The fallbacks, 12 and 0,
// are the items that open the first page of each part, and each bad value logs its own line.
TEST(Dressup, SavedItemsTheArraysDoNotHoldFallBackToThePartsFirstItem) {
    DressScene t;
    t.f.runtime.keyStore().writeInt("DecorPartsGirl1", 99);
    t.f.runtime.keyStore().writeInt("DecorPartsGirl0", -4);
    t.f.runtime.openScene("L4Look");
    t.f.run(2);
    auto& look = t.d();
    EXPECT_EQ(t.spriteOf("Canvas/model/dress"), look.modelPropsSpr[12]);
    EXPECT_EQ(t.spriteOf("Canvas/model/hair"), look.modelPropsSpr[0]);
    EXPECT_EQ(t.f.logCount("no item here"), 2);
}

// The button is renamed after its page is open, so that the drag itself is normal and the name
// alone is wrong. The drop lands right on the dress, which shows that the refusal comes from the
// item number and not from the distance.
TEST(Dressup, AnItemNameThatIsNoItemGoesBackWithOneLine) {
    DressScene t;
    t.d().ShowPanel3Props(1);
    SceneObject& btn = *t.d().panel3PropsImg[0]->object().requirePart<ObjManager>().btn;
    btn.name = "77";
    rt::Vec3 home = btn.position();
    rt::SpritePtr dress = t.spriteOf("Canvas/model/dress");
    t.d().BeginDrag(&btn);
    btn.setPosition(t.at("Canvas/model/dress").position());
    t.d().EndDrag();
    EXPECT_EQ(btn.position().x, home.x);
    EXPECT_EQ(t.spriteOf("Canvas/model/dress"), dress);
    EXPECT_EQ(t.f.logCount("names no item"), 1);
}

// Both fields are set before the page is opened, as the size is worked out while the page is
// filled.
TEST(Dressup, BagIconsAtGradeFourUseRatioFifty) {
    DressScene t;
    t.d().levelMode = "Bag";
    t.d().Grade = 4;
    t.d().ShowPanel3Props(2);
    EXPECT_EQ(t.d().IndividualPropSize[2], 50);
}

// No method of the dresser is called directly here: setValue fires the bar's listener, which calls
// Scroll2 by name. Each row differs from the value before it, so each one is a real change. High
// values hide the up arrow, low ones the down arrow, and 0.5 shows both.
TEST(Dressup, TheScrollBarSetsTheArrowsThroughItsValueChange) {
    registerGameClasses();
    rt::test::SceneFixture f;
    f.runtime.loader().addSceneText("scroll", R"({"objects": [
      {"name": "up"}, {"name": "down"},
      {"name": "dresser", "parts": [{"type": "DressupManagerWOVideoAd", "isDummyLevel": true,
        "p2BtnUp": "up", "p2BtnDown": "down", "scrollable": true}]},
      {"name": "bar", "parts": [{"type": "UiScrollbar", "onValueChanged":
        [{"target": "dresser", "part": "DressupManagerWOVideoAd", "method": "Scroll2"}]}]}]})");
    ASSERT_TRUE(f.runtime.loadSceneNow("scroll"));
    f.run(1);
    auto& bar = f.runtime.findObject("bar")->requirePart<rt::UiScrollbar>();
    SceneObject& up = *f.runtime.findObject("up");
    SceneObject& down = *f.runtime.findObject("down");
    struct Row {
        float v;
        bool up, down;
    } rows[] = {{0.8f, false, true}, {0.2f, true, false}, {0.5f, true, true}};
    for (const Row& r : rows) {
        bar.setValue(r.v);
        EXPECT_EQ(up.activeSelf(), r.up) << r.v;
        EXPECT_EQ(down.activeSelf(), r.down) << r.v;
    }
}

TEST(SimpleDressup, TheFirstDropWipesOverNothingAndLaterOnesOverThePreviousLook) {
    KitFixture k;
    SceneObject& step = k.marker("step", {}).object();
    auto& s = step.addPart<SimpleDressup>();
    s.part = &k.ui("part", {0, 0, 0}).object();
    s.partDummy = &k.ui("dummy", {0, 0, 0}).object();
    s.partDummy->setActive(false);
    s.runObj = &k.ui("ghost", {}).object();
    s.doneBtn = &k.marker("done", {}).object();
    s.hitValue = 1;
    s.partSprs = {sprite(0.1f), sprite(0.2f)};
    // The name and the list position are the same number, so item i stands for partSprs[i].
    for (int i = 0; i < 2; ++i) s.panelProps.push_back(&k.ui(std::to_string(i), {-5, 0, 0}).object());
    k.f.run(1);
    auto drop = [&](int i) {
        s.BeginDrag(s.panelProps[i].get());
        // The ghost is what gets dropped, not the panel's prop, which stays at -5. At the origin
        // it lies on the part, well within the reach of 1.
        s.runObj->setPosition({0, 0, 0});
        s.EndDrag();
    };
    drop(0);
    EXPECT_FALSE(s.partDummy->activeSelf());
    EXPECT_EQ(EM::GetSprite(*s.part), s.partSprs[0]);
    // Lets the first wipe run out, so that the second drop starts from a finished look.
    k.f.runSeconds(1.1);
    drop(1);
    // The dummy carries the old picture underneath while the part fills with the new one; after
    // the wipe it is hidden again and the part is full.
    EXPECT_TRUE(s.partDummy->activeSelf());
    EXPECT_EQ(EM::GetSprite(*s.partDummy), s.partSprs[0]);
    EXPECT_EQ(EM::GetSprite(*s.part), s.partSprs[1]);
    k.f.runSeconds(1.1);
    EXPECT_FALSE(s.partDummy->activeSelf());
    EXPECT_NEAR(EM::GetFill(*s.part), 1, 1e-4);
}

// Four pictures over two props make two styles, so style 1 starts at index 1 * 2 = 2. A stored 7
// would start at 14, past the end, and falls back to 1 with a log line; a stored 1 gives the same
// pictures without the line.
TEST(SimpleDressup, AStyleWithoutPicturesFallsBackToStyleOne) {
    for (int stored : {1, 7}) {
        KitFixture k;
        k.f.runtime.keyStore().writeInt("Look", stored);
        SceneObject& step = k.marker("step", {}).object();
        auto& s = step.addPart<SimpleDressup>();
        s.levelMode = "Look";
        s.isSprChangeMode = true;
        for (int i = 0; i < 2; ++i) s.panelProps.push_back(&k.ui(std::to_string(i), {-5, 0, 0}).object());
        for (int i = 0; i < 4; ++i) s.partTotalSprs.push_back(sprite(0.1f * i));
        k.f.run(1);
        s.StartPanel();
        EXPECT_EQ(s.styleId, 1);
        EXPECT_EQ(s.partSprs[0], s.partTotalSprs[2]);
        EXPECT_EQ(k.f.logCount("style 1 shown"), stored == 7 ? 1 : 0);
    }
}
