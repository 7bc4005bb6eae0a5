/*
 * Checks the ExtensionMethods helpers for random arrays, range mapping, level flags, distances,
 * pointer placement, child lists and transforms. Each test builds its own scene where one is
 * needed and looks at the returned value, the object changed in place, or both. Bad input has two
 * outcomes here: some calls do what they can and write a log line, others throw SceneFault. Random
 * results are checked by properties that hold for any order, not by fixed sequences.
 */
#include <algorithm>
#include <numeric>
#include <set>

#include <gtest/gtest.h>

#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/draw/ViewCamera.h"
#include "platform/input/PointerInput.h"
#include "platform/ui/UiGroup.h"
#include "shell/helpers/ExtensionMethods.h"
#include "support/SceneFixture.h"

using namespace rt;
using game::ExtensionMethods;
using Objects = ExtensionMethods::Objects;
using Ints = std::vector<int>;

namespace {

// Takes the numbers by value, so sorting leaves the caller's array in its drawn order. A wrong
// length fails as well, since vectors of different size are unequal.
bool isPermutation(Ints v, int n) {
    Ints ids(static_cast<size_t>(n));
    std::iota(ids.begin(), ids.end(), 0);
    std::sort(v.begin(), v.end());
    return v == ids;
}

} // namespace

TEST(ExtensionMethodsData, GenerateRandArrayPermutesTheFirstMaxN) {
    test::SceneFixture f;
    seedRandom(7);
    Ints ary{9, 9, 9, 9, 9};
    ExtensionMethods::GenerateRandArray(ary, 0); // 0: the whole array
    // The 9s lie outside 0 to 4, so one left behind would fail the check.
    EXPECT_TRUE(isPermutation(ary, 5));
    ary = {9, 9, 9, 9, 9};
    EXPECT_EQ(&ExtensionMethods::GenerateRandArray(ary, 3), &ary);
    EXPECT_TRUE(isPermutation(Ints(ary.begin(), ary.begin() + 3), 3));
    EXPECT_EQ(ary[3], 9);
    EXPECT_EQ(ary[4], 9);
    // Every order comes up over many draws.
    std::set<Ints> seen;
    // Three numbers have 3! = 6 orders. The array starts as zeros each time, so the numbers are
    // written by the call and not shuffled from what was there.
    for (int i = 0; i < 200; ++i) {
        Ints three(3);
        seen.insert(ExtensionMethods::GenerateRandArray(three, 3));
    }
    EXPECT_EQ(seen.size(), 6u);
    // Nothing to do, and a count past the end is cut to the array, with a line.
    Ints empty;
    EXPECT_TRUE(ExtensionMethods::GenerateRandArray(empty, 0).empty());
    Ints kept{4, 4};
    // Only 0 stands for the whole array; a negative count leaves it alone.
    EXPECT_EQ(ExtensionMethods::GenerateRandArray(kept, -2), (Ints{4, 4}));
    ExtensionMethods::GenerateRandArray(kept, 6);
    EXPECT_TRUE(isPermutation(kept, 2));
    EXPECT_TRUE(f.logHas("GenerateRandArray: 6 numbers asked of an array of 2"));

    Ints values{10, 20, 30, 40};
    ExtensionMethods::ShuffleArray(values);
    // Sorted before comparing because only the order may change: no value may be lost or doubled.
    std::sort(values.begin(), values.end());
    EXPECT_EQ(values, (Ints{10, 20, 30, 40}));
}

TEST(ExtensionMethodsData, SetRangeMapsAndSurvivesAnEmptyRange) {
    test::SceneFixture f;
    SceneObject& o = f.object("o");
    EXPECT_FLOAT_EQ(ExtensionMethods::SetRange(o, 15, 10, 20), 0.5f);
    EXPECT_FLOAT_EQ(ExtensionMethods::SetRange(o, 15, 10, 20, 100, 200), 150.f);
    // The input is not clamped: 5 lies half a range below 10, so the fraction is -0.5, and an
    // output range running down from 0 to -1 turns that into 0.5.
    EXPECT_FLOAT_EQ(ExtensionMethods::SetRange(o, 5, 10, 20, 0, -1), 0.5f);
    // An input range of no width would divide by zero; the lower end of the output comes back
    // instead, which is 0 when no output range is given.
    EXPECT_EQ(ExtensionMethods::SetRange(o, 3, 4, 4, 7, 9), 7.f);
    EXPECT_EQ(ExtensionMethods::SetRange(o, 3, 4, 4), 0.f);
}

TEST(ExtensionMethodsData, CheckLevelsAndNameCheck) {
    using Flags = std::vector<bool>;
    struct Case {
        std::string text;
        Flags expected;
    };
    // Flags beyond the end of the text keep their value, as the fifth does for "1010". They all
    // start true, so what shows here is which characters clear one: '0' does, '2' and 'a' do not.
    const Case cases[] = {
        {"1010", {true, false, true, false, true}},
        {"", {true, true, true, true, true}}, // nothing changes
        {"02a", {false, true, true, true, true}},
    };
    for (const Case& c : cases) {
        Flags flags(5, true);
        EXPECT_EQ(ExtensionMethods::CheckLevels(flags, c.text), c.expected) << c.text;
    }
    Flags flags(5, true);
    ExtensionMethods::BoolControl(flags, false);
    EXPECT_EQ(flags, Flags(5, false));
    // More levels than flags is bad data: a fault, the flags that fit are set.
    Flags two(2, false);
    EXPECT_THROW(ExtensionMethods::CheckLevels(two, "111"), SceneFault);
    // They started false, so this proves that both were written before the fault was thrown.
    EXPECT_EQ(two, (Flags{true, true}));

    test::SceneFixture f;
    // The whole name must be a number that fits an int: a trailing letter, a leading space and a
    // value past the int range all fail.
    for (auto [name, number] : std::vector<std::pair<std::string, bool>>{
             {"7", true}, {"-3", true}, {"12a", false}, {"", false}, {" 4", false}, {"99999999999", false}}) {
        SceneObject& o = f.object(name);
        EXPECT_EQ(ExtensionMethods::NameCheck(o), number) << '"' << name << '"';
    }
}

TEST(ExtensionMethodsData, DistancesAndHitsIgnoreZ) {
    test::SceneFixture f;
    SceneObject& a = f.object("a").at({1, 1, 5});
    SceneObject& b = f.object("b").at({4, 5, -20});
    // 3 across and 4 up make 5; with the 25 between them in z it would be about 25.5.
    EXPECT_FLOAT_EQ(ExtensionMethods::getDistance(a, b), 5.f);
    // Each axis has its own limit and both must hold: 3 is under 3.5 and 4 is under 4.5.
    EXPECT_TRUE(ExtensionMethods::CheckHit(a, b, 3.5f, 4.5f));
    EXPECT_FALSE(ExtensionMethods::CheckHit(a, b, 3, 4.5f)); // strict
    EXPECT_FALSE(ExtensionMethods::CheckHit(a, b, 3.5f, 4));
}

TEST(ExtensionMethodsData, MousePositionIs100UnitsInFrontOfTheMainCamera) {
    test::SceneFixture f;
    SceneObject& camera = f.object("Main Camera").at({2, 1, -10});
    camera.addPart<ViewCamera>();
    SceneObject& hand = f.object("hand");
    pointerInput().queuePress({900, 200});
    // The queued press only becomes the pointer position when a frame is run.
    f.run(1);
    ExtensionMethods::getMousePosition(hand);
    const Vec3 expected = camera.requirePart<ViewCamera>().screenToWorld(900, 200, 100);
    EXPECT_EQ(hand.position(), expected);
    EXPECT_FLOAT_EQ(expected.z, 90.f);
    // The press is off the middle of the view, so an object merely put straight ahead of the
    // camera would be caught.
    EXPECT_NE(hand.position().x, 2.f);

    test::SceneFixture noCamera;
    SceneObject& lost = noCamera.object("lost");
    EXPECT_THROW(ExtensionMethods::getMousePosition(lost), SceneFault);
}

TEST(ExtensionMethodsData, GroupChildrenFillTheSlotsThatThereAre) {
    test::SceneFixture f;
    SceneObject& group = f.object("group");
    for (int i = 0; i < 4; ++i) f.object("c" + std::to_string(i), &group);
    // More slots than children: the spare ones stay null, and the call works with its arguments in
    // either order.
    Objects slots(6);
    ExtensionMethods::getObjectsFromGroup(slots, group);
    EXPECT_EQ(slots[3].get(), &group.child(3));
    EXPECT_EQ(slots[4].get(), nullptr);
    EXPECT_EQ(ExtensionMethods::Length(group), 4);
    Objects two(2);
    ExtensionMethods::getObjectsFromGroup(group, two);
    EXPECT_EQ(two[0].get(), &group.child(0));
    EXPECT_EQ(two[1].get(), &group.child(1));
    EXPECT_TRUE(f.logHas("getObjectsFromGroup: group has 4 children for 2 slots"));
}

TEST(ExtensionMethodsData, TransformShortcuts) {
    test::SceneFixture f;
    SceneObject& parent = f.object("parent").at({10, 0, 0});
    SceneObject& target = f.object("target", &parent);
    target.setLocalPosition({1, 2, 3});
    target.setLocalScale({2, 3, 4});
    SceneObject& obj = f.object("obj");
    // The target's local position is taken as it stands in its own parent.
    ExtensionMethods::SetLocalPosition(obj, target);
    EXPECT_EQ(obj.position(), (Vec3{1, 2, 3}));
    ExtensionMethods::SetPosition(obj, target);
    // Here the world position is copied, the parent's 10 plus the local 1.
    EXPECT_EQ(obj.position(), (Vec3{11, 2, 3}));
    ExtensionMethods::ObjectOffset(obj, -1, 1);
    EXPECT_EQ(obj.position(), (Vec3{10, 3, 3}));
    ExtensionMethods::SetScale(obj, 0.5f);
    // The scales are added up, not averaged: 0.5 + 2, 0.5 + 3 and 0.5 + 4.
    EXPECT_EQ(ExtensionMethods::GetScale(Objects{obj, target}), (Vec3{2.5f, 3.5f, 4.5f}));

    // The object is hidden; the target becomes touchable.
    obj.addPart<UiGroup>().setInteractable(false);
    // The parent has no UiGroup yet, so the call has to add one to make it touchable, while the
    // group of obj keeps its setting.
    ExtensionMethods::SetPositionAndVisible(obj, parent, false);
    EXPECT_FALSE(obj.activeSelf());
    EXPECT_EQ(obj.position(), (Vec3{10, 0, 0}));
    EXPECT_FALSE(obj.requirePart<UiGroup>().interactable());
    ASSERT_NE(parent.getPart<UiGroup>(), nullptr);
    EXPECT_TRUE(parent.getPart<UiGroup>()->interactable());
}
