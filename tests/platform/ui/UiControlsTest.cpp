/*
 * Checks slider, scrollbar, toggle, group and rectangle parts, each test on a SceneFixture of its
 * own. Parts come from the fixture's builder or from scene text, are changed through their setters
 * and read back at once. No frame is run between, so clamping, change events and layout all have
 * to happen inside the setter.
 */
#include <gtest/gtest.h>

#include "platform/input/Receiver.h"
#include "platform/scene/SceneLoader.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiScrollbar.h"
#include "platform/ui/UiSlider.h"
#include "platform/ui/UiToggle.h"
#include "support/SceneFixture.h"

using namespace rt;
using namespace rt::test;

TEST(UiSlider, EveryWriteClampsToTheRange) {
    SceneFixture f;
    auto slider = f.object("bar").with<UiSlider>();
    int changes = 0;
    slider->valueChanged().connect([&] { ++changes; });
    struct Case {
        float write, read;
    };
    // The first three writes store 0.5, 1 and 0, and each differs from the value before it; 0.98
    // counts once and its repeat does not. That gives 4 changes for 5 writes, provided the slider
    // does not start at 0.5.
    for (Case c : {Case{0.5f, 0.5f}, Case{1.2f, 1}, Case{-3, 0}, Case{0.98f, 0.98f}, Case{0.98f, 0.98f}}) {
        slider->setValue(c.write);
        EXPECT_EQ(slider->value(), c.read) << c.write;
    }
    EXPECT_EQ(changes, 4);
    // A narrower range moves the value into it, and says so.
    slider->setMaxValue(0.5f);
    EXPECT_EQ(slider->value(), 0.5f);
    EXPECT_EQ(changes, 5);
    // The minimum now lies above the maximum of 0.5. The value follows the minimum, so the order
    // of the two clamps matters here.
    slider->setMinValue(0.6f);
    EXPECT_EQ(slider->value(), 0.6f);
}

TEST(UiSlider, SceneDataOutOfRangeReadsBackClamped) {
    SceneFixture f;
    f.runtime.loader().addSceneText(
        "s",
        R"({"objects": [{"name": "bar", "parts": [{"type": "UiSlider", "min": 0, "max": 1, "value": 1.5}]}]})");
    ASSERT_TRUE(f.runtime.loadSceneNow("s"));
    EXPECT_EQ(f.runtime.findObject("bar")->getPart<UiSlider>()->value(), 1.f);
}

TEST(UiScrollbar, ValueChangesFireOnceAndNeverFromInsideTheirOwnEvent) {
    SceneFixture f;
    auto bar = f.object("sb").with<UiScrollbar>();
    std::vector<float> seen;
    bar->valueChanged().connect([&] {
        seen.push_back(bar->value());
        bar->setValue(0.25f); // stored, not announced again
    });
    bar->setValue(0.8f);
    bar->setValue(0.25f); // what the listener left: no change
    bar->setValue(7);
    bar->setValue(0.25f);
    // Two writes are announced: 0.8, then 7 clamped to 1. Each time the listener leaves 0.25
    // behind, so both outside writes of 0.25 find nothing to change.
    EXPECT_EQ(seen, (std::vector<float>{0.8f, 1}));
    EXPECT_EQ(bar->value(), 0.25f);

    auto toggle = f.object("t").with<UiToggle>();
    int flips = 0;
    toggle->valueChanged().connect([&] { ++flips; });
    // Writing true changes nothing because a new toggle is already on; only the write of false
    // counts.
    toggle->setIsOn(true);
    toggle->setIsOn(false);
    EXPECT_EQ(flips, 1);
}

TEST(ValueChanged, SceneDataListenersGetTheNewValueUnlessTheyGiveTheirOwnArg) {
    SceneFixture f;
    Registry::instance().add<Receiver>("Receiver");
    auto scene = [&](const std::string& sliderListeners) {
        f.runtime.loader().addSceneText("s", R"({"objects": [
            {"name": "hub", "parts": [{"type": "Receiver"}]},
            {"name": "panel"},
            {"name": "slider", "parts": [{"type": "UiSlider", "onValueChanged": )" +
                                                 sliderListeners + R"(}]},
            {"name": "bar", "parts": [{"type": "UiScrollbar", "onValueChanged": [
                {"target": "hub", "part": "Receiver", "method": "Scale"}]}]},
            {"name": "toggle", "parts": [{"type": "UiToggle", "onValueChanged": [
                {"target": "hub", "part": "Receiver", "method": "Flag"},
                {"target": "panel", "part": "SceneObject", "method": "setActive"}]}]}]})");
        return f.runtime.loadSceneNow("s");
    };
    ASSERT_TRUE(scene(R"([{"target": "hub", "part": "Receiver", "method": "Scale"},
                          {"target": "hub", "part": "Receiver", "method": "Scale", "arg": 2},
                          {"target": "hub", "part": "Receiver", "method": "Note"}])"));
    auto& hub = *f.runtime.findObject("hub")->getPart<Receiver>();
    auto& slider = *f.runtime.findObject("slider")->getPart<UiSlider>();
    // Connected after the load, yet its line comes first below: listeners added in code run before
    // those from scene data.
    slider.valueChanged().connect([&] { hub.calls.push_back("signal " + toText(slider.value())); });
    slider.setValue(0.5f);
    slider.setValue(0.5f); // no change, no call
    slider.setValue(3);    // clamped: the stored value is handed on
    // For 0.5 the first Scale gets the slider's value, the second keeps its own 2 and Note is
    // logged without one.
    EXPECT_EQ(hub.calls, (std::vector<std::string>{"signal 0.5", "Scale 0.5", "Scale 2", "Note", "signal 1",
                                                   "Scale 1", "Scale 2", "Note"}));

    hub.calls.clear();
    f.runtime.findObject("bar")->getPart<UiScrollbar>()->setValue(0.25f);
    SceneObject& panel = *f.runtime.findObject("panel");
    f.runtime.findObject("toggle")->getPart<UiToggle>()->setIsOn(false);
    EXPECT_EQ(hub.calls, (std::vector<std::string>{"Scale 0.25", "Flag False"}));
    EXPECT_FALSE(panel.activeSelf());

    // A value of the wrong kind is no argument: the method must have one of its own.
    EXPECT_FALSE(scene(R"([{"target": "hub", "part": "Receiver", "method": "Count"}])"));
    EXPECT_TRUE(f.logHas("slider: UiSlider.onValueChanged: [0]: Count needs an argument"));
}

TEST(UiGroup, EffectsMultiplyAlphaAndAndFlagsUpToAGroupThatIgnoresItsParents) {
    SceneFixture f;
    auto top = f.object("top").with<UiGroup>();
    auto mid = f.object("mid", &top.object()).with<UiGroup>();
    auto& leaf = f.object("leaf", &mid.object()).object();
    top->setAlpha(0.5f);
    top->setInteractable(false);
    mid->setAlpha(3); // clamped
    EXPECT_EQ(mid->alpha(), 1.f);
    GroupEffect e = UiGroup::effectOn(leaf);
    // This is 0.5 from top times 1 from mid. The false flag of top reaches the leaf, while
    // blocksPointer stays true as neither group clears it.
    EXPECT_EQ(e.alpha, 0.5f);
    EXPECT_FALSE(e.interactable);
    EXPECT_TRUE(e.blocksPointer);

    mid->setIgnoreParentGroups(true);
    mid->setAlpha(0.5f);
    mid->setBlocksPointer(false);
    e = UiGroup::effectOn(leaf);
    // The 0.5 is mid's own now; with top still counted it would be 0.25.
    EXPECT_EQ(e.alpha, 0.5f);
    EXPECT_TRUE(e.interactable);
    EXPECT_FALSE(e.blocksPointer);
    // A disabled group counts for nothing, its stop included.
    mid->setEnabled(false);
    EXPECT_EQ(UiGroup::effectOn(leaf).alpha, 0.5f);
    // The alpha of 0.5 alone could be mid's; the flag shows that top counts again.
    EXPECT_FALSE(UiGroup::effectOn(leaf).interactable);
}

TEST(UiRect, AnchoredPositionIsMeasuredFromTheAnchorInTheParentsRectangle) {
    SceneFixture f;
    auto panel = f.object("panel").with<UiRect>();
    panel->setSize({400, 200});
    panel->setPivot({0, 0});
    auto item = f.object("item", &panel.object()).with<UiRect>();
    item->setAnchor({0.5f, 1});
    item->setAnchoredPosition({-370, -180});
    EXPECT_EQ(item->anchoredPosition(), (Vec2{-370, -180}));
    // The anchor sits at half the width and the full height, (200, 200) from the panel's pivot
    // corner; adding (-370, -180) gives (-170, 20).
    EXPECT_EQ(item->object().localPosition(), (Vec3{-170, 20, 0}));
    // Layout is immediate: the parent's new height moves the anchor at once.
    panel->setSize({400, 500});
    // The item keeps its place at y 20 while the anchor rises to 500: 20 - 500 = -480.
    EXPECT_EQ(item->anchoredPosition(), (Vec2{-370, -480}));
    item->setSize({10, 30});
    item->setPivot({0.5f, 0});
    EXPECT_EQ(item->rect(), (LocalRect{-5, 0, 10, 30}));
    // Corner 2 is the upper right: -170 + 5 and 20 + 30, with the panel at the origin.
    EXPECT_EQ(item->worldCorners()[2], (Vec3{-165, 50, 0}));
}
