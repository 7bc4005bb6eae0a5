// The scene's start, its scene and sound buttons, and the five grid tabs.
#include "levels/spa/Level2Manager/Level2Manager.h"

#include "levels/common/LevelTweens.h"
#include "levels/common/SoundIcon.h"
#include "levels/common/ToolParts.h"
#include "platform/core/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/ui/UiImage.h"
#include "shell/helpers/IndexName.h"
#include "shell/helpers/SceneInstance.h"
#include "shell/sound/SoundsManagerr.h"

namespace game {

namespace {

constexpr rt::Vec3 kToolsPark = Level2Manager::toolsPark;
// The rings tab parks both tools lower, out of the rings' way.
constexpr rt::Vec3 kToolsParkLow{-7, -12.6f, 0};
// Local positions within the grids' parent: a shown grid sits at the origin, a hidden one 450
// units below it.
constexpr rt::Vec3 kGridIn{0, 0, 0};
constexpr rt::Vec3 kGridOut{0, -450, 0};
constexpr float kSlide = 0.5f;

void slide(rt::SceneObject& object, rt::Vec3 to) {
    moveLocal(object, to, kSlide, rt::EaseCurve::linear);
}

using Grid = rt::Ref<rt::SceneObject> Level2Manager::*;

// A tab slides its grid in, the grids sharing its place out, and sends the tools to rest.
struct GridTab {
    // Members are named by pointer, so the tabs can be constants that exist without a controller;
    // showTab resolves them against the one it is given.
    Grid in;
    std::vector<Grid> out;
    rt::Vec3 brush;
    std::optional<rt::Vec3> tattoo; // none: the tattoo tool stays where it is
};

using M = Level2Manager;
// Tone and nail swap only with each other, while bracelet, tattoo and rings form a second set. A
// tab therefore never moves a grid of the other set.
const GridTab kTone{&M::ToneGrid, {&M::NaiGrid}, kToolsPark, std::nullopt};
const GridTab kNail{&M::NaiGrid, {&M::ToneGrid}, kToolsPark, std::nullopt};
// Of the five tabs, this one sends TattoTool to the usual resting height of y -2.6.
const GridTab kBracelet{&M::BracletGrid, {&M::TattoGrid, &M::ringsGrid}, kToolsPark, kToolsPark};
const GridTab kTatto{&M::TattoGrid, {&M::BracletGrid, &M::ringsGrid}, kToolsPark, std::nullopt};
const GridTab kRings{&M::ringsGrid, {&M::TattoGrid, &M::BracletGrid}, kToolsParkLow, kToolsParkLow};

// The tab's grids and MaskingTool must be assigned, since they are used directly; TattoTool is
// needed only when the tab gives it a place.
void showTab(Level2Manager& c, const GridTab& tab) {
    slide(*(c.*tab.in), kGridIn);
    for (Grid g : tab.out) slide(*(c.*g), kGridOut);
    slide(*c.MaskingTool, tab.brush);
    if (tab.tattoo) slide(*c.TattoTool, *tab.tattoo);
    // Spots rubbed before the change of tab must not count towards the next pass.
    c.StyleMaskCounter = 0;
}

} // namespace

void Level2Manager::onCreate() {
    // Drag2 looks the controller up through this reference, and the controller of a later scene
    // overwrites it.
    instance = this;
    StyleMaskCounter = 0;
}

void Level2Manager::onBegin() {
    StartFirstPart();
    // StartFirstPart has already sent MaskingTool to rest by way of Done, so only this tool is
    // left to park.
    slide(*TattoTool, kToolsPark);
}

// Shows the hand side of the scene and hides the close-up, then lets Done open the first item
// grid.
void Level2Manager::StartFirstPart() {
    SecondWorking->setActive(false);
    Nail1Grids->setActive(true);
    Grid2Parent->setActive(true);
    DecoratedHand->setActive(true);
    Done();
}

// Opens the bracelet grid without going through showTab, so the other grids are not moved.
void Level2Manager::Done() {
    Donebutton->setActive(false);
    slide(*MaskingTool, kToolsPark);
    slide(*BracletGrid, kGridIn);
    // pickGridItem and dropGridItem stop and restart whichever scroll view sr points to, so it has
    // to follow the open grid.
    sr = &BracletGrid->requirePart<rt::UiScrollView>();
    parentOf(*BracletGrid).setActive(true);
}

void Level2Manager::home() {
    rt::runtime().openScene("SelectioN");
}

void Level2Manager::LoadNextScene(std::string LevelName) {
    rt::runtime().openScene(LevelName);
}

void Level2Manager::GoTolevel5() {
    rt::runtime().openScene("Level 2");
}

void Level2Manager::GoToSelection() {
    rt::runtime().openScene("Selection1");
}

void Level2Manager::SoundSwitch() {
    // The icon to change is taken from the selected UI object, so this must run from the press of
    // a button that carries a UiImage.
    toggleSoundIcon(isSound, rt::selectedUiObject()->requirePart<rt::UiImage>(), SoundOn, SoundOff,
                    "bgsound");
}

void Level2Manager::ShowToneGrid() {
    showTab(*this, kTone);
}

void Level2Manager::ShowNailGrid() {
    showTab(*this, kNail);
}

void Level2Manager::ShowBraceletGrid() {
    showTab(*this, kBracelet);
}

void Level2Manager::ShowTattoGrid() {
    showTab(*this, kTatto);
}

void Level2Manager::ShowRingsGrid() {
    showTab(*this, kRings);
}

// Every size has to admit the index: with sizes 6 and 4, button "3" passes and "4" is refused. A
// caller that wants no limit from one list passes SIZE_MAX for it.
std::optional<int> Level2Manager::pressedIndex(const rt::SceneObject& button,
                                               std::initializer_list<std::size_t> sizes,
                                               const char* what) const {
    std::optional<int> i = indexWithin(button.name, sizes);
    if (!i) trace(button.path() + ": \"" + button.name + "\" is no " + what + " index; nothing changes");
    return i;
}

SoundsManagerr* Level2Manager::sounds() const {
    return instanceFor(SoundsManagerr::instance, *this, "SoundsManagerr");
}

void Level2Manager::trace(const std::string& what) const {
    rt::logLine("Level2Manager: " + what);
}

} // namespace game
