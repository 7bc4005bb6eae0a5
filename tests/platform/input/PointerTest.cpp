/*
 * Checks which object a press goes to and how the drags and the release follow it. Objects with a
 * hit box and a labelled HookProbe are stacked under the centre of the view, the fixture plays the
 * pointer, and trace.take() returns and empties the list of hooks that ran. A final test fills the
 * queues of PointerInput and BackKey directly to show how queued input is spread over frames.
 */
#include <gtest/gtest.h>

#include "platform/draw/SpriteView.h"
#include "platform/input/BackKey.h"
#include "platform/input/PointerDispatch.h"
#include "platform/input/PointerInput.h"
#include "platform/physics/HitBox.h"
#include "support/HookProbe.h"
#include "support/SceneFixture.h"

using namespace rt;
using namespace rt::test;
using Trace = std::vector<std::string>;

namespace {
constexpr Vec2 kCentre{640, 360}; // world (0, 0) under the fixture's camera

// An object with a 1 x 1 box and a probe, optionally drawn with a sorting order.
SceneObject& tool(SceneFixture& f, const std::string& name, std::optional<int> order = {},
                  SceneObject* parent = nullptr) {
    SceneObject& o = f.object(name, parent);
    o.addPart<HitBox>();
    o.addPart<HookProbe>().label = name;
    // Without an order there is no SpriteView at all, which is not the same as order 0: such an
    // object lies behind even an order of -100.
    if (order) o.addPart<SpriteView>().setSortingOrder(*order);
    return o;
}

struct Pointer : ::testing::Test {
    SceneFixture f;
    HookTrace trace;
};
} // namespace

TEST(PressRouting, TheFrontAreaWins) {
    struct Case {
        const char* what;
        std::function<void(SceneFixture&)> build;
        const char* winner;
    } cases[] = {
        {"higher sorting order beats a later object",
         [](SceneFixture& f) { tool(f, "a", 5), tool(f, "b", 1); }, "a"},
        {"no sprite is behind every order", [](SceneFixture& f) { tool(f, "a", -100), tool(f, "b"); }, "a"},
        {"on a tie the ancestor beats its descendant",
         [](SceneFixture& f) { tool(f, "tip", {}, &tool(f, "tool", 3)); }, "tool"},
        {"a descendant drawn in front wins", [](SceneFixture& f) { tool(f, "tip", 9, &tool(f, "tool", 3)); },
         "tip"},
        {"the nearest sprite may sit on an ancestor",
         [](SceneFixture& f) {
             // The holder has a sprite but no box, so it cannot win itself. It lends its order 4
             // to "inner", which then beats the 2 of "other".
             SceneObject& holder = f.object("holder");
             holder.addPart<SpriteView>().setSortingOrder(4);
             tool(f, "inner", {}, &holder), tool(f, "other", 2);
         },
         "inner"},
        {"unrelated ties go to the later object", [](SceneFixture& f) { tool(f, "a"), tool(f, "b"); }, "b"},
        {"a switched-off area takes no press",
         [](SceneFixture& f) { tool(f, "a"), tool(f, "b", 7).getPart<HitBox>()->setEnabled(false); }, "a"},
        {"a zero-sized area takes no press",
         [](SceneFixture& f) {
             // The order of 7 would win, but a scale of 0 leaves the box without any area to hit.
             tool(f, "a"), tool(f, "b", 7).setLocalScale({0, 0, 1});
         },
         "a"},
        {"an inactive object takes no press",
         [](SceneFixture& f) { tool(f, "a"), tool(f, "b", 7).setActive(false); }, "a"},
    };
    for (const Case& c : cases) {
        // A new fixture for each case keeps the stacked objects of one case out of the next.
        SceneFixture f;
        HookTrace trace;
        c.build(f);
        f.press(kCentre);
        // Comparing the whole trace also proves that the losing object heard nothing.
        EXPECT_EQ(trace.take(), Trace{std::string(c.winner) + ".press"}) << c.what;
    }
}

TEST_F(Pointer, AWinnerWithoutScriptsAbsorbsThePress) {
    tool(f, "tool");
    SceneObject& cover = f.object("cover");
    // The cover is the later of two unrelated objects and so wins the tie. It has no script to
    // call, and the press does not fall through to the tool below.
    cover.addPart<HitBox>();
    f.press(kCentre);
    f.release();
    EXPECT_EQ(f.runtime.service<PointerDispatch>().pressedObject(), nullptr);
    EXPECT_EQ(trace.take(), Trace{});
}

TEST_F(Pointer, DragEveryHeldFrameAndReleaseEvenOffAnAreaSwitchedOff) {
    SceneObject& brush = tool(f, "brush");
    f.press(brush);
    f.drag(Vec2{900, 360}, 3);
    f.run(1); // held still: still a drag frame
    brush.getPart<HitBox>()->setEnabled(false);
    f.drag(Vec2{100, 100});
    f.release();
    // Three frames of moving, one held still and one after the box is switched off make five
    // drags. The box matters for the press alone: the release still arrives with the pointer far
    // away.
    EXPECT_EQ(trace.take(), (Trace{"brush.press", "brush.drag", "brush.drag", "brush.drag", "brush.drag",
                                   "brush.drag", "brush.release"}));
    f.run(2);
    EXPECT_EQ(trace.take(), Trace{});
}

TEST_F(Pointer, NothingReachesAPressedObjectGoneInactiveNorDisabledScripts) {
    SceneObject& a = tool(f, "a");
    auto& quiet = a.addPart<HookProbe>();
    quiet.label = "quiet";
    // A second probe on the same object shows that a disabled script is passed over while its
    // neighbour is called.
    quiet.setEnabled(false);
    f.press(a);
    a.setActive(false);
    f.drag(Vec2{700, 300});
    // The press keeps its object while that is inactive. The drag in between is lost, but the
    // release is heard once the object is active again.
    a.setActive(true);
    f.release();
    EXPECT_EQ(trace.take(), (Trace{"a.press", "a.release"}));
}

TEST(Input, OneEdgePerFrameAndTheStateIsReadableInOnFrame) {
    SceneFixture f;
    struct Watch : SceneScript {
        std::vector<std::string> seen;
        void onFrame() override {
            const PointerInput& p = pointerInput();
            const BackKey& k = rt::backKey();
            // Writes one word per frame: P, R and h for the pointer pressed, released and held, B,
            // u and b for the same states of the back key, then the pointer's x after the @.
            seen.push_back(std::string(p.pressedThisFrame() ? "P" : "") + (p.releasedThisFrame() ? "R" : "") +
                           (p.held() ? "h" : "") + (k.pressedThisFrame() ? "B" : "") + (k.held() ? "b" : "") +
                           (k.releasedThisFrame() ? "u" : "") + "@" + std::to_string(int(p.position().x)));
        }
    };
    auto& watch = f.object("watch").with<Watch>().part();
    f.run(1);
    pointerInput().queuePress({10, 0});
    pointerInput().queueMove({20, 0});
    pointerInput().queueRelease({30, 0});
    pointerInput().queuePress({40, 0});
    rt::backKey().queueDown();
    rt::backKey().queueUp();
    f.run(4);
    // The first frame runs before anything is queued. The second takes the press at 10 and leaves
    // the rest, as the release is another edge. The third passes the move to 20 and releases at
    // 30, the fourth presses at 40 and the fifth only holds. The back key has its own queue, so
    // its edges share frames with the pointer's.
    EXPECT_EQ(watch.seen, (std::vector<std::string>{"@0", "PhBb@10", "Ru@30", "Ph@40", "h@40"}));
}
