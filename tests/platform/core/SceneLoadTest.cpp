/*
 * Loads scenes from JSON text and checks the objects, parts and references built from them, the
 * error reported for bad data, and the moment a scene switch takes place. Texts are registered
 * under a name with the loader; loadSceneNow then builds one at once, while openScene only records
 * a request that is carried out at the end of a frame. The Named script supplies fields of several
 * kinds to fill and writes its hooks into the shared probe trace. Log lines are part of what is
 * checked, so their wording and number matter.
 */
#include <gtest/gtest.h>

#include "Probe.h"
#include "platform/scene/SceneLoader.h"
#include "platform/sched/Scheduler.h"
#include "support/SceneFixture.h"

using namespace rt;
using namespace rt::test;
using Trace = std::vector<std::string>;

namespace {

struct Named : Probe {
    std::string seenScene;
    std::vector<Ref<SceneObject>> list;
    std::vector<float> numbers;
    Vec3 where;
    void onCreate() override {
        // Keeps the trace entry that the base hook writes.
        Probe::onCreate();
        // Captured during the hook to show that the active scene name is already the new one when
        // onCreate runs.
        seenScene = Runtime::current().activeSceneName();
    }
    // Reuses the label as the name of the scene to open, so a test picks the destination through
    // scene data.
    void Go() { Runtime::current().openScene(label); }
    static void describe(Schema& s) {
        // The inherited label and target must be registered as well, since the scene texts set
        // them.
        Probe::describe(s);
        s.field("list", &Named::list).field("numbers", &Named::numbers).field("where", &Named::where);
        s.method("Go", &Named::Go);
    }
};

struct Loading : ::testing::Test {
    Trace trace;
    SceneFixture f;
    Loading() {
        Probe::trace = &trace;
        // Scene data finds a part type by this string, so it has to be registered before a scene
        // using it is loaded.
        Registry::instance().add<Named>("Named");
        f.start();
    }
    // The pointer is static and outlives the fixture; left set, it would let a probe in a later
    // test write into a destroyed vector.
    ~Loading() override { Probe::trace = nullptr; }
    void scene(const std::string& name, const std::string& text) {
        f.runtime.loader().addSceneText(name, text);
    }
};

// Covers the ways to write a reference: a path from the root ("a/b"), an object id ("#first"), a
// path into a template ("@ghost/eye") and null for an empty one. Child b is both inactive and
// disabled.
const char* kFirst = R"({
  "tags": ["mask"],
  "objects": [
    {"name": "a", "id": "first", "tag": "mask", "position": [1, 2, 0], "scale": [2, 2, 1],
     "parts": [{"type": "Named", "label": "a", "target": "a/b", "list": ["#first", "@ghost/eye", null],
                "numbers": [1, 2.5], "where": [3, 4]}],
     "children": [{"name": "b", "active": false, "parts": [{"type": "Named", "label": "b", "enabled": false}]}]}
  ],
  "templates": [{"name": "ghost", "children": [{"name": "eye"}]}]
})";

} // namespace

TEST_F(Loading, BuildsObjectsPartsAndReferences) {
    scene("first", kFirst);
    ASSERT_TRUE(f.runtime.loadSceneNow("first"));
    SceneObject* a = f.runtime.findObject("a");
    ASSERT_NE(a, nullptr);
    auto* n = a->getPart<Named>();
    EXPECT_EQ(n->seenScene, "first");
    // The target is a child of the object that holds the part, so references have to be resolved
    // after the children exist.
    EXPECT_EQ(n->target.get(), &a->child(0));
    ASSERT_EQ(n->list.size(), 3u);
    EXPECT_EQ(n->list[0].get(), a);
    EXPECT_EQ(n->list[1]->name, "eye");
    // A null entry keeps its place in the list as an empty reference, so the size stays 3.
    EXPECT_FALSE(n->list[2]);
    EXPECT_EQ(n->numbers, (std::vector<float>{1, 2.5f}));
    // Two numbers are enough for a Vec3; z becomes 0.
    EXPECT_EQ(n->where, Vec3(3, 4, 0));
    EXPECT_EQ(a->tag(), "mask");
    EXPECT_EQ(a->position(), Vec3(1, 2, 0));
    EXPECT_FALSE(a->child(0).activeSelf());
    EXPECT_FALSE(a->child(0).getPart<Named>()->enabled());
    // Templates are not part of the scene until copied.
    EXPECT_EQ(f.runtime.findObject("ghost"), nullptr);
    // The list entry points at "eye" inside the template, so its parent is the template root, and
    // that is what gets copied.
    SceneObject& copy = f.runtime.spawn(*n->list[1]->parent(), {0, 0, 0});
    EXPECT_EQ(copy.child(0).name, "eye");
    // Nothing from b: its object is inactive, so its onCreate has not run. The copied template
    // carries no parts.
    EXPECT_EQ(trace, (Trace{"a.onCreate", "a.onActivated"}));
}

TEST_F(Loading, BadSceneDataIsALoadErrorWithFileAndPath) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Messages name the scene, then the object path (x/y for a nested one), then the part and
    // field. The row without a name has no such path to show, and the parse error is matched only
    // up to the library's own text.
    const Case cases[] = {
        {R"({"objects": [{"name": "x", "parts": [{"type": "Nope"}]}]})",
         "scene \"bad\": x: unknown part type \"Nope\""},
        {R"({"objects": [{"name": "x", "parts": [{"type": "Named", "colour": 1}]}]})",
         "scene \"bad\": x: Named: unknown field \"colour\""},
        {R"({"objects": [{"name": "x", "parts": [{"type": "Named", "label": 3}]}]})",
         "scene \"bad\": x: Named.label: expected a string, got 3"},
        {R"({"objects": [{"name": "x", "children": [{"name": "y", "parts": [{"type": "Named", "target": "z"}]}]}]})",
         "scene \"bad\": x/y: Named.target: no object \"z\""},
        {R"({"objects": [{"name": "x", "parts": [{"type": "Named", "numbers": [1, "two"]}]}]})",
         "scene \"bad\": x: Named.numbers: [1]: expected a number"},
        {R"({"objects": [{"name": "x", "tag": "never"}]})", "scene \"bad\": x: tag \"never\" is not defined"},
        {R"({"objects": [{"name": "x", "colour": 1}]})", "scene \"bad\": x: unknown key \"colour\""},
        {R"({"objects": [{"name": "x"})", "scene \"bad\": [json.exception.parse_error"},
        {R"({"objects": [{"parts": []}]})", "an object needs a \"name\" string"},
    };
    // Gives the failing loads below a running scene that they must leave untouched.
    scene("good", R"({"objects": [{"name": "keep", "parts": [{"type": "Named", "label": "keep"}]}]})");
    ASSERT_TRUE(f.runtime.loadSceneNow("good"));
    for (const Case& c : cases) {
        clearLog();
        f.runtime.loader().addSceneText("bad", c.text);
        // Registering the same name again must stay silent: the log checked below holds the load
        // error and nothing else.
        f.runtime.loader().addSceneText("bad", c.text);
        EXPECT_FALSE(f.runtime.loadSceneNow("bad"));
        ASSERT_EQ(f.log().size(), 1u) << c.text;
        EXPECT_NE(f.log()[0].find(c.message), std::string::npos) << f.log()[0];
        // The scene that was running goes on.
        EXPECT_EQ(f.runtime.activeSceneName(), "good");
        EXPECT_NE(f.runtime.findObject("keep"), nullptr);
    }
}

TEST_F(Loading, SwitchHappensAtTheEndOfTheFrameAndTheLastRequestWins) {
    scene("one", R"({"objects": [{"name": "o", "parts": [{"type": "Named", "label": "two"}]}]})");
    scene("two", R"({"objects": [{"name": "t", "parts": [{"type": "Named", "label": "t"}]}]})");
    scene("three", R"({"objects": [{"name": "h", "parts": [{"type": "Named", "label": "h"}]}]})");
    ASSERT_TRUE(f.runtime.loadSceneNow("one"));
    // A kept object's timed calls survive the switch.
    auto keeper = f.object("keeper").with<Probe>();
    keeper->label = "keeper";
    // Without this the keeper would go with scene "one" and its timed call would be lost.
    f.runtime.keepAcrossScenes(keeper->object());
    f.run(1);
    trace.clear();
    // Due in six frames at 60 fps, so it falls after the switch, which comes at the end of the
    // next frame.
    keeper->callLater("Tick", 0.1f);
    auto* o = f.runtime.findObject("o")->getPart<Named>();
    o->callLater("Tick", 0);
    f.runtime.openScene("three");
    // An unknown scene is logged and leaves the pending request alone: "three" is still there for
    // "two" to replace.
    f.runtime.openScene("nowhere");
    o->Go(); // "two" replaces "three"
    // The requests have changed nothing yet; the switch waits for the frame to end.
    EXPECT_EQ(f.runtime.activeSceneName(), "one");
    EXPECT_TRUE(f.logHas("scene not found: nowhere"));
    EXPECT_TRUE(f.logHas("scene request dropped: three (replaced by two)"));
    f.run(1);
    EXPECT_EQ(f.runtime.activeSceneName(), "two");
    // The object in scene "one" carries the label "two", so this entry is the old scene being
    // taken down, not the new one.
    auto it = std::find(trace.begin(), trace.end(), "two.onDeactivated");
    ASSERT_NE(it, trace.end());
    EXPECT_EQ(*(it - 1), "two.Tick"); // the old scene ran its whole frame first
    // The old scene is taken down before the new one is created, with nothing in between.
    EXPECT_EQ(*(it + 1), "t.onCreate");
    EXPECT_EQ(f.runtime.findObject("o"), nullptr);
    // Together with the frame of the switch this makes seven frames, enough for the keeper's call
    // at six, which must fire exactly once.
    f.run(6);
    EXPECT_EQ(keeper->calls, 1);
    EXPECT_NE(f.runtime.findObject("keeper"), nullptr);
    // Reopening the active scene rebuilds it from its data.
    f.runtime.findObject("t")->name = "renamed";
    f.runtime.openScene(f.runtime.activeSceneName());
    f.run(1);
    EXPECT_NE(f.runtime.findObject("t"), nullptr);
}

namespace {
struct SaysHello : SceneScript {
    // Logs from inside the hook so the order against the "scene:" line can be read from one log.
    void onCreate() override { logLine("hello from " + Runtime::current().activeSceneName()); }
};
} // namespace

TEST(SceneLines, EachOpeningIsLoggedBeforeItsHooksAndCountedReopensIncluded) {
    Registry::instance().add<SaysHello>("SaysHello");
    SceneFixture f("first"); // built with loadSceneNow: counted, not logged
    EXPECT_EQ(f.runtime.activeSceneName(), "first");
    EXPECT_EQ(f.runtime.scenesOpened(), 1u);
    f.runtime.loader().addSceneText("two",
                                    R"({"objects": [{"name": "o", "parts": [{"type": "SaysHello"}]}]})");
    f.runtime.loader().addSceneText("broken", R"({"objects": [{"name": "o", "parts": [{"type": "Nope"}]}]})");
    f.run(1);
    for (const char* name : {"two", "two", "broken"}) {
        f.runtime.openScene(name);
        f.run(1);
    }
    // One for "first" and two for "two". The broken scene fails to build and is not counted.
    EXPECT_EQ(f.runtime.scenesOpened(), 3u);
    EXPECT_EQ(f.runtime.activeSceneName(), "two");
    auto log = f.log();
    // Two lines for each opening of "two" and one load error. The failed scene gets no "scene:"
    // line of its own.
    ASSERT_EQ(log.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(log.begin(), log.end() - 1),
              (Trace{"scene: two", "hello from two", "scene: two", "hello from two"}));
    // Searching with rfind from position 0 can only match at the start, so this is a prefix check.
    EXPECT_EQ(log.back().rfind("load error: ", 0), 0u) << log.back();
}

TEST_F(Loading, FolderOfScenes) {
    // A missing folder is reported by the return value and a log line, not by an exception.
    EXPECT_FALSE(f.runtime.loader().addFolder("/nonexistent/folder"));
    EXPECT_TRUE(f.logHas("scene folder not found: /nonexistent/folder"));
}
