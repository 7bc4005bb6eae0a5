// The cut shape coloured with the glitter jar in three colours, one MaskPoint step each, then the
// jar and the shapes leave for the batter. The glue path (three drops, then the first colour) is
// here too; the scene starts it only if its data starts glueCome.
#include "levels/cake/level5/level5.h"
#include "levels/cake/level5/level5DragTool.h"
#include "levels/common/LevelTweens.h"
#include "levels/common/MaskSpots.h"
#include "levels/common/ProgressBar.h"
#include "levels/common/ToolArm.h"
#include "levels/common/ToolParts.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/core/Index.h"
#include "platform/core/Log.h"
#include "platform/draw/SpriteView.h"

namespace game {

namespace {

constexpr auto kLinear = rt::EaseCurve::linear;

struct Colour {
    float firstWait;
    rt::Vec3 place;
    rt::Vec3 exit;
    level5::Objects level5::*points;
    // The layer's own child 0 is drawn whole too.
    bool layerChild;
};
// Colours 1 to 3; the layer of colour N is shape 0's child N and its stream the jar's child N.
const Colour kColours[] = {
    {0.9f, {-1.2f, -4.68f, 0}, {-1.2f, -14.68f, 0}, &level5::maskColor1, false},
    {0.9f, {-1.2f, -3.68f, 0}, {-1.2f, -13.68f, 0}, &level5::maskColor2, true},
    // The last colour's jar stays at its working place until colorDone.
    {1.5f, {-1.2f, -4.68f, 0}, {-1.2f, -4.68f, 0}, &level5::maskColor3, true},
};
constexpr int kLastColour = 3;

const Colour& colourRow(int colour) {
    return kColours[colour - 1];
}

constexpr rt::Vec3 kStreamOneAtColourTwo{-6.21f, 0.538f, 0};
constexpr rt::Vec3 kJarAway{-1.2f, -13.68f, 0};
constexpr rt::Vec3 kShapeDrop{0, -12, 0};

constexpr rt::Vec3 kGlueIn{-1.58f, -3.42f, 0};
constexpr rt::Vec3 kGlueOut{-1.58f, -13.42f, 0};
constexpr int kGlueDrops = 3;

constexpr SpotState kSpotsArmed{true, false, true};
constexpr SpotState kSpotsOff{false, false, false};

void drawnWhole(rt::SceneObject& layer) {
    layer.requirePart<rt::SpriteView>().setMaskInteraction(rt::MaskInteraction::None);
}

} // namespace

rt::Routine level5::glitterBlink1() {
    return armColor(1);
}

rt::Routine level5::glitterBlink2() {
    return armColor(2);
}

rt::Routine level5::glitterBlink3() {
    return armColor(3);
}

rt::Routine level5::armColor(int colour) {
    const Colour& row = colourRow(colour);
    co_await rt::WaitSeconds{row.firstWait};
    glitter->requirePart<rt::SpriteView>().setSprite(rt::at(colorJars, colorTurn));
    moveLocal(*glitter, row.place, 0.7f, kLinear);
    co_await rt::WaitSeconds{0.9f};
    rt::at(shapes, 0)->child(colour).setActive(true);
    setSpots(this->*row.points, kSpotsArmed);
    arm(*glitter);
    MaskCounter = 0;
    if (colour == 2) glitter->child(1).setPosition(kStreamOneAtColourTwo);
}

void level5::colorApply1(rt::SceneObject& collision) {
    colorSpot(1, collision);
}

void level5::colorApply2(rt::SceneObject& collision) {
    colorSpot(2, collision);
}

void level5::colorApply3(rt::SceneObject& collision) {
    colorSpot(3, collision);
}

void level5::colorSpot(int colour, rt::SceneObject& spot) {
    if (!spotLive(spot)) return;
    const Colour& row = colourRow(colour);
    const Objects& points = this->*row.points;
    handIndi->setActive(false);
    playUnlessSounding(*dropSound);
    bool done = spotTouched(spot, static_cast<int>(points.size()), true);
    playChildEffect(*glitter, colour);
    if (!done) return;

    trace("glitter " + rt::toText(colour) + " done");
    lockTool<level5DragTool>(*glitter, Pulse::keep);
    setTip(*glitter, false);
    setSpots(points, kSpotsOff);
    setRotationZ(*glitter, 0);
    moveLocal(*glitter, row.exit, 0.7f, kLinear);
    rt::SceneObject& shape = *rt::at(shapes, 0);
    rt::SceneObject& layer = shape.child(colour);
    drawnWhole(layer);
    if (row.layerChild) drawnWhole(layer.child(0));
    shape.child(colorTurn + 4).setActive(false);
    resetBar(*statusSlider, fillValue);
    stopChildEffect(*glitter, colour);
    completionEffect();
    CoinMove();
    dropSound->stop();
    if (colour == kLastColour) {
        startRoutine(colorDone());
        return;
    }
    colorTurn = colour;
    startRoutine(colour == 1 ? glitterBlink2() : glitterBlink3());
}

rt::Routine level5::colorDone() {
    co_await rt::WaitSeconds{1.8f};
    moveLocal(*glitter, kJarAway, 0.7f, kLinear);
    // World positions lowered, applied in each shape's parent.
    for (const ObjectRef& shape : shapes) {
        moveLocal(*shape, shape->position() + kShapeDrop, 1.0f, kLinear);
        itemDropSound2->play();
    }
    completionEffect();
    co_await rt::WaitSeconds{1.2f};
    startRoutine(powderCome());
}

rt::Routine level5::glueCome() {
    co_await rt::WaitSeconds{1.5f};
    moveLocal(*glue, kGlueIn, 0.5f, kLinear);
    arm(*glue);
}

void level5::glueMoveFun() {
    startRoutine(glueMove());
}

rt::Routine level5::glueMove() {
    trace("glue done");
    setHitBox(*rt::at(shapes, glueCount), false);
    lock(*glue);
    tableItems->requirePart<rt::ClipPlayer>().play("glueMove4" + rt::toText(glueCount + 1));
    dropSound->play();
    playChildEffect(*glue, 0);
    co_await rt::WaitSeconds{2.5f};
    playChildEffect(*glue, 0);
    co_await rt::WaitSeconds{0.5f};
    dropSound->stop();
    completionEffect();
    ++glueCount;
    co_await rt::WaitSeconds{0.8f};
    if (glueCount == kGlueDrops) {
        moveLocal(*glue, kGlueOut, 0.5f, kLinear);
        co_await rt::WaitSeconds{0.8f};
        startRoutine(glitterBlink1());
    }
    // Every drop re-arms the glue, the last one at its exit place.
    arm(*glue);
}

} // namespace game
