/*
 * Sets up the scene when a cake tool is picked up and undoes it when the tool is let go. A press
 * or release wraps the tool and the controller in an Act, then walks one static table and calls
 * the matching half of each row that fits the tool. Many rows share one pattern: during the hold
 * the target's hit area is on and the tool's own pulse off, and the release swaps them. The rows
 * store nothing themselves, so a release finds its target afresh from the tool's name or the
 * controller's counters.
 */
#include "levels/cake/level5/level5ToolTables.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "levels/cake/level5/level5.h"
#include "levels/cake/level5/level5DragTool.h"
#include "levels/common/HintHand.h"
#include "levels/common/ToolParts.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/core/Index.h"
#include "platform/core/Log.h"
#include "platform/draw/SpriteView.h"
#include "platform/tween/Tweens.h"
#include "shell/behaviours/ScaleHelper2.h"
#include "shell/helpers/IndexName.h"

namespace game {

namespace {

using rt::SceneObject;

const std::string kHintMachine = "handIndiMachine";
const std::string kHintBowl = "handIndiBowl";
const std::string kHintStove = "handIndiStove2";

constexpr rt::Vec3 kOverGlueTarget{0, 0.9f, 0};
constexpr rt::Vec3 kOverDollCake{0, 1.3f, 0};
constexpr float kMixerTilt = 36;
// Above kMixerRestOrder, so a held item draws over a mixer lying on the table.
constexpr int kHeldItemOrder = 80;
constexpr int kMixerRestOrder = 51;

void pulse(SceneObject& object, bool on) {
    object.requirePart<ScaleHelper2>().setEnabled(on);
}

// The verbs of the table, on one pressed object of the level.
struct Act {
    level5DragTool& drag;
    level5& c;
    // Filled by its own initialiser, so Act{tool, ctrl} gives just the first two members. It must
    // stay declared below drag, because members are initialised in the order they are declared.
    SceneObject& tool = drag.object();

    void hintClip(const std::string& clip) const { hintAtHead(*c.handIndi, clip); }
    void hintHidden() const { hintHide(*c.handIndi); }
    void hintShown() const { c.handIndi->setActive(true); }
    // Shown at a world point, the clip and the rotation as they are.
    void hintPlaced(rt::Vec3 worldPos) const {
        // Switched on as well as moved, since an earlier row may have left the hand hidden.
        c.handIndi->setActive(true);
        c.handIndi->setPosition(worldPos);
    }
    void ownPulse(bool on) const { pulse(tool, on); }
    // A target's hit area with the own pulse the other way round: on while the tool is held.
    void target(SceneObject& t, bool held) const {
        setHitBox(t, held);
        ownPulse(!held);
    }
    // Read from glueCount at the moment of the call: if the count moves on during a hold, the
    // release acts on the next shape, not on the one the press opened.
    SceneObject& glueTarget() const { return *rt::at(c.shapes, c.glueCount); }
    rt::Vec3 overDollCake() const { return c.dollCake->position() + kOverDollCake; }
    void clipsStopped() const { c.tableItems->requirePart<rt::ClipPlayer>().stop(); }
};

// A cutter or tray item is named by its index into its shadows and its items; a name that is no
// index of both changes nothing.
std::optional<int> itemIndex(const Act& a, const level5::Objects& shadows, const level5::Objects& items) {
    // The index must fit both arrays because callers use it on each. With four shadows and three
    // items the name "3" fits the shadows but not the items, so it is logged and refused.
    std::optional<int> i = parseIndex(a.tool.name);
    if (!i || *i >= static_cast<int>(shadows.size()) || *i >= static_cast<int>(items.size())) {
        rt::logLine(a.tool.path() + ": item name \"" + a.tool.name + "\" is not an index of its items");
        return std::nullopt;
    }
    return i;
}

// Shows the item's shadow as its drop place and opens that shadow's hit area. A name that gives no
// index returns before any change, and releaseItem refuses the same name, so the two stay in step.
void pressItem(const Act& a, const char* line, const level5::Objects& shadows, const level5::Objects& items) {
    rt::logLine(line);
    std::optional<int> i = itemIndex(a, shadows, items);
    if (!i) return;
    a.c.itemCount = *i;
    SceneObject& shadow = *shadows[*i];
    shadow.setActive(true);
    setHitBox(shadow, true);
    pulse(*items[*i], false);
    // Saved before the held order is written. The other way round the release would put back 80:
    // an item at order 12 goes to 80 here and returns to 12 in releaseItem.
    a.drag.itemOrder = a.tool.requirePart<rt::SpriteView>().sortingOrder();
    setSortingOrder(a.tool, kHeldItemOrder);
}

void releaseItem(const Act& a, const level5::Objects& shadows, const level5::Objects& items) {
    // Worked out again from the name rather than read from itemCount, so the release undoes the
    // item in hand even if the controller's count has changed since.
    std::optional<int> i = itemIndex(a, shadows, items);
    if (!i) return;
    SceneObject& shadow = *shadows[*i];
    shadow.setActive(false);
    setHitBox(shadow, false);
    pulse(*items[*i], true);
    setSortingOrder(a.tool, a.drag.itemOrder);
}

// Shared by the spoon and the grander: both stir through bowlCollider, whose hit area is on just
// for the hold, and both tilt by 36 degrees. What differs between them is in their release rows.
void pressMixer(const Act& a) {
    a.c.arrow->setActive(true);
    a.hintClip(kHintBowl);
    a.target(*a.c.bowlCollider, true);
    setRotationZ(a.tool, kMixerTilt);
}

// The mixer's release: its bowl layers stop where they are and it lies down on the table.
void releaseMixer(const Act& a, std::initializer_list<int> layers, float restZ) {
    // Each mixer passes the layers to halt: 0 to 3 for the spoon, 3 and 4 for the grander, so
    // layer 3 belongs to both lists.
    for (int i : layers) rt::stopTweens(*rt::at(a.c.bowlItems, i));
    a.c.arrow->setActive(false);
    a.hintHidden();
    a.target(*a.c.bowlCollider, false);
    setRotationZ(a.tool, restZ);
    setSortingOrder(a.tool, kMixerRestOrder);
    a.c.mixParticle->stop();
}

// Serves as both halves of the knife2 row, so the release places the hint again, over wherever the
// cake stands by then.
void pressKnife2(const Act& a) {
    a.hintPlaced(a.overDollCake());
    setTip(a.tool, true);
    a.ownPulse(false);
}

// The handlers are plain function pointers, so the lambdas in the table cannot capture anything
// and reach the scene through the Act alone. The string views point at literals, which live as
// long as the program.
struct Row {
    std::vector<std::string_view> names;
    std::string_view tag;
    void (*press)(const Act&);
    void (*release)(const Act&);

    bool matches(const SceneObject& o) const {
        for (std::string_view n : names)
            if (o.name == n) return true;
        // The empty-tag test keeps rows chosen by name alone from also matching every object that
        // has no tag.
        return !tag.empty() && o.tag() == tag;
    }
};

const std::vector<Row>& rows() {
    // Built once, at the first press or release, and shared by both; later calls get the same
    // table.
    static const std::vector<Row> table{
        {{"choclate"},
         {},
         [](const Act& a) {
             a.hintClip(kHintMachine);
             // The tool can be dropped on the machine just while it is held; outside the hold the
             // machine's hit area is off.
             a.target(*a.c.machine, true);
         },
         [](const Act& a) {
             a.hintHidden();
             a.target(*a.c.machine, false);
         }},
        {{"handle"},
         {},
         [](const Act& a) {
             a.hintHidden();
             a.c.machineAqkingFun();
         },
         [](const Act& a) {
             a.hintShown();
             // Runs after the hint is switched on and calls hintBack itself, so the member has the
             // last word on the hand. The stove's row keeps the same order.
             a.c.machine2WorkingStopFun();
         }},
        {{"stove"},
         {},
         [](const Act& a) {
             a.hintHidden();
             a.c.stoveAqkingFun();
         },
         [](const Act& a) {
             a.hintShown();
             a.c.StoveWorkingStopFun();
         }},
        {{"doughBtn"},
         {},
         [](const Act& a) {
             a.hintHidden();
             a.c.doughAqkingFun();
         },
         [](const Act& a) {
             a.hintShown();
             a.c.doughWorkingStopFun();
         }},
        {{"powder", "powder2", "jug", "milk", "egg", "sugar"},
         {},
         [](const Act& a) {
             a.hintClip(kHintBowl);
             // Six tools share this row because each of them is dropped on the same bowl.
             a.target(*a.c.bowl, true);
         },
         [](const Act& a) {
             a.hintHidden();
             a.target(*a.c.bowl, false);
         }},
        {{"spoon"},
         {},
         pressMixer,
         [](const Act& a) {
             releaseMixer(a, {0, 1, 2, 3}, -kMixerTilt);
             a.c.mixSound->stop();
         }},
        {{"grander"},
         {},
         pressMixer,
         [](const Act& a) {
             releaseMixer(a, {3, 4}, 0);
             a.clipsStopped();
             a.c.granderSOund->stop();
         }},
        {{"bowl"},
         {},
         [](const Act& a) {
             a.hintClip(kHintStove);
             a.target(*a.c.stove, true);
         },
         [](const Act& a) {
             a.hintHidden();
             a.target(*a.c.stove, false);
         }},
        {{"roller"},
         {},
         [](const Act& a) {
             a.hintHidden();
             a.target(*a.c.doughcake, true);
         },
         [](const Act& a) {
             // The release halts the dough where the roller left it, and the clip, sound and
             // particles with it, so nothing runs on with the roller out of hand.
             rt::stopTweens(*a.c.doughcake);
             a.hintHidden();
             a.target(*a.c.doughcake, false);
             a.clipsStopped();
             a.c.rollerSound->stop();
             a.c.dougParticle->stop();
         }},
        {{},
         "pot",
         [](const Act& a) { pressItem(a, "pot", a.c.itemsShadow, a.c.itemP); },
         [](const Act& a) { releaseItem(a, a.c.itemsShadow, a.c.itemP); }},
        {{"glue"},
         {},
         [](const Act& a) {
             SceneObject& t = a.glueTarget();
             a.hintPlaced(t.position() + kOverGlueTarget);
             a.target(t, true);
         },
         // The target's hit area stays on.
         [](const Act& a) {
             a.hintHidden();
             // Set directly rather than through target(t, false), which would switch the area off;
             // that is why the pulse needs its own line.
             setHitBox(a.glueTarget(), true);
             a.ownPulse(true);
         }},
        {{"glitter"},
         {},
         [](const Act& a) {
             SceneObject& shape = *rt::at(a.c.shapes, 0);
             shape.child(0).setActive(true);
             // Child 4 is the first of the colours: colorTurn 0 shows child 4 and colorTurn 2
             // shows child 6. The release reaches the same child as long as colorTurn has not
             // changed in between.
             shape.child(a.c.colorTurn + 4).setActive(true);
             setTip(a.tool, true);
             a.ownPulse(false);
             setRotationZ(a.tool, 90);
         },
         [](const Act& a) {
             a.hintHidden();
             SceneObject& shape = *rt::at(a.c.shapes, 0);
             shape.child(a.c.colorTurn + 4).setActive(false);
             shape.child(0).setActive(true);
             setTip(a.tool, false);
             a.ownPulse(true);
             // The tool counts its effects from child 1, unlike the shape, which starts at 4:
             // colorTurn 2 stops effect child 3.
             stopChildEffect(a.tool, a.c.colorTurn + 1);
             setRotationZ(a.tool, 0);
             a.c.dropSound->stop();
         }},
        {{"knife"},
         {},
         [](const Act& a) {
             // The cake holds each cut's hit area at knifeCount and what is shown for it two
             // places further on: for knifeCount 1, child 1 takes the knife and child 3 is shown.
             a.c.dollCake->child(a.c.knifeCount + 2).setActive(true);
             a.target(a.c.dollCake->child(a.c.knifeCount), true);
         },
         [](const Act& a) {
             a.c.dollCake->child(a.c.knifeCount + 2).setActive(false);
             a.target(a.c.dollCake->child(a.c.knifeCount), false);
         }},
        // The release leaves the tip on and the pulse off: the tip still creams while it glides.
        {{"knife2"}, {}, pressKnife2, pressKnife2},
        {{},
         "band",
         [](const Act& a) { pressItem(a, "band", a.c.itemsShadow2, a.c.itemP2); },
         [](const Act& a) { releaseItem(a, a.c.itemsShadow2, a.c.itemP2); }},
        {{"cone"},
         {},
         [](const Act& a) {
             // decConeTurn picks the shadow for the current turn. No hit area is switched here,
             // unlike in the item rows.
             rt::at(a.c.shadowDec, a.c.decConeTurn)->setActive(true);
             setTip(a.tool, true);
             a.ownPulse(false);
         },
         // The pulse stays off.
         [](const Act& a) {
             rt::at(a.c.shadowDec, a.c.decConeTurn)->setActive(false);
             setTip(a.tool, false);
         }},
        {{}, "dummy", [](const Act& a) { a.c.EatFun(); }, [](const Act&) {}},
    };
    return table;
}

} // namespace

void runPressRows(level5DragTool& tool, level5& ctrl) {
    Act act{tool, ctrl};
    // No break after a match: a tool named "bowl" with the tag "pot" would run both rows, the
    // bowl's first. A tool that fits no row changes nothing.
    for (const Row& row : rows())
        if (row.matches(act.tool)) row.press(act);
}

void runReleaseRows(level5DragTool& tool, level5& ctrl) {
    Act act{tool, ctrl};
    // Walks the table in the same order as the press, not backwards, so rows that could match
    // together must not rely on being undone in reverse.
    for (const Row& row : rows())
        if (row.matches(act.tool)) row.release(act);
}

} // namespace game
