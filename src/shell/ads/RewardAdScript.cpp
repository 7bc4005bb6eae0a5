/*
 * Keeps lock badges in step with the unlocks saved in the key store and runs the video offer that
 * removes them. A tap goes through SaveOBect or SaveOBect2 to offer, which remembers the badge in
 * tempOBj; GiveReward then unlocks that badge's item. onBegin reads the same keys that GiveReward
 * writes, so an unlock returns with the next load of the scene.
 */
#include "shell/ads/RewardAdScript.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/HitBox.h"
#include "platform/reflect/Schema.h"
#include "platform/runtime/Runtime.h"
#include "platform/store/KeyStore.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiEventSystem.h"
#include "shell/helpers/ObjectParts.h"

namespace game {

namespace {

constexpr int kUnlocked = 1;

// Whatever the item has of a button and a touch area takes touches again.
void makeUsable(rt::SceneObject& item) {
    if (auto* hit = item.getPart<rt::HitBox>()) hit->setEnabled(true);
    if (auto* button = item.getPart<rt::UiButton>()) button->setInteractable(true);
}

} // namespace

std::string lockKey(const rt::SceneObject& badge) {
    // A badge "Lock" under "Dress2" gives "LockDress2". Renaming either object loses the saved
    // unlock, and two badges with the same pair of names share one.
    return badge.name + parentOf(badge).name;
}

void RewardAdScript::onCreate() {
    Instance = this;
}

void RewardAdScript::onBegin() {
    rt::KeyStore& store = rt::runtime().keyStore();
    for (const auto& badge : locks) {
        if (!badge) continue;
        // A key never written reads as 0, so the item starts locked.
        bool unlocked = store.readInt(lockKey(*badge), 0) == kUnlocked;
        badge->setActive(!unlocked);
        if (unlocked) makeUsable(parentOf(*badge));
    }
}

void RewardAdScript::SaveOBect(rt::Ref<rt::SceneObject> obj) {
    // Only "selection1" uses the object passed in; in other scenes the argument is ignored for the
    // UI object selected at the moment.
    offer(rt::runtime().activeSceneName() == "selection1" ? obj : rt::selectedUiObject());
}

void RewardAdScript::SaveOBect2() {
    offer(rt::selectedUiObject());
}

void RewardAdScript::offer(rt::Ref<rt::SceneObject> badge) {
    tempOBj = badge;
    WatchVideoAd->setActive(true);
}

void RewardAdScript::GiveReward() {
    // Without a remembered badge there is nothing to unlock, and the panels stay as they are.
    if (!tempOBj) return;
    rt::SceneObject& badge = *tempOBj;
    rt::runtime().keyStore().writeInt(lockKey(badge), kUnlocked);
    badge.setActive(false);
    WatchVideoAd->setActive(false);
    VideoNotAvailable->setActive(false);
    makeUsable(parentOf(badge));
}

void RewardAdScript::videoNotAvailable() {
    startRoutineByName("wait");
}

rt::Routine RewardAdScript::wait() {
    // The notice stays for two seconds, then closes together with the offer beneath it.
    VideoNotAvailable->setActive(true);
    co_await rt::WaitSeconds(2);
    VideoNotAvailable->setActive(false);
    WatchVideoAd->setActive(false);
    rt::logLine("2");
}

void RewardAdScript::describe(rt::Schema& s) {
    using M = RewardAdScript;
    s.field("VideoNotAvailable", &M::VideoNotAvailable)
        .field("WatchVideoAd", &M::WatchVideoAd)
        .field("locks", &M::locks)
        .field("tempOBj", &M::tempOBj);
    s.method("SaveOBect", &M::SaveOBect)
        .method("SaveOBect2", &M::SaveOBect2)
        .method("GiveReward", &M::GiveReward)
        .method("videoNotAvailable", &M::videoNotAvailable)
        .method("ShowRewardedVideo", &M::ShowRewardedVideo);
    s.routine("wait", &M::wait);
}

} // namespace game
