/*
 * Runs what happens when a salon tool is picked up or let go. Both entry points wrap the tool and
 * the level in an Act and pass it to runRow, which looks the tool's name up in the press or the
 * release table and calls the function found there; a tool without a row is tried as a spray can
 * by its tag. The rows keep no state of their own: turn flags, counters, sounds and the hint hand
 * belong to level1, so a press and its release agree through the level.
 */
#include "levels/hair/level1/level1ToolTables.h"

#include <string_view>

#include "levels/common/HintHand.h"
#include "shell/helpers/IndexName.h"
#include "levels/common/ToolParts.h"
#include "levels/hair/level1/level1.h"
#include "levels/hair/level1/level1DragTool.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/core/Index.h"
#include "platform/core/Log.h"
#include "shell/behaviours/ScaleHelper2.h"

namespace game {

namespace {

const std::string kHeadClip = "handIndiHead";

// The verbs of the two tables, on one tool of the level.
struct Act {
    level1DragTool& drag;
    level1& c;
    rt::SceneObject& tool = drag.object();

    // Looked up afresh on each call, so press and release reach the same spot as long as
    // magnifierCount does not change between them. The result is dereferenced at once, so the
    // count must name a filled entry of damageHair.
    rt::SceneObject& spot() const { return *rt::at(c.damageHair, c.magnifierCount); }

    void hintAtHead() const { game::hintAtHead(*c.handIndi, kHeadClip); }
    // The head clip is chosen before the hand is hidden, because the steamerBtn release just sets
    // the hand active again and picks no clip itself.
    void hintHidden() const {
        c.handIndi->requirePart<rt::ClipPlayer>().setCurrentClip(kHeadClip);
        hintHide(*c.handIndi);
    }
    // The offset is added to the spot's own position: a spot at (1, 2) with -1.2 and 0.8 puts the
    // hand at (-0.2, 2.8), with z unchanged.
    void hintAtSpot(rt::SceneObject& at, float dx, float dy) const {
        hintAt(*c.handIndi, at.position() + rt::Vec3{dx, dy, 0});
    }
    // Hint off, pulse on.
    void hintOffPulseOn() const {
        hintHide(*c.handIndi);
        tool.requirePart<ScaleHelper2>().setEnabled(true);
    }
    void tip(bool on) const { setTip(tool, on); }
    void head(bool on) const { setHitBox(*c.headCollider, on); }
    void pose(float s, float rz) const { setPose(tool, s, rz); }
    void order(int n) const { setSortingOrder(tool, n); }
    void eyes(bool on) const { c.eyeBlink2->setActive(on); }
    // The styling tools hold the grid still while they are used.
    void gridFreeze() const {
        tip(true);
        c.gridTools1->setHorizontal(false);
    }
    // Moves the tool's parent, not the tool, so the whole holder becomes the last among its
    // siblings.
    void toFront() const { parentOf(tool).setAsLastSibling(); }
    // The routine is started on the drag tool, not on the level. Release rows that follow a
    // gridFreeze press call this to hand the grid back.
    void enableScroll() const { drag.startRoutine(drag.enableScroll()); }
};

using Row = std::pair<std::string_view, void (*)(const Act&)>;

// Names are compared exactly, so spellings such as "megnifier" and "straightner" must stay equal
// to the object names. A new tool normally needs a row here and one in kReleaseRows.
const Row kPressRows[] = {
    {"shampoo",
     [](const Act& a) {
         a.hintAtHead();
         a.tip(true);
         a.pose(0.85f, 0);
         a.order(70);
         a.eyes(true);
     }},
    {"shower",
     [](const Act& a) {
         a.hintAtHead();
         a.tip(true);
         a.pose(0.7f, 0);
         a.order(70);
         a.eyes(true);
     }},
    {"towel",
     [](const Act& a) {
         a.hintAtHead();
         // The towel opens the head's hit box where the shampoo opens its own tip; the release row
         // has to close the same one.
         a.head(true);
         a.pose(0.7f, -21);
         a.order(70);
         a.eyes(true);
     }},
    {"maskBrush",
     [](const Act& a) {
         a.hintAtHead();
         a.tip(true);
         a.pose(1.1f, 0);
         a.order(70);
         a.eyes(true);
     }},
    {"dryer",
     [](const Act& a) {
         a.hintAtHead();
         a.head(true);
         a.pose(0.9f, -44);
         a.order(70);
         a.eyes(true);
     }},
    {"conditioner",
     [](const Act& a) {
         a.hintAtHead();
         a.head(true);
         a.pose(0.9f, 0);
         a.order(70);
     }},
    {"handRub1",
     [](const Act& a) {
         a.hintHidden();
         a.head(true);
     }},
    {"megnifier",
     [](const Act& a) {
         rt::SceneObject& spot = a.spot();
         a.hintAtSpot(spot, -1.2f, 0.8f);
         setRotationZ(a.tool, 0);
         setHitBox(spot, true);
     }},
    {"oil",
     [](const Act& a) {
         rt::SceneObject& spot = a.spot();
         a.hintAtSpot(spot, -1.2f, 0.8f);
         setUniformScale(a.tool, 0.9f);
         setRotationZ(a.tool, 0);
         setHitBox(spot, true);
     }},
    {"handRub",
     [](const Act& a) {
         rt::SceneObject& spot = a.spot();
         a.hintAtSpot(spot, 0, 1);
         setHitBox(spot, true);
     }},
    {"steamerBtn",
     [](const Act& a) {
         a.hintHidden();
         a.c.steamerWorkingFun();
         a.eyes(true);
     }},
    {"comb",
     [](const Act& a) {
         a.hintHidden();
         a.head(true);
         a.pose(1, -45);
         a.order(70);
     }},
    {"scissor",
     [](const Act& a) {
         // Scissor and grower test the same flag in opposite senses, so one of them responds at a
         // time. Their release rows repeat the test, so the flag must hold from press to release
         // for the undo to run.
         if (!a.c.isScissorTurn) return;
         a.gridFreeze();
         a.toFront();
     }},
    {"grower",
     [](const Act& a) {
         if (a.c.isScissorTurn) return;
         a.gridFreeze();
         a.toFront();
     }},
    {"curler",
     [](const Act& a) {
         a.c.setHairCurlPos();
         a.gridFreeze();
     }},
    {"curler2",
     [](const Act& a) {
         a.c.setHairCurlPos2();
         a.gridFreeze();
     }},
    {"curler3",
     [](const Act& a) {
         a.c.setHairCurlPos3();
         a.gridFreeze();
     }},
    {"straightner",
     [](const Act& a) {
         a.c.setHairStraightPos();
         a.gridFreeze();
     }},
    {"straightner2",
     [](const Act& a) {
         a.c.setHairStraightPos2();
         a.gridFreeze();
     }},
};

// A spray can is named by its colour index; a name that is no index changes nothing.
void pressSpray(const Act& a) {
    // A can named "3" sets colorCount to 3, the number TickBtnPress later compares with the
    // target's colour. The count is stored before sprayClick, so the click already runs with the
    // new colour.
    std::optional<int> index = parseIndex(a.tool.name);
    if (!index) {
        rt::logLine(a.tool.path() + ": spray name \"" + a.tool.name + "\" is not a colour index");
        return;
    }
    a.c.colorCount = *index;
    a.c.sprayClick();
    a.gridFreeze();
}

// The curlers and straighteners let go alike.
void releaseStyler(const Act& a) {
    // Five rows share this, and the straighteners stop curlerSound too, so a separate sound for
    // them would need its own release function.
    a.tip(false);
    a.c.curlerSound->stop();
    a.enableScroll();
}

const Row kReleaseRows[] = {
    {"shampoo",
     [](const Act& a) {
         a.hintOffPulseOn();
         a.tip(false);
         a.pose(0.8f, 0);
         a.order(70);
         a.c.dropSound->stop();
         stopChildEffect(a.tool, 1);
         a.eyes(false);
     }},
    {"shower",
     [](const Act& a) {
         a.hintOffPulseOn();
         a.tip(false);
         a.pose(0.5f, 0);
         a.order(70);
         a.c.showerSound->stop();
         stopChildEffect(a.tool, 1);
         a.eyes(false);
     }},
    {"towel",
     [](const Act& a) {
         a.hintOffPulseOn();
         a.head(false);
         a.pose(0.6f, -21);
         a.c.rubSound->stop();
         a.eyes(false);
     }},
    {"conditioner",
     [](const Act& a) {
         a.hintOffPulseOn();
         a.head(false);
         a.pose(0.8f, 0);
         stopChildEffect(a.tool, 0);
         a.c.dropSound->stop();
         a.eyes(false);
     }},
    {"maskBrush",
     [](const Act& a) {
         a.hintOffPulseOn();
         a.tip(false);
         a.pose(1, 0);
         a.order(70);
         a.c.rubSound->stop();
         a.eyes(false);
     }},
    {"dryer",
     [](const Act& a) {
         a.hintOffPulseOn();
         a.head(false);
         a.pose(0.8f, 0);
         stopChildEffect(a.tool, 0);
         a.c.dryerSound->stop();
         // dryerRub switches this object on at each contact, so letting go midway through the step
         // has to switch it off.
         a.c.hairDryer->setActive(false);
         a.eyes(false);
     }},
    {"handRub1",
     [](const Act& a) {
         a.hintOffPulseOn();
         a.head(false);
         a.c.rubSound->stop();
     }},
    {"megnifier",
     [](const Act& a) {
         a.hintOffPulseOn();
         setHitBox(a.spot(), false);
         // Back to the tilted rest; the press row turned the tool upright to 0.
         setRotationZ(a.tool, -50);
     }},
    {"oil",
     [](const Act& a) {
         a.hintOffPulseOn();
         setHitBox(a.spot(), false);
         a.pose(0.8f, 0);
         a.c.dropSound->stop();
         stopChildEffect(a.tool, 0);
     }},
    // The spot's area stays on: rubbing goes on while the hand glides over it.
    {"handRub", [](const Act& a) { a.hintOffPulseOn(); }},
    {"steamerBtn",
     [](const Act& a) {
         a.c.handIndi->setActive(true);
         a.c.steamerWorkingStopFun();
     }},
    {"comb",
     [](const Act& a) {
         a.hintOffPulseOn();
         a.head(false);
         a.pose(0.9f, -45);
         a.c.hairParticle->stop();
         a.c.combSound->stop();
     }},
    {"scissor",
     [](const Act& a) {
         if (!a.c.isScissorTurn) return;
         a.tip(false);
         a.c.scissorSound->stop();
         a.c.scissor->requirePart<rt::ClipPlayer>().stop();
         a.enableScroll();
     }},
    {"grower",
     [](const Act& a) {
         // Mirrors the press test: during the scissor's turn the grower was never set up, so there
         // is nothing to undo.
         if (a.c.isScissorTurn) return;
         a.tip(false);
         a.c.spraySound->stop();
         stopChildEffect(a.tool, 1);
         a.enableScroll();
     }},
    {"curler", releaseStyler},
    {"curler2", releaseStyler},
    {"curler3", releaseStyler},
    {"straightner", releaseStyler},
    {"straightner2", releaseStyler},
};

void releaseSpray(const Act& a) {
    a.tip(false);
    stopChildEffect(a.tool, 1);
    a.c.spraySound->stop();
    a.enableScroll();
}

const std::string kSprayTag = "dummy3";

// The table length is deduced, so rows can be added without touching a count. The first matching
// name wins and returns, so a tagged object that also has a row never reaches the spray function;
// with neither name nor tag, nothing happens.
template <size_t N> void runRow(const Row (&rows)[N], const Act& act, void (*spray)(const Act&)) {
    for (const Row& row : rows)
        if (row.first == act.tool.name) return row.second(act);
    if (act.tool.compareTag(kSprayTag)) spray(act);
}

} // namespace

// The Act is a temporary made of references and lives until runRow returns, so a row must not keep
// it for later use.
void runPressSetUp(level1DragTool& tool, level1& ctrl) {
    runRow(kPressRows, Act{tool, ctrl}, pressSpray);
}

void runReleaseUndo(level1DragTool& tool, level1& ctrl) {
    runRow(kReleaseRows, Act{tool, ctrl}, releaseSpray);
}

} // namespace game
