/*
 * Runs XMLLoader and MoreGameControl together against a fake web. The loader downloads the feed,
 * keeps its entries in moreGames1, then requests one icon per slot and hands each to the panel,
 * which shows it and hides that slot's loading mark. ShowMoreGame opens the link of an entry by
 * index. Replies are set after a Panel is built and before the first f.run, since the download
 * starts only when frames run. The later tests let the feed fail and look at paging and slot
 * limits alone.
 */
#include <gtest/gtest.h>

#include "platform/core/Settings.h"
#include "platform/device/Device.h"
#include "platform/ui/UiRect.h"
#include "shell/promo/MoreGameControl.h"
#include "shell/promo/XMLLoader.h"
#include "support/FakeWeb.h"
#include "support/SceneFixture.h"

using namespace rt;
using namespace rt::test;
using namespace game;
using Lines = std::vector<std::string>;

namespace {

// Its host must equal the "feedHost" setting made in Panel, or the loader would ask for another
// address than the one the fake web answers.
const std::string kFeed = "https://feed.test/mobileGameAd2.xml";

std::string icon(int i) {
    return "https://img.test/" + std::to_string(i) + ".png";
}
// The link in its decoded form. feedOf writes the same link with an escaped ampersand, so a match
// shows that the feed was decoded on the way.
std::string link(int i) {
    return "https://store.test/?id=" + std::to_string(i) + "&hl=en";
}
// A feed of n entries; entry i's link is written with an escaped ampersand.
std::string feedOf(int n) {
    std::string body = "<?xml version=\"1.0\"?>\n<data>\n";
    for (int i = 0; i < n; ++i)
        body += "  <game>\n    <name>Game " + std::to_string(i) + "</name>\n    <img>" + icon(i) +
                "</img>\n    <link>https://store.test/?id=" + std::to_string(i) +
                "&amp;hl=en</link>\n  </game>\n";
    return body + "</data>\n";
}

// The panel with four slots on two pages, their loading marks, the dot and the bar, and the loader.
struct Panel {
    SceneFixture f;
    FakeWeb web;
    MoreGameControl* panel = nullptr;
    XMLLoader* loader = nullptr;
    std::vector<SceneObject*> marks;

    // dotFaces below 2 gives a dot that lacks the second page's face.
    explicit Panel(int dotFaces = 2) {
        // Settings are shared by the whole process; the destructor clears them so that nothing
        // carries over into the next test.
        Settings::current().set("feedHost", "https://feed.test");
        panel = &*f.object("Panel").with<MoreGameControl>();
        loader = &*f.object("Feed").with<XMLLoader>();
        // Loader and panel refer to each other, so both have to exist before either link is set.
        loader->moregameCtrl = panel;
        panel->xmlldr = loader;
        panel->content = &f.object("content", &panel->object()).object();
        // The first page rests with the content at x = 0 and the second at x = -10; the paging
        // test expects these two values.
        panel->startPos = &f.object("startPos").at({0, 0, 0}).object();
        panel->endPos = &f.object("endPos").at({-10, 0, 0}).object();
        auto dot = f.object("dot");
        dot.with<UiRect>();
        dot.with<UiImage>();
        panel->dot = &dot.object();
        // The faces are 40 and 60 wide, so the dot's size also tells which face it took.
        for (int i = 0; i < dotFaces; ++i)
            panel->dotSprs.push_back(makeRectSprite({1, 1, 1, 1}, 40 + 20 * i, 20));
        panel->myScrollBar = &*f.object("bar").with<UiScrollbar>();
        // Slot i and mark i belong together by index. The marks are listed a second time in this
        // struct, so a test can still reach one after taking it out of loadObjs.
        for (int i = 0; i < 4; ++i) {
            panel->smallImgs.push_back(
                &*f.object("slot" + std::to_string(i), panel->content.get()).with<UiImage>());
            marks.push_back(&f.object("loading" + std::to_string(i)).object());
            panel->loadObjs.push_back(marks.back());
        }
    }
    ~Panel() { Settings::current().clear(); }

    std::vector<std::string> opened() { return f.runtime.service<Device>().openedLinks(); }
    // 0 stands for a slot without a sprite; the icons in the tests are at least 10 wide, so the
    // two can't be confused.
    int iconWidth(int slot) {
        const SpritePtr& s = panel->smallImgs[static_cast<size_t>(slot)]->sprite();
        return s ? s->pixelWidth() : 0;
    }
};

} // namespace

TEST(MoreGames, IconsArriveInAnyOrderOnlyForSlotsAndAFailedOneKeepsItsMarkButNotItsLink) {
    Panel p;
    // Five entries for four slots: entry 4 is kept and can be opened, but its icon is never
    // requested.
    p.web->reply(kFeed, feedOf(5));
    // The delays 4, 1 and 2 make icon 1 arrive first, then 3, then 0. The widths 10, 11 and 13
    // show that each still lands in its own slot.
    p.web->reply(icon(0), pngBytes(10, 4), 4);
    p.web->reply(icon(1), pngBytes(11, 4), 1);
    p.web->replyStatus(icon(2), 404);
    p.web->reply(icon(3), pngBytes(13, 4), 2);
    p.f.run(1);
    // The feed hasn't arrived after one frame, so there is no entry 0 yet and nothing opens.
    p.panel->ShowMoreGame(0);
    EXPECT_TRUE(p.opened().empty());
    p.f.run(8);
    EXPECT_EQ(p.web->requested(), (Lines{kFeed, icon(0), icon(1), icon(2), icon(3)}));
    EXPECT_EQ((std::vector<int>{p.iconWidth(0), p.iconWidth(1), p.iconWidth(2), p.iconWidth(3)}),
              (std::vector<int>{10, 11, 0, 13}));
    EXPECT_EQ((std::vector<bool>{p.marks[0]->activeSelf(), p.marks[1]->activeSelf(), p.marks[2]->activeSelf(),
                                 p.marks[3]->activeSelf()}),
              (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(p.f.logCount("Error"), 1);
    ASSERT_EQ(p.loader->moreGames1.size(), 5u);
    EXPECT_EQ(p.loader->moreGames1[4].name, "Game 4");

    // Entry 2 opens although its icon failed, and entry 4 although it has no slot. 5 is one past
    // the end and -1 is below the start, so five calls open three links.
    for (int n : {2, 4, 5, -1, 0}) p.panel->ShowMoreGame(n);
    EXPECT_EQ(p.opened(), (Lines{link(2), link(4), link(0)}));
}

TEST(MoreGames, AFeedThatFailsOrEndsEarlyRequestsNoIcons) {
    struct Row {
        const char* what;
        std::string body; // empty: the download fails
        // Also the number of links that ShowMoreGame(0) opens: the short feed keeps entry 0, which
        // can be opened, and the other two keep none.
        size_t entries;
        const char* line;
    };
    const Row rows[] = {
        {"download error", "", 0, "Error"},
        {"malformed", "<data><game>", 0, "Feed XMLLoader: the feed is not well-formed XML"},
        {"a short second entry",
         "<data><game><n>a</n><i>" + icon(0) + "</i><l>" + link(0) +
             "</l></game><game><n>b</n></game></data>",
         1, "Feed XMLLoader: feed entry 1 has too few fields; the list ends before it"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Panel p;
        if (row.body.empty())
            p.web->replyError(kFeed, "could not resolve host");
        else
            p.web->reply(kFeed, row.body);
        p.f.run(5);
        // The feed is the only request, even where entry 0 was read and names an icon: a feed that
        // breaks off fetches no pictures.
        EXPECT_EQ(p.web->requested(), Lines{kFeed});
        EXPECT_EQ(p.loader->moreGames1.size(), row.entries);
        EXPECT_EQ(p.f.logCount(row.line), 1);
        p.panel->ShowMoreGame(0);
        EXPECT_EQ(p.opened().size(), row.entries);
    }
}

TEST(MoreGames, AFeedLinkOutsideTheStoreAndWebSchemesIsRefused) {
    Panel p;
    // The entry is read like any other; the link is turned down only when it is opened, and the
    // device lists it as refused.
    p.web->reply(kFeed, "<data><game><n>a</n><i>" + icon(0) + "</i><l>javascript:alert(1)</l></game></data>");
    p.web->reply(icon(0), pngBytes(2, 2));
    p.f.run(4);
    p.panel->ShowMoreGame(0);
    EXPECT_TRUE(p.opened().empty());
    EXPECT_EQ(p.f.runtime.service<Device>().refusedLinks(), Lines{"javascript:alert(1)"});
}

TEST(MoreGames, PagesSlideBetweenTheMarkersAndTheDotShowsThePage) {
    Panel p;
    // A failed feed keeps icons out of the way, so that only the paging moves anything.
    p.web->replyError(kFeed, "offline");
    p.f.run(1);
    MoreGameControl& c = *p.panel;
    SceneObject& content = *c.content;
    auto face = [&] { return c.dot->requirePart<UiImage>().sprite(); };
    EXPECT_EQ(face(), c.dotSprs[0]);
    EXPECT_EQ(c.dot->requirePart<UiRect>().size(), (Vec2{40, 20}));
    // The first page is already showing, so a whole second later the content hasn't moved.
    c.ShowLeftGroup();
    p.f.runSeconds(1);
    EXPECT_EQ(content.position(), (Vec3{0, 0, 0}));
    c.ShowRightGroup();
    EXPECT_TRUE(c.isRightGroupVisible);
    EXPECT_EQ(face(), c.dotSprs[1]);
    // After 0.35 s the content is about halfway, at x = -5. Had the second call below restarted
    // the slide, the content would not have reached -10 in the 0.4 s that follow.
    p.f.runSeconds(0.35);
    EXPECT_NEAR(content.position().x, -5, 0.2);
    c.ShowRightGroup(); // changes nothing: the slide goes on as it was
    p.f.runSeconds(0.4);
    EXPECT_EQ(content.position(), (Vec3{-10, 0, 0}));
    c.ShowLeftGroup();
    EXPECT_EQ(face(), c.dotSprs[0]);
    p.f.runSeconds(0.75);
    EXPECT_EQ(content.position(), (Vec3{0, 0, 0}));
    c.myScrollBar->setValue(0.6f);
    c.InitMyScrollBar();
    EXPECT_EQ(c.myScrollBar->value(), 0);
}

// The message appears twice because the dot is set once at the start for the first page and once
// by ShowRightGroup.
TEST(MoreGames, ADotWithOneFaceIsOneLineAndThePagesStillMove) {
    Panel p(1);
    p.web->replyError(kFeed, "offline");
    p.f.run(1);
    p.panel->ShowRightGroup();
    p.f.runSeconds(0.75);
    EXPECT_EQ(p.panel->content->position(), (Vec3{-10, 0, 0}));
    EXPECT_EQ(p.f.logCount("Panel MoreGameControl: the page dot needs two faces in dotSprs"), 2);
}

TEST(MoreGames, IconsOutsideTheSlotsOrTheirMarksAreHandledSafely) {
    Panel p;
    p.web->replyError(kFeed, "offline");
    // Leaves marks for slots 0 to 2 while slot 3 still exists.
    p.panel->loadObjs.pop_back();
    p.f.run(1);
    auto spr = makeRectSprite({1, 0, 0, 1}, 8, 8);
    // Slots run from 0 to 3, so 4 and -1 fall outside on either side. Slot 3 is valid and gets its
    // icon even though its mark is gone, at the price of one log line.
    p.panel->LoadSmallSpr(4, spr);
    p.panel->LoadSmallSpr(-1, spr);
    p.panel->LoadSmallSpr(3, spr);
    EXPECT_EQ(p.panel->smallImgs[3]->sprite(), spr);
    EXPECT_EQ(p.f.logCount("Panel MoreGameControl: no loading mark for slot 3"), 1);
}
