/*
 * Fetches the feed, turns its entries into the game list and then starts one icon download per
 * filled slot. Each finished icon goes to the panel under its entry's index, so the order of
 * arrival does not matter.
 */
#include "shell/promo/XMLLoader.h"

#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/draw/SpriteAsset.h"
#include "platform/net/WebFetch.h"
#include "platform/reflect/Schema.h"
#include "shell/promo/FeedReader.h"
#include "shell/promo/MoreGameControl.h"

namespace game {

void XMLLoader::onBegin() {
    // The address must be set before the routine starts, since the routine reads it for its
    // request.
    urlXML1 = rt::Settings::current().getString("feedHost") + "/mobileGameAd2.xml";
    startRoutineByName("DownloadAndSaveXML1");
}

rt::Routine XMLLoader::DownloadAndSaveXML1() {
    auto fetch = rt::webGet(urlXML1, rt::WebFetch::Kind::Text);
    co_await rt::waitDone(fetch);
    if (!fetch->error().empty()) {
        rt::logLine("Error");
        co_return;
    }
    // name, icon, link
    FeedRead feed = readFeed(fetch->text(), "//data/game", 3);
    // readFeed was asked for 3 fields and keeps only complete rows, so e[0] to e[2] exist.
    for (auto& e : feed.entries) moreGames1.push_back({e[0], e[1], e[2]});
    feed.logProblems(*this);
    // A feed cut short still leaves its earlier entries in moreGames1, so their links open
    // although no icons are fetched.
    if (feed.shortEntry || feed.parseError) co_return;
    LoadSmallSprs();
}

void XMLLoader::LoadSmallSprs() {
    size_t slots = moregameCtrl->smallImgs.size();
    // Ten entries and six slots start six downloads, for indexes 0 to 5.
    for (size_t i = 0; i < moreGames1.size() && i < slots; ++i)
        startRoutine(GetSmallSpr(static_cast<int>(i), moreGames1[i].img));
}

rt::Routine XMLLoader::GetSmallSpr(int id, std::string url) {
    auto fetch = rt::webGet(url, rt::WebFetch::Kind::Image);
    co_await rt::waitDone(fetch);
    if (!fetch->error().empty()) {
        rt::logLine("Error");
        co_return;
    }
    moregameCtrl->LoadSmallSpr(id, rt::makeSprite(*fetch->image()));
}

void XMLLoader::describe(rt::Schema& s) {
    using M = XMLLoader;
    s.field("moregameCtrl", &M::moregameCtrl).field("urlXML1", &M::urlXML1);
    s.routine("DownloadAndSaveXML1", &M::DownloadAndSaveXML1);
}

} // namespace game
