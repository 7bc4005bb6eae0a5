// The hand's items: tone and nail shape, the grid items dropped on the hand's slots, and the
// tattoo tool's pass over its spots.
#include <array>

#include "levels/common/LevelTweens.h"
#include "levels/common/MaskSpots.h"
#include "levels/common/ProgressRules.h"
#include "levels/common/ToolParts.h"
#include "levels/spa/Level2Manager/Drag2.h"
#include "levels/spa/Level2Manager/Level2Manager.h"
#include "platform/core/Index.h"
#include "platform/core/Log.h"
#include "platform/physics/HitBox.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/UiEventSystem.h"
#include "shell/helpers/GrowSelected.h"
#include "shell/sound/SoundsManagerr.h"

namespace game {

namespace {

constexpr float kGrow = 0.1f;
constexpr rt::Vec3 kTattooDone{-2, -2.6f, 0};
constexpr SpotState kSpotsArmed{true, true, true};
// The tool rests this long after a pass before it can be used again.
constexpr float kTattooRest = 2;

const rt::Color kWhite{1, 1, 1, 1};

using Sprites = Level2Manager::Sprites;

// Sets are chosen by nail shape 0 to 5; any other value takes the first.
const Sprites& byShape(int shape, const std::array<const Sprites*, 6>& sets) {
    // The range test runs on the int before the cast, so a shape of -1 takes the first set instead
    // of becoming a huge index. Shape 5 takes the sixth set and 6 falls back to the first.
    return *sets[shape >= 0 && shape < 6 ? static_cast<size_t>(shape) : 0];
}

bool isLevel4() {
    return rt::runtime().activeSceneName() == "Level4";
}

} // namespace

// The braced array of pointers is gone after this statement, but the result refers to the member
// set behind the pointer, so it stays valid as long as the manager does. The next two methods work
// the same way.
const Sprites& Level2Manager::colourSet() const {
    return byShape(NailNumber, {&ColorSprites, &ColorSprites2, &ColorSprites3, &ColorSprites4, &ColorSprites5,
                                &ColorSprites6});
}

const Sprites& Level2Manager::patternSet() const {
    return byShape(NailNumber, {&PatternSprites, &PatternSprites2, &PatternSprites3, &PatternSprites4,
                                &PatternSprites5, &PatternSprites6});
}

const Sprites& Level2Manager::rainbowSet() const {
    return byShape(NailNumber, {&RainbowSprites, &RainbowSprites2, &RainbowSprites3, &RainbowSprites4,
                                &RainbowSprites5, &RainbowSprites6});
}

// Answers null for an unknown kind, so changeDummy tests the result. With level4Pattern true in
// the scene Level4, the first pattern set is taken whatever the nail shape.
const Sprites* Level2Manager::spritesOf(const std::string& kind, bool level4Pattern) const {
    if (kind == "bracelet") return &BraceletSprite;
    if (kind == "tatto") return &TattoSprite;
    if (kind == "ringF") return &ringFSprite;
    if (kind == "NailColor") return &colourSet();
    if (kind == "NailPattern") return level4Pattern && isLevel4() ? &PatternSprites : &patternSet();
    if (kind == "NailRainbow") return &rainbowSet();
    if (kind == "NailStone") return &StonesSprites;
    if (kind == "fingerring") return &RingSprites;
    return nullptr;
}

// Each name here must also be known to spritesOf, because ApplyDress dereferences that result
// without a null test once a slot is found. An empty slot reference counts as no slot.
rt::SceneObject* Level2Manager::slotNamed(const std::string& name) const {
    if (name == "bracelet") return braclet.get();
    if (name == "tatto") return tatto.get();
    if (name == "ringF") return ringF.get();
    return nullptr;
}

// Guards each use of decoNUmber as an index: with five sprites 4 passes and 5 does not, and an
// empty list lets nothing through.
bool Level2Manager::decoIndexIn(const Sprites& sprites, const std::string& kind) const {
    if (decoNUmber >= 0 && static_cast<size_t>(decoNUmber) < sprites.size()) return true;
    trace("item " + rt::toText(decoNUmber) + " is outside the " +
          rt::toText(static_cast<int>(sprites.size())) + " " + kind + " sprites; the sprite stays");
    return false;
}

void Level2Manager::IncreaseSize(rt::SceneObject& obj, rt::SceneObject& parent) {
    growSelected(obj, parent, tempSize, kGrow);
}

void Level2Manager::ChangeTone() {
    rt::SceneObject& b = *rt::selectedUiObject();
    std::optional<int> n = pressedIndex(b, {handsTone.size()}, "tone");
    if (!n) return;
    fullScreenEffect->play();
    lowerLayer->setSprite(handsTone[*n]);
    // Bounded here by handsTone alone, so SelectFinger tests it again against fingerSprite before
    // the close-up uses it.
    toneCounter = *n;
    if (SoundsManagerr* s = sounds()) s->TouchSound->play();
    IncreaseSize(b, parentOf(b));
}

void Level2Manager::ChangeNail() {
    rt::SceneObject& b = *rt::selectedUiObject();
    std::optional<int> n = pressedIndex(b, {HandNailSprites.size()}, "nail shape");
    if (!n) return;
    IncreaseSize(b, parentOf(b));
    if (SoundsManagerr* s = sounds()) s->TouchSound->play();
    fullScreenEffect->play();
    // From here on the colour, pattern and rainbow sets follow this shape, and so does the plain
    // nail of the close-up.
    NailNumber = *n;
    lowerLayer2->setSprite(HandNailSprites[*n]);
    if (!isLevel4()) return;
    // That variant draws each nail of the hand on its own.
    for (rt::SceneObject* nail : lowerLayer2->object().children())
        nail->requirePart<rt::SpriteView>().setSprite(HandNailSprites[*n]);
}

// The preview's name is the kind of item, so the name and decoNUmber must be set before this runs.
// The touch sound is heard even when the sprite stays.
void Level2Manager::changeDummy() {
    if (SoundsManagerr* s = sounds()) s->TouchSound->play();
    const std::string& kind = dummySprite->name;
    const Sprites* sprites = spritesOf(kind, false);
    if (!sprites || !decoIndexIn(*sprites, kind)) return;
    dummySprite->requirePart<rt::SpriteView>().setSprite((*sprites)[decoNUmber]);
}

// Moves the choice from the preview to the slot it was dropped on. A target whose name is no slot
// has its sprite view turned on and brings up done2; a slot met with decoNUmber out of range keeps
// its old sprite and tag.
void Level2Manager::ApplyDress(rt::SceneObject& /*obj*/, rt::SceneObject& collision) {
    SoundsManagerr* s = sounds();
    if (s) {
        s->speakingSound();
        s->ApplySound->play();
    }
    dummySprite->requirePart<rt::SpriteView>().setEnabled(false);
    collision.requirePart<rt::SpriteView>().setEnabled(true);
    setHitBox(*dummySprite, false);
    ApplyEffect->object().setPosition(collision.position());
    if (!slotNamed(collision.name)) {
        done2->setActive(true);
    } else if (const Sprites& sprites = *spritesOf(collision.name, false);
               decoIndexIn(sprites, collision.name)) {
        rt::SpriteView& view = collision.requirePart<rt::SpriteView>();
        view.setSprite(sprites[decoNUmber]);
        view.setColor(kWhite);
        collision.setTag("9");
        trace(collision.name + " applied " + rt::toText(decoNUmber));
    }
    ApplyEffect->play();
}

void Level2Manager::StyleMaskCollider34(rt::SceneObject& collision) {
    markSpot(collision, true);
    ++StyleMaskCounter;
    SoundsManagerr* s = sounds();
    if (s) playUnlessSounding(*s->rubSound);
    if (!spotsDone(StyleMaskCounter, TattoMaskParent->childCount(), SpotsNeeded::allButTwo)) return;

    trace("tattoo pass done");
    StyleMaskCounter = 0;
    if (s) s->CompletionSound->play();
    fullScreenEffect->play();
    // The tip goes off before the spots are armed again, so that the tool does not count them
    // while it slides away. The slide takes 0.5 s and the lock 2 s, which leaves the tool at rest
    // for about 1.5 s.
    setTip(*TattoTool, false);
    TattoTool->requirePart<Drag2>().isStop = true;
    moveLocal(*TattoTool, kTattooDone, 0.5f, rt::EaseCurve::linear);
    setSpots(*TattoMaskParent, kSpotsArmed);
    startRoutine(ResetSprayTool23());
}

rt::Routine Level2Manager::ResetSprayTool23() {
    co_await rt::WaitSeconds{kTattooRest};
    setHitBox(*TattoTool, true);
    TattoTool->requirePart<Drag2>().isStop = false;
    // Zeroed a second time so that a touch counted during the rest does not carry into the next
    // pass.
    StyleMaskCounter = 0;
    setTip(*TattoTool, true);
}

} // namespace game
