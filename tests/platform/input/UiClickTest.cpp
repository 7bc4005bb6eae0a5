/*
 * Follows UI clicks from the pointer to their handlers: which element a press lands on, when a
 * release counts as a click, what becomes the selected object and which events a UiEventBinding
 * hears. Elements are images placed at world points, and the buttons call Picked on one shared
 * Receiver. Picked notes the name of the selected object, so the trace shows both that a button
 * ran and that it had been selected by then.
 */
#include <gtest/gtest.h>

#include "Receiver.h"
#include "platform/physics/HitBox.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiEventBinding.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"
#include "support/HookProbe.h"
#include "support/SceneFixture.h"

using namespace rt;
using namespace rt::test;
using Trace = std::vector<std::string>;

namespace {
// A UI element: a 2 x 2 image at a world point, on a canvas of the given order.
SceneObject& element(SceneFixture& f, const std::string& name, Vec3 at = {}, SceneObject* parent = nullptr,
                     int canvasOrder = 0) {
    SceneObject& o = f.object(name, parent).at(at);
    o.addPart<UiRect>().setSize({2, 2});
    o.addPart<UiImage>();
    // Order 0 means no canvas of its own is added, so such an element cannot be given an explicit
    // order of 0.
    if (canvasOrder) o.addPart<UiCanvas>().setSortingOrder(canvasOrder);
    return o;
}

UiButton& button(SceneFixture& f, Receiver& to, const std::string& name, Vec3 at = {},
                 SceneObject* parent = nullptr, int canvasOrder = 0) {
    auto& b = element(f, name, at, parent, canvasOrder).addPart<UiButton>();
    // Picked dereferences the selection without a check, so it relies on the click selecting the
    // button before the listeners run.
    b.onClick().add(to.object(), "Receiver", "Picked");
    return b;
}

struct Ui : ::testing::Test {
    SceneFixture f;
    // Built from `f`, which therefore has to be declared first.
    Receiver& to = f.object("controller").with<Receiver>().part();
    Ui() { Registry::instance().add<Receiver>("Receiver"); }
};
} // namespace

TEST_F(Ui, AClickRunsTheButtonAndSelectsIt) {
    SceneObject& grid = element(f, "grid", {0, 0}, nullptr);
    // The button is a child of the grid at the same point and lies in front of it, so the click
    // reaches the button.
    UiButton& three = button(f, to, "3", {0, 0}, &grid);
    three.onClick().add(to.object(), "Receiver", "Count", -2);
    three.onClick().add(to.object(), "Receiver", "Say", std::string("level2"));
    f.clickUi(three.object());
    EXPECT_EQ(to.calls, (Trace{"Picked 3", "Count -2", "Say level2"}));
    // Kept as a Ref: readable once its object is deactivated, and kept by a press on no UI.
    three.object().setActive(false);
    // This pixel is near a corner of the view, far from the 2 x 2 elements at its centre.
    f.press(Vec2{10, 10});
    f.release();
    ASSERT_TRUE(selectedUiObject());
    EXPECT_EQ(selectedUiObject()->name, "3");
    // A press on an element without a selectable selects the element itself.
    f.clickUi(grid);
    // The click on the grid replaces the button as the selected object.
    EXPECT_EQ(selectedUiObject().get(), &grid);
}

TEST(UiButtons, AClickNeedsAnEnabledInteractableButtonReleasedOverIt) {
    struct Case {
        const char* what;
        std::function<void(UiButton&, SceneFixture&)> change;
        bool clicks;
    } cases[] = {
        {"plain", [](UiButton& b, SceneFixture& f) { f.clickUi(b.object()); }, true},
        {"part off",
         [](UiButton& b, SceneFixture& f) {
             b.setEnabled(false);
             f.clickUi(b.object());
         },
         false},
        {"not interactable",
         [](UiButton& b, SceneFixture& f) {
             b.setInteractable(false);
             f.clickUi(b.object());
         },
         false},
        {"group not interactable",
         [](UiButton& b, SceneFixture& f) {
             // The group sits on the parent panel, so switching it off there must disable the
             // button below it.
             b.object().parent()->getPart<UiGroup>()->setInteractable(false);
             f.clickUi(b.object());
         },
         false},
        {"moved and released over it",
         [](UiButton& b, SceneFixture& f) {
             f.press(b.object());
             // The 1280 x 720 view is 10 units high, so a unit is 72 pixels and a move of 10
             // pixels is about 0.14 units. The button reaches 1 unit from its centre, so the
             // pointer is still over it.
             f.drag(Vec2{650, 370}, 2);
             f.release();
         },
         true},
        {"released elsewhere",
         [](UiButton& b, SceneFixture& f) {
             f.press(b.object());
             f.drag(Vec2{100, 100});
             f.release();
         },
         false},
    };
    for (const Case& c : cases) {
        SceneFixture f;
        Registry::instance().add<Receiver>("Receiver");
        Receiver& to = f.object("controller").with<Receiver>().part();
        SceneObject& panel = f.object("panel");
        panel.addPart<UiGroup>();
        UiButton& b = button(f, to, "btn", {}, &panel);
        c.change(b, f);
        // The one listener is Picked, so a click leaves exactly one call.
        EXPECT_EQ(to.calls.size(), c.clicks ? 1u : 0u) << c.what;
    }
}

TEST_F(Ui, TheFrontElementHidesWhatIsBehind) {
    button(f, to, "back", {0, 0}, nullptr, 1);
    // Shifted by 0.5, this button spans x from -0.5 to 1.5 and so covers the centre of "back",
    // where the click goes.
    button(f, to, "front", {0.5f, 0}, nullptr, 2);
    // Later in the tree but lower in canvas order, and one that lets the pointer through.
    button(f, to, "low", {0, 0}, nullptr, 0);
    SceneObject& glass = element(f, "glass", {0, 0}, nullptr, 5);
    // The glass and the veil have the highest orders but let the pointer through, one by its own
    // image and the other by its group.
    glass.getPart<UiImage>()->setRaycastTarget(false);
    SceneObject& veil = element(f, "veil", {0, 0}, nullptr, 6);
    veil.addPart<UiGroup>().setBlocksPointer(false);
    f.clickUi(*f.runtime.findObject("back"));
    EXPECT_EQ(to.calls, (Trace{"Picked front"}));
}

TEST_F(Ui, BindingEntriesFollowThePressAndTheDragKeepsItsObject) {
    SceneObject& item = element(f, "item");
    auto& group = item.addPart<UiGroup>();
    auto& binding = item.addPart<UiEventBinding>();
    auto entry = [&](UiEventKind kind, const std::string& say) {
        binding.entries().push_back({kind, {}});
        binding.entries().back().listeners.add(to.object(), "Receiver", "Say", say);
    };
    entry(UiEventKind::PointerDown, "down");
    // Two entries for EndDrag, set apart in the list, show that entries of one kind all run, in
    // list order.
    entry(UiEventKind::EndDrag, "endDragZoom");
    entry(UiEventKind::BeginDrag, "begin");
    entry(UiEventKind::Drag, "drag");
    entry(UiEventKind::EndDrag, "endDrag");
    entry(UiEventKind::PointerUp, "up");
    entry(UiEventKind::Click, "click");
    f.clickUi(item);
    // std::exchange hands over the calls and empties the list, so the drag below starts with a
    // clean trace.
    EXPECT_EQ(std::exchange(to.calls, {}), (Trace{"Say down", "Say up", "Say click"}));

    f.press(item);
    // The first move produces both the begin and a drag event in the same step.
    f.drag(Vec2{700, 400});
    // Hidden and not taking the pointer, the dragged item still hears its drag.
    group.setBlocksPointer(false);
    f.drag(Vec2{1000, 100});
    f.run(1); // held still: no drag event
    f.release();
    // The pointer-up comes before the end of the drag, and there is no click after a release away
    // from the item.
    EXPECT_EQ(to.calls, (Trace{"Say down", "Say begin", "Say drag", "Say drag", "Say up", "Say endDragZoom",
                               "Say endDrag"}));
}

TEST_F(Ui, ClicksBubbleToTheNearestHandlerAndWorldHooksStillRun) {
    struct Idle : SceneScript {};
    SceneObject& custom = element(f, "custom");
    custom.addPart<HookProbe>().label = "custom";
    SceneObject& label = element(f, "label", {}, &custom);
    label.addPart<Idle>(); // a script without onUiClick does not take the click
    // The world object lies under the label at the same point. The UI does not keep the press from
    // it, and its hooks run before the click is handed out.
    SceneObject& world = f.object("world");
    world.addPart<HitBox>();
    world.addPart<HookProbe>().label = "world";
    HookTrace trace;
    f.clickUi(label);
    // The label has no handler for the click, so it goes up to its parent "custom". That one has
    // no HitBox and hears no world press.
    EXPECT_EQ(trace.take(), (Trace{"world.press", "world.release", "custom.uiClick"}));
}
