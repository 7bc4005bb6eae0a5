/*
 * Checks listeners that scene data binds to events, both a UiButton's onClick and the entries of a
 * UiEventBinding. The tests load a JSON scene, fire the event with invoke() instead of pointer
 * input, and read the result from the Receiver script, which adds a line to its `calls` for each
 * method that runs. They cover constant arguments, load errors, routines started by name, targets
 * destroyed after loading, and copies made by spawning.
 */
#include <gtest/gtest.h>

#include "Receiver.h"
#include "platform/scene/SceneLoader.h"
#include "platform/sched/Scheduler.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiEventBinding.h"
#include "support/SceneFixture.h"

using namespace rt;
using namespace rt::test;
using Trace = std::vector<std::string>;

namespace {
struct Bound : ::testing::Test {
    SceneFixture f;
    Bound() {
        // The scenes name the part type "Receiver", so it has to be registered before load() is
        // called.
        Registry::instance().add<Receiver>("Receiver");
        f.start();
    }
    // A scene with a receiver "hub", a hidden "panel" and a "btn" whose UiButton has the given
    // listeners.
    bool load(const std::string& listeners) {
        // `listeners` takes the place of the whole onClick value, so it must be a JSON array with
        // its own brackets.
        f.runtime.loader().addSceneText("s", R"({"objects": [
            {"name": "hub", "parts": [{"type": "Receiver"}]},
            {"name": "panel", "active": false},
            {"name": "btn", "parts": [{"type": "UiButton", "onClick": )" +
                                                 listeners + R"(}]}]})");
        return f.runtime.loadSceneNow("s");
    }
    UiButton& btn() { return *f.runtime.findObject("btn")->getPart<UiButton>(); }
    Receiver& hub() { return *f.runtime.findObject("hub")->getPart<Receiver>(); }
    // Looked up by path in the active scene, which finds the panel even while it is inactive. The
    // accessors search again on each call, so they need their object to be still there.
    SceneObject& panel() { return *f.runtime.activeScene().findByPath("panel"); }
};
} // namespace

TEST_F(Bound, SceneDataListenersRunInOrderWithTheirConstants) {
    ASSERT_TRUE(load(R"([
        {"target": "hub", "part": "Receiver", "method": "Note"},
        {"target": "hub", "part": "Receiver", "method": "Flag", "arg": true},
        {"target": "hub", "part": "Receiver", "method": "Count", "arg": -1},
        {"target": "hub", "part": "Receiver", "method": "Scale", "arg": 2},
        {"target": "hub", "part": "Receiver", "method": "Say", "arg": "LoadNext"},
        {"target": "hub", "part": "Receiver", "method": "Take", "arg": {"object": "btn"}},
        {"target": "hub", "part": "Receiver", "method": "Take", "arg": {"object": null}}])"));
    EXPECT_EQ(btn().onClick().boundCount(), 7);
    btn().onClick().invoke();
    // The whole number 2 is accepted for the float parameter, and {"object": null} arrives as a
    // null pointer, which Take notes as "none".
    EXPECT_EQ(hub().calls,
              (Trace{"Note", "Flag True", "Count -1", "Scale 2", "Say LoadNext", "Take btn", "Take none"}));
}

// Listeners are checked while the scene loads, not when the button is clicked. Arguments are not
// bent to fit: 1.5 is not rounded for Count, and 1 does not pass for true in setActive.
TEST_F(Bound, BadListenersAreLoadErrors) {
    struct Case {
        const char* listener;
        const char* error;
    } cases[] = {
        {R"({"target": "hub", "part": "Nope", "method": "Note"})", "unknown part type \"Nope\""},
        {R"({"target": "hub", "part": "Receiver", "method": "Nope"})", "no method \"Nope\" on Receiver"},
        {R"({"target": "hub", "part": "Receiver", "method": "Count", "arg": 1.5})", "expected an integer"},
        {R"({"target": "hub", "part": "Receiver", "method": "Say"})", "Say needs an argument"},
        {R"({"target": "btn", "part": "Receiver", "method": "Note"})", "has no part of type Receiver"},
        {R"({"target": "gone", "part": "Receiver", "method": "Note"})", "no object \"gone\""},
        {R"({"target": "hub", "part": "Receiver", "method": "Note", "args": 1})",
         "unknown listener key \"args\""},
        {R"({"target": "hub", "part": "UiButton", "method": "Note"})", "UiButton has no methods to bind"},
        {R"({"target": "hub", "part": "Receiver", "method": "Blink", "arg": 1})",
         "Blink is a routine and takes no argument"},
        {R"({"target": "panel", "part": "SceneObject", "method": "destroy"})",
         "SceneObject takes only setActive"},
        {R"({"target": "panel", "part": "SceneObject", "method": "setActive"})",
         "setActive needs a bool argument"},
        {R"({"target": "panel", "part": "SceneObject", "method": "setActive", "arg": 1})",
         "expected a bool argument, got 1"},
    };
    for (const Case& c : cases) {
        clearLog();
        EXPECT_FALSE(load(std::string("[") + c.listener + "]")) << c.listener;
        EXPECT_TRUE(f.logHas(c.error)) << c.listener << "\n" << (f.log().empty() ? "" : f.log().back());
        // The message starts with the path to the fault: object, part, field and index. The index
        // is 0 because each case loads a single listener.
        EXPECT_TRUE(f.logHas("btn: UiButton.onClick: [0]: ")) << c.listener;
    }
}

TEST_F(Bound, ListenersStartRoutinesByNameAndShowObjects) {
    ASSERT_TRUE(load(R"([{"target": "hub", "part": "Receiver", "method": "Blink"},
                         {"target": "panel", "part": "SceneObject", "method": "setActive", "arg": true}])"));
    btn().onClick().invoke();
    btn().onClick().invoke(); // one more routine each time
    EXPECT_TRUE(panel().activeSelf());
    // A routine runs up to its first co_await as soon as it is started, so both have noted "Blink
    // on" before a frame has passed.
    EXPECT_EQ(hub().calls, (Trace{"Blink on", "Blink on"}));
    EXPECT_EQ(f.runtime.scheduler().routineCount(), 2u);
    // Owned by the hub's part under their name.
    hub().stopRoutineByName("Blink");
    // Twice the 0.1 s that Blink waits, so a routine that was still alive would have noted "Blink
    // off" by now.
    f.runSeconds(0.2);
    EXPECT_EQ(hub().calls, (Trace{"Blink on", "Blink on"}));

    // Stopping by name ends the running routines only; a later click starts a fresh one, which
    // gets to its end.
    btn().onClick().invoke();
    f.runSeconds(0.2);
    EXPECT_EQ(hub().calls.back(), "Blink off");
    SceneObject& hubObject = hub().object();
    hubObject.setActive(false);
    btn().onClick().invoke();
    EXPECT_TRUE(f.logHas("routine Blink not started: hub is inactive"));

    // The object listener skips a dying target, then logs a gone one.
    panel().setActive(false);
    // Destruction takes effect in two stages. Until the next frame the object is dying and bound
    // calls pass over it silently; after f.run(1) it is gone and a bound call logs that.
    f.runtime.destroy(panel());
    btn().onClick().invoke();
    EXPECT_EQ(f.logCount("bound call SceneObject.setActive"), 0);
    f.run(1);
    btn().onClick().invoke();
    EXPECT_TRUE(f.logHas("bound call SceneObject.setActive: target panel is gone"));
}

TEST_F(Bound, GoneTargetsAreSkipped) {
    ASSERT_TRUE(load(R"([{"target": "hub", "part": "Receiver", "method": "Note"}])"));
    SceneObject& hub = *f.runtime.findObject("hub");
    // The same two stages for a listener whose target is a script. The local reference must not be
    // used after the frame below, when the object is gone.
    f.runtime.destroy(hub);
    btn().onClick().invoke(); // dying: skipped without a word
    EXPECT_EQ(f.logCount("bound call"), 0);
    f.run(1);
    btn().onClick().invoke();
    // The listener can still name its target although the object no longer exists.
    EXPECT_TRUE(f.logHas("bound call Receiver.Note: target hub is gone"));
}

TEST_F(Bound, EntriesAndCopiesPointIntoTheCopy) {
    f.runtime.loader().addSceneText("s", R"({"objects": [{"name": "root", "children": [
        {"name": "item", "parts": [{"type": "UiEventBinding", "entries": [
            {"event": "beginDrag", "listeners": [
                {"target": "root/hub", "part": "Receiver", "method": "Take", "arg": {"object": "root/item"}}]}]}]},
        {"name": "hub", "parts": [{"type": "Receiver"}]}]}]})");
    ASSERT_TRUE(f.runtime.loadSceneNow("s"));
    // Spawning copies the tree under "root". References that point inside the tree, here the
    // listener's target and its argument, must then point to the copies, not to the originals.
    SceneObject& copy = f.runtime.spawn(*f.runtime.findObject("root"), {0, 0, 0});
    // Both items are called "item", so the copy is renamed to make the trace show which one was
    // passed.
    copy.child(0).name = "itemCopy";
    auto& entry = copy.child(0).getPart<UiEventBinding>()->entries().at(0);
    EXPECT_EQ(entry.event, UiEventKind::BeginDrag);
    entry.listeners.invoke();
    // Children keep the order of the scene data: the item is child 0 and the hub child 1.
    EXPECT_EQ(copy.child(1).getPart<Receiver>()->calls, (Trace{"Take itemCopy"}));
    // The original hub has heard nothing, which shows that the target was moved to the copy and
    // not merely the argument.
    EXPECT_TRUE(f.runtime.findObject("hub")->getPart<Receiver>()->calls.empty());

    f.runtime.loader().addSceneText("bad", R"({"objects": [{"name": "p", "parts": [
        {"type": "UiEventBinding", "entries": [{"event": "hover", "listeners": []}]}]}]})");
    // An event name is checked on loading even when its list of listeners is empty.
    EXPECT_FALSE(f.runtime.loadSceneNow("bad"));
    EXPECT_TRUE(f.logHas("unknown event \"hover\""));
}
