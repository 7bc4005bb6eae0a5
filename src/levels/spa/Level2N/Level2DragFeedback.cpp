// What a press of a salon tool, a grid item or the photo tool sets up, and what its release
// undoes. Each test stands on its own; one that needs an instance the scene lacks says so and
// the others run.
#include <string_view>

#include "levels/common/ToolParts.h"
#include "levels/spa/Level2Manager/GridItemPreview.h"
#include "levels/spa/Level2Manager/Level2Manager.h"
#include "levels/spa/Level2N/Level2Drag.h"
#include "levels/spa/Level2N/Level2N.h"
#include "levels/spa/PictureManager/PictureManager.h"
#include "shell/behaviours/RotateHelper.h"
#include "shell/behaviours/ScaleHelper2.h"
#include "shell/sound/SoundsManagerr.h"

namespace game {

namespace {

constexpr float kRemoverAtWork = -75;

// A second name left out matches nothing, not even an object whose own name is empty.
bool named(const rt::SceneObject& o, std::string_view a, std::string_view b = {}) {
    return o.name == a || (!b.empty() && o.name == b);
}

void playIfAny(const Level2Drag& drag, rt::Ref<rt::SoundSource> SoundsManagerr::*field, bool on) {
    SoundsManagerr* s = drag.sounds();
    // Both the manager and the single sound may be absent; either way the press or release goes on
    // in silence.
    if (!s || !(s->*field)) return;
    if (on)
        (s->*field)->play();
    else
        (s->*field)->stop();
}

// The removers: the tip takes contacts and the tool turns while held.
void removerHeld(rt::SceneObject& tool, bool held) {
    // Everything but hRemover falls to the ScaleHelper2 branch, so callers must let only the two
    // removers through. The helper's state is the reverse of held: it runs while the tool lies
    // idle and is off in the hand.
    if (tool.name == "hRemover")
        tool.requirePart<RotateHelper>().setEnabled(!held);
    else
        tool.requirePart<ScaleHelper2>().setEnabled(!held);
    setTip(tool, held);
    setRotationZ(tool, held ? kRemoverAtWork : 0);
}

} // namespace

// The tests are not exclusive, and one tool can pass several. An hRemover tagged tool turns on
// handIndi, goes to work through removerHeld and turns on HandIndi2 as well. Tools that show a
// part of their own must have it as child 0.
void Level2Drag::pressTests() {
    rt::SceneObject& own = object();
    // A grid item without a preview skips this and is treated like any other object.
    if (own.compareTag("GridItem") && dragged)
        if (Level2Manager* c = nailArt()) pickGridItem(*c, own, *dragged);
    if (own.compareTag("tool") && !named(own, "scessor", "comb"))
        if (Level2N* c = salon()) c->handIndi->setActive(true);
    if (own.compareTag("ribbon"))
        if (Level2N* c = salon()) c->HandIndi2->setActive(true);
    if (named(own, "towel")) own.child(0).setActive(true);
    if (named(own, "shower", "shower2")) {
        playIfAny(*this, &SoundsManagerr::ShowerSound, true);
        own.child(0).setActive(true);
    }
    if (named(own, "Dryer")) {
        playIfAny(*this, &SoundsManagerr::DryerSound, true);
        own.child(0).setActive(true);
    }
    if (named(own, "steamer"))
        if (Level2N* c = salon()) c->steamerClick();
    if (own.compareTag("circle4")) {
        own.child(0).setActive(true);
        // The line is hidden while the tool is held; the release brings it back.
        if (PictureManager* p = photo()) p->LineRender->setActive(false);
    }
    if (named(own, "hRemover", "cRemover")) removerHeld(own, true);
    if (named(own, "finger12")) own.child(0).setActive(true);
    if (named(own, "EyeBrow", "hRemover"))
        if (Level2N* c = salon()) c->HandIndi2->setActive(true);
}

void Level2Drag::releaseSteps() {
    rt::SceneObject& own = object();
    if (own.compareTag("ribbon") || named(own, "EyeBrow", "hRemover"))
        if (Level2N* c = salon()) c->HandIndi2->setActive(false);
    if (named(own, "finger12")) own.child(0).setActive(false);
    // A remover tagged done skips the undo, so it keeps the angle, tip and helper state that the
    // press gave it.
    if (named(own, "hRemover", "cRemover") && !own.compareTag("done")) removerHeld(own, false);
    if (own.compareTag("circle4")) {
        own.child(0).setActive(false);
        if (PictureManager* p = photo()) p->LineRender->setActive(true);
    }
    if (own.compareTag("Lock"))
        if (Level2N* c = salon()) c->resetbtns(own);
    // This starts the glide home. A locked tool is left out, since park has set isStop and sent it
    // elsewhere with a slide that the glide would work against.
    if (!isStop) isDone = true;
    playIfAny(*this, &SoundsManagerr::LeaveSound, true);
    if (own.compareTag("GridItem") && dragged)
        if (Level2Manager* c = nailArt()) dropGridItem(*c, own);
    if (own.compareTag("tool")) {
        if (Level2N* c = salon()) c->handIndi->setActive(false);
        enableIfAny<ScaleHelper2>(own, true);
    }
    if (named(own, "towel")) own.child(0).setActive(false);
    if (named(own, "shower", "shower2")) {
        playIfAny(*this, &SoundsManagerr::ShowerSound, false);
        own.child(0).setActive(false);
    }
    if (named(own, "Dryer")) {
        own.child(0).setActive(false);
        // Hidden here too because a dryer released over the face is still overlapping it, so the
        // end contact has not come yet.
        if (Level2N* c = salon()) c->dryerHair->setActive(false);
        playIfAny(*this, &SoundsManagerr::DryerSound, false);
    }
}

} // namespace game
