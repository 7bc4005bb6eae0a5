/*
 * Runs the ad panel and the ad manager in small fixture scenes and judges them from outside: the
 * links Device opened or refused, the log, and the objects left after a scene change. The panel
 * takes its link from the key store, so a test steers it by the keys it writes, or by writing
 * none. In both panel tests a frame runs before ShowAdGame is called.
 */
#include <gtest/gtest.h>

#include "platform/device/Device.h"
#include "platform/scene/SceneLoader.h"
#include "platform/store/KeyStore.h"
#include "shell/ads/AdManager.h"
#include "shell/ads/AdPanelControl.h"
#include "support/SceneFixture.h"

using namespace rt;
using namespace rt::test;
using namespace game;

TEST(AdPanel, ThePictureOpensTheLinkThatSceneAndPanelNameChoose) {
    struct Row {
        const char* scene;
        const char* panel;
        const char* link;
        bool mainPageLine;
    };
    // The three stored links differ, so the opened address tells which key was read: linkAd3 for
    // both panels in Level 1, but linkAd or linkAd7 in Shop, depending on the panel name.
    const Row rows[] = {
        {"Level 1", "AdPanelBIg5", "https://ads.example.com/3", false},
        {"Level 1", "Panel", "https://ads.example.com/3", false},
        {"Shop", "AdPanelBIg5", "https://ads.example.com/0", false},
        {"Shop", "Panel", "https://ads.example.com/7", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.scene) + " " + row.panel);
        SceneFixture f(row.scene);
        KeyStore& store = f.runtime.keyStore();
        store.writeString("linkAd", "https://ads.example.com/0");
        store.writeString("linkAd3", "https://ads.example.com/3");
        store.writeString("linkAd7", "https://ads.example.com/7");
        AdPanelControl& panel = *f.object(row.panel).with<AdPanelControl>();
        f.run(1);
        panel.ShowAdGame();
        EXPECT_EQ(f.runtime.service<Device>().openedLinks(), std::vector<std::string>{row.link});
        EXPECT_EQ(f.logHas("main page link https://ads.example.com/7"), row.mainPageLine);
    }
}

TEST(AdPanel, AnAbsentLinkIsRefusedByTheDevice) {
    SceneFixture f("Shop");
    AdPanelControl& panel = *f.object("Panel").with<AdPanelControl>();
    f.run(1);
    // With no key written the link is empty; it still reaches Device, which records it as refused.
    panel.ShowAdGame();
    EXPECT_TRUE(f.logHas("main page link "));
    EXPECT_TRUE(f.runtime.service<Device>().openedLinks().empty());
    EXPECT_EQ(f.runtime.service<Device>().refusedLinks(), std::vector<std::string>{""});
}

TEST(AdHandOff, TheFirstCopyIsKeptAcrossScenesAndLaterOnesRemoveThemselves) {
    SceneFixture f("Shop");
    f.runtime.loader().addSceneText("next",
                                    R"({"objects": [{"name": "Copy", "parts": [{"type": "AdManager"}]}]})");
    // Must come before openScene, because the next scene names its part by this text.
    Registry::instance().add<AdManager>("AdManager");
    SceneObject& holder = f.object("Holder").object();
    AdManager& first = *f.object("Ads", &holder).with<AdManager>();
    f.run(1);
    EXPECT_EQ(AdManager::Instance.get(), &first);
    EXPECT_EQ(first.object().parent(), nullptr);
    EXPECT_TRUE(f.runtime.isPersistent(first.object()));

    f.runtime.openScene("next");
    f.run(2);
    EXPECT_EQ(AdManager::Instance.get(), &first);
    EXPECT_EQ(f.runtime.activeScene().findByPath("Copy"), nullptr);
    // One line from first and one from Copy: the copy does wake before it goes.
    EXPECT_EQ(f.logCount("From Awake ad"), 2);

    first.ShowBannerAd();
    EXPECT_TRUE(f.logHas("Banner is called"));
}
