/*
 * Checks which links the device hands to its opener, which it refuses, and what it records about
 * both, along with the app identifier and the quit request. openLink validates the text first, so
 * only accepted links reach the installed opener. The recording opener collects them in a vector
 * owned by the test, which makes it possible to compare the exact strings and their order.
 */
#include "platform/device/Device.h"

#include <gtest/gtest.h>

#include "platform/core/Settings.h"
#include "support/SceneFixture.h"

using namespace rt;
using namespace rt::test;

namespace {
struct RecordingOpener : LinkOpener {
    // Not owned; the vector has to outlive the opener, which the device keeps.
    std::vector<std::string>* seen;
    bool ok = true;
    explicit RecordingOpener(std::vector<std::string>* s) : seen(s) {}
    bool open(const std::string& url) override {
        seen->push_back(url);
        return ok;
    }
};
} // namespace

TEST(Device, OnlyWebAndStoreLinksOpen) {
    SceneFixture f;
    Device& device = f.runtime.service<Device>();
    std::vector<std::string> handedOver;
    device.setLinkOpener(std::make_unique<RecordingOpener>(&handedOver));
    // The scheme is matched without regard to case, and a bracketed IPv6 host may contain colons.
    // The last link has an 18-character prefix plus 2030 letters, exactly the 2048 bytes allowed.
    const std::vector<std::string> allowed = {"https://store.example/details?id=com.example.game",
                                              "http://feeds.example/more",
                                              "HTTPS://EXAMPLE.COM/",
                                              "market://details?id=com.example.game",
                                              "http://[::1]:8080/x",
                                              "https://user@host.example",
                                              "https://a.example/" + std::string(2048 - 18, 'p')};
    // The string with a NUL is given its length, 22, because the literal would otherwise end at
    // the NUL. The last link is 2049 bytes, one over the cap.
    const std::vector<std::string> refused = {
        "file:///etc/passwd", "intent://scan/#Intent;scheme=zxing;end", "javascript:alert(1)",
        "JavaScript:alert(1)", "data:text/html,<script>x</script>", "content://contacts/people",
        "store.example/no-scheme", ":nothing", " https://leading.space", "-https://option",
        // Absolute links only: a host for the web, a rest for the store.
        "https://", "http:///path", "http://:80/", "http://user@/", "https:host.example", "https://[/",
        "market:",
        // No spaces, controls or NUL; a length cap.
        "https://a.example/two words", "https://a.example/\ttab", "https://a.example/\x7f",
        "https://a.example/line\nfeed", std::string("https://a.example/\0nul", 22),
        "https://a.example/" + std::string(2048 - 17, 'p')};
    for (const auto& url : allowed) EXPECT_TRUE(openLink(url)) << url;
    for (const auto& url : refused) EXPECT_FALSE(openLink(url)) << url;
    EXPECT_FALSE(openLink(""));
    // Equal strings in equal order: links are passed on as written, with no change of case, and no
    // refused one gets through.
    EXPECT_EQ(handedOver, allowed);
    EXPECT_EQ(device.openedLinks(), allowed);
    // The extra one is the empty link.
    EXPECT_EQ(device.refusedLinks().size(), refused.size() + 1);
    EXPECT_TRUE(
        f.logHas("openLink: refused \"javascript:alert(1)\": only http, https and market links open"));
    EXPECT_TRUE(f.logHas("openLink: refused an empty link"));
    // Control characters are escaped in the log, so a link cannot break a line in two.
    EXPECT_TRUE(
        f.logHas("openLink: refused \"https://a.example/line\\x0afeed\": a space or control character"));
    EXPECT_TRUE(f.logHas("openLink: refused \"http://:80/\": no host"));
    EXPECT_TRUE(f.logHas("openLink: refused \"market:\": nothing after the scheme"));
    EXPECT_TRUE(f.logHas("\": longer than 2048 bytes"));
    // Holds even for the refused link of 2049 bytes, so the log shortens long ones.
    for (const auto& line : f.log()) EXPECT_LT(line.size(), 300u);
    EXPECT_EQ(f.logCount("openLink: refused"), static_cast<int>(refused.size() + 1));
}

TEST(Device, WithoutAnOpenerLinksAreOnlyRecordedAndAFailingOpenerReportsIt) {
    SceneFixture f;
    // With no opener installed, an accepted link still reports success.
    EXPECT_TRUE(openLink("https://privacy.example"));
    EXPECT_EQ(f.runtime.service<Device>().openedLinks(), std::vector<std::string>{"https://privacy.example"});
    std::vector<std::string> handedOver;
    auto opener = std::make_unique<RecordingOpener>(&handedOver);
    // Set before the move, since the device owns the opener afterwards.
    opener->ok = false;
    f.runtime.service<Device>().setLinkOpener(std::move(opener));
    EXPECT_FALSE(openLink("https://privacy.example"));
}

TEST(Device, AppIdentifierComesFromTheSettingsAndQuitIsRecorded) {
    SceneFixture f;
    Settings::current().set("appIdentifier", "com.example.game");
    EXPECT_EQ(appIdentifier(), "com.example.game");
    // These settings are shared by the whole process and would otherwise stay set for later tests.
    Settings::current().clear();
    EXPECT_FALSE(f.runtime.service<Device>().quitRequested());
    // Only sets a flag that can be asked for; the process goes on.
    quitApp();
    EXPECT_TRUE(f.runtime.service<Device>().quitRequested());
}
