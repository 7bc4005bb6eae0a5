/*
 * Checks how locked items open: at start from stored numbers, and later through an offer followed
 * by a reward. The script is given badges, not items; the item is the badge's parent, and its name
 * completes the store key, as in "lock" plus "b". SaveOBect makes the offer and GiveReward settles
 * it, so a reward without an offer before it changes nothing. The scene name matters for the
 * offer, but not for the unlocking at start.
 */
#include <gtest/gtest.h>

#include "platform/physics/HitBox.h"
#include "platform/store/KeyStore.h"
#include "platform/ui/UiButton.h"
#include "shell/ads/RewardAdScript.h"
#include "support/SceneFixture.h"

using namespace rt;
using namespace rt::test;
using namespace game;

namespace {

// Three locked items with a badge each ("lock" under "a", "b", "c"): a, a HitBox; b, a UiButton;
// c, both; all switched off as scene data leaves a locked item.
struct Locks {
    SceneFixture f;
    RewardAdScript* reward = nullptr;
    SceneObject *offer = nullptr, *message = nullptr;

    explicit Locks(const std::string& scene, int a, int b, int c) : f(scene) {
        // The stored values must be in place before the frame at the end of this constructor,
        // after which the tests expect the locks to be applied.
        f.runtime.keyStore().writeInt("locka", a);
        f.runtime.keyStore().writeInt("lockb", b);
        f.runtime.keyStore().writeInt("lockc", c);
        reward = &*f.object("Reward").with<RewardAdScript>();
        offer = &f.object("Offer").object();
        message = &f.object("Message").object();
        offer->setActive(false);
        message->setActive(false);
        reward->WatchVideoAd = offer;
        reward->VideoNotAvailable = message;
        for (const char* name : {"a", "b", "c"}) {
            SceneObject& item = f.object(name).object();
            // Not b means a and c get a HitBox; not a, on the next line, means b and c get a
            // UiButton.
            if (*name != 'b') item.addPart<HitBox>().setEnabled(false);
            if (*name != 'a') item.addPart<UiButton>().setInteractable(false);
            SceneObject& badge = f.object("lock", &item).object();
            // Badges start hidden, so one that shows was switched on by the script.
            badge.setActive(false);
            reward->locks.push_back(&badge);
        }
        reward->locks.insert(reward->locks.begin() + 1, nullptr); // an unset entry is passed over
        f.run(1);
    }
    SceneObject& item(const char* name) { return *f.runtime.activeScene().findByPath(name); }
    // A control the item lacks counts as usable, so a is judged by its HitBox alone, b by its
    // button alone, and c needs both switched on.
    bool usable(const char* name) {
        auto* hit = item(name).getPart<HitBox>();
        auto* button = item(name).getPart<UiButton>();
        return (!hit || hit->enabled()) && (!button || button->interactable());
    }
    bool badgeShown(const char* name) { return item(name).child(0).activeSelf(); }
};

} // namespace

TEST(RewardUnlock, OnlyAStoredOneUnlocksWhatTheItemHasInAnyScene) {
    for (const char* scene : {"selection1", "Shop"}) {
        SCOPED_TRACE(scene);
        Locks l(scene, 1, 2, 1);
        EXPECT_TRUE(l.usable("a"));
        EXPECT_FALSE(l.badgeShown("a"));
        EXPECT_FALSE(l.usable("b")); // 2 counts as locked
        EXPECT_TRUE(l.badgeShown("b"));
        EXPECT_TRUE(l.usable("c"));
        EXPECT_FALSE(l.badgeShown("c"));

        Locks none(scene, 0, 0, 0);
        for (const char* name : {"a", "b", "c"}) {
            EXPECT_FALSE(none.usable(name));
            EXPECT_TRUE(none.badgeShown(name));
        }
    }
}

TEST(RewardUnlock, TheRewardUnlocksTheOfferedBadgeForGood) {
    Locks l("selection1", 0, 0, 0);
    l.reward->GiveReward(); // no offer made: nothing
    EXPECT_EQ(l.f.runtime.keyStore().readInt("lockb", -1), 0);

    // The badge of b is offered, so the reward must write lockb and leave a locked.
    l.reward->SaveOBect(&l.item("b").child(0));
    EXPECT_TRUE(l.offer->activeSelf());
    l.reward->videoNotAvailable();
    EXPECT_TRUE(l.message->activeSelf());
    l.reward->GiveReward();
    EXPECT_EQ(l.f.runtime.keyStore().readInt("lockb", -1), 1);
    EXPECT_FALSE(l.badgeShown("b"));
    EXPECT_FALSE(l.offer->activeSelf());
    EXPECT_FALSE(l.message->activeSelf());
    EXPECT_TRUE(l.usable("b"));
    EXPECT_FALSE(l.usable("a"));
    // GiveReward has already hidden the message; running past two seconds lets the routine finish,
    // and its single "2" line shows that it did so without bringing the message back.
    l.f.runSeconds(2.05); // the pending message routine hides them again
    EXPECT_FALSE(l.message->activeSelf());
    EXPECT_EQ(l.f.logCount("2"), 1);
}

TEST(RewardUnlock, OutsideTheHubTheOfferTakesThePressedButtonNotTheArgument) {
    Locks l("Shop", 0, 0, 0);
    // In Shop the badge passed in is ignored. With no button pressed the offer still opens, but
    // the reward finds nothing to unlock and lockb stays 0.
    l.reward->SaveOBect(&l.item("b").child(0)); // nothing pressed yet
    EXPECT_TRUE(l.offer->activeSelf());
    l.reward->GiveReward();
    EXPECT_EQ(l.f.runtime.keyStore().readInt("lockb", -1), 0);
}
