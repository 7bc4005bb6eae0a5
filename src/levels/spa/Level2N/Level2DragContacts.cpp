/*
 * Routes the overlaps of the salon's tools to the handlers of Level2N by a table of rows instead
 * of a chain of tests. Level2Drag passes in its phase and the other object, runSalonContacts asks
 * the table whether any row matches, and the matching rows then run with the controller, the tool
 * and the object touched. Adding a contact means adding a row.
 */
#include "levels/spa/Level2N/Level2DragContacts.h"

#include "levels/spa/Level2N/Level2Drag.h"
#include "levels/spa/Level2N/Level2N.h"
#include "platform/draw/SpriteView.h"

namespace game {

namespace {

using Table = ContactTable<Level2N>;
using C = Level2N;
using O = rt::SceneObject;
constexpr auto begin = ContactPhase::begin;
constexpr auto stay = ContactPhase::stay;
constexpr auto end = ContactPhase::end;
constexpr auto tag = MatchBy::tag;
constexpr auto name = MatchBy::name;

// A shower passing over a water drop shows it without counting it.
void showDrop(C&, O&, O& drop) {
    drop.requirePart<rt::SpriteView>().setEnabled(true);
}

} // namespace

const Table& salonContacts() {
    // Built on the first call and shared by all tools. It outlives a scene, so the rows capture
    // nothing and get the controller as an argument. The phase and both objects decide together:
    // showerCollider on a ShampoDrop calls ShowerCollider, while on waterDrops it just shows the
    // drop.
    static const Table table({
        {begin, "cocumberCollider", name, "cocumber", [](C& c, O& own, O& o) { c.ShowCoc(own, o); }},
        {begin, "Lock", name, "decoo", [](C& c, O& own, O& o) { c.changeDeco(own, o); }, tag},
        {begin, "shampoCollider", tag, "ShampoDrop", [](C& c, O&, O& o) { c.ShampoCollider(o); }},
        {begin, "showerCollider", tag, "ShampoDrop", [](C& c, O&, O& o) { c.ShowerCollider(o); }},
        {begin, "showerCollider", tag, "waterDrops", showDrop},
        {begin, "showerCollider3", tag, "waterDrops", showDrop},
        {begin, "towelCollider", tag, "waterDrops", [](C& c, O&, O& o) { c.towelCollider(o); }},
        {begin, "towelCollider3", tag, "waterDrops", [](C& c, O&, O& o) { c.towelCollider3(o); }},
        {begin, "maskCollider", tag, "WaterMask", [](C& c, O&, O& o) { c.MaskCollider(o); }},
        {begin, "showerCollider2", tag, "WaterMask", [](C& c, O&, O& o) { c.showerCollider2(o); }},
        {begin, "showerCollider3", tag, "WaterMask", [](C& c, O&, O& o) { c.showerCollider3(o); }},
        {begin, "oilCollider", tag, "flower", [](C& c, O&, O& o) { c.oilCollider(o); }},
        {begin, "scCollider", tag, "circle0", [](C& c, O&, O& o) { c.scessorCollider(o); }},
        {begin, "comb", tag, "circle0", [](C& c, O&, O& o) { c.combCollider(o); }},
        {begin, "finger", tag, "mask", [](C& c, O&, O& o) { c.StyleRub(o); }},
        {begin, "browCollider", tag, "circle5", [](C& c, O& own, O& o) { c.EyeBrowCollider(own, o); }},
        {begin, "collider1", tag, "dummy3", [](C& c, O&, O& o) { c.removeCircleFun(o); }},
        {begin, "maskCollider2", tag, "WaterMask", [](C& c, O&, O& o) { c.MaskCollider2(o); }},
        {begin, "creamCollider", tag, "circle4", [](C& c, O&, O& o) { c.CreamMaskCollider(o); }},
        {begin, "razorCollider", tag, "circle4", [](C& c, O&, O& o) { c.CreamMaskCollider2(o); }},

        {stay, "Dryer", name, "faceCollider",
         [](C& c, O&, O& o) {
             c.DryerCollider(o);
             // Shown again for as long as the overlap lasts. The end row hides it, and so does
             // releaseSteps when the dryer is let go over the face.
             c.dryerHair->setActive(true);
         }},
        {stay, "collider2", tag, "dummy2", [](C& c, O&, O& o) { c.hRemoverRub(o); }},
        {stay, "spray", name, "faceCollider", [](C& c, O&, O& o) { c.SprayCollider(o); }},
        {stay, "spray2", name, "faceCollider", [](C& c, O&, O& o) { c.SprayCollider2(o); }},

        {end, "Dryer", name, "faceCollider", [](C& c, O&, O&) { c.dryerHair->setActive(false); }},
    });
    return table;
}

void runSalonContacts(Level2Drag& drag, ContactPhase phase, rt::SceneObject& other) {
    const Table& table = salonContacts();
    // Tested before salon() is called, because salon() logs a line when the controller is missing
    // and contacts that no row handles would fill the log. Without a controller a matching contact
    // is dropped.
    if (!table.matchesAny(phase, drag.object(), other)) return;
    if (Level2N* c = drag.salon()) table.dispatch(*c, phase, drag.object(), other);
}

} // namespace game
