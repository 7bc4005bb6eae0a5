/*
 * Checks overlap and point tests on world shapes taken from box and circle parts. The helpers
 * place an object, add a part, set its fields and hand back the resulting shape, so the tests
 * compare plain shape values. Several cases lie where a test on axis-aligned bounds alone would
 * answer differently.
 */
#include <gtest/gtest.h>

#include "platform/physics/HitBox.h"
#include "platform/physics/HitCircle.h"
#include "support/SceneFixture.h"

using namespace rt;
using namespace rt::test;

namespace {
struct Place {
    Vec3 at;
    float turnZ = 0;
    Vec3 scale{1, 1, 1};
};

SceneObject& placed(SceneFixture& f, const Place& p) {
    SceneObject& o = f.object("o").at(p.at);
    o.setLocalEulerAngles({0, 0, p.turnZ});
    o.setLocalScale(p.scale);
    return o;
}

Shape2D box(SceneFixture& f, const Place& p, Vec2 size = {2, 2}, Vec2 offset = {}) {
    auto& b = placed(f, p).addPart<HitBox>();
    b.setSize(size);
    b.setOffset(offset);
    return b.worldShape();
}

Shape2D circle(SceneFixture& f, const Place& p, float radius) {
    auto& c = placed(f, p).addPart<HitCircle>();
    c.setRadius(radius);
    return c.worldShape();
}
} // namespace

TEST(Shape, OverlapsFollowRotationScaleAndOffset) {
    SceneFixture f;
    // Worked sums: the corner (1, 1) is 0.28 from the circle's centre, within its radius of 0.3.
    // Turned 45 degrees, the box reaches just 1 along that diagonal while the centre is at 1.70.
    // In the offset case (1, 0) is scaled to (2, 0), then turned to (0, 2).
    struct Case {
        const char* what;
        Shape2D a, b;
        bool overlap;
    } cases[] = {
        {"circle near an unturned box's corner", box(f, {{0, 0}}), circle(f, {{1.2f, 1.2f}}, 0.3f), true},
        {"the same box turned 45 degrees", box(f, {{0, 0}, 45}), circle(f, {{1.2f, 1.2f}}, 0.3f), false},
        {"turned boxes whose bounds meet but not their sides", box(f, {{0, 0}, 45}), box(f, {{2, 2}, 45}),
         false},
        {"a turned box's corner in an unturned one", box(f, {{0, 0}, 45}), box(f, {{2.3f, 0}}), true},
        {"negative scale counts as its size", box(f, {{0, 0}, 0, {-2, 1, 1}}), circle(f, {{2.3f, 0}}, 0.5f),
         true},
        {"circle radius takes the larger scale", circle(f, {{0, 0}, 0, {1, -3, 1}}, 0.5f),
         circle(f, {{1.9f, 0}}, 0.5f), true},
        {"offset is turned and scaled with the object", box(f, {{0, 0}, 90, {2, 2, 1}}, {0.2f, 0.2f}, {1, 0}),
         circle(f, {{0, 2}}, 0.05f), true},
        {"zero scale never overlaps", box(f, {{0, 0}, 0, {0, 0, 0}}), circle(f, {{0, 0}}, 1), false},
        {"zero z scale is fine", box(f, {{0, 0}, 0, {1, 1, 0}}), circle(f, {{0, 0}}, 1), true},
        {"circles apart", circle(f, {{0, 0}}, 0.5f), circle(f, {{1.01f, 0}}, 0.5f), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a.overlaps(c.b), c.overlap) << c.what;
        // Overlap must not depend on which of the two shapes is asked.
        EXPECT_EQ(c.b.overlaps(c.a), c.overlap) << c.what << " (swapped)";
    }
}

TEST(Shape, ContainsPointsInsideTheTurnedBoxOnly) {
    SceneFixture f;
    Shape2D turned = box(f, {{1, 1}, 45}, {2, 0.2f});
    EXPECT_TRUE(turned.contains({1.6f, 1.6f}));
    // This point is 0.85 from the centre, straight across a box of half height 0.1. It still lies
    // within the box's bounds, which reach 0.78 from (1, 1) along x and y.
    EXPECT_FALSE(turned.contains({1.6f, 0.4f}));
    EXPECT_FALSE(box(f, {{0, 0}, 0, {0, 1, 1}}).contains({0, 0}));
}
