/*
 * Drives the sample hub the way a player does and checks which sprite each piece of the room
 * shows. The path is the decoration button, then a piece's button, which opens its grid, then an
 * item of that grid, whose index goes to the key store and whose sprite goes to the piece. Tests
 * that need a stored pick write it through the HubScene callback, before the hub's first frame.
 * The rest cover swapping and closing grids, reopening the hub, and indexes or names that pick
 * nothing.
 */
#include <gtest/gtest.h>

#include "HubFixture.h"
#include "platform/audio/EffectEmitter.h"
#include "platform/audio/SoundSource.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiScrollView.h"

using namespace game;
using namespace game::test;

namespace {

// Ties a room piece to its grid and to the key that holds its picked index. The keys follow no
// common spelling ("LightNumber", "QaleenNumber"), so they can't be built from the piece's name.
struct Piece {
    const char* piece;
    const char* grid;
    const char* key;
};
const Piece kPieces[] = {{"light", "lightGrid", "LightNumber"}, {"mirror", "mirrorGrid", "mirrorNumber"},
                         {"table", "tableGrid", "tableNumber"}, {"bed", "bedGrid", "bedNumber"},
                         {"chair", "chairGrid", "chairNumber"}, {"carpet", "carpetGrid", "QaleenNumber"}};

// An open grid turns horizontal scrolling off and its close button turns it on again, so this flag
// tells the two states apart.
bool scrolling(HubScene& h) {
    return h.at("Canvas/bgScroll").requirePart<rt::UiScrollView>().horizontal();
}

} // namespace

TEST(GirlRoom, FirstStartShowsItemZeroOfEveryGridAndAStoredPickAfterThat) {
    HubScene fresh;
    for (const Piece& p : kPieces)
        EXPECT_EQ(fresh.pieceSprite(p.piece), fresh.itemSprite(p.grid, 0)) << p.piece;

    // Index 2 differs from the default 0 in all six grids, so a piece that ignored its key would
    // show the wrong sprite here.
    HubScene stored([](rt::Runtime& r) {
        for (const Piece& p : kPieces) r.keyStore().writeInt(p.key, 2);
    });
    for (const Piece& p : kPieces)
        EXPECT_EQ(stored.pieceSprite(p.piece), stored.itemSprite(p.grid, 2)) << p.piece;
}

TEST(GirlRoom, AStaleStoredIndexShowsItemZeroWithOneLine) {
    HubScene h([](rt::Runtime& r) {
        // One index lies just past the items 0 to 2 and the other below them; both fall back to
        // item 0.
        r.keyStore().writeInt("bedNumber", 3);
        r.keyStore().writeInt("LightNumber", -1);
    });
    EXPECT_EQ(h.pieceSprite("bed"), h.itemSprite("bedGrid", 0));
    EXPECT_EQ(h.pieceSprite("light"), h.itemSprite("lightGrid", 0));
    EXPECT_EQ(h.f.logCount("stored bedNumber 3 is no item of its grid"), 1);
    EXPECT_EQ(h.f.logCount("stored LightNumber -1 is no item of its grid"), 1);
    // Only bedNumber is worth reading back: stored() also returns -1 for a missing key, so it
    // couldn't tell LightNumber's -1 from an erased one.
    EXPECT_EQ(h.stored("bedNumber"), 3); // the store keeps what it held
}

TEST(GirlRoom, APickIsShownStoredAndBackWhenTheHubReopens) {
    HubScene h;
    h.click("Canvas/decotn");
    // Decoration mode hides the girls and the hub's own buttons, including the one just clicked,
    // and shows the back button and the six piece buttons.
    for (const char* hidden : {"Canvas/homebtn", "handPointer", "Canvas/decotn", "girls/0", "girls/1"})
        EXPECT_FALSE(h.at(hidden).activeSelf()) << hidden;
    EXPECT_TRUE(h.at("Canvas/backbtn").activeSelf());
    for (int d = 0; d < 6; ++d) EXPECT_TRUE(h.at("room/decoButtons/" + std::to_string(d)).activeSelf());

    h.tap("room/decoButtons/3");
    // This reference belongs to the present scene. The reopen below builds a new one, so later
    // lines look objects up again.
    rt::SceneObject& grid = h.at("Canvas/grids/bedGrid");
    EXPECT_TRUE(grid.activeSelf());
    EXPECT_EQ(grid.position(), h.at("room/decoButtons/3").position() + (rt::Vec3{0, -2, 0}));
    EXPECT_FALSE(h.at("room/decoButtons/3").activeSelf());
    EXPECT_FALSE(scrolling(h));

    h.click("Canvas/grids/bedGrid/content/items/2");
    EXPECT_EQ(h.stored("bedNumber"), 2);
    EXPECT_EQ(h.pieceSprite("bed"), h.itemSprite("bedGrid", 2));
    EXPECT_GT(rt::countTweens(h.at("room/bed")), 0); // the punch
    EXPECT_EQ(h.at("effects/clickParticle").position(), h.at("room/bed").position());
    EXPECT_TRUE(h.at("effects/clickParticle").requirePart<rt::EffectEmitter>().isPlaying());
    EXPECT_EQ(h.at("sounds/touch").requirePart<rt::SoundSource>().calls(),
              std::vector<std::string>{"play touch"});
    EXPECT_TRUE(grid.activeSelf()); // open for another pick

    // The back button reopens the hub. After that h.hub points at the old controller until
    // reload(), and the bed can get its sprite only from the stored index.
    h.click("Canvas/backbtn");
    h.f.run(2);
    h.reload();
    EXPECT_EQ(h.pieceSprite("bed"), h.itemSprite("bedGrid", 2));
    EXPECT_TRUE(h.at("girls/0").activeSelf());
    EXPECT_FALSE(h.at("room/decoButtons/3").activeSelf());
}

// Opening grid 1 while grid 3 is open closes grid 3 but leaves button 3 hidden; closing grid 1
// then brings all six buttons back and lets the background scroll again.
TEST(GirlRoom, ASecondGridReplacesTheFirstWhoseButtonStaysHiddenUntilTheClose) {
    HubScene h;
    h.click("Canvas/decotn");
    h.tap("room/decoButtons/3");
    h.tap("room/decoButtons/1");
    EXPECT_FALSE(h.at("Canvas/grids/bedGrid").activeSelf());
    EXPECT_TRUE(h.at("Canvas/grids/mirrorGrid").activeSelf());
    EXPECT_EQ(h.at("Canvas/grids/mirrorGrid").position(),
              h.at("room/decoButtons/1").position() + (rt::Vec3{0, -2, 0}));
    EXPECT_FALSE(h.at("room/decoButtons/3").activeSelf());
    EXPECT_FALSE(h.at("room/decoButtons/1").activeSelf());

    h.click("Canvas/grids/mirrorGrid/close");
    for (int d = 0; d < 6; ++d) EXPECT_TRUE(h.at("room/decoButtons/" + std::to_string(d)).activeSelf());
    EXPECT_FALSE(h.at("Canvas/grids/mirrorGrid").activeSelf());
    EXPECT_TRUE(scrolling(h));
}

TEST(GirlRoom, NamesThatAreNoIndexOfWhatTheyPickChangeNothing) {
    // "x" is no number, while "9" is a number beyond the girls, grids and items.
    for (const char* name : {"x", "", "9"}) {
        SCOPED_TRACE(name);
        HubScene h;
        rt::SceneObject& girl = h.f.object(name).at({0, 3, 0});
        h.hub->clickOnGirl(girl);
        EXPECT_FALSE(h.at("Canvas/btnPanel").activeSelf());
        EXPECT_EQ(h.stored("girlSelected"), -1);
        EXPECT_TRUE(h.touchable("girls/0"));

        h.click("Canvas/decotn");
        h.hub->showGrid(girl);
        // A button that opens its grid is hidden, so one that is still active shows that showGrid
        // stopped early.
        EXPECT_TRUE(girl.activeSelf());
        EXPECT_FALSE(h.at("Canvas/grids/bedGrid").activeSelf());

        // A pressed item of that name in the bed grid's place.
        rt::test::ObjectBuilder item = h.f.object(name, &h.at("Canvas"));
        // The item gets its own place and a size so that a click can land on it. It has no button
        // part, so the click only makes it the pressed object, and changebed is then called by
        // hand.
        item.at({-5, 3.5f, 0});
        item.with<rt::UiRect>()->setSize({1, 1});
        item.with<rt::UiImage>();
        h.f.clickUi(item);
        rt::SpritePtr before = h.pieceSprite("bed");
        h.hub->changebed();
        EXPECT_EQ(h.pieceSprite("bed"), before);
        EXPECT_EQ(h.stored("bedNumber"), -1);
        // One line each from clickOnGirl, showGrid and changebed; the text searched for is the
        // part their messages share.
        EXPECT_EQ(h.f.logCount(std::string("name \"") + name + "\" is no"), 3);
    }
}
