// The target picture drawn for this visit and the verdict that judges the styling against it.
#include "levels/hair/level1/level1.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/runtime/Runtime.h"
#include "platform/store/KeyStore.h"
#include "platform/ui/UiImage.h"

namespace game {

namespace {

// These two sizes fix the valid indexes, girls 0 to 5 and pictures 0 to 3, for both tables and for
// known().
constexpr int kGirls = 6;
constexpr int kPictures = 4;

// The target pictures of girls 0..5.
constexpr std::vector<rt::SpritePtr> level1::*kPicSprites[kGirls] = {
    &level1::picSprites1, &level1::picSprites2, &level1::picSprites3,
    &level1::picSprites4, &level1::picSprites5, &level1::picSprites6,
};

// What a picture shows: the style as a hairType (0, none yet, counts as 1), colour and length.
struct Target {
    int style;
    int colour;
    bool longHair;
};
constexpr bool kLong = true, kCut = false;
// Rows are girls and columns are pictures, in the order of the picSprites lists; reordering one
// without the other would judge against the wrong picture. Girl 2 with picture 1 gives {3, 3,
// kCut}: style 3, colour 3, hair cut.
constexpr Target kTargets[kGirls][kPictures] = {
    {{1, 4, kLong}, {2, 4, kLong}, {4, 4, kCut}, {5, 4, kCut}},
    {{1, 4, kCut}, {2, 4, kCut}, {3, 4, kLong}, {5, 4, kLong}},
    {{2, 4, kCut}, {3, 3, kCut}, {4, 4, kCut}, {5, 1, kCut}},
    {{1, 4, kLong}, {2, 1, kCut}, {4, 4, kCut}, {5, 0, kCut}},
    {{1, 4, kCut}, {3, 1, kLong}, {4, 4, kCut}, {5, 3, kLong}},
    {{1, 0, kLong}, {2, 2, kLong}, {3, 4, kCut}, {5, 4, kCut}},
};

bool known(int girl, int picture) {
    return girl >= 0 && girl < kGirls && picture >= 0 && picture < kPictures;
}

bool matches(const Target& t, int hairType, int colour, bool longHair) {
    return (hairType == 0 ? 1 : hairType) == t.style && colour == t.colour && longHair == t.longHair;
}

} // namespace

void level1::changePictexture() {
    girlSelected = rt::runtime().keyStore().readInt("girlSelected", 0);
    picSelected = rt::randomInt(0, kPictures);
    rt::logLine("girlSelected=" + rt::toText(girlSelected));
    rt::logLine("picSelected=" + rt::toText(picSelected));
    // Both picks are already stored, so an out-of-range girl from the key store is still seen by
    // TickBtnPress, which then gives no verdict.
    if (girlSelected < 0 || girlSelected >= kGirls) return;
    const std::vector<rt::SpritePtr>& pictures = this->*kPicSprites[girlSelected];
    if (picSelected >= static_cast<int>(pictures.size())) {
        trace("girl " + rt::toText(girlSelected) + " has no picture " + rt::toText(picSelected));
        return;
    }
    pic->requirePart<rt::UiImage>().setSprite(pictures[picSelected]);
}

void level1::TickBtnPress() {
    eyeBlink2->setActive(false);
    gridTools1->object().setActive(false);
    completion->play();
    levelUp->setActive(true);
    explosion->play();
    // known() must come first because it guards the table index below. isScissorTurn is passed as
    // the hair length, true counting as long: for girl 0 and picture 0, hairType 0, colour 4 and a
    // true flag win.
    if (!known(girlSelected, picSelected)) {
        trace("verdict none");
    } else if (matches(kTargets[girlSelected][picSelected], hairType, colorCount, isScissorTurn)) {
        congratzSound->play();
        congratsText->setActive(true);
        trace("verdict won");
    } else {
        tryAgaintext->setActive(true);
        trace("verdict lost");
    }
    // Reached on each of the three outcomes, so the banner comes even without a verdict.
    startRoutine(bigBannerCome());
}

rt::Routine level1::bigBannerCome() {
    co_await rt::WaitSeconds{1.0f};
    adLoadBg->setActive(true);
}

} // namespace game
