/*
 * Judges finished hair against the wish of each girl's picture. Most tests write the girl,
 * picture, style, colour and length straight into the controller, press the tick button and read
 * the verdict from the log and the two texts; no tool is used. The later tests cover the drawing
 * of the picture itself, which takes the girl from the key store and the picture from the random
 * source, including a girl and a picture that have no entry.
 */
#include <gtest/gtest.h>

#include "SalonFixture.h"
#include "platform/audio/SoundSource.h"
#include "platform/core/Random.h"
#include "platform/store/KeyStore.h"
#include "platform/ui/UiImage.h"

using namespace game;
using namespace game::test;

namespace {

struct Verdict : ::testing::Test {
    Salon s;

    // The length has no field of its own in the controller: judge() passes longHair on as
    // isScissorTurn, which is true while the hair is uncut or grown back.
    struct Styled {
        int hairType;
        int colour;
        bool longHair;
    };
    // The verdict's log line for this styling of this girl's picture; the texts are hidden
    // before, so each judgement shows its own.
    std::string judge(int girl, int picture, Styled styled) {
        s.c->girlSelected = girl;
        s.c->picSelected = picture;
        s.c->hairType = styled.hairType;
        s.c->colorCount = styled.colour;
        s.c->isScissorTurn = styled.longHair;
        s.c->congratsText->setActive(false);
        s.c->tryAgaintext->setActive(false);
        // Remembers where the log ends, so that a verdict from an earlier call is not taken for
        // this one. The prefix searched for is 16 characters long, and cutting it off turns
        // "level1: verdict won" into "won".
        size_t before = s.f.log().size();
        s.c->TickBtnPress();
        auto log = s.f.log();
        for (size_t i = before; i < log.size(); ++i)
            if (log[i].rfind("level1: verdict ", 0) == 0) return log[i].substr(16);
        // Equal to neither "won" nor "lost", so a press that logs no verdict fails the comparison
        // with a readable value.
        return "(no line)";
    }
};

// What each girl's four pictures want: the style as a hairType (0 counts as 1), colour, length.
struct Target {
    int style;
    int colour;
    bool longHair;
};
constexpr bool L = true, C = false;
// Rows are girls and columns are pictures, both from 0: kTargets[3][1] is {2, 1, C}, so girl 3
// with picture 1 wants style 2 in colour 1 on cut hair.
const Target kTargets[6][4] = {
    {{1, 4, L}, {2, 4, L}, {4, 4, C}, {5, 4, C}}, {{1, 4, C}, {2, 4, C}, {3, 4, L}, {5, 4, L}},
    {{2, 4, C}, {3, 3, C}, {4, 4, C}, {5, 1, C}}, {{1, 4, L}, {2, 1, C}, {4, 4, C}, {5, 0, C}},
    {{1, 4, C}, {3, 1, L}, {4, 4, C}, {5, 3, L}}, {{1, 0, L}, {2, 2, L}, {3, 4, C}, {5, 4, C}},
};

} // namespace

TEST_F(Verdict, EachTargetWinsWithItsStyleColourAndLengthAndLosesWithAnyOfThemWrong) {
    for (int girl = 0; girl < 6; ++girl)
        for (int picture = 0; picture < 4; ++picture) {
            SCOPED_TRACE("girl " + std::to_string(girl) + " picture " + std::to_string(picture));
            const Target& t = kTargets[girl][picture];
            // Style 1 is met by unstyled hair too: every other cell judges hairType 0.
            int style = t.style == 1 && (girl + picture) % 2 == 0 ? 0 : t.style;
            // Girl 0 with picture 0 wants style 1 and has an even sum, so she is judged with 0;
            // girl 1 with picture 0 has an odd sum and is judged with 1.
            EXPECT_EQ(judge(girl, picture, {style, t.colour, t.longHair}), "won");
            EXPECT_TRUE(s.c->congratsText->activeSelf());
            EXPECT_FALSE(s.c->tryAgaintext->activeSelf());

            // Starts as a perfect match and gets exactly one field spoiled, so a loss can be put
            // down to that field.
            Styled wrong{t.style, t.colour, t.longHair};
            // Numbers the cells 0 to 23 and takes them in threes, so style, colour and length are
            // each spoiled in eight cells. Girl 1 with picture 2 is cell 6, remainder 0, and her
            // style 3 becomes 4.
            switch ((girl * 4 + picture) % 3) {
            case 0:
                wrong.hairType = t.style == 3 ? 4 : 3;
                break;
            case 1:
                // Wraps around to stay a valid colour: 4 becomes 0.
                wrong.colour = (t.colour + 1) % 5;
                break;
            default:
                wrong.longHair = !t.longHair;
            }
            EXPECT_EQ(judge(girl, picture, wrong), "lost");
            EXPECT_FALSE(s.c->congratsText->activeSelf());
            EXPECT_TRUE(s.c->tryAgaintext->activeSelf());
        }
}

// Her row asks for styles 2, 3, 4 and 5. Colour 4 is right for her first three pictures and both
// lengths are tried, so in those the style alone must bring the loss.
TEST_F(Verdict, GirlTwoHasNoTargetForUnstyledOrStraightOneHair) {
    for (int picture = 0; picture < 4; ++picture)
        for (int style : {0, 1})
            for (bool longHair : {true, false})
                EXPECT_EQ(judge(2, picture, {style, 4, longHair}), "lost") << picture << " " << style;
}

// Girl 5 with picture 0 wants style 1, colour 0 and long hair. Style and colour are left as the
// scene has them, so hair that no tool has touched wins.
TEST_F(Verdict, AColourZeroTargetIsMetWithoutAnySpray) {
    ASSERT_EQ(s.c->colorCount, 0) << "scene data leaves the colour at 0";
    s.c->girlSelected = 5;
    s.c->picSelected = 0;
    s.c->isScissorTurn = true; // never cut
    s.c->TickBtnPress();
    EXPECT_TRUE(s.f.logHas("level1: verdict won"));
    EXPECT_TRUE(s.c->congratzSound->isPlaying());
}

// The drawn picture is logged after the girl, from the seeded source; a girl outside 0..5 keeps
// the scene's picture and gets no text, while the panel and the banner still come.
TEST_F(Verdict, TheDrawIsLoggedAndAnUnknownGirlIsJudgedByNoOne) {
    s.f.runtime.keyStore().writeInt("girlSelected", 6);
    // The shared source and a private one get the same seed, so the private one foretells the
    // draw. This works only while changePictexture() makes the first draw after the seeding.
    rt::seedRandom(7);
    rt::Random same(7);
    int expected = same.randomInt(0, 4);
    rt::UiImage& pic = s.c->pic->requirePart<rt::UiImage>();
    rt::SpritePtr scenePicture = pic.sprite();
    s.c->changePictexture();
    auto log = s.f.log();
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[log.size() - 2], "girlSelected=6");
    EXPECT_EQ(log.back(), "picSelected=" + std::to_string(expected));
    EXPECT_EQ(pic.sprite(), scenePicture);

    s.c->TickBtnPress();
    EXPECT_TRUE(s.f.logHas("level1: verdict none"));
    EXPECT_FALSE(s.c->congratsText->activeSelf());
    EXPECT_FALSE(s.c->tryAgaintext->activeSelf());
    EXPECT_FALSE(s.c->congratzSound->isPlaying());
    EXPECT_TRUE(s.c->levelUp->activeSelf()) << "at once";
    EXPECT_FALSE(s.c->gridTools1->object().activeSelf());
    // Brackets the delay of one second: nothing at 0.95 s, shown by 1.05 s.
    s.f.runSeconds(0.95);
    EXPECT_FALSE(s.c->adLoadBg->activeSelf());
    s.f.runSeconds(0.1);
    EXPECT_TRUE(s.c->adLoadBg->activeSelf());

    // A known girl: her picture of the draw shows.
    s.f.runtime.keyStore().writeInt("girlSelected", 3);
    s.c->changePictexture();
    // The sprite arrays are numbered from 1 and the girls from 0, so girl 3 looks in picSprites4.
    EXPECT_EQ(pic.sprite(), s.c->picSprites4.at(s.c->picSelected));
}

TEST_F(Verdict, APictureArrayWithoutTheDrawnEntryLeavesThePicture) {
    // Girl 0 keeps only picture 0, so a draw of any other number finds no entry.
    s.c->picSprites1.resize(1);
    rt::UiImage& pic = s.c->pic->requirePart<rt::UiImage>();
    rt::SpritePtr before;
    // Draws until something other than 0 comes up, at most 20 times. The picture is read again
    // before each draw, because a draw of 0 has an entry and may set it.
    for (int i = 0; i < 20 && s.c->picSelected == 0; ++i) {
        before = pic.sprite();
        s.c->changePictexture();
    }
    // With picture 0 the checks below would say nothing about a missing entry, so the test stops
    // here.
    ASSERT_NE(s.c->picSelected, 0);
    EXPECT_EQ(pic.sprite(), before);
    EXPECT_TRUE(s.f.logHas("level1: girl 0 has no picture " + std::to_string(s.c->picSelected)));
}
