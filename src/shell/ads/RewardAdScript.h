#pragma once
#include <string>
#include <vector>

#include "platform/core/SceneScript.h"

namespace rt {
class Schema;
}

namespace game {

// The scene's lock badges: a tap on one offers a video, and the reward unlocks its item (the
// badge's parent) for good, under the key of the badge's name followed by the item's name.
class RewardAdScript : public rt::SceneScript {
public:
    // The one of the scene loaded now: written at onCreate, never cleared.
    static inline rt::Ref<RewardAdScript> Instance;

    rt::Ref<rt::SceneObject> VideoNotAvailable;
    rt::Ref<rt::SceneObject> WatchVideoAd;
    // Entries may be unset.
    std::vector<rt::Ref<rt::SceneObject>> locks;
    // The badge of the offer shown now.
    rt::Ref<rt::SceneObject> tempOBj;

    void onCreate() override;
    void onBegin() override;
    void SaveOBect(rt::Ref<rt::SceneObject> obj);
    void SaveOBect2();
    void GiveReward();
    void videoNotAvailable();
    void ShowRewardedVideo() {}
    rt::Routine wait();

    static void describe(rt::Schema& s);

private:
    void offer(rt::Ref<rt::SceneObject> badge);
};

// The lock key of a badge: its name and its item's, with no separator.
std::string lockKey(const rt::SceneObject& badge);

} // namespace game
