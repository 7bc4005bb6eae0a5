/*
 * Checks the scale pulse shared by Pulsate and CustomButton, then what differs: StopPulsate on the
 * one, click listeners on the other. One template runs the same steps for both classes, taking the
 * member that switches the pulse and the number of log lines expected per frame. The expected
 * scale is computed from the same unscaled clock, so it has to be read before another frame runs.
 */
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "platform/core/SceneObject.h"
#include "platform/reflect/Registry.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"
#include "shell/behaviours/CustomButton.h"
#include "shell/behaviours/Pulsate.h"
#include "support/SceneFixture.h"

using namespace rt;
using namespace game;

namespace {

// Counts clicks. Bindings find the method by its text name, so describe() has to list it.
struct Clicks : SceneScript {
    int count = 0;
    void Clicked() { ++count; }
    static void describe(Schema& s) { s.method("Clicked", &Clicks::Clicked); }
};

// The pulse swings 0.1 to either side of the start scale: between 1.9 and 2.1 for a start of 2.
float pulseAt(float startScale) {
    return startScale + std::cos(gameClock().unscaledTime() * 4) * 0.1f;
}

// Both pulses: on real time, only while the group (if any) can be pressed.
template <class Button> void pulsesWhileInteractable(bool Button::*flag, int linesPerFrame) {
    test::SceneFixture f;
    SceneObject& plain = f.object("plain");
    SceneObject& grouped = f.object("grouped");
    UiGroup& group = grouped.addPart<UiGroup>();
    plain.addPart<Button>().startScale = {2, 2, 2};
    Button& b = grouped.addPart<Button>();
    f.runtime.clock().setTimeScale(0); // a paused game: the pulse goes on
    f.run(7);
    EXPECT_NEAR(plain.localScale().x, pulseAt(2), 1e-5f);
    EXPECT_EQ(plain.localScale().x, plain.localScale().z);
    EXPECT_NEAR(grouped.localScale().y, pulseAt(1), 1e-5f);
    const auto log = f.log();
    // Seven frames, two buttons: 14 lines for Pulsate and none for CustomButton.
    EXPECT_EQ(std::count(log.begin(), log.end(), "p"), 7 * 2 * linesPerFrame);
    group.setInteractable(false);
    // Taken with no frame in between, so it is the last scale before the group's switch takes
    // effect.
    const Vec3 kept = grouped.localScale();
    f.run(5);
    EXPECT_EQ(grouped.localScale(), kept);
    EXPECT_FALSE(b.isEnabled);
    EXPECT_EQ(b.canvasGrp.get(), &group);
    // The group is pressable again, so isClicked alone holds the pulse; after that isClicked is
    // cleared and the flag alone holds it.
    group.setInteractable(true);
    b.isClicked = true; // set by scene data only, and it holds the pulse too
    f.run(3);
    EXPECT_EQ(grouped.localScale(), kept);
    b.isClicked = false;
    b.*flag = false;
    f.run(3);
    EXPECT_EQ(grouped.localScale(), kept);
}

} // namespace

TEST(ButtonPulse, PulsateAndCustomButtonPulseOnRealTimeWhileInteractable) {
    {
        SCOPED_TRACE("Pulsate");
        pulsesWhileInteractable<Pulsate>(&Pulsate::Pulsating, 1);
    }
    {
        SCOPED_TRACE("CustomButton");
        pulsesWhileInteractable<CustomButton>(&CustomButton::Pulsate, 0);
    }
}

TEST(ButtonPulse, StopPulsateRestsAtTheStartScale) {
    test::SceneFixture f;
    SceneObject& o = f.object("o");
    Pulsate& p = o.addPart<Pulsate>();
    p.startScale = {1.5f, 1.5f, 1.5f};
    f.run(3);
    // The scale is back at the start value at once, before another frame; the frames after it show
    // that the pulse does not resume.
    f.runtime.callMethod(p, "StopPulsate");
    EXPECT_EQ(o.localScale(), (Vec3{1.5f, 1.5f, 1.5f}));
    f.run(3);
    EXPECT_EQ(o.localScale(), (Vec3{1.5f, 1.5f, 1.5f}));
}

TEST(ButtonPulse, CustomButtonPassesClicksOnOnlyToBoundListeners) {
    test::SceneFixture f;
    Registry::instance().add<Clicks>("Clicks");
    Clicks& to = f.object("controller").with<Clicks>().part();
    auto make = [&](const char* name, Vec3 at) -> CustomButton& {
        SceneObject& o = f.object(name).at(at);
        o.addPart<UiRect>().setSize({2, 2});
        o.addPart<UiImage>();
        return o.addPart<CustomButton>();
    };
    // The buttons are 2 wide and 6 apart, so a click on one cannot land on the other.
    CustomButton& bound = make("bound", {-3, 0, 0});
    CustomButton& unbound = make("unbound", {3, 0, 0});
    bound.OnClick.add(to.object(), "Clicks", "Clicked");
    f.run(1);
    f.clickUi(bound.object());
    EXPECT_EQ(to.count, 1);
    f.clickUi(unbound.object());
    EXPECT_EQ(to.count, 1);
}
