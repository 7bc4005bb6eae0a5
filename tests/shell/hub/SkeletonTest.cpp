/*
 * Builds a small character by hand and checks which sprites Skeleton puts on its parts. The
 * character number comes either from the key "CurrentKitty", read in the first frame, or from the
 * name of a clicked button, and it indexes the part arrays. So a test writes the key before its
 * first run(1) and clicks only after it. The checks compare each part's sprite with the array
 * entry for the expected character, and also look at button scale, sounds and log lines.
 */
#include <gtest/gtest.h>

#include "platform/audio/SoundSource.h"
#include "platform/draw/SpriteAsset.h"
#include "platform/draw/SpriteView.h"
#include "platform/store/KeyStore.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"
#include "shell/behaviours/EyeClose.h"
#include "shell/hub/Skeleton.h"
#include "shell/sound/SoundsManagerr.h"
#include "support/SceneFixture.h"

using namespace rt;
using namespace rt::test;
using namespace game;

namespace {

// The character's tree, the part arrays of two characters, character buttons "0" and "1" under
// one parent, and the giggle sound.
struct Figure {
    SceneFixture f;
    Skeleton* skeleton = nullptr;
    SceneObject* root = nullptr;
    SceneObject* closed = nullptr;
    SceneObject* buttons = nullptr;
    SoundSource* giggle = nullptr;

    // Passing 1 for eyes gives closed eyes to character 0 only, while the other part arrays still
    // hold two characters.
    explicit Figure(int eyes = 2) {
        root = &f.object("kitty").object();
        // The order of creation fixes the child indexes that shown() walks: body is 0 with the
        // legs 00 and 01, top is 1 with face 10, right arm 11 and left arm 12. Reordering these
        // lines breaks the paths in expectDressedAs.
        SceneObject& body = f.object("body", root);
        f.object("rightLeg", &body).with<SpriteView>();
        f.object("leftLeg", &body).with<SpriteView>();
        body.addPart<SpriteView>();
        SceneObject& top = f.object("top", root);
        f.object("face", &top).with<SpriteView>();
        f.object("rightArm", &top).with<SpriteView>();
        f.object("leftArm", &top).with<SpriteView>();
        closed = &f.object("closed", &top).object();
        closed->addPart<SpriteView>();
        top.addPart<EyeClose>().closeEye = closed;
        skeleton = &root->addPart<Skeleton>();
        float shade = 0;
        // Red rises by 0.1 with each list and green is 0 or 1 for the character, so body sprites
        // have red 0.1, face sprites 0.6, and no two of the twelve look the same.
        for (auto* list : {&skeleton->BodySprite, &skeleton->RightLegSprite, &skeleton->LeftLegSprite,
                           &skeleton->RightArmSprite, &skeleton->LeftArmSprite, &skeleton->FaceSprite}) {
            shade += 0.1f;
            *list = {makeRectSprite({shade, 0, 0, 1}, 4, 4), makeRectSprite({shade, 1, 0, 1}, 4, 4)};
        }
        for (int i = 0; i < eyes; ++i)
            skeleton->EyesSprite.push_back(makeRectSprite({0, 0, 0.5f * i, 1}, 4, 4));
        buttons = &f.object("buttons").object();
        for (const char* name : {"0", "1"}) {
            // Button "0" stands at x = -2 and "1" at x = 2, each one unit wide, so a click on one
            // can't hit the other.
            ObjectBuilder b = f.object(name, buttons).at({name[0] == '0' ? -2.f : 2.f, 3, 0});
            b.with<UiImage>();
            b->addPart<UiRect>().setSize({1, 1});
            // The handler is bound by type and method name as strings, so renaming either one must
            // be repeated here.
            b.with<UiButton>()->onClick().add(*root, "Skeleton", "ChangeSkeleton");
        }
        SoundsManagerr& sounds = *f.object("sounds").with<SoundsManagerr>();
        giggle = &*f.object("giggle").with<SoundSource>();
        giggle->setClip(makeSoundClip("giggle", 1));
        sounds.GuggleSound = giggle;
    }
    // Each character of the path is a child index from 0 to 9: "12" goes to root's child 1, then
    // to its child 2, the left arm.
    SpritePtr shown(const char* path) {
        SceneObject* o = root;
        for (const char* p = path; *p; ++p) o = &o->child(*p - '0');
        return o->requirePart<SpriteView>().sprite();
    }
    // Each part shows character k's sprite.
    void expectDressedAs(int k) {
        EXPECT_EQ(shown("0"), skeleton->BodySprite[k]);
        EXPECT_EQ(shown("00"), skeleton->RightLegSprite[k]);
        EXPECT_EQ(shown("01"), skeleton->LeftLegSprite[k]);
        EXPECT_EQ(shown("10"), skeleton->FaceSprite[k]);
        EXPECT_EQ(shown("11"), skeleton->RightArmSprite[k]);
        EXPECT_EQ(shown("12"), skeleton->LeftArmSprite[k]);
    }
    // Finds the button by position, not by name, so it still works after a test renames one.
    SceneObject& button(int k) { return buttons->child(k); }
};

} // namespace

TEST(Skeleton, DressesTheStoredCharacterAndSkipsClosedEyesItHasNoSpriteFor) {
    Figure both;
    // The key has to be there before the first frame, which is when the character is dressed.
    both.f.runtime.keyStore().writeInt("CurrentKitty", 1);
    both.f.run(1);
    both.expectDressedAs(1);
    EXPECT_EQ(both.closed->requirePart<SpriteView>().sprite(), both.skeleton->EyesSprite[1]);

    // Character 1 has no entry in EyesSprite here. The other parts are dressed as usual, the
    // closed eyes keep no sprite, and nothing is logged.
    Figure oneEye(1);
    oneEye.f.runtime.keyStore().writeInt("CurrentKitty", 1);
    oneEye.f.run(1);
    oneEye.expectDressedAs(1);
    EXPECT_EQ(oneEye.closed->requirePart<SpriteView>().sprite(), nullptr);
    EXPECT_EQ(oneEye.f.log().size(), 0u);

    // A number its arrays do not hold: character 0, with one line.
    Figure stranger;
    // The arrays hold indexes 0 and 1, so 7 falls back to character 0 rather than leaving the
    // parts bare.
    stranger.f.runtime.keyStore().writeInt("CurrentKitty", 7);
    stranger.f.run(1);
    stranger.expectDressedAs(0);
    EXPECT_EQ(stranger.f.logCount("\"CurrentKitty\" 7 is no index here; 0 is used"), 1);
}

TEST(Skeleton, AButtonDressesItsCharacterAndGrowsOnceWhilePressedAgainOnlyGiggles) {
    Figure fig;
    fig.f.run(1);
    fig.f.clickUi(fig.button(1));
    fig.expectDressedAs(1);
    EXPECT_EQ(fig.button(1).localScale(), (Vec3{1.1f, 1.1f, 1.1f}));
    // A second press doesn't scale again (1.1 would become 1.21), but it does play the giggle,
    // hence two plays below.
    fig.f.clickUi(fig.button(1));
    EXPECT_EQ(fig.button(1).localScale(), (Vec3{1.1f, 1.1f, 1.1f}));
    EXPECT_EQ(fig.giggle->calls(), (std::vector<std::string>{"play giggle", "play giggle"}));
    // The other button grows; the first goes back to the common size.
    fig.f.clickUi(fig.button(0));
    fig.expectDressedAs(0);
    EXPECT_EQ(fig.button(0).localScale(), (Vec3{1.1f, 1.1f, 1.1f}));
    EXPECT_EQ(fig.button(1).localScale(), (Vec3{1, 1, 1}));
    // -1 is the default passed to readInt, so getting it back means that the clicks never wrote
    // the key.
    EXPECT_EQ(fig.f.runtime.keyStore().readInt("CurrentKitty", -1), -1); // not stored
}

TEST(Skeleton, AButtonThatNamesNoCharacterChangesNothing) {
    Figure fig;
    fig.f.run(1);
    // The name is read at the click, so a rename after the first frame counts. "2" is one past the
    // last character: no sprite, scale or sound changes.
    fig.button(1).name = "2";
    fig.f.clickUi(fig.button(1));
    fig.expectDressedAs(0);
    EXPECT_EQ(fig.button(1).localScale(), (Vec3{1, 1, 1}));
    EXPECT_TRUE(fig.giggle->calls().empty());
    EXPECT_EQ(fig.f.logCount("name \"2\" is no character index here"), 1);
}
