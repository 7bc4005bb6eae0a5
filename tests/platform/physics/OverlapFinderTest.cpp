/*
 * Compares the pair finder with a plain check of every pair on random layouts. layout() builds
 * real scene objects and turns them into entries, and the finder's result must hold the same index
 * pairs, sorted and without repeats. The cases vary density and size, from crowded to widely
 * scattered and with a few huge areas among small ones.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/core/Random.h"
#include "platform/physics/HitBox.h"
#include "platform/physics/HitCircle.h"
#include "platform/physics/OverlapFinder.h"
#include "platform/physics/PhysicsBody2D.h"
#include "support/SceneFixture.h"

using namespace rt;
using namespace rt::test;

namespace {
using PairSet = std::set<std::pair<uint32_t, uint32_t>>;

// Random boxes and circles, each on its own body, spread over `spread` units, every odd one
// near the one before; every `hugeEvery`th one is 40 times larger.
std::vector<AreaEntry> layout(SceneFixture& f, Random& random, int count, float spread, int hugeEvery) {
    std::vector<AreaEntry> entries;
    // Lives outside the loop because an odd entry is placed within 1 unit per axis of the one
    // before. Without such neighbours, areas spread over 5000 units would hardly ever meet.
    Vec3 at;
    for (int i = 0; i < count; ++i) {
        at = i % 2 ? at + Vec3(random.randomFloat(-1, 1), random.randomFloat(-1, 1))
                   : Vec3(random.randomFloat(-spread, spread), random.randomFloat(-spread, spread));
        SceneObject& o = f.object("o").at(at);
        o.setLocalEulerAngles({0, 0, random.randomFloat(0, 360)});
        o.addPart<PhysicsBody2D>();
        // hugeEvery is tested first, since 0 means no huge areas and would otherwise be a division
        // by zero. With 50, entries 0, 50, up to 250 are huge, all of them circles because their
        // index is even.
        float size = random.randomFloat(0.2f, 1.5f) * (hugeEvery && i % hugeEvery == 0 ? 40.f : 1.f);
        HitArea* area = nullptr;
        if (i % 2) {
            auto& box = o.addPart<HitBox>();
            box.setSize({size, size * 0.5f});
            area = &box;
        } else {
            auto& circle = o.addPart<HitCircle>();
            circle.setRadius(size / 2);
            area = &circle;
        }
        // Read last, once place, angle and size are set, since the entry keeps this shape and its
        // bounds.
        Shape2D shape = area->worldShape();
        entries.push_back({area, &o, area->creationId(), shape, shape.bounds(), true});
    }
    return entries;
}
} // namespace

TEST(OverlapFinder, FindsExactlyThePairsThatOverlapInOrder) {
    struct Case {
        const char* what;
        int count;
        float spread;
        int hugeEvery;
    } cases[] = {
        {"crowded", 300, 6, 0},
        {"scattered over a wide field", 300, 5000, 0},
        {"with a few huge areas", 300, 20, 50},
        {"two areas", 2, 0.3f, 0},
    };
    for (const Case& c : cases) {
        SceneFixture f;
        // A fixed seed gives each run the same layouts, so a failure can be repeated.
        Random random(11);
        std::vector<AreaEntry> entries = layout(f, random, c.count, c.spread, c.hugeEvery);
        // The reference result: 300 entries mean 44850 checks, each pair stored with the smaller
        // index first.
        PairSet expected;
        for (uint32_t i = 0; i < entries.size(); ++i)
            for (uint32_t j = i + 1; j < entries.size(); ++j)
                if (entries[i].shape.overlaps(entries[j].shape)) expected.insert({i, j});
        OverlapFinder finder;
        for (int step = 0; step < 2; ++step) { // the second pass reuses the first one's storage
            const std::vector<AreaPair>& pairs = finder.find(entries);
            std::vector<std::pair<uint32_t, uint32_t>> found;
            for (const AreaPair& p : pairs) found.push_back({p.a, p.b});
            EXPECT_TRUE(std::is_sorted(found.begin(), found.end())) << c.what;
            EXPECT_EQ(PairSet(found.begin(), found.end()), expected) << c.what;
            // The set above swallows repeats and is_sorted accepts equal neighbours, so only the
            // count reveals a pair reported twice.
            EXPECT_EQ(found.size(), expected.size()) << c.what << ": a pair reported twice";
        }
        // With no overlaps at all, a finder that finds nothing would pass.
        EXPECT_FALSE(expected.empty()) << c.what << ": the layout should have overlaps";
    }
}
