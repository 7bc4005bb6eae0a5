/*
 * Loads a level from its scene file and plays it as a player would, by pressing, dragging,
 * releasing and clicking. Small helpers find objects, read the bar and wait for a condition; the
 * play functions join them into whole chains for tests that need a later stage. Waits are counted
 * in frames and have a limit, so a chain that stalls fails the test instead of hanging. A tool has
 * to be let go before the next one is pressed, and several helpers leave that to their caller.
 */
#include "Spa1Fixture.h"

#include <gtest/gtest.h>

#include "game/Registry.h"
#include "platform/core/Files.h"
#include "platform/physics/HitBox.h"
#include "platform/scene/SceneLoader.h"

namespace game::test {

// Loaded under its own name, so Replay reopens it; other scene names are not found, and a
// test reads what a button asked for.
Spa1::Spa1(const std::string& scene, const std::string& loadAs) {
    const std::string name = loadAs.empty() ? scene : loadAs;
    registerGameClasses();
    const std::string scenes = std::string(GAME_SOURCE_DIR) + "/scenes";
    // If the tag file is missing, an empty object is parsed in its place and no tags are
    // registered. A missing scene file becomes an empty text, which is left to the load check
    // below.
    auto tags = nlohmann::json::parse(rt::readFile(scenes + "/tags.json").value_or("{}"));
    for (const auto& t : tags.value("tags", nlohmann::json::array()))
        f.runtime.registerTag(t.get<std::string>());
    f.runtime.loader().addSceneText(name, rt::readFile(scenes + "/" + scene + ".json").value_or(""), scenes);
    // The ASSERT macros return from the function and cannot be used in a constructor, so a failed
    // load is recorded here without ending the test.
    EXPECT_TRUE(f.runtime.loadSceneNow(name));
    c = f.runtime.findFirstOfType<Level1Manager>();
    EXPECT_NE(c, nullptr);
    f.start();
}

rt::SceneObject& Spa1::at(const std::string& path) {
    rt::SceneObject* o = f.runtime.activeScene().findByPath(path);
    if (!o) ADD_FAILURE() << "no object " << path;
    return *o;
}

Drag& Spa1::dragOf(const rt::SceneObject& tool) {
    return tool.requirePart<Drag>();
}

float Spa1::bar() const {
    return c->StatusSlider->value();
}

// Reads the bar's own switch, whatever the state of its parents.
bool Spa1::barShown() const {
    return c->StatusSlider->object().activeSelf();
}

// Returns how many frames were run before the condition held: 0 if it held at once, -1 if it never
// did. It is tested before each frame and once after the last, so with a limit of 3 the result can
// be 0 to 3.
int Spa1::runUntil(const std::function<bool()>& condition, int limit) {
    for (int i = 0; i < limit; ++i) {
        if (condition()) return i;
        f.run(1);
    }
    return condition() ? limit : -1;
}

// Pressable means that the hit box is on and the object is active along with its parents; the lock
// is not looked at. A failed ASSERT leaves this helper but not the test that called it.
void Spa1::untilPressable(const rt::SceneObject& tool) {
    ASSERT_GE(runUntil([&] { return tool.requirePart<rt::HitBox>().enabled() && tool.activeInTree(); }), 0)
        << tool.name << " never pressable";
}

// Armed means that the hit box is on and the Drag is not locked. Tools that are used several times
// are locked in between, so callers wait again before each use.
void Spa1::untilArmed(const rt::SceneObject& tool) {
    ASSERT_GE(runUntil([&] { return tool.requirePart<rt::HitBox>().enabled() && !dragOf(tool).isStop; }), 0)
        << tool.name << " never armed";
}

void Spa1::pressAndVisit(rt::SceneObject& tool, std::initializer_list<const char*> targets) {
    std::vector<rt::SceneObject*> objects;
    // The paths are looked up before the press, so the targets must already exist at that moment.
    // The tool is still held on return and the caller releases it.
    for (const char* t : targets) objects.push_back(&at(t));
    pressAndTouch(tool, objects);
}

// Returns the frames run after the one that brings the tool onto its target, or -1 if it never
// locks. Callers expect more than 0, because 0 would mean it was locked before it had rubbed. The
// tool stays held.
int Spa1::rubUntilLocked(rt::SceneObject& tool, rt::SceneObject& target) {
    f.press(tool);
    f.drag(target, 1);
    return runUntil([&] { return dragOf(tool).isStop; });
}

void Spa1::removeCircle(const std::string& circle) {
    rt::SceneObject& remover = at("Girl/cRemover");
    untilArmed(remover);
    pressAndVisit(remover, {("Girl/darkCircles/" + circle).c_str()});
    f.release();
    // The removal goes on after the tool is let go, so two seconds pass before a caller looks at
    // the circle or the count.
    f.runSeconds(2.0);
}

void Spa1::playFaceChain() {
    rt::SceneObject& soap = at("Girl/soap2");
    untilArmed(soap);
    pressAndVisit(soap, {"Girl/foam/spot0", "Girl/foam/spot1", "Girl/foam/spot2", "Girl/foam/spot3"});
    f.release();
    rt::SceneObject& shower = at("Girl/shower2");
    untilArmed(shower);
    pressAndVisit(shower, {"Girl/foam/spot0", "Girl/foam/spot1", "Girl/foam/spot2", "Girl/foam/spot3"});
    f.release();
    rt::SceneObject& towel = at("Girl/towel2");
    untilArmed(towel);
    EXPECT_GT(rubUntilLocked(towel, at("Girl/faceCollider")), 0);
    f.release();
    for (const char* circle : {"0", "1", "2"}) removeCircle(circle);
    rt::SceneObject& heads = at("Girl/hRemover");
    for (const char* head : {"Girl/heads/head0", "Girl/heads/head1"}) {
        untilArmed(heads);
        EXPECT_GT(rubUntilLocked(heads, at(head)), 0);
        f.release();
    }
    // The bottle is pressed first, then the tool named after it with a 2 is rubbed: lotion2 on the
    // face, perfume2 on the neck.
    for (const char* bottle : {"lotion", "perfume"}) {
        rt::SceneObject& b = at(std::string("Girl/") + bottle);
        untilPressable(b);
        f.press(b);
        f.release();
        rt::SceneObject& applicator = at(std::string("Girl/") + bottle + "2");
        // The std::string makes this a comparison of text; two plain character pointers would be
        // compared by address.
        EXPECT_GT(rubUntilLocked(applicator, at(bottle == std::string("lotion") ? "Girl/faceCollider"
                                                                                : "Girl/neckCollider")),
                  0);
        f.release();
    }
}

void Spa1::playHandChain() {
    rt::SceneObject& soap = at("part2/Soap");
    ASSERT_GE(runUntil([&] { return soap.activeInTree() && c->rays->activeSelf(); }), 0);
    pressAndVisit(soap, {"handsSpa/SoapBubbleParent/bubble0", "handsSpa/SoapBubbleParent/bubble1",
                         "handsSpa/SoapBubbleParent/bubble2"});
    f.release();
    rt::SceneObject& shower = at("part2/shower");
    pressAndVisit(shower, {"handsSpa/waterDropParent/drop0", "handsSpa/waterDropParent/drop1"});
    f.release();
    pressAndVisit(at("part2/towel"), {"handsSpa/waterDropParent/drop0", "handsSpa/waterDropParent/drop1",
                                      "handsSpa/waterDropParent/drop2"});
    f.release();
    rt::SceneObject& mask = at("part2/maskTool");
    // The mask tool has to wait for its spots to be shown, and a tenth of a second more, before it
    // is pressed.
    ASSERT_GE(runUntil([&] { return at("handsSpa/maskParent").activeSelf(); }), 0);
    f.runSeconds(0.1);
    pressAndVisit(mask, {"handsSpa/maskParent/spot0", "handsSpa/maskParent/spot1"});
    f.release();
    // The shower is used a second time, now on the mask spots. It ignores them until this flag is
    // set, so pressing it earlier would clear nothing.
    ASSERT_GE(runUntil([&] { return c->isShowerTurn2; }), 0);
    pressAndVisit(shower, {"handsSpa/maskParent/spot0", "handsSpa/maskParent/spot1"});
    f.release();
}

void Spa1::playCuts() {
    rt::SceneObject& cutter = at("part2/cutter");
    // One cutter serves five nails, so it is waited for again before each. A single touch is
    // enough for a cut.
    for (int i = 0; i < 5; ++i) {
        untilArmed(cutter);
        pressAndVisit(cutter, {("handsSpa/nail" + std::to_string(i) + "/nailcut").c_str()});
        f.release();
    }
}

void Spa1::playNailChain() {
    playCuts();
    rt::SceneObject& filer = at("part2/filer");
    for (int i = 0; i < 5; ++i) {
        untilArmed(filer);
        // Filing takes contact over time, so the filer is rubbed until it locks, nail by nail.
        EXPECT_GT(rubUntilLocked(filer, at("handsSpa/nail" + std::to_string(i) + "/nailFile")), 0);
        f.release();
    }
}

void Spa1::startDamagedNails() {
    f.clickUi(at("Canvas/start"));
    // The click does not bring up the nails at once; the first spot being shown is the sign that
    // the tool can be used.
    ASSERT_GE(runUntil([&] { return at("hand/DamagedNail/spot0").activeSelf(); }), 0);
}

void Spa1::pressAndTouch(rt::SceneObject& tool, const std::vector<rt::SceneObject*>& targets) {
    f.press(tool);
    for (rt::SceneObject* t : targets) {
        // The frame that brings a tool onto its target does not yet step physics there, so one
        // more frame is run for the contact to count.
        f.drag(*t, 1);
        f.run(1);
    }
}

// The nail index is the child's place under NailsParent; playDamagedNails() uses 0 to 4.
std::vector<rt::SceneObject*> Spa1::nailSpots(int nail) {
    return c->NailsParent->child(nail).children();
}

void Spa1::playDamagedNails() {
    startDamagedNails();
    pressAndVisit(at("FourthSet/DamageNailTool"),
                  {"hand/DamagedNail/spot0", "hand/DamagedNail/spot1", "hand/DamagedNail/spot2"});
    f.release();
    for (const char* tool : {"FourthSet/NailCutter", "FourthSet/nailfiler"}) {
        untilPressable(at(tool));
        std::vector<rt::SceneObject*> spots;
        // The spots of the five nails are gathered into one list, so each tool goes over them in a
        // single press, nail after nail.
        for (int i = 0; i < 5; ++i)
            for (rt::SceneObject* spot : nailSpots(i)) spots.push_back(spot);
        pressAndTouch(at(tool), spots);
        f.release();
    }
}

} // namespace game::test
