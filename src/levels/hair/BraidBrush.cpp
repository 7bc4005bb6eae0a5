/*
 * Runs a brush through press, drag, release and the glide home. A press ends any glide and records
 * the new home, a drag follows the pointer unless the brush is locked, and a release sets isDone,
 * after which frame() moves the brush back step by step. The brush's name decides which tip, hint
 * and sound changes go with a press or release.
 */
#include "levels/hair/BraidBrush.h"

#include <string_view>

#include "levels/common/DragMotion.h"
#include "levels/common/ToolParts.h"
#include "levels/hair/BraidSalonCore.h"
#include "shell/behaviours/ScaleHelper2.h"

namespace game {

namespace {

constexpr float kGlidePerFrame = 0.3f;
constexpr rt::Vec3 kHintAboveHair{0, 3.5f, 0};

void pulse(rt::SceneObject& brush, bool on) {
    brush.requirePart<ScaleHelper2>().setEnabled(on);
}

// The hint hand of brush 1 waits above the committed hair, hidden and upright.
void hintAboveHair(BraidSalonCore& c) {
    rt::SceneObject& hand = *c.handIndi;
    hand.setActive(false);
    hand.setEulerAngles({0, 0, 0});
    hand.setPosition(c.lowerStyle->position() + kHintAboveHair);
}

void pressSetUp(rt::SceneObject& brush, BraidSalonCore& c) {
    std::string_view name = brush.name;
    if (name == "brush1") hintAboveHair(c);
    // Brush 3 paints nothing before the braid step has ended.
    if (name == "brush1" || name == "brush2" || (name == "brush3" && c.isBraidDone)) {
        setTip(brush, true);
        pulse(brush, false);
    }
}

void releaseUndo(rt::SceneObject& brush, BraidSalonCore& c) {
    std::string_view name = brush.name;
    // Other names must leave here, since the sound choice below treats whatever is not brush3 as a
    // combing brush.
    if (name != "brush1" && name != "brush2" && name != "brush3") return;
    if (name == "brush1") c.handIndi->setActive(false);
    setTip(brush, false);
    pulse(brush, true);
    (name == "brush3" ? *c.rubSound : *c.combSound).stop();
}

} // namespace

void BraidBrush::begin() {
    startPos = object().position();
}

void BraidBrush::press(BraidSalonCore* c) {
    isDone = false;
    rt::SceneObject& brush = object();
    if (c) {
        c->magicShine->object().setPosition(pointerWorld());
        c->magicShine->play();
    }
    pulseOffIfAny(brush);
    if (c) {
        c->clickSound->play();
        pressSetUp(brush, *c);
    }
    // Home is wherever the brush is at the press, so one caught halfway through a glide returns to
    // that halfway point.
    startPos = brush.position();
}

void BraidBrush::dragMove(BraidSalonCore* c) {
    // Cleared ahead of the lock test, so a drag ends a running glide even on a locked brush.
    isDone = false;
    if (isStop) return;
    rt::SceneObject& brush = object();
    // The press has said already when there is no controller.
    if (c) c->magicShine->object().setPosition(pointerWorld());
    brush.setPosition(followPoint(brush, false));
    stopAnimParts(brush);
}

void BraidBrush::release(BraidSalonCore* c) {
    // A locked brush starts no glide, so frame() does not write over a position the controller is
    // setting.
    if (isStop) return;
    if (c) releaseUndo(object(), *c);
    isDone = true;
}

void BraidBrush::frame() {
    // The step is per frame, not per second: a brush 3 units from home takes about 10 frames.
    glideHome(object(), *this, kGlidePerFrame);
}

} // namespace game
