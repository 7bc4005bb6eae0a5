/*
 * Turns pointer input into line trails: a press spawns a line, holding lengthens it, and release
 * stops the sound. lineTrail is the link between the steps, since extendLine works only while it
 * is set. fingerPositions mirrors the trail's points and gives the last one to measure from.
 */
#include "shell/behaviours/DrawLine.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/input/PointerInput.h"
#include "platform/reflect/Schema.h"
#include "platform/runtime/Runtime.h"
#include "shell/helpers/DragHelpers.h"
#include "shell/helpers/HolderSound.h"

namespace game {

namespace {

// A new point only once the finger is this far (world units) from the last one.
constexpr float kStep = 0.1f;

rt::Vec3 onPlane(rt::Vec2 p) {
    return {p.x, p.y, 0};
}

} // namespace

void DrawLine::onFrame() {
    const rt::PointerInput& pointer = rt::pointerInput();
    // Starting comes before extending, so the frame of the press already measures against the new
    // stroke's first point.
    if (pointer.pressedThisFrame()) startLine();
    if (pointer.held()) extendLine();
    if (pointer.releasedThisFrame())
        if (rt::SoundSource* rub = holderSound(&SoundsManagerr::rubSound)) rub->stop();
}

void DrawLine::startLine() {
    // Cleared before the template is checked, so a stroke that can't start doesn't lengthen the
    // previous line.
    CurrentLine = nullptr;
    lineTrail = nullptr;
    fingerPositions.clear();
    const rt::LineTrail* shape = LinePrefabe ? LinePrefabe->getPart<rt::LineTrail>() : nullptr;
    if (!shape || shape->pointCount() < 2) {
        rt::logLine(describeForFault() + ": the line template has no LineTrail of two points; no line drawn");
        return;
    }
    // Said once a stroke: the stroke is drawn without its sound.
    holderSound(&SoundsManagerr::rubSound, this);
    rt::SceneObject& line = rt::runtime().spawn(*LinePrefabe, rt::Vec3{0, 0, 0});
    CurrentLine = &line;
    lineTrail = line.getPart<rt::LineTrail>();
    const rt::Vec2 p = pointerWorld().xy();
    // Both starting points lie at the press, which gives the two-point trail a valid shape before
    // the finger moves.
    fingerPositions = {p, p};
    lineTrail->setPoint(0, onPlane(p));
    lineTrail->setPoint(1, onPlane(p));
}

void DrawLine::extendLine() {
    if (!lineTrail) return;
    const rt::Vec2 p = pointerWorld().xy();
    // Measured from the last kept point, not the last frame, so slow movement adds up: steps of
    // 0.06 add a point on the second frame, at 0.12.
    if (rt::distance(onPlane(p), onPlane(fingerPositions.back())) <= kStep) return;
    fingerPositions.push_back(p);
    const int count = lineTrail->pointCount() + 1;
    // The trail must grow before the new last index is set: from two points, count becomes 3 and
    // the point goes to index 2.
    lineTrail->setPointCount(count);
    lineTrail->setPoint(count - 1, onPlane(p));
    rt::SoundSource* rub = holderSound(&SoundsManagerr::rubSound);
    // Play is asked for only when the sound is silent, so new points don't restart it.
    if (rub && !rub->isSounding()) rub->play();
}

void DrawLine::describe(rt::Schema& s) {
    s.field("LinePrefabe", &DrawLine::LinePrefabe)
        .field("CurrentLine", &DrawLine::CurrentLine)
        .field("lineTrail", &DrawLine::lineTrail)
        .field("fingerPositions", &DrawLine::fingerPositions);
}

} // namespace game
