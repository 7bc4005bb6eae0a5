/*
 * Drives the whole path of a big ad: the loader downloads a feed, reads its entries, stores a link
 * key, fetches the picture and puts it in a slot, after which the panel's background shows.
 * FakeWeb supplies the answers, so a test must register its replies before it calls download().
 * Two panel tests skip the web and hand a sprite straight to LoadGameSpr, to check what is stored
 * and which pictures are dressed. Pictures, frames and backgrounds start in the state opposite to
 * the expected one, so a passing check means the code changed them.
 */
#include <gtest/gtest.h>

#include "platform/codec/Base64.h"
#include "platform/codec/ImageCodec.h"
#include "platform/store/KeyStore.h"
#include "shell/ads/AdPanelControl.h"
#include "shell/ads/AdsXMLLoader.h"
#include "support/FakeWeb.h"
#include "support/SceneFixture.h"

using namespace rt;
using namespace rt::test;
using namespace game;
using Lines = std::vector<std::string>;

namespace {

const std::string kPicture = "https://img.test/big.png";

// A picture in its frame: the frame has a UiImage and the picture's decoration as second child.
UiImage& framedPicture(SceneFixture& f, const std::string& name, const std::string& tag = "") {
    auto frame = f.object(name + "Frame");
    // Black here and an inactive decoration below make frameShown false until something dresses
    // the frame.
    frame.with<UiImage>()->setColor({0, 0, 0, 1});
    // Creation order matters: the picture becomes child 0 of the frame and the decoration child 1,
    // which is the one frameShown reads.
    auto picture = f.object(name, &frame.object());
    if (!tag.empty()) picture->setTag(tag);
    f.object(name + "Deco", &frame.object())->setActive(false);
    return *picture.with<UiImage>();
}
// True when both halves of the dressing are done: decoration active and frame opaque white. The
// picture must have a parent with at least two children, so it suits pictures made by
// framedPicture and not a bare one.
bool frameShown(const UiImage& picture) {
    const SceneObject& frame = *picture.object().parent();
    return frame.child(1).activeSelf() && frame.requirePart<UiImage>().color() == Color{1, 1, 1, 1};
}

// One loader wired to one panel, with three different feed addresses so that the requested address
// reveals the loader's choice. The scene fixture is declared before the fake web, so it is built
// first and destroyed last.
struct BigAd {
    SceneFixture f;
    FakeWeb web;
    AdsXMLLoader* loader = nullptr;
    AdPanelControl* panel = nullptr;
    SceneObject* adBG = nullptr;

    BigAd(const std::string& loaderName, const std::string& scene = "Shop",
          const std::string& gameImgTag = "")
        : f(scene) {
        f.tags({"iconAd"});
        panel = &*f.object("AdPanel").with<AdPanelControl>();
        adBG = &f.object("adBG").object();
        adBG->setActive(false);
        panel->adBG = adBG;
        panel->gameImg = &framedPicture(f, "gameImg", gameImgTag);
        panel->gameImg->object().setActive(false);
        loader = &*f.object(loaderName).with<AdsXMLLoader>();
        loader->adPanelCtrl = panel;
        loader->urlXML = "https://ads.test/feed.xml";
        loader->urlXML1 = "https://ads.test/exit.xml";
        loader->urlXML2 = "https://ads.test/big.xml";
        // This frame runs before BigAdImage is set; tests fill the slot afterwards, ahead of
        // download().
        f.run(1);
    }
    // Starts the routine by its name and runs five frames, in which the feed and then the picture
    // are answered. Callers look at the end state, not at the steps between.
    void download() {
        loader->startRoutineByName("DownloadAndSaveXML");
        f.run(5);
    }
    KeyStore& store() { return f.runtime.keyStore(); }
};

std::string feed(const std::string& entries) {
    return "<data>" + entries + "</data>";
}
// Builds an entry from the first fields of a list of four: picture, second, the c link and yes.
// The count must stay within 0 to 4, the size of the array. A count of 3 drops the last field and
// gives the short entry of the failure test.
std::string entry(const std::string& second, int children = 4) {
    std::string kids[] = {"<p>" + kPicture + "</p>", "<b>" + second + "</b>", "<c>https://store.test/c</c>",
                          "<d>yes</d>"};
    std::string out = "<game1>";
    for (int i = 0; i < children; ++i) out += kids[i];
    return out + "</game1>";
}

} // namespace

TEST(BigAdFeed, TheLoaderNameChoosesAddressAndLayoutAndTheSlotNameTheLinkKey) {
    struct Row {
        const char* loader;
        const char* slot;
        std::string url;
        const char* link; // null: no entries
        const char* key;  // null: no key written
        bool frame;
    };
    // The b link is the entry's second field and the c link its third, so the link column shows
    // which field a loader reads. AdPanelpBignew takes the second; AdPanelPBBig and
    // AdPanelpBigExit take the third. A slot named Picture still gets its picture and frame, but
    // no key is written for it.
    const Row rows[] = {
        {"AdPanelPBBig", "GameBG", "https://ads.test/big.xml", "https://store.test/c", "linkAd3", true},
        {"AdPanelpBignew", "AdPanelBIg7", "https://ads.test/feed.xml", "https://store.test/b", "linkAd7",
         false},
        {"AdPanelpBigExit", "ExitGameBG5", "https://ads.test/exit.xml", "https://store.test/c", "linkAd",
         false},
        {"AdPanelPBBig", "Picture", "https://ads.test/big.xml", "https://store.test/c", nullptr, true},
        {"AdPanel", "GameBG", "https://ads.test/feed.xml", nullptr, nullptr, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.loader) + " " + row.slot);
        BigAd b(row.loader);
        UiImage& slot = framedPicture(b.f, row.slot);
        slot.setRaycastTarget(false);
        b.loader->BigAdImage = &slot;
        b.web->reply(row.url, feed(entry("https://store.test/b") + entry("second")));
        b.web->reply(kPicture, pngBytes(6, 3));
        b.download();
        // Checking the three keys in every row also catches a link stored under a wrong key; "-"
        // means the key is absent.
        for (const char* key : {"linkAd", "linkAd3", "linkAd7"})
            EXPECT_EQ(b.store().readString(key, "-"),
                      row.key && std::string(key) == row.key ? row.link : "-");
        // A loader named plain AdPanel does request its feed, but takes no entries from it, so no
        // picture request follows.
        if (!row.link) {
            EXPECT_TRUE(b.loader->moreGames.empty());
            EXPECT_EQ(b.web->requested(), Lines{row.url});
            continue;
        }
        ASSERT_EQ(b.loader->moreGames.size(), 2u);
        const MoreGameInfo& first = b.loader->moreGames[0];
        EXPECT_EQ((Lines{first.name, first.potImg, first.landImg}), (Lines{kPicture, kPicture, kPicture}));
        EXPECT_EQ(first.link, row.link);
        EXPECT_EQ(b.loader->xmlPathPattern, "//data/game1");
        // Two entries were read, yet the picture is requested once, and the link above is that of
        // the first entry.
        EXPECT_EQ(b.web->requested(), (Lines{row.url, kPicture}));
        ASSERT_TRUE(slot.sprite());
        EXPECT_EQ(slot.sprite()->pixelWidth(), 6);
        EXPECT_TRUE(slot.raycastTarget());
        EXPECT_EQ(frameShown(slot), row.frame);
        EXPECT_TRUE(b.adBG->activeSelf());
    }
}

TEST(BigAdFeed, FailuresEndTheLoadWithOneLineAndNoPicture) {
    struct Row {
        const char* what;
        bool feedFails;
        std::string body;
        bool pictureFails;
        size_t entries;
        const char* line;
    };
    // The entry count shows how far a load got. In the second row entry 0 is kept, entry 1 has
    // three fields and stops the reading, and the complete entry 2 is dropped with it, which
    // leaves 1.
    const Row rows[] = {
        {"feed download", true, "", false, 0, "Error"},
        {"short second entry", false, feed(entry("a") + entry("b", 3) + entry("c")), false, 1,
         "AdPanelPBBig AdsXMLLoader: feed entry 1 has too few fields; the list ends before it"},
        {"picture download", false, feed(entry("a")), true, 1, "Error"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        BigAd b("AdPanelPBBig");
        b.loader->BigAdImage = &framedPicture(b.f, "GameBG");
        if (row.feedFails)
            b.web->replyError("https://ads.test/big.xml", "offline");
        else
            b.web->reply("https://ads.test/big.xml", row.body);
        // In the first two rows the picture would be served with status 200, so the missing sprite
        // there means that the load ended earlier, not that the picture failed.
        b.web->replyStatus(kPicture, row.pictureFails ? 404 : 200, pngBytes(2, 2));
        b.download();
        EXPECT_EQ(b.loader->moreGames.size(), row.entries);
        EXPECT_EQ(b.f.logCount(row.line), 1);
        // The link comes before the picture.
        EXPECT_EQ(b.store().readString("linkAd3", "-"), row.pictureFails ? "https://store.test/c" : "-");
        EXPECT_FALSE(b.adBG->activeSelf());
        EXPECT_FALSE(b.loader->BigAdImage->sprite());
    }
}

TEST(BigAdPanel, APictureIsStoredAsJpegByItsTagAndSceneAndEveryIconAdIsDressed) {
    struct Row {
        const char* scene;
        bool iconAd;
        const char* imageKey;
        const char* flagKey;
    };
    // The iconAd tag on gameImg selects the plain LoadedImage and First keys. Without it the scene
    // decides: suffix 5 in Level 1, suffix Z in Shop.
    for (Row row :
         {Row{"Shop", true, "LoadedImage", "First"}, Row{"Level 1", false, "BigLoadedImage5", "First5"},
          Row{"Shop", false, "BigLoadedImageZ", "First2Z"}}) {
        SCOPED_TRACE(row.imageKey);
        BigAd b("AdPanelpBignew", row.scene, row.iconAd ? "iconAd" : "");
        // This picture has the iconAd tag in every row, but is dressed only when gameImg has it
        // too. That is why ne holds 2 pictures in the first row and 0 in the others.
        UiImage& other = framedPicture(b.f, "icon2", "iconAd");
        other.setEnabled(false);
        b.f.run(1);
        auto spr = makeSprite(TextureImage(12, 8, PixelFormat::RGBA32));
        b.panel->LoadGameSpr(spr);

        UiImage& img = *b.panel->gameImg;
        EXPECT_EQ(img.sprite(), spr);
        EXPECT_TRUE(img.object().activeSelf());
        EXPECT_EQ(b.panel->prevUserPhoto, spr->sharedTexture());
        EXPECT_TRUE(b.adBG->activeSelf());
        EXPECT_EQ(b.store().readInt(row.flagKey, 0), 1);
        auto jpeg = base64Decode(b.store().readString(row.imageKey));
        ASSERT_TRUE(jpeg);
        auto decoded = decodeImage(*jpeg);
        ASSERT_TRUE(decoded);
        // JPEG is lossy, so the size is compared and not the pixels.
        EXPECT_EQ(std::pair(decoded->width(), decoded->height()), std::pair(12, 8));
        EXPECT_EQ(b.panel->ne.size(), row.iconAd ? 2u : 0u);
        EXPECT_EQ(other.sprite() == spr && other.enabled() && frameShown(other), row.iconAd);
    }
}

TEST(BigAdPanel, AnIconAdWithoutItsFrameEndsTheDressingWithOneLineAndTheBackgroundStillShows) {
    BigAd b("AdPanelpBignew", "Shop", "iconAd");
    // Has the tag but no parent frame. It is made after gameImg and before the picture named
    // after, so the checks below can tell that the dressing got through gameImg and stopped here.
    b.f.object("bare").with<UiImage>()->object().setTag("iconAd");
    UiImage& after = framedPicture(b.f, "after", "iconAd");
    b.f.run(1);
    auto spr = makeSprite(TextureImage(4, 4, PixelFormat::RGBA32));
    b.panel->LoadGameSpr(spr);
    EXPECT_EQ(b.f.logCount("AdPanel AdPanelControl: bare needs a UiImage under a parent with a UiImage and a "
                           "second child"),
              1);
    EXPECT_TRUE(frameShown(*b.panel->gameImg));
    EXPECT_FALSE(after.sprite());
    EXPECT_TRUE(b.adBG->activeSelf());
    // The flag is stored although the dressing was cut short.
    EXPECT_EQ(b.store().readInt("First", 0), 1);
}

TEST(BigAdPanel, TheSecondSlotAndCross) {
    BigAd b("AdPanelpBignew");
    UiImage& big = framedPicture(b.f, "GameBG");
    UiImage& second = *b.f.object("second").with<UiImage>();
    b.loader->BigAdImage = &big;
    b.loader->BigAdImageNew = &second;
    b.web->reply(kPicture, pngBytes(3, 3));
    // Runs the picture routine directly, without a feed. The sprite goes to BigAdImageNew, while
    // the frame that gets dressed is the one around BigAdImage, which itself stays without a
    // sprite.
    b.loader->startRoutine(b.loader->GetGameSprNew(kPicture));
    b.f.run(3);
    ASSERT_TRUE(second.sprite());
    EXPECT_EQ(second.sprite()->pixelWidth(), 3);
    EXPECT_FALSE(big.sprite());
    EXPECT_TRUE(frameShown(big));
    // Time is stopped first, so that the 1 read afterwards must come from Cross().
    gameClock().setTimeScale(0);
    b.loader->Cross();
    EXPECT_EQ(gameClock().timeScale(), 1);
}
