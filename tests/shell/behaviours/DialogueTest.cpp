/*
 * Drives a line-by-line typewriter with its talking mouth, buttons, sounds and speaker popup on a
 * simulated clock, and checks what shows at chosen moments. The Dialogue fixture loads a scene
 * with the settings and sound objects, wires the typewriter before any frame runs, and keeps the
 * clock time at which the current line began. A test calls start() or continueLine() to set that
 * time, then at() to run up to a moment of the line, so the moments given for one line have to
 * ascend. Sounds are checked through the call log of each sound source.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "../sound/SoundHubScene.h"
#include "platform/draw/SpriteAsset.h"
#include "platform/sched/Scheduler.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiText.h"
#include "shell/behaviours/Popupchange.h"
#include "shell/behaviours/Typewritter.h"
#include "support/SceneFixture.h"

using namespace rt;
using namespace rt::test;
using namespace game;
using namespace game::test;

namespace {

// A talking mouth of three frames.
LipControl& mouth(SceneFixture& f, const std::string& name) {
    ObjectBuilder o = f.object(name);
    o.with<UiImage>();
    o.with<UiRect>();
    LipControl& lips = o.object().addPart<LipControl>();
    lips.isScriptControl = true;
    // Three frames are the least a set may hold; LipControl refuses a shorter one with a log line.
    lips.sprs0 = {makeRectSprite({1, 0, 0, 1}, 4, 4), makeRectSprite({0, 1, 0, 1}, 4, 4),
                  makeRectSprite({0, 0, 1, 1}, 4, 4)};
    return lips;
}

// A typewriter with its text, buttons and mouth; with the settings hub on "SettingPanel" (the
// sound hub's scene) unless told otherwise.
struct Dialogue {
    // The fixture owns the scene objects. The pointers below only refer into it and are valid as
    // long as it lives.
    SceneFixture f;
    Typewritter* type = nullptr;
    UiText* text = nullptr;
    LipControl* lips = nullptr;
    SceneObject* continueBtn = nullptr;
    SceneObject* nextBtn = nullptr;

    // Everything is wired before the first frame, so a typewriter that starts on play already
    // finds its lines, mouth and buttons. With withPanel false the hub gets another name and the
    // typewriter ends up without settings and sound. With startOnPlay false nothing is typed until
    // continueLine().
    explicit Dialogue(std::vector<std::string> lines, bool withPanel = true, bool startOnPlay = true) {
        addScene(f.runtime, "talk", hubObjects(withPanel ? "SettingPanel" : "Settings"));
        EXPECT_TRUE(f.runtime.loadSceneNow("talk"));
        text = &*f.object("text").with<UiText>();
        continueBtn = &f.object("continue").object();
        nextBtn = &f.object("next").object();
        // Both buttons start hidden, so one that shows later was switched on by the typewriter or
        // by the test itself.
        continueBtn->setActive(false);
        nextBtn->setActive(false);
        lips = &mouth(f, "mouth");
        type = &*f.object("writer").with<Typewritter>();
        type->InfoTxt = text;
        type->Dialogues = std::move(lines);
        type->lipCtrl = lips;
        type->continueBtn = continueBtn;
        type->NextBtn = nextBtn;
        type->StartOnPlay = startOnPlay;
        type->EnableSound = true;
        type->TypeSoundIndex = 1;
    }
    // Runs until the line has been typed that long (frames of 1/60 s from the line's start).
    void at(double seconds) {
        while (f.runtime.clock().time() - started_ < seconds - 1e-6) f.run(1);
    }
    // The time is read after the fixture has started, so at() counts from the clock as it stands
    // then.
    void start() {
        f.start();
        started_ = f.runtime.clock().time();
    }
    // Stands for a press of the continue button. It runs no frame, so a test can check what
    // StartTyping changes at once, and it restarts the line's time even when there is no line left
    // to type.
    void continueLine() {
        type->StartTyping();
        started_ = f.runtime.clock().time();
    }
    // Counts exact matches in the log of one sound source. The log keeps growing over the whole
    // test, so the sounds of a later line are found by subtracting an earlier count.
    int plays(const std::string& child, const std::string& call) {
        auto calls = source(child).calls();
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }
    // The routine count covers the whole runtime, so this tells of the mouth only while no other
    // behaviour in the scene runs a routine.
    bool mouthTalking() { return f.runtime.scheduler().routineCount() > 0 && lips->myImg->enabled(); }

private:
    // Clock time at which the current line began. The slack of 1e-6 in at() keeps rounding in the
    // summed frame times from costing an extra frame.
    double started_ = 0;
};

} // namespace

TEST(Typewritter, TypesAThreeWordLineAtTwoWordsASecondThenOffersTheContinueButton) {
    Dialogue d({"one two three", "four"});
    d.start();
    d.f.run(1);
    EXPECT_TRUE(d.mouthTalking());
    struct Row {
        double at;
        const char* shown;
        bool continueShown;
    };
    // Word n appears at n times 0.5 s. The rows look 0.05 s, or three frames, before and after
    // 0.5, 1.0 and 1.5 s, so a word that is early or late by more than that is caught. The button
    // comes with the last word, not after a further wait.
    const Row rows[] = {{0.45, "", false},        {0.55, "one", false},     {0.95, "one", false},
                        {1.05, "one two", false}, {1.45, "one two", false}, {1.55, "one two three", true}};
    for (const Row& r : rows) {
        d.at(r.at);
        EXPECT_EQ(d.text->text(), r.shown) << r.at;
        EXPECT_EQ(d.continueBtn->activeSelf(), r.continueShown) << r.at;
    }
    EXPECT_FALSE(d.type->istyping);
    // InfoStep has already moved to the next line when a line ends: 1 after the first, 2 after the
    // second. At 2 it equals the number of lines, and StartTyping then has nothing to type.
    EXPECT_EQ(d.type->InfoStep, 1);
    EXPECT_FALSE(d.nextBtn->activeSelf());
    // The mouth rests on frame 0.
    EXPECT_EQ(d.f.runtime.scheduler().routineCount(), 0u);
    EXPECT_EQ(d.lips->myImg->sprite(), d.lips->sprs0[0]);

    // The continue button goes off with its click; after the last line the next button shows.
    d.f.runSeconds(0.4); // the settings hub has found the sound object
    d.continueLine();
    EXPECT_FALSE(d.continueBtn->activeSelf());
    EXPECT_EQ(d.plays("btnClick", "play btnClick"), 1);
    // The time was reset by continueLine(), so this is 0.55 s into the second line, just past its
    // single word.
    d.at(0.55);
    EXPECT_EQ(d.text->text(), "four");
    EXPECT_TRUE(d.nextBtn->activeSelf());
    EXPECT_FALSE(d.continueBtn->activeSelf());
    // No line left: a press of continue does nothing.
    d.continueLine();
    // Thirty frames are half a second, long enough for a first word to have appeared if a line had
    // begun.
    d.f.run(30);
    EXPECT_FALSE(d.type->istyping);
    EXPECT_EQ(d.type->InfoStep, 2);
}

TEST(Typewritter, EverySpaceCountsAndALineWithoutOneShowsWholeAtHalfASecond) {
    struct Case {
        const char* line;
        std::vector<std::pair<double, const char*>> shown;
        double endsBy;
    };
    // The line is cut at each space and every piece takes half a second, even an empty one. "a  b"
    // gives the pieces "a", "" and "b": the text is "a" at 0.5 s, "a " at 1.0 s and whole at 1.5
    // s. The empty line has nothing to wait for.
    const Case cases[] = {
        {"hello", {{0.45, ""}, {0.55, "hello"}}, 0.55},
        {"", {{0.02, ""}}, 0.02}, // ends on its first frame
        {"a  b", {{0.55, "a"}, {1.05, "a "}, {1.45, "a "}, {1.55, "a  b"}}, 1.55},
    };
    for (const Case& c : cases) {
        Dialogue d({c.line});
        d.start();
        for (auto [at, shown] : c.shown) {
            d.at(at);
            EXPECT_EQ(d.text->text(), shown) << c.line << " " << at;
        }
        d.at(c.endsBy);
        EXPECT_FALSE(d.type->istyping) << c.line;
        EXPECT_TRUE(d.nextBtn->activeSelf()) << c.line;
        // The repeating sound call has to be cancelled with the line, also when the line ends on
        // its first frame, or it would go on sounding over finished text.
        EXPECT_FALSE(d.type->isCallPending("typeSound")) << c.line;
    }
}

TEST(Typewritter, TheTypingSoundRepeatsEveryTenFramesOfTheLinesFirstFrame) {
    // The first line is held back until the hub is ready, so that none of its sounds is lost and
    // the count can be exact.
    Dialogue d({"a b c d e f g h", "i j k l"}, true, false);
    d.start();
    d.f.runSeconds(0.4); // the settings hub has found the sound object
    d.continueLine();
    d.f.runSeconds(1);
    // At 0, 1/6, ..., 5/6 s.
    EXPECT_EQ(d.plays("special1", "playOneShot clip1"), 6);

    // A line begun while the game stands still gets period 0: one sound a frame, never more.
    d.at(4.05);
    ASSERT_FALSE(d.type->istyping);
    const int before = d.plays("special1", "playOneShot clip1");
    d.f.runtime.clock().setTimeScale(0);
    // This frame has zero length. It must run before the next line begins, because the sound
    // period is taken from the length of the frame at the line's start: 10 times 1/60 s normally,
    // 10 times 0 here.
    d.f.run(1);
    d.continueLine();
    d.f.run(10);
    // The wait for a word stands still with the clock, while the sound with period 0 still comes
    // once a frame.
    EXPECT_EQ(d.text->text(), "");
    EXPECT_EQ(d.plays("special1", "playOneShot clip1"), before + 10);
    d.f.runtime.clock().setTimeScale(1);
    d.f.run(10);
    // The period stays 0 after time moves again, as it was fixed when the line began. Ten frames
    // are 1/6 s, so the first word is not due yet and the line is still being typed.
    EXPECT_EQ(d.plays("special1", "playOneShot clip1"), before + 20);
}

TEST(Typewritter, WithoutASettingPanelTheLineIsTypedSilently) {
    Dialogue d({"one two", "three"}, false);
    d.continueBtn->setActive(true);
    d.start();
    // Two words end at 1.0 s, so the line is finished here, and with one more line left the
    // continue button is the one on offer.
    d.f.runSeconds(1.5);
    EXPECT_EQ(d.text->text(), "one two");
    EXPECT_FALSE(d.type->settingsMngr);
    EXPECT_EQ(d.plays("btnClick", "play btnClick"), 0);
    EXPECT_EQ(d.plays("special1", "playOneShot clip1"), 0);
    EXPECT_TRUE(d.continueBtn->activeSelf());
}

TEST(Popupchange, EachLineTakesItsSpeakerAndABadEntryKeepsTheCurrentOne) {
    Dialogue d({"a", "b", "c", "d"});
    LipControl& second = mouth(d.f, "second");
    ObjectBuilder bubble = d.f.object("bubble");
    bubble.with<UiImage>();
    bubble.with<UiRect>();
    Popupchange& pop = *d.f.object("pop").with<Popupchange>();
    pop.popup = &bubble.object();
    pop.lips = {d.lips, &second};
    pop.popupSpr = {makeRectSprite({1, 1, 0, 1}, 8, 8), makeRectSprite({0, 1, 1, 1}, 8, 8)};
    pop.characterOrder = {1, 5, 0};
    pop.type = d.type;
    d.type->pop = &pop;
    d.type->isConversation = true;
    // Cleared so that a mouth found here later can only have come from the popup.
    d.type->lipCtrl = nullptr;
    struct Row {
        LipControl* speaker;
        int bubble;
        int charcount;
        int badLines;
    };
    const Row rows[] = {{&second, 1, 1, 0}, {&second, 1, 2, 1}, {d.lips, 0, 3, 1}, {d.lips, 0, 3, 1}};
    d.start();
    for (int line = 0; line < 4; ++line) {
        if (line == 0)
            d.f.run(1);
        else
            d.continueLine();
        const Row& r = rows[line];
        EXPECT_EQ(d.type->lipCtrl.get(), r.speaker) << line;
        EXPECT_EQ(bubble->requirePart<UiImage>().sprite(), pop.popupSpr[r.bubble]) << line;
        EXPECT_EQ(pop.charcount, r.charcount) << line;
        EXPECT_EQ(d.f.logCount("speaker 5 has no entry in lips"), r.badLines) << line;
        // Each line is a single word, so this finishes it before the next one is begun.
        d.at(0.55);
    }
    EXPECT_TRUE(d.nextBtn->activeSelf());
}
