/*
 * Loads one scene text that names the behaviour classes, their fields and a button binding, then
 * reads a sample of the values back from the live parts. It guards the names: a class or field
 * renamed in code but not in scene data shows up here as a log line or a wrong value.
 * Registration, scene text, load and lookup have to happen in that order.
 */
#include <gtest/gtest.h>

#include "game/Registry.h"
#include "platform/core/SceneObject.h"
#include "platform/scene/SceneLoader.h"
#include "shell/behaviours/ArrowAnimate.h"
#include "shell/behaviours/CustomButton.h"
#include "shell/behaviours/HeartBeatAnimationEffect.h"
#include "shell/behaviours/MoveHelperGenZ.h"
#include "shell/behaviours/ObjManager.h"
#include "support/SceneFixture.h"

using namespace rt;
using namespace game;

// Scene data names the behaviours and their fields as the game's scenes write them.
TEST(BehaviourSceneData, ClassesAndFieldsLoadByName) {
    // Must precede the load, which finds part types by their registered names.
    registerGameClasses();
    test::SceneFixture f;
    // Objects are referred to by name, and a name may point at the object itself, as in arrow, or
    // further down the list, as button does with rest.
    f.runtime.loader().addSceneText("behaviours", R"({"objects": [
      {"name": "marker", "position": [3, 0, 0]},
      {"name": "arrow", "parts": [
        {"type": "ArrowAnimate", "moveToObj": "marker", "Arrow": "arrow", "isAnimate": true,
         "AnimSpeed": 0.5, "arrowSprs": [{"color": [1, 1, 1, 1], "size": [8, 8]}],
         "ArrowColor": [1, 0, 0, 1]}]},
      {"name": "heart", "parts": [
        {"type": "HeartBeatAnimationEffect", "intensity": 1.2, "animSpeed": 2, "delay": 0.5}]},
      {"name": "tool", "parts": [{"type": "MoveHelperGenZ", "FinalScale": [0, 1, 0], "easeType": 24,
         "loopType": 2, "time": 0.4}]},
      {"name": "slot", "parts": [{"type": "ObjManager", "btn": "marker", "myID": 4, "isDragable": true}]},
      {"name": "button", "parts": [{"type": "CustomButton", "Pulsate": false,
         "OnClick": [{"target": "rest", "part": "Pulsate", "method": "StopPulsate"}]}]},
      {"name": "rest", "parts": [{"type": "CommonManager"}, {"type": "Pulsate", "speed": 2},
         {"type": "Rotate", "speed": 3},
         {"type": "Floating", "Horizontal": true}, {"type": "ScaleHelper", "FinalScale": [1, 1, 1]},
         {"type": "MoveHelperGen", "FinalScale": [1, 1, 1]}]}]})");
    const bool loaded = f.runtime.loadSceneNow("behaviours");
    // Reported before the assertion on loaded, so that a failed load still prints its reasons.
    for (const auto& line : f.log()) ADD_FAILURE() << line; // nothing unknown
    ASSERT_TRUE(loaded);
    auto& arrow = f.runtime.findObject("arrow")->requirePart<ArrowAnimate>();
    EXPECT_EQ(arrow.moveToObj.get(), f.runtime.findObject("marker"));
    EXPECT_EQ(arrow.arrowSprs.size(), 1u);
    EXPECT_EQ(f.runtime.findObject("heart")->requirePart<HeartBeatAnimationEffect>().delay, 0.5f);
    auto& tool = f.runtime.findObject("tool")->requirePart<MoveHelperGenZ>();
    // Scene data holds enums as plain numbers: loopType 2 must arrive as pingPong, and easeType 24
    // as outBounce below.
    EXPECT_EQ(tool.loopType, LoopMode::pingPong);
    EXPECT_EQ(tool.easeType, EaseCurve::outBounce);
    EXPECT_EQ(f.runtime.findObject("slot")->requirePart<ObjManager>().myID, 4);
    // Counts the binding without firing it.
    EXPECT_EQ(f.runtime.findObject("button")->requirePart<CustomButton>().OnClick.boundCount(), 1);
}
