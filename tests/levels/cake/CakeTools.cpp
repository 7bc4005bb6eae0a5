/*
 * Builds a scene as JSON in memory, loads it under the name "tools" and hands a test the
 * controller with its routines stopped. Small builders make the parts, tools() and items() lay out
 * the draggable objects, and scene() adds the targets and the controller, whose references are
 * resolved by object name, path or id. A renamed object therefore has to be renamed in the
 * controller's entry too. The contact helpers add further objects to the loaded scene for single
 * contact tests.
 */
#include "CakeTools.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/Registry.h"
#include "levels/cake/level5/level5Collider.h"
#include "platform/physics/HitBox.h"
#include "platform/physics/PhysicsBody2D.h"
#include "platform/scene/SceneLoader.h"

namespace game::test {

namespace {

using nlohmann::json;

json hitBox(bool on) {
    return {{"type", "HitBox"}, {"size", {0.6, 0.6}}, {"enabled", on}};
}
json sprite() {
    return {{"type", "SpriteView"},
            {"sprite", {{"color", {1, 1, 1, 1}}, {"size", {60, 60}}}},
            {"sortingOrder", 50}};
}
json emitter(const std::string& name) {
    return {{"name", name}, {"parts", {{{"type", "EffectEmitter"}, {"loop", true}, {"duration", 1.0}}}}};
}
// Each clip lasts 1 s and loops, so a clip that has been started does not run out by itself during
// a test.
json clips(std::initializer_list<const char*> names) {
    json list = json::array();
    for (const char* n : names) list.push_back({{"name", n}, {"length", 1.0}, {"loop", true}});
    return {{"type", "ClipPlayer"}, {"clips", list}};
}
json plain(const std::string& name, double x, double y, json parts = json::array()) {
    return {{"name", name}, {"position", {x, y, 0}}, {"parts", std::move(parts)}};
}
// A braced list is always the list of parts (a json built from one braced element would be that
// element itself with some compilers).
json plain(const std::string& name, double x, double y, std::initializer_list<json> parts) {
    json list = json::array();
    for (const json& p : parts) list.push_back(p);
    return plain(name, x, y, std::move(list));
}

// The tools in a row along the top, each a step apart so none touches another.
json tools() {
    // One row per tool; the flags say which parts it gets beyond the sprite, hit box and drag tool
    // that all of them have. A tool with a tip leaves contacts false, because the tip carries the
    // contact table and the body instead.
    struct Tool {
        const char* name;
        const char* tag;
        bool pulse, contacts;
        int emitters;    // children that are effects
        const char* tip; // child 0 with its own contact table
    } list[] = {
        {"choclate", nullptr, true, true, 0, nullptr},
        {"handle", nullptr, false, false, 0, nullptr},
        {"stove", nullptr, false, false, 1, nullptr},
        {"doughBtn", nullptr, false, false, 0, nullptr},
        {"powder", nullptr, true, true, 0, nullptr},
        {"powder2", nullptr, true, true, 0, nullptr},
        {"jug", nullptr, true, true, 1, nullptr},
        {"milk", nullptr, true, true, 0, nullptr},
        {"egg", nullptr, true, true, 0, nullptr},
        {"sugar", nullptr, true, true, 0, nullptr},
        {"spoon", nullptr, true, true, 0, nullptr},
        {"grander", nullptr, true, true, 0, nullptr},
        {"bowl", nullptr, true, true, 0, nullptr},
        {"roller", nullptr, true, true, 0, nullptr},
        {"glue", nullptr, true, true, 1, nullptr},
        {"glitter", nullptr, true, false, 3, "glitterCollider"},
        {"knife", nullptr, true, true, 0, nullptr},
        {"knife2", nullptr, true, false, 1, "knifeCollider"},
        {"cone", nullptr, true, false, 0, "coneCollider"},
        {"cake", "dummy", false, false, 0, nullptr},
    };
    json out = json::array();
    // Twenty tools at a step of 1.3 reach from -13 to 11.7. The step has to stay larger than the
    // 0.6 hit boxes, or neighbours would overlap and report contacts that no test asked for.
    double x = -13;
    for (const Tool& t : list) {
        json parts = {sprite(), hitBox(true), {{"type", "level5DragTool"}}};
        if (t.pulse)
            parts.push_back({{"type", "ScaleHelper2"}, {"enabled", false}, {"FinalScale", {1.1, 1.1, 1}}});
        if (t.contacts) {
            // The contact table comes with a body, and gravity is 0 so that the tool stays in its
            // row until a test moves it.
            parts.push_back({{"type", "level5Collider"}});
            parts.push_back({{"type", "PhysicsBody2D"}, {"gravityScale", 0}});
        }
        if (std::string(t.name) == "handle") parts.push_back({{"type", "RotateHelper"}, {"enabled", false}});
        json o = plain(t.name, x, 6, parts);
        if (t.tag) o["tag"] = t.tag;
        // The order of the pushes below fixes the child indices: tip first, then the bowl's
        // layers, then the effects. For knife2 that gives knifeCollider as child 0 and effect0 as
        // child 1; for the bowl, layers 0 to 2 and steam as child 3. Code that reaches a child by
        // index depends on this.
        json children = json::array();
        if (t.tip)
            children.push_back(plain(t.tip, 0, 0,
                                     {hitBox(false),
                                      {{"type", "level5Collider"}},
                                      {{"type", "PhysicsBody2D"}, {"gravityScale", 0}}}));
        if (std::string(t.name) == "bowl")
            for (int i = 0; i < 3; ++i)
                children.push_back(plain("layer" + std::to_string(i), 0, 0, {sprite()}));
        for (int i = 0; i < t.emitters; ++i) children.push_back(emitter("effect" + std::to_string(i)));
        if (std::string(t.name) == "bowl") children.push_back(emitter("steam"));
        if (std::string(t.name) == "cake")
            for (int i = 0; i < 3; ++i) children.push_back(plain("bite" + std::to_string(i), 0, 0));
        if (!children.empty()) o["children"] = children;
        out.push_back(o);
        x += 1.3;
    }
    return out;
}

// Cutter and tray items with their shadows, named by index.
void items(json& objects, const char* tag, double y, int count, int shadows) {
    // Items have a drag tool and a running pulse but no contact table or body of their own, unlike
    // most tools.
    for (int i = 0; i < count; ++i) {
        json o = plain(std::to_string(i), -13 + 1.3 * i, y,
                       {sprite(),
                        hitBox(true),
                        {{"type", "level5DragTool"}},
                        {{"type", "ScaleHelper2"}, {"enabled", true}}});
        o["tag"] = tag;
        // Both groups name their items "0", "1" and so on, so a name alone is ambiguous. The id
        // joins tag and index, as in "pot0", and the controller refers to it as "#pot0".
        o["id"] = std::string(tag) + std::to_string(i);
        objects.push_back(o);
    }
    // Shadows lie 1 below the item of the same index, inactive and with their hit area off. There
    // may be fewer of them than items.
    for (int i = 0; i < shadows; ++i) {
        json o =
            plain(std::string(tag) + "Shadow" + std::to_string(i), -13 + 1.3 * i, y - 1, {hitBox(false)});
        o["tag"] = "Finish";
        o["active"] = false;
        objects.push_back(o);
    }
}

json scene() {
    json objects = tools();
    // Three items but two shadows, so pot2 has no shadow at its index.
    items(objects, "pot", 3, 3, 2);
    items(objects, "band", 1, 2, 2);
    // Makes n children called name0 to name(n-1), all at the parent's own position. Children with
    // hit areas therefore lie on top of each other, which is harmless only while those areas are
    // off.
    auto children = [](const std::string& name, int n, bool hits, bool sprites = false) {
        json list = json::array();
        for (int i = 0; i < n; ++i) {
            json parts = json::array();
            if (hits) parts.push_back(hitBox(false));
            if (sprites) parts.push_back(sprite());
            list.push_back(plain(name + std::to_string(i), 0, 0, parts));
        }
        return list;
    };
    json machine = plain("machine", -13, -6, {hitBox(false)});
    machine["children"] = children("part", 1, false);
    json shape = plain("shape0", -11.7, -6, {hitBox(false)});
    shape["children"] = children("layer", 7, false);
    json doll = plain("dollCake", -10.4, -6);
    doll["children"] = children("cut", 4, true);
    objects.push_back(machine);
    objects.push_back(shape);
    objects.push_back(doll);
    // Continues the row of machine, shape0 and dollCake at the same 1.3 step: bowl2 at -9.1,
    // bowlCollider at -7.8 and doughCake at -6.5.
    double x = -9.1;
    for (const char* name : {"bowl2", "bowlCollider", "doughCake"}) {
        objects.push_back(plain(name, x, -6, {hitBox(false)}));
        x += 1.3;
    }
    json shadowDec = plain("shadowDec", 0, -8);
    shadowDec["children"] = children("dec", 3, false);
    objects.push_back(shadowDec);
    json bowlItems = plain("bowlItems", 0, -8);
    bowlItems["children"] = children("item", 5, false, true);
    objects.push_back(bowlItems);
    objects.push_back(plain("arrow", 0, -7));
    json hand = plain("handIndi", 0, -7, {clips({"handIndiMachine", "handIndiBowl", "handIndiStove2"})});
    hand["active"] = false;
    objects.push_back(hand);
    objects.push_back(
        plain("tableItems", 0, -7, {clips({"choclatePlace", "waterMove5", "doughAni", "doughMake"})}));
    objects.push_back(plain("statusSlider", 0, 7, {{{"type", "UiSlider"}, {"min", 0}, {"max", 1}}}));
    // Keys are the controller's field names and values are the objects they point to. The two can
    // differ, as with cakeEat, which takes the object "cake", and doughcake, which takes
    // "doughCake".
    json controller = {
        {"type", "level5"},
        {"handIndi", "handIndi"},
        {"arrow", "arrow"},
        {"tableItems", "tableItems"},
        {"statusSlider", "statusSlider"},
        {"machine", "machine"},
        {"choclate", "choclate"},
        {"handle", "handle"},
        {"stove", "stove"},
        {"doughBtn", "doughBtn"},
        {"jug", "jug"},
        {"powder", "powder"},
        {"powder2", "powder2"},
        {"milk", "milk"},
        {"egg", "egg"},
        {"sugar", "sugar"},
        {"spoon", "spoon"},
        {"grander", "grander"},
        {"cakeEat", "cake"},
        {"bowl", "bowl"},
        {"roller", "roller"},
        {"doughcake", "doughCake"},
        {"bowl2", "bowl2"},
        {"bowlCollider", "bowlCollider"},
        {"glue", "glue"},
        {"glitter", "glitter"},
        {"knife", "knife"},
        {"knife2", "knife2"},
        {"cone", "cone"},
        {"dollCake", "dollCake"},
        {"shapes", {"shape0"}},
        {"itemP", {"#pot0", "#pot1", "#pot2"}},
        {"itemsShadow", {"potShadow0", "potShadow1"}},
        {"shadowDec", {"shadowDec/dec0", "shadowDec/dec1", "shadowDec/dec2"}},
        {"itemP2", {"#band0", "#band1"}},
        {"itemsShadow2", {"bandShadow0", "bandShadow1"}},
        {"bowlItems",
         {"bowlItems/item0", "bowlItems/item1", "bowlItems/item2", "bowlItems/item3", "bowlItems/item4"}},
    };
    objects.push_back({{"name", "controller"}, {"parts", {controller}}});
    // "Done" and "mask" are listed although no object here starts with them, so they are known to
    // the scene when something is given one of these tags later.
    return {{"tags", {"pot", "band", "dummy", "Finish", "Done", "mask"}}, {"objects", objects}};
}

} // namespace

CakeTools::CakeTools() {
    // The scene text names its parts by type string, so the classes are registered before anything
    // is loaded.
    registerGameClasses();
    f.runtime.loader().addSceneText("tools", scene().dump(), ".");
    EXPECT_TRUE(f.runtime.loadSceneNow("tools")) << ::testing::PrintToString(f.log());
    c = f.runtime.findFirstOfType<level5>();
    EXPECT_NE(c, nullptr);
    // Comes before the first frame, so the controller does not begin with references the scene
    // text left empty.
    f.fillRefs(*c);
    // The controller begins in this frame and its routines are stopped right after it. Stopping
    // them earlier would leave those started here running.
    f.run(1);
    c->stopAllRoutines();
}

rt::SceneObject& CakeTools::at(const std::string& path) {
    rt::SceneObject* o = f.runtime.activeScene().findByPath(path);
    if (!o) ADD_FAILURE() << "no object " << path;
    return *o;
}

level5DragTool& CakeTools::dragOf(const rt::SceneObject& tool) const {
    return tool.requirePart<level5DragTool>();
}

rt::SceneObject& CakeTools::contactOwn(const std::string& name, const std::string& tag, rt::Vec3 at) {
    rt::SceneObject& o = contactTarget(name, tag, at);
    o.addPart<level5Collider>();
    // The body starts with simulation off, so a test that needs it simulated has to turn it on.
    o.addPart<rt::PhysicsBody2D>().setSimulated(false);
    return o;
}

rt::SceneObject& CakeTools::contactTarget(const std::string& name, const std::string& tag, rt::Vec3 at) {
    rt::SceneObject& o = f.object(name).at(at);
    // An empty tag leaves the object with the tag it was created with.
    if (!tag.empty()) o.setTag(tag);
    o.addPart<rt::HitBox>().setSize({0.5f, 0.5f});
    return o;
}

} // namespace game::test
