// The girl choice, opening a category, the growth of a pressed button and the reset between
// applications.
#include <algorithm>

#include "levels/common/LevelTweens.h"
#include "levels/common/MaskSpots.h"
#include "levels/common/ProgressBar.h"
#include "levels/common/ToolParts.h"
#include "levels/makeup/level4/level4.h"
#include "platform/core/Index.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/ui/UiImage.h"
#include "shell/helpers/GrowSelected.h"
#include "shell/helpers/IndexName.h"

namespace game {

namespace {

constexpr rt::Vec3 kGridsAway{-10, 0, 0};
constexpr rt::Vec3 kGridsWaiting{80, 0, 0};
constexpr rt::Vec3 kGirlsAway{0.67f, -19.16f, 0};
constexpr rt::Vec3 kGirlPlace[] = {{0.07f, -3.21f, 0}, {1.05f, -3.32f, 0}};
constexpr rt::Vec3 kToolsParked{0, -10, 1};
constexpr float kGrowth = 0.11f;
constexpr SpotState kSpotsOff{false, false, false};

// The working entries below limit take the girl's; where her set is shorter the rest stay.
template <class T> void copyPrefix(std::vector<T>& to, const std::vector<T>& from, size_t limit) {
    // Taking the smallest of the three sizes keeps both the read and the write in bounds. With a
    // limit of 8, a target of 8 and a source of 6, entries 0 to 5 are replaced and 6 and 7 keep
    // their old values.
    size_t n = std::min({limit, to.size(), from.size()});
    std::copy_n(from.begin(), n, to.begin());
}

} // namespace

// Call it only after pressedIndex has returned a value in the same handler; that check is what
// rules out a null selection here.
rt::SceneObject& level4::pressedButton() const {
    return *rt::selectedUiObject();
}

// The button's object name is the index itself, so renaming a button in the scene changes what it
// picks. With a size of 8, "7" is accepted and "8" is logged and refused.
std::optional<int> level4::pressedIndex(std::string_view what, size_t size) const {
    rt::SceneObject* button = rt::selectedUiObject().get();
    if (!button) {
        trace(std::string(what) + ": no button pressed");
        return std::nullopt;
    }
    std::optional<int> index = parseIndex(button->name);
    if (!index) {
        trace(std::string(what) + ": button \"" + button->name + "\" is not an index");
        return std::nullopt;
    }
    // The cast turns a negative index into a very large one, so against an ordinary array size
    // this one comparison covers both ends.
    if (static_cast<size_t>(*index) >= size) {
        trace(std::string(what) + ": button \"" + button->name + "\" is past the " + std::to_string(size) +
              " entries");
        return std::nullopt;
    }
    return index;
}

void level4::girlBtnPresss() {
    // Any index parses; only 0 and 1 pick a girl, and those must be in the girls array.
    std::optional<int> girl = pressedIndex("girl", SIZE_MAX);
    if (!girl) return;
    // Checked before GirlSelected or the layout changes, so a refused press leaves the current
    // girl in place.
    if (*girl < 2 && static_cast<size_t>(*girl) >= girls.size()) {
        trace("girl " + rt::toText(*girl) + " is not in the girls array");
        return;
    }
    GirlSelected = *girl;
    clickSound->play();
    for (auto& grid : decGrids)
        moveWorld(*grid, gridPos2->position() + kGridsAway, 0.5f, rt::EaseCurve::linear);
    for (auto& g : girls) moveWorld(*g, kGirlsAway, 0.5f, rt::EaseCurve::linear);
    // An index of 2 or more still sends the girls and grids away, but the category bar, the
    // overlay and the working set stay as they were.
    if (GirlSelected == 0 || GirlSelected == 1) {
        const bool second = GirlSelected == 1;
        gridBtns2->setActive(second);
        gridBtns->setActive(!second);
        eyeClose = second ? eyeClose2 : eyeClose1;
        // Started after the loop that sends all the girls away, so the chosen one ends with a move
        // to her own place.
        moveWorld(*girls[GirlSelected], kGirlPlace[GirlSelected], 0.5f, rt::EaseCurve::linear);
        copyGirlSet(GirlSelected);
    }
    // Comes last so that it acts on the layers, spots and overlay just switched to; run earlier,
    // it would reset the previous girl's.
    resetMask();
}

// The pick, the entrance and the finish read only the working arrays, so copying here is what
// points them at the chosen girl.
void level4::copyGirlSet(int girl) {
    const bool second = girl == 1;
    // The front count limits the back copy as well, since resetMask walks both arrays with one
    // index.
    const size_t layers = MakeUpFrontItems.size();
    copyPrefix(MakeUpFrontItems, second ? MakeUpFrontItems2 : MakeUpFrontItems1, layers);
    copyPrefix(MakeUpBackItems, second ? MakeUpBackItems2 : MakeUpBackItems1, layers);
    copyPrefix(maskMakeUp, second ? maskMakeUp2 : maskMakeUp1, maskMakeUp.size());
    // The liner array's size likewise limits the lashes copy.
    const size_t looks = linerBack.size();
    copyPrefix(linerBack, second ? linerBack2 : linerBack1, looks);
    copyPrefix(lashesBack, second ? lashesBack2 : lashesBack1, looks);
}

void level4::decgridIn1() {
    std::optional<int> category = pressedIndex("category", decGrids.size());
    if (!category) return;
    rt::SceneObject& button = pressedButton();

    const int n = static_cast<int>(explosionN.size());
    const int pick = rt::randomInt(0, n);
    // With no bursts to draw from, the one there is stays.
    if (pick < n) explosion = explosionN[pick];
    rays->setActive(false);
    rt::tweenScale(*zoomInShadow, {{"scale", rt::Vec3{}},
                                   {"time", 0.2f},
                                   {"easetype", rt::EaseCurve::inCubic},
                                   {"looptype", rt::LoopMode::none},
                                   {"islocal", true}});
    resetMask();
    clickSound->play();
    // Holds the category only until an item is picked, when the item's index replaces it.
    current = *category;
    IncreaseSize(button, parentOf(button));
    const rt::Vec3 anchor = gridPos2->position();
    // All the grids, the chosen one included, are first placed 80 units to the side, so its move
    // starts from there and not from where it was last left.
    for (auto& grid : decGrids) placeNow(*grid, anchor + kGridsWaiting, Space::world);
    rt::SceneObject& grid = *decGrids[current];
    grid.setActive(true);
    moveWorld(grid, anchor, 1.2f, rt::EaseCurve::inOutElastic);
    // Only girl 0's bar waits for the grid.
    setCategoryTouch(false);
    startRoutine(enableBtn());
}

rt::Routine level4::enableBtn() {
    // As long as the grid's own move, so the buttons take touches again when it arrives.
    co_await rt::WaitSeconds{1.2f};
    setCategoryTouch(true);
}

void level4::setCategoryTouch(bool on) {
    // The buttons are expected two levels below the bar, and each needs a UiImage part.
    rt::SceneObject& buttons = gridBtns->child(0).child(0);
    for (rt::SceneObject* b : buttons.children()) b->requirePart<rt::UiImage>().setRaycastTarget(on);
}

void level4::IncreaseSize(rt::SceneObject& obj, rt::SceneObject& parent) {
    // Category, item and lens presses all pass through here, so each starts a new spot count. The
    // eye-shadow entrance depends on this, as its row does not zero the counter itself.
    MaskCounter = 0;
    growSelected(obj, parent, tempSize, kGrowth);
}

// Drops an application in progress: the front look disappears, the back layers show what was
// finished before, and no spot can count until an entrance or a palette rub arms a group again.
void level4::resetMask() {
    for (auto& group : maskMakeUp) setSpots(*group, kSpotsOff);
    for (size_t i = 0; i < MakeUpFrontItems.size(); ++i) {
        MakeUpFrontItems[i]->setActive(false);
        rt::at(MakeUpBackItems, static_cast<long long>(i))->setActive(true);
    }
    eyeClose->setActive(false);
    parkTools();
    hideBar(*statusSlider);
    startRoutine(w2());
}

// Each reset starts its own delayed parking and none is cancelled here, so quick presses park the
// tools several times.
rt::Routine level4::w2() {
    co_await rt::WaitSeconds{0.3f};
    parkTools();
}

// A plain write, so an arrival move started later still carries the brush in.
void level4::parkTools() {
    // Brushes hidden by a finish become active again here, but wait out at y -10 until an entrance
    // brings them in.
    for (auto& tool : tools) {
        tool->setActive(true);
        tool->setPosition(kToolsParked);
    }
}

} // namespace game
