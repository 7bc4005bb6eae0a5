/*
 * Sets up the spa's tools on press and undoes that on release, driven by two tables of rows. Each
 * row says which tools it is for, whether it needs the controller, and what to run. runRows walks
 * a whole table and runs each row that fits, sharing one ToolCall so that the controller is looked
 * up at most once per press or release. Where press and release mirror each other, both tables
 * call the same helper with held true or false. The current nail, head and strip come from
 * counters in Level1Manager.
 */
#include "levels/spa/Level1Manager/DragRows.h"

#include <initializer_list>
#include <string_view>
#include <vector>

#include "levels/common/ContactTable.h"
#include "levels/common/HintHand.h"
#include "levels/common/ToolParts.h"
#include "levels/spa/Level1Manager/Drag.h"
#include "levels/spa/Level1Manager/Level1Manager.h"
#include "platform/core/Index.h"
#include "platform/draw/SpriteView.h"
#include "platform/tween/Tweens.h"
#include "shell/behaviours/ScaleHelper2.h"
#include "shell/sound/SoundsManagerr.h"

namespace game {

namespace {

// One press or release of a tool: the tool, and the controller looked up once, when a row
// that needs it matches.
class ToolCall {
public:
    explicit ToolCall(Drag& drag) : drag_(drag) {}

    rt::SceneObject& tool() const { return drag_.object(); }
    bool named(std::string_view n) const { return tool().name == n; }
    // Valid only after findController() has returned true, which runRows makes sure of for rows
    // marked Need::controller.
    Level1Manager& c() const { return *c_; }
    bool findController() {
        // A separate flag records the lookup, because null is a result too: without it, each
        // further row would search and log again.
        if (!looked_) {
            c_ = drag_.controller();
            looked_ = true;
        }
        return c_ != nullptr;
    }
    SoundsManagerr* sounds() const { return drag_.sounds(); }

    // Demands the part, so it suits just the tools that carry a ScaleHelper2. A row whose tool may
    // have lost it uses getPart instead.
    void pulse(bool on) const { tool().requirePart<ScaleHelper2>().setEnabled(on); }
    void tip(bool on) const { setTip(tool(), on); }
    void turn(float rz) const { setRotationZ(tool(), rz); }
    void sprite(bool on) const { tool().requirePart<rt::SpriteView>().setEnabled(on); }
    void childSprite(bool on) const { tool().child(0).requirePart<rt::SpriteView>().setEnabled(on); }
    void hintHidden() const { hintHide(*c().handIndi); }

private:
    Drag& drag_;
    Level1Manager* c_ = nullptr;
    bool looked_ = false;
};

// A row marked tool runs even with no controller in the scene, so its code must not call c().
enum class Need { tool, controller };

// Which tools a row is for: by name (any of several) or by tag; some rows stand only while the
// tool's step is not over.
struct Match {
    MatchBy by;
    // Views, not copies, so the text has to outlive the table. The string literals used here do.
    std::vector<std::string_view> values;
    bool unlessDone = false;
};
Match named(std::initializer_list<std::string_view> names) {
    return {MatchBy::name, names};
}
Match namedUnlessDone(std::string_view name) {
    return {MatchBy::name, {name}, true};
}
Match tagged(std::string_view tag) {
    return {MatchBy::tag, {tag}};
}

// run is a plain function pointer, so a row's lambda cannot capture anything and takes all it
// needs from the ToolCall.
struct Row {
    Match match;
    Need need;
    void (*run)(ToolCall&);
};

bool matches(const Match& m, const rt::SceneObject& tool) {
    // Tested first, so it overrules the name: "filer" tagged "done" does not match its release
    // row.
    if (m.unlessDone && tool.compareTag("done")) return false;
    for (std::string_view v : m.values)
        if (m.by == MatchBy::tag ? tool.tag() == v : tool.name == v) return true;
    return false;
}

void runRows(Drag& drag, const std::vector<Row>& rows) {
    ToolCall call(drag);
    // Does not stop at the first match. A tool tagged "tool" and named "cutter" would run both
    // rows, in table order.
    for (const Row& row : rows) {
        if (!matches(row.match, drag.object())) continue;
        // Skips just this row, so later rows that need only the tool still run.
        if (row.need == Need::controller && !call.findController()) continue;
        row.run(call);
    }
}

constexpr auto tool = Need::tool;
constexpr auto ctrl = Need::controller;

rt::SceneObject& currentNailCut(const ToolCall& a) {
    // nailCounter serves the cutter and the filer alike. It is read at each call, so press and
    // release address the same nail only while the counter stands still.
    return *rt::at(a.c().nailCut, a.c().nailCounter);
}
rt::SceneObject& currentNailFile(const ToolCall& a) {
    return *rt::at(a.c().nailFile, a.c().nailCounter);
}
rt::SceneObject& currentHead(const ToolCall& a) {
    return *rt::at(a.c().bHeads, a.c().circleCount);
}
// The strip the strip tool lays next, while there is one.
rt::SceneObject* nextStrip(const ToolCall& a) {
    // Children 0 to 5 are the strips, six in all. At 6 there is none left, so both strip rows have
    // to handle null.
    return a.c().stripCouner <= 5 ? &a.c().stParent->child(a.c().stripCouner) : nullptr;
}

// What a press sets up (held) and its release undoes, for the tools where the two mirror each
// other.
void pingpongHeld(ToolCall& a, bool held) {
    a.c().pingpongHand->setActive(held);
    // One way only: PetalHand is hidden by the press and not shown again by the release.
    if (held) a.c().PetalHand->setActive(false);
}
void showerSprayHeld(ToolCall& a, bool held) {
    // The spray comes before the sound check, so it still works when there is no sound holder or
    // shower sound.
    a.tool().child(0).setActive(held);
    SoundsManagerr* s = a.sounds();
    if (!s || !s->ShowerSound.get()) return;
    if (held)
        s->ShowerSound->play();
    else
        s->ShowerSound->stop();
}
void towelHeld(ToolCall& a, bool held) {
    // The towel's own picture and its child 0 take turns: one is shown at rest, the other in the
    // hand.
    a.sprite(!held);
    a.tool().child(0).setActive(held);
}
void nailShadowHeld(ToolCall& a, bool held) {
    a.c().DamagedNailShadow->setActive(held);
}
void oilBottleHeld(ToolCall& a, bool held) {
    rt::tweenRotate(a.tool(), {0, 0, held ? -45.0f : 0.0f}, 0.5f);
}
// A tool aimed at one target: the hint points there and the target takes contacts while held.
void aimedHeld(ToolCall& a, bool held, rt::SceneObject& target, rt::Vec3 offset) {
    // The offset matters only while held, which is why a release may pass an empty one.
    if (held)
        a.c().showHint(target, offset, 90);
    else
        a.hintHidden();
    // The target takes contacts just while its tool is held, so a tool gliding home past it has no
    // effect.
    setHitBox(target, held);
}
// A tool with a tip, turned while it works.
void tipToolHeld(ToolCall& a, bool held, float rz) {
    // Pulse and tip are opposites: a held tool stands still and can touch, a resting one pulses
    // and cannot. Angle 0 is the rest position.
    a.pulse(!held);
    a.tip(held);
    a.turn(held ? rz : 0);
}
void cRemoverHeld(ToolCall& a, bool held) {
    // Hidden on press as well as on release, since this tool shows no hint of its own.
    a.hintHidden();
    tipToolHeld(a, held, -75);
}
void filerHeld(ToolCall& a, bool held) {
    aimedHeld(a, held, currentNailFile(a), {-0.2f, -0.2f, 0});
    tipToolHeld(a, held, 64);
}
void hRemoverHeld(ToolCall& a, bool held) {
    // The release hides no hint here; the contact row for "collider2" does so once the head is
    // touched.
    if (held) a.c().showHint(currentHead(a), {-0.2f, -0.5f, 0}, 90);
    setHitBox(currentHead(a), held);
    tipToolHeld(a, held, -75);
    // The reverse of the face tools: eyeClose1 is off while this tool is held and on again after
    // the release.
    a.c().eyeClose1->setActive(!held);
}
// The lotion and perfume applicators: the hint is hidden but placed at the target.
void applicatorHeld(ToolCall& a, bool held, rt::SceneObject& target, rt::Vec3 offset) {
    a.hintHidden();
    // The offset is in world units from the target: a face at (0, 0) puts the hint at (-0.3, 1.4)
    // for the lotion.
    if (held) placeHint(*a.c().handIndi, target.position() + offset, 90);
    setHitBox(target, held);
    a.pulse(!held);
    if (!held) stopChildEffect(a.tool(), 0);
}
void lotion2Held(ToolCall& a, bool held) {
    applicatorHeld(a, held, *a.c().faceCollider, {-0.3f, 1.4f, 0});
    // Only the release has more to do: rubbing may have left the sound playing, and letting go has
    // to end it.
    if (held) return;
    if (SoundsManagerr* s = a.sounds()) s->rubSound->stop();
}
void perfume2Held(ToolCall& a, bool held) {
    applicatorHeld(a, held, *a.c().neckCollider, {-0.2f, 0, 0});
}
// The face soap, shower and towel: the hint over the face and the eyes closed while held.
void faceToolHeld(ToolCall& a, bool held) {
    Level1Manager& c = a.c();
    if (held) {
        c.showHint(*c.faceCollider, {0, 2.5f, 0}, 0);
        c.eyeClose1->setActive(true);
    } else {
        a.hintHidden();
        c.bubbleParticle->stop();
    }
    // "soap2" fits neither branch and gets just the shared part above. The shower works through
    // ShowerTool2, a separate object, and the towel through its own child sprite.
    if (a.named("shower2")) {
        setTip(*c.ShowerTool2, held);
        c.ShowerTool2->child(1).setActive(held);
    } else if (a.named("towel2")) {
        setHitBox(*c.faceCollider, held);
        a.sprite(!held);
        a.childSprite(held);
    }
}

const std::vector<Row>& pressRows() {
    // Built once and kept. None of these rows tests for "done", so a finished tool that is pressed
    // is still set up.
    static const std::vector<Row> rows{
        {tagged("tool"), ctrl, [](ToolCall& a) { pingpongHeld(a, true); }},
        {named({"FrontHandMove"}), ctrl,
         [](ToolCall& a) {
             // There is no matching release row, since the hand stays where it is let go and the
             // done button stays available.
             a.c().handIndication->setActive(false);
             a.c().DoneButton->setActive(true);
         }},
        {named({"shower"}), tool, [](ToolCall& a) { showerSprayHeld(a, true); }},
        {named({"towel"}), tool, [](ToolCall& a) { towelHeld(a, true); }},
        {named({"stripTool"}), ctrl,
         [](ToolCall& a) {
             // After the sixth strip there is nothing to show, and the press does nothing more.
             if (rt::SceneObject* strip = nextStrip(a)) strip->setActive(true);
         }},
        {tagged("apl"), ctrl, [](ToolCall& a) { a.c().StripClick(a.tool()); }},
        {named({"DamageNailTool"}), ctrl, [](ToolCall& a) { nailShadowHeld(a, true); }},
        {named({"OilBottle"}), tool, [](ToolCall& a) { oilBottleHeld(a, true); }},
        {named({"cutter"}), ctrl,
         [](ToolCall& a) {
             // The hit box goes on for the current nail only, so the cutter cannot cut one out of
             // turn.
             aimedHeld(a, true, currentNailCut(a), {-0.2f, -0.2f, 0});
             a.pulse(false);
         }},
        {named({"cRemover"}), ctrl, [](ToolCall& a) { cRemoverHeld(a, true); }},
        {named({"filer"}), ctrl, [](ToolCall& a) { filerHeld(a, true); }},
        {named({"hRemover"}), ctrl, [](ToolCall& a) { hRemoverHeld(a, true); }},
        {named({"lotion"}), ctrl, [](ToolCall& a) { a.c().lotion2BlinkFun(); }},
        {named({"lotion2"}), ctrl, [](ToolCall& a) { lotion2Held(a, true); }},
        {named({"perfume"}), ctrl, [](ToolCall& a) { a.c().perfume2BlinkFun(); }},
        {named({"perfume2"}), ctrl, [](ToolCall& a) { perfume2Held(a, true); }},
        {named({"soap2", "shower2", "towel2"}), ctrl, [](ToolCall& a) { faceToolHeld(a, true); }},
    };
    return rows;
}

const std::vector<Row>& releaseRows() {
    // Rows made with namedUnlessDone leave a tool alone if its step ended while it was held, so
    // the state set by the finished step is not undone.
    static const std::vector<Row> rows{
        {named({"stripTool"}), ctrl,
         [](ToolCall& a) {
             // A strip shown by the press but not laid goes again.
             rt::SceneObject* strip = nextStrip(a);
             // A laid strip was retagged "strip2" on contact, and the counter may already point to
             // the next one. The tag check hides just a strip that is still waiting.
             if (strip && strip->compareTag("strip")) strip->setActive(false);
         }},
        {tagged("tool"), ctrl, [](ToolCall& a) { pingpongHeld(a, false); }},
        {named({"shower"}), tool, [](ToolCall& a) { showerSprayHeld(a, false); }},
        {named({"towel"}), tool, [](ToolCall& a) { towelHeld(a, false); }},
        {named({"DamageNailTool"}), ctrl, [](ToolCall& a) { nailShadowHeld(a, false); }},
        {named({"OilBottle"}), tool, [](ToolCall& a) { oilBottleHeld(a, false); }},
        {named({"cutter"}), ctrl,
         [](ToolCall& a) {
             aimedHeld(a, false, currentNailCut(a), {});
             // The filer's arrival removes the cutter's pulse for good.
             if (auto* pulse = a.tool().getPart<ScaleHelper2>()) pulse->setEnabled(true);
         }},
        {namedUnlessDone("cRemover"), ctrl, [](ToolCall& a) { cRemoverHeld(a, false); }},
        {namedUnlessDone("filer"), ctrl, [](ToolCall& a) { filerHeld(a, false); }},
        {namedUnlessDone("hRemover"), ctrl, [](ToolCall& a) { hRemoverHeld(a, false); }},
        {namedUnlessDone("lotion2"), ctrl, [](ToolCall& a) { lotion2Held(a, false); }},
        {namedUnlessDone("perfume2"), ctrl, [](ToolCall& a) { perfume2Held(a, false); }},
        {named({"soap2", "shower2", "towel2"}), ctrl, [](ToolCall& a) { faceToolHeld(a, false); }},
    };
    return rows;
}

} // namespace

void runPressRows(Drag& drag) {
    runRows(drag, pressRows());
}

void runReleaseRows(Drag& drag) {
    // The "done" tag is judged at the moment of release. A tool that gets it within the following
    // second is dealt with by Drag::wait().
    runRows(drag, releaseRows());
}

} // namespace game
