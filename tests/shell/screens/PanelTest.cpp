/*
 * Checks the panels that pop, slide and fade, and the small controls around them. Panels builds a
 * PanelHandler with four inactive panels and two free objects, and the tests call it directly or
 * through PanelControl, then step time and read scale, angle, position and active state. A panel
 * animates its first child while its own image fades, whereas a free object is moved or scaled
 * itself. The last tests cover the store link of RateUsControl and the ExitPanel that persists
 * from scene to scene.
 */
#include <gtest/gtest.h>

#include <functional>

#include "game/Registry.h"
#include "platform/core/Settings.h"
#include "platform/device/Device.h"
#include "platform/input/BackKey.h"
#include "platform/scene/SceneLoader.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiImage.h"
#include "shell/screens/ExitPanel.h"
#include "shell/screens/PanelControl.h"
#include "shell/screens/PanelHandler.h"
#include "shell/screens/RateUsControl.h"
#include "support/SceneFixture.h"

using namespace rt;
using namespace rt::test;
using namespace game;

namespace {

// A handler with its four panels (each inactive, with an image and a first child that spins),
// and two free objects.
struct Panels {
    // The fixture must stay the first member: the ones below are made from it, and members are
    // initialised in the order of declaration.
    SceneFixture f;
    PanelHandler& handler = f.object("Handler").with<PanelHandler>();
    SceneObject& privacy = panel("privacy");
    SceneObject& moregame = panel("moregame");
    SceneObject& bigAd = panel("bigAd");
    SceneObject& learn = panel("learn");
    SceneObject& a = f.object("a").at({1, 0, 0}).object();
    SceneObject& b = f.object("b").at({3, 2, 0}).object();

    Panels() {
        handler.privacyPanel = &privacy;
        handler.moregamePanel = &moregame;
        handler.bigAdPanel = &bigAd;
        handler.learnMorePanel = &learn;
        // The panels are assigned before this first frame, so the handler has them from its start.
        f.run(1);
    }
    SceneObject& panel(const std::string& name) {
        SceneObject& p = f.object(name).with<UiImage>().object();
        // The box is the panel's first child, the one that box() returns and the handler animates,
        // so another child must not be added before it.
        f.object("box", &p);
        p.setActive(false);
        return p;
    }
    static SceneObject& box(SceneObject& panel) { return panel.child(0); }
};

} // namespace

TEST(PanelHandler, PopsInSpinningAndGrowingFadesOnRealTimeAndPopsOutToInactive) {
    Panels p;
    SceneObject& box = Panels::box(p.privacy);
    UiImage& image = p.privacy.requirePart<UiImage>();
    p.f.runtime.clock().setTimeScale(0); // the fade runs, the game-time tweens wait
    p.handler.ShowPanel("Privacy");
    EXPECT_TRUE(p.privacy.activeSelf());
    EXPECT_EQ(box.localScale(), (Vec3{0, 0, 0}));
    EXPECT_NEAR(box.eulerAngles().z, 180, 1e-3f);
    // 12 frames are 0.2 s, half of the 0.4 s fade, so alpha is 0.5. The box has not moved because
    // its tween runs on the stopped game time.
    p.f.run(12);
    EXPECT_NEAR(image.rendererAlpha(), 0.5f, 1e-3f);
    EXPECT_EQ(box.localScale(), (Vec3{0, 0, 0}));
    p.f.runtime.clock().setTimeScale(1);
    p.f.run(12);
    // Another 0.2 s, now of game time, brings the box halfway: scale from 0 to 0.5 and angle from
    // 180 to 90.
    EXPECT_NEAR(box.localScale().x, 0.5f, 1e-3f); // linear
    EXPECT_NEAR(box.eulerAngles().z, 90, 1e-3f);
    p.f.runSeconds(0.3);
    EXPECT_EQ(box.localScale(), (Vec3{1, 1, 1}));
    EXPECT_NEAR(box.eulerAngles().z, 0, 1e-3f);
    EXPECT_EQ(image.rendererAlpha(), 1.f);

    p.handler.HidePanel("Privacy");
    p.f.runSeconds(0.3);
    // The panel stays active while it shrinks and goes inactive between 0.3 s and 0.45 s, so the
    // pop-out can be seen to its end.
    EXPECT_TRUE(p.privacy.activeSelf());
    p.f.runSeconds(0.15);
    EXPECT_FALSE(p.privacy.activeSelf());
    EXPECT_EQ(box.localScale(), (Vec3{0, 0, 0}));
}

TEST(PanelHandler, ShowsOfWhatIsUpAndHidesOfWhatStillMovesAreIgnored) {
    struct Row {
        const char* name;
        std::function<void(Panels&)> play;
        // A function and not a reference, because the Panels object it looks into is made afresh
        // for each row, after the table.
        std::function<SceneObject&(Panels&)> watched;
        bool active;
        float scale;
    };
    auto privacy = [](Panels& p) -> SceneObject& { return p.privacy; };
    auto a = [](Panels& p) -> SceneObject& { return p.a; };
    // The rows give the state once everything has come to rest. A request during a running tween
    // is dropped and not queued: the early hide leaves scale 1, the early show leaves the panel
    // inactive at scale 0. Names are case-sensitive, so "privacy" finds nothing and the box keeps
    // its first scale of 1.
    const std::vector<Row> rows = {
        {"a hide during the pop-in",
         [](Panels& p) {
             p.handler.ShowPanel("Privacy");
             p.f.runSeconds(0.2);
             p.handler.HidePanel("Privacy");
         },
         privacy, true, 1},
        {"a show while popping out",
         [](Panels& p) {
             p.handler.ShowPanel("Privacy");
             p.f.runSeconds(0.5);
             p.handler.HidePanel("Privacy");
             p.f.runSeconds(0.2);
             p.handler.ShowPanel("Privacy");
         },
         privacy, false, 0},
        {"a name not in the table", [](Panels& p) { p.handler.ShowPanel("privacy"); }, privacy, false, 1},
        {"a show of an active object", [](Panels& p) { p.handler.ShowObj(&p.a); }, a, true, 1},
        {"an object's hide during its pop-in",
         [](Panels& p) {
             p.a.setActive(false);
             p.handler.ShowObj(&p.a);
             p.f.runSeconds(0.2);
             p.handler.HideObj(&p.a);
         },
         a, true, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Panels p;
        r.play(p);
        // 0.6 s outlasts the tweens in play, so a request that had wrongly been accepted would
        // show in the end state.
        p.f.runSeconds(0.6);
        SceneObject& o = r.watched(p);
        EXPECT_EQ(o.activeSelf(), r.active);
        // A panel pops by scaling its box, a free object by scaling itself, so the scale is read
        // from a different place.
        SceneObject& scaled = &o == &p.privacy ? Panels::box(o) : o;
        EXPECT_EQ(scaled.localScale().x, r.scale);
    }
}

TEST(PanelHandler, AnObjectPoppedOutEndsInactiveAndCanBeShownAgain) {
    Panels p;
    p.handler.HideObj(&p.a);
    p.f.runSeconds(0.5);
    EXPECT_FALSE(p.a.activeSelf());
    // The show has to work from the state the hide left behind: inactive at once becomes active,
    // and the scale grows back to 1.
    p.handler.ShowObj(&p.a);
    EXPECT_TRUE(p.a.activeSelf());
    p.f.runSeconds(0.5);
    EXPECT_EQ(p.a.localScale(), (Vec3{1, 1, 1}));
}

TEST(PanelHandler, OverlappingSlideOutsEachReturnToTheirOwnStartAndASlideInComesBackFromTheAxis) {
    Panels p;
    // The two slides overlap on purpose. If the handler kept one shared start position, the second
    // call would overwrite it and a would end at b's place, (3, 2, 0).
    p.handler.HideObj(p.a, "y", EaseCurve::linear, 5, 0.4f);
    p.f.runSeconds(0.1);
    p.handler.HideObj(p.b, "x", EaseCurve::linear, -6, 0.4f);
    p.handler.HideObj(p.b, "x", EaseCurve::linear, 6, 0.4f); // still moving: ignored
    p.f.runSeconds(0.2);
    EXPECT_GT(p.a.position().y, 0);
    // The accepted call lowers x from 3, and the ignored one would have raised it, so the side of
    // 3 tells which is running.
    EXPECT_LT(p.b.position().x, 3);
    p.f.runSeconds(0.4);
    EXPECT_FALSE(p.a.activeSelf());
    EXPECT_FALSE(p.b.activeSelf());
    // The start position is put back once the object is inactive, so a later show finds it where
    // it belongs.
    EXPECT_EQ(p.a.position(), (Vec3{1, 0, 0}));
    EXPECT_EQ(p.b.position(), (Vec3{3, 2, 0}));

    p.handler.ShowObj(p.a, "y", 21, 5, 0.4f);
    EXPECT_TRUE(p.a.activeSelf());
    // The slide in jumps to 5 on the named axis at once and keeps x and z. It then returns to y 0,
    // where the object stood before the call.
    EXPECT_EQ(p.a.position(), (Vec3{1, 5, 0}));
    p.f.runSeconds(0.45);
    EXPECT_EQ(p.a.position(), (Vec3{1, 0, 0}));
}

TEST(PanelControl, OpensItsThreePanelsByNameThroughTheHandler) {
    Panels p;
    PanelControl& control = p.f.object("Control").with<PanelControl>();
    control.panelHndlr = &p.handler;
    control.privacyPanel = &p.privacy;
    control.moregamePanel = &p.moregame;
    control.bigAdPanel = &p.bigAd;
    // "Learn" and "Privacy2" open nothing here, although the handler has a learn panel. No frame
    // is run, since a shown panel turns active within the call.
    for (const char* name : {"Moregame", "BigAd", "Learn", "Privacy2"}) control.ShowPanel(name);
    EXPECT_FALSE(p.privacy.activeSelf());
    EXPECT_TRUE(p.moregame.activeSelf());
    EXPECT_TRUE(p.bigAd.activeSelf());
    EXPECT_FALSE(p.learn.activeSelf());
}

TEST(RateUsControl, OpensTheStorePageOfThisApp) {
    Settings::current().set("marketPrefix", "market://details?id=");
    Settings::current().set("appIdentifier", "com.example.girlsgame");
    SceneFixture f;
    RateUsControl& rate = f.object("Rate").with<RateUsControl>();
    f.run(1);
    // The link is the market prefix joined to the app identifier, both read from the settings set
    // above.
    rate.RateUs();
    EXPECT_EQ(f.runtime.service<Device>().openedLinks(),
              std::vector<std::string>{"market://details?id=com.example.girlsgame"});
}

TEST(ExitPanel, TheFirstOneServesEveryLaterSceneTheBackKeyBringsItAndNoPutsItAside) {
    const char* scene = R"({"objects": [{"name": "Exit", "parts": [{"type": "ExitPanel"}],
        "children": [{"name": "panel", "active": false, "position": [0, 300, 0]}]}]})";
    SceneFixture f;
    // The classes must be registered before a scene is loaded that names ExitPanel as a part.
    game::registerGameClasses();
    f.runtime.loader().addSceneText("one", scene);
    // The same text again, so the second scene brings an ExitPanel of its own, which has to give
    // way to the first.
    f.runtime.loader().addSceneText("two", scene);
    ASSERT_TRUE(f.runtime.loadSceneNow("one"));
    f.run(1);
    ExitPanel* first = &*ExitPanel::Instance;
    ASSERT_TRUE(f.runtime.isPersistent(first->object()));
    f.runtime.openScene("two");
    f.run(2);
    // Comparing with the first pointer shows that the old panel stayed, not merely that one is
    // left.
    EXPECT_EQ(f.runtime.findAllOfType<ExitPanel>(), std::vector<ExitPanel*>{first});
    SceneObject& panel = first->object().child(0);
    EXPECT_FALSE(panel.activeSelf());

    f.backKey();
    EXPECT_TRUE(panel.activeSelf());
    // The back key also moves the panel, from the scene's y of 300 to the origin.
    EXPECT_EQ(panel.localPosition(), (Vec3{0, 0, 0}));
    first->No();
    // No does not switch the panel off but parks it at x 1700. Its active state therefore does not
    // tell whether it is in view; the position does.
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_EQ(panel.localPosition(), (Vec3{1700, 0, 0}));
    // The back key brings the parked panel back to the origin, so saying no does not use it up.
    f.backKey();
    EXPECT_EQ(panel.localPosition(), (Vec3{0, 0, 0}));
    first->ExitApplication();
    EXPECT_TRUE(f.runtime.service<Device>().quitRequested());
}
