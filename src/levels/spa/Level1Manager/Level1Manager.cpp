/*
 * Starts the spa controller and holds the small steps its care chains share: readying a tool,
 * pointing at it, counting progress and closing a stage. A chain readies a tool, a contact handler
 * counts spots or rubs until the shared bar says the step is complete, and the stage is then
 * logged, sounded and celebrated before the next tool's turn. The bar, the burst emitter and the
 * glow are single objects used by successive steps, so each step takes them over from the one
 * before. The scene buttons and the table that exposes fields, methods and routines by name are
 * here too.
 */
#include "levels/spa/Level1Manager/Level1Manager.h"

#include "levels/common/HintHand.h"
#include "levels/common/ProgressBar.h"
#include "levels/common/ProgressRules.h"
#include "levels/common/SoundIcon.h"
#include "levels/common/ToolArm.h"
#include "levels/spa/Level1Manager/Drag.h"
#include "platform/core/Index.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/reflect/Schema.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/UiEventSystem.h"
#include "shell/helpers/SceneInstance.h"
#include "shell/sound/SoundsManagerr.h"

namespace game {

// Publishes this controller before starting the first chain, so code that goes through instance
// finds it from then on. A later controller's onCreate overwrites the pointer. StatusSlider is
// dereferenced unchecked, so it must be set by this time.
void Level1Manager::onCreate() {
    instance = this;
    StatusSlider->object().setActive(false);
    startRoutine(toolsCome());
}

void Level1Manager::Home() {
    rt::runtime().openScene("SelectioN");
}

// Asks for the active scene's name instead of using a fixed one because the controller serves more
// than one scene; NailRemovingWorking, for example, has a branch for "Level3".
void Level1Manager::Replay() {
    rt::runtime().openScene(rt::runtime().activeSceneName());
}

void Level1Manager::LoadNextScene(std::string LevelName) {
    rt::runtime().openScene(LevelName);
}

void Level1Manager::GoTolevel5() {
    rt::runtime().openScene("Level 2");
}

void Level1Manager::GoToSelection() {
    rt::runtime().openScene("Selection1");
}

// Works on whichever UI object is selected at the moment of the call, so it has to run from a
// press on the sound button itself, and that object must carry a UiImage.
void Level1Manager::SoundSwitch() {
    toggleSoundIcon(isSound, rt::selectedUiObject()->requirePart<rt::UiImage>(), SoundOn, SoundOff,
                    "bgsound");
}

// The offset is added in world space: a target at (1, 2, 0) with offset (0.5, -1, 0) gives (1.5,
// 1, 0). The target's position is read once per call.
void Level1Manager::showHint(const rt::SceneObject& at, rt::Vec3 offset, float rz) {
    hintAt(*handIndi, at.position() + offset, rz);
}

// The nail passes ready their later tools through readyTool instead and write the same "ready"
// line themselves.
void Level1Manager::arm(rt::SceneObject& tool) {
    armTool<Drag>(tool);
    trace(tool.name + " ready");
}

// There is one glow object, so moving it to the next tool also takes it off the previous one. The
// position is copied once, so call this when the tool is where the player will find it.
void Level1Manager::raysAt(const rt::SceneObject& tool) {
    rays->setActive(true);
    rays->setPosition(tool.position());
}

// Replaces the emitter held in ApplyEffect; each burstAt after this plays the new one until the
// next draw.
void Level1Manager::drawEffect() {
    ApplyEffect = rt::at(explsoionN, rt::randomInt(0, static_cast<int>(explsoionN.size())));
}

// The count is the caller's own variable and must be zero when a step starts; RemovingNail's
// counter is cleared in NailRemovingWorking and again when the step ends. Nothing records which
// spot was reached, so a second call for the same spot counts again. With five damaged spots and
// SpotsNeeded::all, each call adds a fifth to the bar and the fifth call returns true.
bool Level1Manager::countSpot(int& count, const rt::SceneObject& spots, SpotsNeeded needed) {
    ++count;
    const int n = spots.childCount();
    // The slider itself holds the progress between calls; this local only carries the value into
    // the helper.
    float fill = StatusSlider->value();
    addSpotToBar(*StatusSlider, fill, n);
    return spotsDone(count, n, needed);
}

bool Level1Manager::rub(float k) {
    float fill = StatusSlider->value();
    return rubStep(*StatusSlider, fill, k);
}

// Callers must test the result, as the sound holder can be gone while the level still runs; the
// nail handlers then skip the sound and still count the stroke.
SoundsManagerr* Level1Manager::sounds() {
    return instanceFor(SoundsManagerr::instance, *this, "SoundsManagerr");
}

void Level1Manager::burstAt(const rt::SceneObject& at) {
    // Moved before playing so that the burst starts at the target and not at the previous one.
    ApplyEffect->object().setPosition(at.position());
    ApplyEffect->play();
}

void Level1Manager::stageDone(const std::string& step) {
    trace(step + " done");
    // Without the sound holder only the two sounds are skipped; the log line and the full-screen
    // burst still happen.
    if (SoundsManagerr* s = sounds()) {
        s->CompletionSound->play();
        s->speakingSound();
    }
    FullScreenEffect->play();
}

// The old tag is lost here, so anything that needs it must read it first. The tool's hit area is
// left alone: the nail handlers switch it off themselves after this call.
void Level1Manager::toolDone(rt::SceneObject& tool) {
    stageDone(tool.name);
    tool.setTag("done");
}

void Level1Manager::trace(const std::string& what) {
    rt::logLine("Level1Manager: " + what);
}

// The strings are the names by which these members are reached from outside, so their odd
// spellings are part of the contract and changing one means changing whatever refers to it.
// Working state such as counter and isSound is left out. NumbeberOfNail matters most among the
// numbers: it defaults to 0, and a nail pass ends once CutterCounter is no longer below it. Set to
// 5, with four strokes a nail, a pass ends on the twentieth counted stroke.
void Level1Manager::describe(rt::Schema& s) {
    s.field("StatusSlider", &Level1Manager::StatusSlider)
        .field("rays", &Level1Manager::rays)
        .field("explsoionN", &Level1Manager::explsoionN)
        .field("ApplyEffect", &Level1Manager::ApplyEffect)
        .field("FullScreenEffect", &Level1Manager::FullScreenEffect)
        .field("handIndi", &Level1Manager::handIndi)
        .field("eyeClose1", &Level1Manager::eyeClose1)
        .field("MaskCounter", &Level1Manager::MaskCounter)
        .field("circleCount", &Level1Manager::circleCount)
        .field("spraySound", &Level1Manager::spraySound)
        .field("SoundOn", &Level1Manager::SoundOn)
        .field("SoundOff", &Level1Manager::SoundOff)
        .field("SoapTool2", &Level1Manager::SoapTool2)
        .field("ShowerTool2", &Level1Manager::ShowerTool2)
        .field("Towel2", &Level1Manager::Towel2)
        .field("foam", &Level1Manager::foam)
        .field("waterDrops2", &Level1Manager::waterDrops2)
        .field("bubbleParticle", &Level1Manager::bubbleParticle)
        .field("faceCollider", &Level1Manager::faceCollider)
        .field("neckCollider", &Level1Manager::neckCollider)
        .field("cRemover", &Level1Manager::cRemover)
        .field("dCirles", &Level1Manager::dCirles)
        .field("hitEffect", &Level1Manager::hitEffect)
        .field("hRemover", &Level1Manager::hRemover)
        .field("bHeads", &Level1Manager::bHeads)
        .field("hitEffect2", &Level1Manager::hitEffect2)
        .field("lotion", &Level1Manager::lotion)
        .field("lotion2", &Level1Manager::lotion2)
        .field("lotionMask", &Level1Manager::lotionMask)
        .field("perfume", &Level1Manager::perfume)
        .field("perfume2", &Level1Manager::perfume2)
        .field("flowerParticle", &Level1Manager::flowerParticle)
        .field("Girl", &Level1Manager::Girl)
        .field("bgSpa", &Level1Manager::bgSpa)
        .field("handsSpa", &Level1Manager::handsSpa)
        .field("pingpongHand", &Level1Manager::pingpongHand)
        .field("PetalHand", &Level1Manager::PetalHand)
        .field("handIndication", &Level1Manager::handIndication)
        .field("DoneButton", &Level1Manager::DoneButton)
        .field("DamagedNailShadow", &Level1Manager::DamagedNailShadow)
        .field("part2", &Level1Manager::part2)
        .field("FrontTable", &Level1Manager::FrontTable)
        .field("SoapTool", &Level1Manager::SoapTool)
        .field("ShowerTool", &Level1Manager::ShowerTool)
        .field("Towel", &Level1Manager::Towel)
        .field("MaskTool", &Level1Manager::MaskTool)
        .field("SoapBubbleParent", &Level1Manager::SoapBubbleParent)
        .field("DustLaye", &Level1Manager::DustLaye)
        .field("waterDropParent", &Level1Manager::waterDropParent)
        .field("maskParent", &Level1Manager::maskParent)
        .field("isShowerTurn2", &Level1Manager::isShowerTurn2)
        .field("cutter", &Level1Manager::cutter)
        .field("filer", &Level1Manager::filer)
        .field("nailCut", &Level1Manager::nailCut)
        .field("nailFile", &Level1Manager::nailFile)
        .field("nailCounter", &Level1Manager::nailCounter)
        .field("cutterPos", &Level1Manager::cutterPos)
        .field("cutterSound", &Level1Manager::cutterSound)
        .field("ThirdToolSet", &Level1Manager::ThirdToolSet)
        .field("waxmaskParent", &Level1Manager::waxmaskParent)
        .field("HairLayer", &Level1Manager::HairLayer)
        .field("stripTool", &Level1Manager::stripTool)
        .field("stParent", &Level1Manager::stParent)
        .field("stripCouner", &Level1Manager::stripCouner)
        .field("stripIndications", &Level1Manager::stripIndications)
        .field("RubText", &Level1Manager::RubText)
        .field("stripCollider", &Level1Manager::stripCollider)
        .field("applyCounter", &Level1Manager::applyCounter)
        .field("removingparent", &Level1Manager::removingparent)
        .field("stCounter", &Level1Manager::stCounter)
        .field("OpenStrip", &Level1Manager::OpenStrip)
        .field("FourthSet", &Level1Manager::FourthSet)
        .field("DamagedNail", &Level1Manager::DamagedNail)
        .field("NailCutter", &Level1Manager::NailCutter)
        .field("Nailfiler", &Level1Manager::Nailfiler)
        .field("NailsParent", &Level1Manager::NailsParent)
        .field("CutterCircles", &Level1Manager::CutterCircles)
        .field("NumbeberOfNail", &Level1Manager::NumbeberOfNail)
        .field("CutterCounter", &Level1Manager::CutterCounter)
        .field("FifththSet", &Level1Manager::FifththSet)
        .field("OilDropParent", &Level1Manager::OilDropParent)
        .field("MassageHand", &Level1Manager::MassageHand)
        .field("DummyCollider", &Level1Manager::DummyCollider)
        .field("OilLayer", &Level1Manager::OilLayer)
        .field("WrinkleLayer", &Level1Manager::WrinkleLayer)
        .field("LevelDonePanel", &Level1Manager::LevelDonePanel)
        .field("FullScreenEffect2", &Level1Manager::FullScreenEffect2);
    // These take no part in the care chains; each button method except SoundSwitch leaves the
    // current scene by opening one.
    s.method("Home", &Level1Manager::Home)
        .method("Replay", &Level1Manager::Replay)
        .method("LoadNextScene", &Level1Manager::LoadNextScene)
        .method("GoTolevel5", &Level1Manager::GoTolevel5)
        .method("GoToSelection", &Level1Manager::GoToSelection)
        .method("SoundSwitch", &Level1Manager::SoundSwitch);
    // Scene data starts these two chains; nothing in the game does.
    s.routine("waxCome", &Level1Manager::waxCome).routine("waitZ", &Level1Manager::waitZ);
}

} // namespace game
