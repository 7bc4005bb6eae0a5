/*
 * Decides which handler of Level1Manager an overlap calls. A row gives the contact phase, the name
 * of the tool or tip, a tag or name for the object it touches, and the call to make. Single events
 * such as a drop or a cut use the begin phase, while rubbing uses the stay phase and repeats as
 * long as the overlap lasts. Drag passes its overlaps to runContacts, which finds the controller
 * and lets the table dispatch.
 */
#include "levels/spa/Level1Manager/DragContacts.h"

#include "levels/common/HintHand.h"
#include "levels/spa/Level1Manager/Drag.h"
#include "levels/spa/Level1Manager/Level1Manager.h"

namespace game {

namespace {

using Table = ContactTable<Level1Manager>;
using C = Level1Manager;
using O = rt::SceneObject;
constexpr auto begin = ContactPhase::begin;
constexpr auto stay = ContactPhase::stay;
constexpr auto tag = MatchBy::tag;
constexpr auto name = MatchBy::name;

// The rows differ in what comes before their handler, so each says it itself.
void hideHint(C& c) {
    // Used by the rows of tools whose press shows or places the hint, so it disappears with the
    // first useful contact and not just on release.
    hintHide(*c.handIndi);
}

} // namespace

const Table& spaContacts() {
    // Built once, on the first overlap. The rows capture nothing, so the table outlives a scene
    // change and works with whichever controller is passed in.
    static const Table table({
        {begin, "Soap", tag, "soapbubble", [](C& c, O& own, O& o) { c.SoapCollider(own, o); }},
        // The shower's first pass hides the bubbles and counts the drops; its second takes
        // the mask off.
        {begin, "showerCollider", tag, "soapbubble",
         [](C& c, O&, O& o) {
             if (!c.isShowerTurn2) o.setActive(false);
         }},
        {begin, "showerCollider", tag, "waterDrops",
         [](C& c, O& own, O& o) {
             if (!c.isShowerTurn2) c.ShowerCollider(own, o);
         }},
        {begin, "showerCollider", tag, "mask",
         [](C& c, O& own, O& o) {
             // Shares its handler with the cotton row, so a change to MaskCollider2 affects both
             // tools.
             if (c.isShowerTurn2) c.MaskCollider2(own, o);
         }},
        {begin, "towel", tag, "waterDrops", [](C& c, O& own, O& o) { c.TowelCollider(own, o); }},
        {begin, "maskToolCollider", tag, "mask", [](C& c, O& own, O& o) { c.MaskCollider(own, o); }},
        {begin, "cotton", tag, "mask", [](C& c, O& own, O& o) { c.MaskCollider2(own, o); }},
        {begin, "waxToolCollider", tag, "mask", [](C& c, O& own, O& o) { c.WaxMaskCollider(own, o); }},
        {begin, "stripTool", tag, "strip",
         [](C& c, O& own, O& o) {
             // Retagged before the handler runs. The strip no longer matches this row, so it is
             // laid once, and the release row for "stripTool", which hides a strip still tagged
             // "strip", leaves it in place.
             o.setTag("strip2");
             c.StripCollider(own, o);
         }},
        {begin, "DamageNailTool", tag, "mask", [](C& c, O& own, O& o) { c.RemovingNail(own, o); }},
        {begin, "NailCutter", tag, "mask", [](C& c, O& own, O& o) { c.FingerNailCollider(own, o); }},
        {begin, "nailfiler", tag, "mask", [](C& c, O& own, O& o) { c.NailFilerCollider(own, o); }},
        {begin, "OilBottle", tag, "OilDrops", [](C& c, O& own, O& o) { c.OilDropCollider(own, o); }},
        {begin, "cutter", name, "nailcut",
         [](C& c, O&, O& o) {
             // The hint belongs to the nail being aimed at, so it goes before the handler can move
             // on to another one.
             hideHint(c);
             c.cutNailFun(o);
         }},
        {begin, "collider1", tag, "dummy3", [](C& c, O&, O& o) { c.removeCircleFun(o); }},
        {begin, "soap2", tag, "mask",
         [](C& c, O&, O& o) {
             hideHint(c);
             c.soapRub2(o);
         }},
        {begin, "showerCollider2", tag, "mask",
         [](C& c, O&, O& o) {
             hideHint(c);
             c.showerRub2(o);
         }},

        {stay, "MassageHand", name, "DummyCollider",
         [](C& c, O& own, O& o) { c.MassageHandCollider(own, o); }},
        {stay, "filerCollider", name, "nailFile",
         [](C& c, O&, O& o) {
             // Runs again on each stay contact; hiding a hint that is already hidden is expected
             // here.
             hideHint(c);
             c.fileRub(o);
         }},
        {stay, "collider2", tag, "dummy2",
         [](C& c, O&, O& o) {
             hideHint(c);
             c.hRemoverRub(o);
         }},
        {stay, "towel2", name, "faceCollider",
         [](C& c, O&, O&) {
             // The handler gets no object, because the face collider is just the area to rub and
             // has no spots to tell apart.
             hideHint(c);
             c.towelRub2();
         }},
        {stay, "lotion2", name, "faceCollider",
         [](C& c, O&, O&) {
             hideHint(c);
             c.lotionRub();
         }},
        {stay, "perfume2", name, "neckCollider",
         [](C& c, O&, O&) {
             hideHint(c);
             c.perfumeRub();
         }},
    });
    return table;
}

void runContacts(Drag& drag, ContactPhase phase, rt::SceneObject& other) {
    const Table& table = spaContacts();
    // controller() logs when it finds nothing, so overlaps that no row wants leave here first.
    if (!table.matchesAny(phase, drag.object(), other)) return;
    if (Level1Manager* c = drag.controller()) table.dispatch(*c, phase, drag.object(), other);
}

} // namespace game
