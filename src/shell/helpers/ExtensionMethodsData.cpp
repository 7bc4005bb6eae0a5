/*
 * Measures distances and overlaps between scene objects, places one under the pointer, fills and
 * shuffles integer arrays, and turns numbers and strings into scaled values and flags. Nothing is
 * kept between calls: results are returned or written into the object or array passed in. Both
 * array routines go through drawAll, which empties a pool of numbers into the array in random
 * order.
 */
#include <cmath>
#include <numeric>

#include "platform/core/Log.h"
#include "platform/core/Parse.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/draw/ViewCamera.h"
#include "platform/input/PointerInput.h"
#include "platform/runtime/Runtime.h"
#include "shell/helpers/ExtensionMethods.h"

namespace game {

namespace {

// ary[i] := an element drawn from what is left of the pool, for as many slots as the pool has.
void drawAll(std::vector<int> pool, std::vector<int>& ary) {
    // The pool is a copy, so ary may be the very array it was taken from. With pool {0, 1, 2} and
    // k = 1, slot 0 gets 1 and {0, 2} is left. ary needs at least as many slots as the pool has
    // numbers.
    for (size_t i = 0; !pool.empty(); ++i) {
        int k = rt::randomInt(0, static_cast<int>(pool.size()));
        ary[i] = pool[static_cast<size_t>(k)];
        pool.erase(pool.begin() + k);
    }
}

} // namespace

float ExtensionMethods::getDistance(Object& obj, Object& targetObj) {
    rt::Vec2 d = targetObj.position().xy() - obj.position().xy();
    return std::sqrt(d.x * d.x + d.y * d.y);
}

void ExtensionMethods::getMousePosition(Object& obj) {
    rt::SceneObject* camera = rt::runtime().findObject("Main Camera");
    if (!camera) rt::fault("no active object named \"Main Camera\"");
    rt::Vec2 pointer = rt::pointerInput().position();
    obj.setPosition(camera->requirePart<rt::ViewCamera>().screenToWorld(pointer, 100));
}

// The limits are strict and z is left out: at maxX 50 a gap of 50 misses and 49 passes.
bool ExtensionMethods::CheckHit(Object& obj, Object& targetObj, float maxX, float maxY) {
    rt::Vec3 a = obj.position(), b = targetObj.position();
    return std::abs(b.x - a.x) < maxX && std::abs(b.y - a.y) < maxY;
}

// Writes a permutation of 0 to maxN - 1 into the first slots; size 5 with maxN 3 fills slots 0 to
// 2 and leaves the rest alone. Zero stands for the whole length, and a negative count changes
// nothing.
std::vector<int>& ExtensionMethods::GenerateRandArray(std::vector<int>& ary, int maxN) {
    const int length = static_cast<int>(ary.size());
    if (maxN == 0) maxN = length;
    if (maxN <= 0) return ary;
    // A count past the array would write beyond it: permute what fits.
    if (maxN > length) {
        rt::logLine("GenerateRandArray: " + rt::toText(maxN) + " numbers asked of an array of " +
                    rt::toText(length) + "; using " + rt::toText(length));
        maxN = length;
    }
    std::vector<int> pool(static_cast<size_t>(maxN));
    std::iota(pool.begin(), pool.end(), 0);
    drawAll(std::move(pool), ary);
    return ary;
}

std::vector<int>& ExtensionMethods::ShuffleArray(std::vector<int>& ary) {
    drawAll(ary, ary);
    return ary;
}

float ExtensionMethods::SetRange(Object& obj, float Value, float orgStartLimit, float orgEndLimit) {
    return SetRange(obj, Value, orgStartLimit, orgEndLimit, 0, 1);
}

float ExtensionMethods::SetRange(Object& /*obj*/, float Value, float orgStartLimit, float orgEndLimit,
                                 float newStartLimit, float newEndLimit) {
    // An empty source range maps everything to the start of the new one, not to a division by zero.
    if (orgEndLimit == orgStartLimit) return newStartLimit;
    // The result isn't clamped: 15 on a range of 0 to 10, mapped to 0 to 1, gives 1.5.
    return (Value - orgStartLimit) * (newEndLimit - newStartLimit) / (orgEndLimit - orgStartLimit) +
           newStartLimit;
}

void ExtensionMethods::BoolControl(std::vector<bool>& obj, bool mode) {
    for (size_t i = 0; i < obj.size(); ++i) obj[i] = mode;
}

std::vector<bool>& ExtensionMethods::CheckLevels(std::vector<bool>& obj, const std::string& str) {
    for (size_t i = 0; i < str.size(); ++i) {
        if (i >= obj.size())
            rt::fault("level string \"" + str + "\" is longer than its " +
                      rt::toText(static_cast<int>(obj.size())) + " flags");
        // '0' clears a flag and any other character sets it; "101" on five flags leaves the last
        // two as they were.
        obj[i] = str[i] != '0';
    }
    return obj;
}

bool ExtensionMethods::NameCheck(Object& obj) {
    return rt::tryParseInt32(obj.name).has_value();
}

} // namespace game
