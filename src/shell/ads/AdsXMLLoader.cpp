/*
 * Downloads the ad list, turns its entries into MoreGameInfo records and puts the first entry's
 * picture on screen. DownloadAndSaveXML runs first: it picks address and layout by the object's
 * name, stores the link, then starts GetGameSpr. The picture routines share pictureFrom, which
 * hands the sprite to the panel before the loader's own slot is filled. A failed download logs,
 * starts waitForAds and ends there.
 */
#include "shell/ads/AdsXMLLoader.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/draw/SpriteAsset.h"
#include "platform/net/WebFetch.h"
#include "platform/reflect/Schema.h"
#include "platform/runtime/Runtime.h"
#include "platform/store/KeyStore.h"
#include "shell/ads/AdPanelControl.h"
#include "shell/ads/AdPictureFrame.h"
#include "shell/promo/FeedReader.h"

namespace game {

namespace {

// Where each field of an entry stands among its children (1 is the first), by the loader's
// object name. Other loaders read no entries.
struct EntryLayout {
    const char* loader;
    int name, potImg, landImg, link, isAdShow;
};
// Positions may repeat: "AdPanelpBignew" takes name and both picture addresses from child 1, the
// link from child 2 and isAdShow from child 3.
constexpr EntryLayout kLayouts[] = {
    {"AdPanelPBBig", 1, 1, 1, 3, 4},
    {"AdPanelpBignew", 1, 1, 1, 2, 3},
    {"AdPanelpBigExit", 1, 1, 1, 3, 4},
};

// The key the first entry's link goes to, by the name of the picture slot's object.
struct LinkKey {
    const char* slot;
    const char* key;
};
constexpr LinkKey kLinkKeys[] = {
    {"GameBG", "linkAd3"},
    {"AdPanelBIg7", "linkAd7"},
    {"ExitGameBG5", "linkAd"},
};

const rt::Color kWhite{1, 1, 1, 1};

} // namespace

rt::Routine AdsXMLLoader::DownloadAndSaveXML() {
    const std::string name = object().name;
    // Names other than these two fall to urlXML, "AdPanelpBignew" among them.
    const std::string url = name == "AdPanelPBBig" ? urlXML2 : name == "AdPanelpBigExit" ? urlXML1 : urlXML;
    auto fetch = rt::webGet(url, rt::WebFetch::Kind::Text);
    co_await rt::waitDone(fetch);
    if (!fetch->error().empty()) {
        rt::logLine("Error");
        startRoutineByName("waitForAds");
        co_return;
    }
    xmlPathPattern = "//data/game1";
    auto layout = std::find_if(std::begin(kLayouts), std::end(kLayouts),
                               [&](const EntryLayout& l) { return name == l.loader; });
    // A loader without a layout has made its download by now, but stores no link and starts no
    // picture.
    if (layout == std::end(kLayouts)) co_return;
    const EntryLayout& l = *layout;
    // The highest position the layout reads, as the number of fields asked of readFeed: 1, 1, 1,
    // 3, 4 gives 4. Below, each position is lowered by one to index the entry from zero.
    int fields = std::max({l.name, l.potImg, l.landImg, l.link, l.isAdShow});
    FeedRead feed = readFeed(fetch->text(), xmlPathPattern, fields);
    for (const auto& e : feed.entries)
        moreGames.push_back(
            {e[l.name - 1], e[l.potImg - 1], e[l.landImg - 1], e[l.link - 1], e[l.isAdShow - 1]});
    feed.logProblems(*this);
    // Entries read before a problem stay in moreGames, but neither link nor picture is taken from
    // a feed with a short entry or a parse error.
    if (feed.shortEntry || feed.parseError || moreGames.empty()) co_return;

    // The link is written before the picture is requested, so a picture that fails to load still
    // leaves the new link stored. A slot name outside kLinkKeys writes nothing.
    if (BigAdImage) {
        const std::string& slot = BigAdImage->object().name;
        for (const LinkKey& k : kLinkKeys)
            if (slot == k.slot) rt::runtime().keyStore().writeString(k.key, moreGames.front().link);
    }
    startRoutine(GetGameSpr(moreGames.front().potImg));
}

rt::SpritePtr AdsXMLLoader::pictureFrom(const rt::WebFetch& fetch) {
    if (!fetch.error().empty()) {
        rt::logLine("Error");
        startRoutineByName("waitForAds");
        return nullptr;
    }
    // Reached only without a fetch error. The panel gets the sprite here, so it shows the picture
    // even when the loader has no slot of its own.
    rt::SpritePtr spr = rt::makeSprite(*fetch.image());
    adPanelCtrl->LoadGameSpr(spr);
    return spr;
}

// The address is taken by value because the routine suspends: a reference into moreGames could
// dangle once the list grows.
rt::Routine AdsXMLLoader::GetGameSpr(std::string url) {
    auto fetch = rt::webGet(url, rt::WebFetch::Kind::Image);
    co_await rt::waitDone(fetch);
    rt::SpritePtr spr = pictureFrom(*fetch);
    if (!spr || !BigAdImage) co_return;
    BigAdImage->setSprite(spr);
    BigAdImage->setColor(kWhite);
    BigAdImage->setRaycastTarget(true);
    // Of the loaders, only this one has its slot's frame lit here; the others leave the parent
    // untouched.
    if (object().name == "AdPanelPBBig") showAdPictureFrame(BigAdImage->object());
}

rt::Routine AdsXMLLoader::GetGameSprNew(std::string url) {
    auto fetch = rt::webGet(url, rt::WebFetch::Kind::Image);
    co_await rt::waitDone(fetch);
    rt::SpritePtr spr = pictureFrom(*fetch);
    if (!spr || !BigAdImageNew) co_return;
    BigAdImageNew->setSprite(spr);
    BigAdImageNew->setColor(kWhite);
    showAdPictureFrame(BigAdImage->object());
}

rt::Routine AdsXMLLoader::waitForAds() {
    // Nothing follows the wait, so a failed download is not tried again from here.
    co_await rt::WaitSeconds{3};
}

void AdsXMLLoader::Cross() {
    rt::gameClock().setTimeScale(1);
}

void AdsXMLLoader::describe(rt::Schema& s) {
    using M = AdsXMLLoader;
    s.field("adPanelCtrl", &M::adPanelCtrl)
        .field("urlXML", &M::urlXML)
        .field("urlXML1", &M::urlXML1)
        .field("urlXML2", &M::urlXML2)
        .field("BigAdImageNew", &M::BigAdImageNew)
        .field("xmlPathPattern", &M::xmlPathPattern)
        .field("BigAdImage", &M::BigAdImage);
    s.routine("DownloadAndSaveXML", &M::DownloadAndSaveXML).routine("waitForAds", &M::waitForAds);
    s.method("Cross", &M::Cross);
}

} // namespace game
