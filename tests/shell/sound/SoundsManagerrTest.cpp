/*
 * Checks that SoundsManagerr serves as a shared holder of sound references, reached through
 * Instance(). One test has another script read the instance while the scene is being created; the
 * other loads a scene from text and checks which object each field points to.
 */
#include <gtest/gtest.h>

#include "game/Registry.h"
#include "platform/scene/SceneLoader.h"
#include "shell/sound/SoundsManagerr.h"
#include "support/SceneFixture.h"

using namespace rt;
using namespace rt::test;
using namespace game;

namespace {
// A script that reads the holder in its own onCreate, as the level controllers do.
struct EarlyReader : SceneScript {
    SoundsManagerr* seen = nullptr;
    void onCreate() override { seen = SoundsManagerr::Instance().get(); }
};
} // namespace

TEST(SoundsManagerr, IsTheInstanceBeforeAnyOtherScriptIsCreatedAndPlaysNothingItself) {
    SceneFixture f;
    // The reader comes first in the tree; the holder's execution order still puts it ahead.
    auto reader = f.object("controller").with<EarlyReader>();
    auto holder = f.object("sounds").with<SoundsManagerr>();
    // Gives the holder's reference fields sources to point to, so the silence checked below is not
    // due to empty references.
    f.fillRefs(*holder);
    f.start();
    EXPECT_EQ(reader->seen, &holder.part());

    holder->speakingSound();
    f.run(1);
    for (SoundSource* s : {holder->leaveSound.get(), holder->TouchSound.get(), holder->audioSource.get()})
        EXPECT_TRUE(s->calls().empty());
}

TEST(SoundsManagerr, LeaveSoundInEitherCaseIsItsOwnField) {
    SceneFixture f;
    // The scene text names its parts by type, so the game's classes must be registered before it
    // is loaded.
    registerGameClasses();
    // The two keys differ only in the case of their first letter and must reach two separate
    // fields.
    f.runtime.loader().addSceneText("salon", R"({"objects": [
        {"name": "leave", "parts": [{"type": "SoundSource"}]},
        {"name": "Leave", "parts": [{"type": "SoundSource"}]},
        {"name": "sounds", "parts": [{"type": "SoundsManagerr", "leaveSound": "leave", "LeaveSound": "Leave",
                                      "ExpressionSound": ["leave", "Leave"]}]}]})");
    ASSERT_TRUE(f.runtime.loadSceneNow("salon"));
    Ref<SoundsManagerr> holder = SoundsManagerr::Instance();
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->leaveSound->object().name, "leave");
    EXPECT_EQ(holder->LeaveSound->object().name, "Leave");
    ASSERT_EQ(holder->ExpressionSound.size(), 2u);
    // The scene data has no entry for this field, so it stays empty.
    EXPECT_FALSE(holder->dragSound);
}
