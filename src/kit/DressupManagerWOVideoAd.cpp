/*
 * Runs a dress-up in which items are dragged from a panel onto the parts of a model.
 * ShowPanel3Props selects a part and a page, and fillPage puts the item numbers on the slot
 * buttons. A drag then runs through BeginDrag, OnDrag and EndDrag, which reads the number back
 * from the button's name and hands it to dressPart. The methods share curPartID: the page, the
 * drop, the wipe callbacks and the completion flags all work on the part it names. onBegin has to
 * run before any drop, because it sizes the flags and collects the slots.
 */
#include "kit/DressupManagerWOVideoAd.h"

#include <algorithm>

#include "kit/DressLook.h"
#include "kit/KitStep.h"
#include "kit/SortStep.h"
#include "platform/anim/StateAnimator.h"
#include "platform/core/Index.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/draw/SpriteCodec.h"
#include "platform/reflect/Schema.h"
#include "platform/runtime/Runtime.h"
#include "platform/store/KeyStore.h"
#include "shell/helpers/CommonManager.h"
#include "shell/helpers/ExtensionMethods.h"
#include "shell/helpers/IndexName.h"

namespace game {

using EM = ExtensionMethods;
using rt::SceneObject;

namespace {

constexpr float kWipeTime = 0.3f;
constexpr float kPopTime = 0.7f;
constexpr float kStickerRatio = 50;
// The "Bag" icons of part 2 at Grade 4.
constexpr int kBagGrade = 4;
constexpr int kBagRatio = 50;
// Parts 0 to 14 have a place in CommonManager::dress; dressPart logs a higher part number instead
// of writing past this limit.
constexpr int kDressSlots = 15;

// An empty list holds no id, so leaving a list unset in the scene turns its special case off.
bool listed(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// A panel that is not set is skipped, so closing code can send "Out" to both panels without
// knowing which are in use.
void trigger(const rt::Ref<SceneObject>& panel, const char* name) {
    if (panel) panel->requirePart<rt::StateAnimator>().setTrigger(name);
}

void show(const rt::Ref<SceneObject>& obj, bool on) {
    if (obj) obj->setActive(on);
}

// The digit count of page k of a page string; a character that is not a digit counts 0.
int digit(const std::string& pages, int k) {
    // One character is one page, so a page holds at most 9 items: '6' gives 6, while 'x' gives 0
    // and makes an empty page. The index is not checked here; k must lie inside the string.
    char ch = pages[static_cast<size_t>(k)];
    return ch >= '0' && ch <= '9' ? ch - '0' : 0;
}

} // namespace

void DressupManagerWOVideoAd::onCreate() {
    Instance = this;
}

bool DressupManagerWOVideoAd::isColourPart(int p) const {
    return listed(colorPartIds, p);
}

// The result can be null for a part without a dummy, and the callers test it: that test chooses
// between the wipe and the pop in dressPart.
SceneObject* DressupManagerWOVideoAd::dummyOf(int p) const {
    return SortStep::entry(modelPartsDummy, p).get();
}

void DressupManagerWOVideoAd::onBegin() {
    // A dummy level only displays the saved look. It collects no slots and sizes no completion
    // flags, so the panel and drag methods have nothing to work on there.
    if (isDummyLevel) {
        if (isSpriteGetMode) restoreLook();
        return;
    }
    // One flag for each model part, all false. completionCheck indexes this list with curPartID
    // and compares its length with the count, so it must match modelParts.
    isPartsCompleted.assign(modelParts.size(), false);
    P3PropsCount = Panel3PropsParent ? Panel3PropsParent->childCount() : 0;
    // In scroll mode this child count is also the number of items per part: fillPage multiplies it
    // by the part number to find the first item.
    p3ContentPropsCount = panel3Content ? panel3Content->object().childCount() : 0;
    for (auto* panel : {&panel2, &panel2S, &panel3, &panel3S}) show(*panel, false);
    // The slots must be collected before StartDressup opens the panels, since choosing a part
    // there leads to fillPage, which writes into them.
    initiation();
    if (defaultStart) StartDressup();
    if (!AutoButtonPosition && Panel3PropsParent) Panel3PropsParent->setLocalPosition({0, 0, 0});
}

void DressupManagerWOVideoAd::initiation() {
    // The stored grade replaces the scene's value, with 1 when nothing is stored. With the mode
    // off, the scene's own Grade stays.
    if (isruntimePropSprChangeMode) Grade = rt::runtime().keyStore().readInt("Grade", 1);
    if (isSpriteGetMode) restoreLook();
    // The slots are the children of the scrolling content or of the fixed parent, never both.
    // Their child order becomes the slot order that fillPage fills from the first item on.
    SceneObject* holder = isScrollAvailable && panel3Content ? &panel3Content->object() : Panel3PropsParent.get();
    scrollable = isScrollAvailable;
    panel3PropsImg.clear();
    if (holder)
        for (SceneObject* slot : holder->children()) panel3PropsImg.push_back(slot->getPart<rt::UiImage>());
    // An item without its own panel icon borrows the model sprite of the same number. Only empty
    // entries inside the existing list are filled; the list does not grow, and fillPage leaves
    // slots beyond its end hidden.
    for (size_t i = 0; i < modelPropsSpr.size() && i < panel3PropsSpr.size(); ++i)
        if (!panel3PropsSpr[i]) panel3PropsSpr[i] = modelPropsSpr[i];
    if (AutoButtonPosition) {
        // Automatic placing works on shared state in CommonManager, so the parent's start height,
        // the first four slots and the panel are handed over before the first page is filled. This
        // mode needs Panel3PropsParent to be set.
        CommonManager::parentStartY = Panel3PropsParent->localPosition().y;
        CommonManager::Btns.clear();
        for (int i = 0; i < 4; ++i) CommonManager::Btns.push_back(&rt::at(panel3PropsImg, i)->object());
        CommonManager::panel3 = panel3;
        CommonManager::resize = Panel3PropsParent;
    }
    if (isSpriteGetMode) restoreLook();
}

// Applies the saved item of each part to both the part and its dummy, so that a later wipe starts
// over the look the player last chose.
void DressupManagerWOVideoAd::restoreLook() {
    for (int p = 0; p < static_cast<int>(modelParts.size()); ++p) {
        const bool colour = isColourPart(p);
        const int size = static_cast<int>(colour ? modelPropsClrs.size() : modelPropsSpr.size());
        bool ok = false;
        // The fallback is the part's first item: with 6 items per part, part 2 falls back to item
        // 12. The limit is the length of the list that this kind of part reads, colours or
        // sprites.
        int s = DressLook::savedItem(*this, DressLook::key(levelMode, p), p * panel3PropsCount, size, ok);
        // No usable item, saved or fallback, leaves the part as the scene has it and goes on to
        // the next.
        if (!ok) continue;
        SceneObject* dummy = dummyOf(p);
        if (colour) {
            if (dummy) EM::SetColor(*dummy, modelPropsClrs[s]);
            EM::SetColor(*modelParts[p], modelPropsClrs[s]);
        } else {
            if (dummy) EM::SetSprite(*dummy, modelPropsSpr[s], 100, false);
            EM::SetSprite(*modelParts[p], modelPropsSpr[s], 100, true);
        }
    }
}

void DressupManagerWOVideoAd::StartDressup() {
    // In this mode an ordinary drop does not count parts, so the done button is offered from the
    // start.
    if (isAdditionlDressup) show(doneBtn, true);
    if (isScrollAvailable) {
        show(panel2S, true);
        show(panel2, false);
        return;
    }
    show(panel2S, false);
    show(panel2, true);
    trigger(panel2, "In");
}

void DressupManagerWOVideoAd::ShowPanel2Group(int n) {
    // 0 shows the first group and 1 the second. Another number leaves both as they are, and only
    // the click is heard.
    if (n == 1 || n == 0) {
        show(panel2G2, n == 1);
        show(panel2G1, n == 0);
    }
    KitStep::sceneSound().click();
}

// Zero or more opens that part at its first page; -1 goes one page on and -2 one page back within
// the current part. The page number may leave the range here, because fillPage brings it back.
void DressupManagerWOVideoAd::ShowPanel3Props(int partID) {
    if (partID >= 0) {
        curPartID = partID;
        curP3GID = 0;
        if (!bgMove.empty()) KitStep::fireStep(*this, bgMove, partID);
    } else if (partID == -1) {
        ++curP3GID;
    } else if (partID == -2) {
        --curP3GID;
    }
    // Every slot is hidden and made draggable again first. Otherwise a page of 3 items after one
    // of 6 would leave three old buttons showing, and a locked slot would stay locked for its next
    // item.
    for (auto& img : panel3PropsImg) {
        ObjManager& slot = img->object().requirePart<ObjManager>();
        slot.isDragable = true;
        EM::EnableDrag(*slot.btn, true);
        slot.btn->setActive(false);
    }
    fillPage();
    // Locking comes after fillPage because myID holds the item number only from then on. The drag
    // methods ignore a slot whose isDragable is false.
    for (int i = 0; i < curItemCount && i < static_cast<int>(panel3PropsImg.size()); ++i) {
        ObjManager& slot = panel3PropsImg[i]->object().requirePart<ObjManager>();
        if (listed(nonDragableIds, slot.myID)) slot.isDragable = false;
    }
    if (isScrollAvailable) {
        show(panel3S, true);
        panel3S->requirePart<rt::StateAnimator>().play("Pane3Anim");
    } else {
        // The arrows are set after fillPage, which may have corrected the page. With "643", page 0
        // shows only the down arrow, page 1 both, and page 2 only the up arrow.
        const std::string& pages = rt::at(p3Groups, curPartID);
        show(p3BtnUp, curP3GID > 0);
        show(p3BtnDown, static_cast<int>(pages.size()) > curP3GID + 1);
        show(panel3, true);
        // The panel moves in only when a part is chosen; turning a page keeps it where it stands.
        if (partID >= 0) trigger(panel3, "In");
    }
    KitStep::sceneSound().click();
}

// Works out which run of items the page shows and puts them into the slots in order. Item numbers
// run on across all parts, so the part's start is added to the items of the pages before this one.
void DressupManagerWOVideoAd::fillPage() {
    int count = 0, first = 0;
    if (isScrollAvailable) {
        count = p3ContentPropsCount;
        // Each part owns one full set of slots: with 8 slots, part 2 starts at item 16.
        first = curPartID * p3ContentPropsCount;
    } else {
        const std::string& pages = rt::at(p3Groups, curPartID);
        if (curP3GID < 0 || curP3GID >= static_cast<int>(pages.size())) {
            rt::logLine("DressupManagerWOVideoAd on " + object().path() + ": part " + rt::toText(curPartID) +
                        " has no page " + rt::toText(curP3GID));
            // Pulls the page back to the nearest one that exists: page 3 of "643" becomes 2, and
            // -1 becomes 0. An empty string has no page to fall back to, so the slots stay hidden.
            curP3GID = std::clamp(curP3GID, 0, std::max(0, static_cast<int>(pages.size()) - 1));
            if (pages.empty()) return;
        }
        count = digit(pages, curP3GID);
        // With 13 items per part and "643", page 2 of part 1 starts at 13 + 6 + 4 = 23 and shows
        // items 23 to 25.
        first = curPartID * panel3PropsCount;
        for (int k = 0; k < curP3GID; ++k) first += digit(pages, k);
    }
    // A page string may ask for more items than the panel has slots; the surplus is not shown.
    count = std::min(count, static_cast<int>(panel3PropsImg.size()));
    curItemCount = count;
    int shown = 0;
    for (int i = 0; i < count; ++i) {
        const int x = first + i;
        ObjManager& slot = panel3PropsImg[i]->object().requirePart<ObjManager>();
        objMngr = slot;
        // An item past the end of the list or without a sprite leaves its slot hidden and out of
        // the shown count, so layColumn leaves no hole for it.
        if (x >= static_cast<int>(panel3PropsSpr.size()) || !panel3PropsSpr[x]) continue;
        SceneObject& btn = *slot.btn;
        if (AutoButtonPosition) {
            CommonManager::SetSpriteG(btn, panel3PropsSpr[x], panel3, Panel3PropsParent, CommonManager::Btns);
        } else {
            // This writes into the size list itself, so it has to come before the line below reads
            // the entry for part 2. The new value stays for later pages.
            if (levelMode == "Bag" && Grade == kBagGrade) rt::at(IndividualPropSize, 2) = kBagRatio;
            CommonManager::SetSprite(btn, panel3PropsSpr[x], static_cast<float>(rt::at(IndividualPropSize, curPartID)));
        }
        if (!modelPropsClrs.empty()) EM::SetColor(btn, rt::at(modelPropsClrs, x));
        // The number is stored twice: myID serves the check against nonDragableIds, and the
        // button's name is what EndDrag turns back into an item. Renaming a button elsewhere would
        // break the drop.
        slot.myID = x;
        btn.name = std::to_string(x);
        btn.setActive(true);
        ++shown;
    }
    // Automatic placing has its own height check, and a scrolling list keeps the places it has;
    // only the fixed panel is laid out here.
    if (AutoButtonPosition)
        CommonManager::checkHeight();
    else if (!isScrollAvailable)
        layColumn(shown);
}

// The shown slots in a column centred on the panel, gap apart.
void DressupManagerWOVideoAd::layColumn(int shown) {
    const float gap = rt::at(propsGaps, curPartID);
    std::vector<rt::UiRect*> rects;
    for (int i = 0; i < curItemCount && static_cast<int>(rects.size()) < shown; ++i) {
        ObjManager& slot = panel3PropsImg[i]->object().requirePart<ObjManager>();
        // Slots that fillPage left hidden are passed over, so the visible ones close up.
        if (slot.btn->activeSelf()) rects.push_back(&panel3PropsImg[i]->object().requirePart<rt::UiRect>());
    }
    if (rects.empty()) return;
    // The column's height is the sum of the slots plus the gaps between them. Three slots of 100
    // with a gap of 20 give 340, so the first stands at (340 - 100) / 2 = 120 and the others at 0
    // and -120.
    float total = gap * static_cast<float>(rects.size() - 1);
    for (rt::UiRect* r : rects) total += r->size().y;
    float y = (total - rects[0]->size().y) / 2;
    rects[0]->setAnchoredPosition({0, y});
    for (size_t i = 1; i < rects.size(); ++i) {
        // Half of each neighbour's height plus the gap keeps the space between edges equal even
        // when the slots differ in size.
        y -= (rects[i]->size().y + rects[i - 1]->size().y) / 2 + gap;
        rects[i]->setAnchoredPosition({rects[i - 1]->anchoredPosition().x, y});
    }
}

// The button is what gets dragged, while its ObjManager is looked up through its parents. The
// start position is kept only for a draggable slot, as only such an item is moved and put back.
void DressupManagerWOVideoAd::BeginDrag(SceneObject* obj) {
    curObj = rt::Ref<SceneObject>(obj);
    curObjMngr = obj->getPartInParent<ObjManager>();
    if (curObjMngr && curObjMngr->isDragable) startPos = obj->position();
}

void DressupManagerWOVideoAd::OnDrag() {
    if (curObj && curObjMngr && curObjMngr->isDragable) EM::getMousePosition(*curObj);
}

void DressupManagerWOVideoAd::OnClick(SceneObject* obj) {
    curObj = rt::Ref<SceneObject>(obj);
    curObjMngr = obj->getPartInParent<ObjManager>();
}

// Decides what a release does: a sticker, a changed part or nothing. A locked slot ends here
// without a sound or a move.
void DressupManagerWOVideoAd::EndDrag() {
    if (!curObj || !curObjMngr || !curObjMngr->isDragable) return;
    SceneObject& item = *curObj;
    if (isScrollAvailable && panel3Content) item.setParent(&panel3Content->object(), true);
    KitStep::sceneSound().stop();
    SceneObject& part = *rt::at(modelParts, curPartID);
    const bool eyes = isEyeClrChangeMode && curPartID == eyeChangPartId;
    // The number is later used on two lists: dressPart can read modelPropsSpr even for a colour
    // part, and an eye item also picks from eyeClrs. Both lengths therefore go into the check.
    std::optional<int> a =
        isColourPart(curPartID)
            ? indexWithin(item.name, {modelPropsSpr.size(), modelPropsClrs.size()})
            : indexWithin(item.name, {modelPropsSpr.size(), eyes ? eyeClrs.size() : modelPropsSpr.size()});
    if (!a) {
        rt::logLine("DressupManagerWOVideoAd on " + object().path() + ": item " + item.path() +
                    " names no item of this dress-up");
        item.setPosition(startPos);
        return;
    }
    // Measured before the item goes back to its slot, while it still lies where the player let go.
    const float d = EM::getDistance(part, item);
    // The sticker part has its own reach and does not go through dressPart: its sprite stays,
    // nothing is saved, and each hit adds another object at the drop point.
    if (isRuntimeObjCreateMode && curPartID == runtimeObjPartId) {
        if (d < runObjHitVal) {
            CommonManager::CreateGameObject(*extra, EM::GetSprite(item), item.position(), part, kStickerRatio);
            KitStep::reveal(KitStep::sceneSound(), item, rewardParticle);
            completionCheck();
        }
    } else if (d < hitValue) {
        // The eye colour goes onto the extra object, and dressPart then treats the eyes as an
        // ordinary part as well.
        if (eyes) EM::SetColor(*extra, eyeClrs[*a]);
        dressPart(*a);
    }
    // Hit or miss, the item returns to its slot, so it can be used again.
    item.setPosition(startPos);
}

// Puts item a on the current part. EndDrag has checked a against the lists, and they are indexed
// here without another check. A part with a dummy is wiped in over it; one without a dummy pops
// up, unless it is listed in dressPartIds.
void DressupManagerWOVideoAd::dressPart(int a) {
    const int p = curPartID;
    SceneObject& part = *modelParts[p];
    // An empty list means that no part has an extra layer; otherwise the list needs an entry for
    // each part, which may be null.
    SceneObject* extraLayer = extras.empty() ? nullptr : rt::at(extras, p).get();
    const bool colour = isColourPart(p);
    if (SceneObject* dummy = dummyOf(p)) {
        dummy->setActive(true);
        if (extraLayer) {
            // The layer is emptied and its dummy shown first, so the old look stays visible while
            // the new one fills in.
            EM::FillValue(*extraLayer, 0);
            rt::at(extraDummyies, p)->setActive(true);
        }
        if (colour) {
            // A colour part gets its new colour before the wipe starts, and HideDummyColor copies
            // that colour to the dummy at the end.
            EM::SetColor(part, modelPropsClrs[a]);
            DressLook::wipe(part, kWipeTime, *this, "FillUpdate", "HideDummyColor");
        } else {
            DressLook::wipe(part, kWipeTime, *this, "FillUpdate", "HideDummy");
            if (extraLayer) DressLook::wipe(*extraLayer, kWipeTime, *this, "FillUpdateExtra", "HideExtrDummy");
        }
    } else if (!listed(dressPartIds, p)) {
        EM::popUp(part, 0, 1, kPopTime);
        if (extraLayer) EM::popUp(*extraLayer, 0, 1, kPopTime);
    }
    if (!colour) {
        // Wiped, popped and plainly swapped parts all get their sprite here. It must be in place
        // before the wipe ends, because HideDummy copies the part's sprite to the dummy.
        EM::SetSprite(part, modelPropsSpr[a], 100, true);
        if (extraLayer) EM::SetSprite(*extraLayer, modelPropsSpr[a], 100, true);
    }
    if (rewardParticle) {
        // Switched off first, because switching on an object that is already active would not
        // start it again.
        rewardParticle->object().setActive(false);
        rewardParticle->object().setActive(true);
    }
    KitStep::reveal(KitStep::sceneSound(), part, rewardParticle);
    // Uses the same key as restoreLook. Saving and restoring have separate switches, so one scene
    // can write the choice and another show it.
    if (isSpriteSetMode) DressLook::save(DressLook::key(levelMode, p), a);
    if (isNeededToReception) {
        if (p < kDressSlots)
            CommonManager::dress[p] = modelPropsSpr[a];
        else
            rt::logLine("DressupManagerWOVideoAd on " + object().path() + ": part " + rt::toText(p) +
                        " has no place in the dress list");
    }
    if (isAdditionlDressup)
        show(doneBtn, true);
    else
        completionCheck();
}

// Flags rather than a running counter make a repeated drop count once: with four parts, dressing
// part 0 twice and part 1 once gives 2. The done button appears when every entry of modelParts has
// been dressed.
void DressupManagerWOVideoAd::completionCheck() {
    rt::at(isPartsCompleted, curPartID) = true;
    noOfPartCompleted = static_cast<int>(std::count(isPartsCompleted.begin(), isPartsCompleted.end(), true));
    if (noOfPartCompleted == static_cast<int>(isPartsCompleted.size())) show(doneBtn, true);
}

// Called by name while a wipe runs, with v going from 0 to 1; the name must match the string that
// dressPart passes.
void DressupManagerWOVideoAd::FillUpdate(float v) {
    EM::FillValue(*rt::at(modelParts, curPartID), v);
}

void DressupManagerWOVideoAd::FillUpdateExtra(float v) {
    EM::FillValue(*rt::at(extras, curPartID), v);
}

// Despite its name, the dummy stays visible: it takes over the part's new sprite and becomes the
// background for the next wipe.
void DressupManagerWOVideoAd::HideDummy() {
    if (SceneObject* dummy = dummyOf(curPartID))
        EM::SetSprite(*dummy, EM::GetSprite(*modelParts[curPartID]), 100, false);
}

void DressupManagerWOVideoAd::HideExtrDummy() {
    // The sprite is read from the model part, not from the extra layer; dressPart gave both the
    // same one.
    EM::SetSprite(*rt::at(extraDummyies, curPartID), EM::GetSprite(*rt::at(modelParts, curPartID)), 100, false);
}

void DressupManagerWOVideoAd::HideDummyColor() {
    if (SceneObject* dummy = dummyOf(curPartID)) {
        EM::SetColor(*dummy, EM::GetColor(*modelParts[curPartID]));
        // Unlike the sprite case, the dummy is switched off after taking the colour; dressPart
        // switches it on again for the next wipe.
        dummy->setActive(false);
    }
}

// This second set of drag methods moves an object without an ObjManager, so no draggable flag is
// consulted.
void DressupManagerWOVideoAd::BeginDragDublicateObj(SceneObject* obj) {
    curObj = rt::Ref<SceneObject>(obj);
    startPos = obj->position();
}

void DressupManagerWOVideoAd::OnDragDublicateObj() {
    if (curObj) EM::getMousePosition(*curObj);
}

void DressupManagerWOVideoAd::EndDragDublicateObj() {
    if (!curObj) return;
    rt::Vec3 a = rt::at(modelParts, runtimeObjPartId)->position(), b = curObj->position();
    rt::Vec3 d{a.x - b.x, a.y - b.y, a.z - b.z};
    // The distance covers all three axes: offsets of 3, 4 and 0 give 5. An object exactly at the
    // limit stays where it was dropped; one farther away goes back to its start.
    if (std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z) > runObjHitVal)
        curObj->setPosition(startPos);
    else
        KitStep::sceneSound().drop();
}

void DressupManagerWOVideoAd::LevelFinished() {
    KitStep::sceneSound().click();
    show(doneBtn, false);
    trigger(panel2, "Out");
    trigger(panel3, "Out");
    EM::EnableDrag(object(), false);
    // With isLastHide the object is already inactive when the OnComplete listeners run.
    if (isLastHide) object().setActive(false);
    OnComplete.invoke();
    // Counts all direct children of the sticker part, including those the scene itself put there.
    if (isRuntimeObjCreateMode) CommonManager::objCount = rt::at(modelParts, runtimeObjPartId)->childCount();
}

// Closes the panels as LevelFinished does, but raises no event and leaves dragging on.
void DressupManagerWOVideoAd::HidePanels() {
    KitStep::sceneSound().click();
    show(doneBtn, false);
    trigger(panel2, "Out");
    trigger(panel3, "Out");
}

void DressupManagerWOVideoAd::LevelFinished1() {
    show(nextBtn, true);
    show(winParticle, true);
    KitStep::sceneSound().levelFinish();
}

namespace {

// A scrolling list jumped to its top (0) or its far place, its arrows set, and the scroll bar
// kept from the arrows for 0.2 s.
void jump(rt::UiRect& content, float far, int n, const rt::Ref<SceneObject>& up, const rt::Ref<SceneObject>& down) {
    content.setAnchoredPosition({content.anchoredPosition().x, n != 0 ? far : 0});
    show(down, n == 0);
    show(up, n != 0);
}

void arrows(float v, const rt::Ref<SceneObject>& up, const rt::Ref<SceneObject>& down) {
    show(down, v >= 0.3f);
    show(up, v <= 0.7f);
}

} // namespace

void DressupManagerWOVideoAd::ShowPanel2Content(int n) {
    // One flag serves both lists, so a jump in either silences Scroll2 and Scroll3. Otherwise the
    // scroll position reported during the jump could overwrite the arrows just set.
    scrollable = false;
    jump(*panel2Content, 500, n, p2BtnUp, p2BtnDown);
    callLater("EnableScroll", 0.2f);
    KitStep::sceneSound().click();
}

void DressupManagerWOVideoAd::ShowPanel3Content(int n) {
    scrollable = false;
    jump(*panel3Content, 470, n, p3BtnUpS, p3BtnDownS);
    callLater("EnableScroll", 0.2f);
    KitStep::sceneSound().click();
}

void DressupManagerWOVideoAd::EnableScroll() {
    scrollable = true;
}

void DressupManagerWOVideoAd::Scroll2(float scrl) {
    if (scrollable) arrows(scrl, p2BtnUp, p2BtnDown);
}

void DressupManagerWOVideoAd::Scroll3(float scrl) {
    if (scrollable) arrows(scrl, p3BtnUpS, p3BtnDownS);
}

void DressupManagerWOVideoAd::describe(rt::Schema& s) {
    using C = DressupManagerWOVideoAd;
    // These strings tie the scene's stored values to the members, so renaming one cuts the link to
    // what was saved under it.
    s.field("isDummyLevel", &C::isDummyLevel)
        .field("nextBtn", &C::nextBtn)
        .field("doneBtn", &C::doneBtn)
        .field("winParticle", &C::winParticle)
        .field("model", &C::model)
        .field("panel2", &C::panel2)
        .field("panel2S", &C::panel2S)
        .field("panel3", &C::panel3)
        .field("panel3S", &C::panel3S)
        .field("p2BtnUp", &C::p2BtnUp)
        .field("p2BtnDown", &C::p2BtnDown)
        .field("p3BtnUp", &C::p3BtnUp)
        .field("p3BtnUpS", &C::p3BtnUpS)
        .field("p3BtnDown", &C::p3BtnDown)
        .field("p3BtnDownS", &C::p3BtnDownS)
        .field("panel2G1", &C::panel2G1)
        .field("panel2G2", &C::panel2G2)
        .field("Panel3PropsParent", &C::Panel3PropsParent)
        .field("extra", &C::extra)
        .field("panel2Content", &C::panel2Content)
        .field("panel3Content", &C::panel3Content)
        .field("panel3PropsCount", &C::panel3PropsCount)
        .field("runtimeObjPartId", &C::runtimeObjPartId)
        .field("eyeChangPartId", &C::eyeChangPartId)
        .field("hitValue", &C::hitValue)
        .field("runObjHitVal", &C::runObjHitVal)
        .field("levelMode", &C::levelMode)
        .field("isScrollAvailable", &C::isScrollAvailable)
        .field("defaultStart", &C::defaultStart)
        .field("isSpriteSetMode", &C::isSpriteSetMode)
        .field("isSpriteGetMode", &C::isSpriteGetMode)
        .field("isPartsHideMode", &C::isPartsHideMode)
        .field("AutoButtonPosition", &C::AutoButtonPosition)
        .field("isLastHide", &C::isLastHide)
        .field("isRuntimeObjCreateMode", &C::isRuntimeObjCreateMode)
        .field("isEyeClrChangeMode", &C::isEyeClrChangeMode)
        .field("isruntimePropSprChangeMode", &C::isruntimePropSprChangeMode)
        .field("isAdditionlDressup", &C::isAdditionlDressup)
        .field("isNeededToReception", &C::isNeededToReception)
        .field("rewardParticle", &C::rewardParticle)
        .field("modelParts", &C::modelParts)
        .field("modelPartsDummy", &C::modelPartsDummy)
        .field("extras", &C::extras)
        .field("extraDummyies", &C::extraDummyies)
        .field("p3Groups", &C::p3Groups)
        .field("propsGaps", &C::propsGaps)
        .field("nonDragableIds", &C::nonDragableIds)
        .field("IndividualPropSize", &C::IndividualPropSize)
        .field("dressPartIds", &C::dressPartIds)
        .field("colorPartIds", &C::colorPartIds)
        .field("modelPropsSpr", &C::modelPropsSpr)
        .field("panel3PropsSpr", &C::panel3PropsSpr)
        .field("modelPropsClrs", &C::modelPropsClrs)
        .field("eyeClrs", &C::eyeClrs)
        .field("OnComplete", &C::OnComplete)
        .field("bgMove", &C::bgMove)
        .field("Grade", &C::Grade)
        .field("noOfPartCompleted", &C::noOfPartCompleted)
        .field("P3PropsCount", &C::P3PropsCount)
        .field("p3ContentPropsCount", &C::p3ContentPropsCount)
        .field("curP3GID", &C::curP3GID)
        .field("curPartID", &C::curPartID)
        .field("curItemCount", &C::curItemCount)
        .field("charId", &C::charId)
        .field("tempIndx", &C::tempIndx)
        .field("groupColorIndex", &C::groupColorIndex)
        .field("startPos", &C::startPos)
        .field("scrollable", &C::scrollable)
        .field("curObj", &C::curObj)
        .field("isPartsCompleted", &C::isPartsCompleted)
        .field("panel3PropsImg", &C::panel3PropsImg)
        .field("objMngr", &C::objMngr)
        .field("curObjMngr", &C::curObjMngr);
    // The wipe callbacks and EnableScroll are requested by these strings in the code above, so a
    // new name has to be changed in both places.
    s.method("StartDressup", &C::StartDressup)
        .method("ShowPanel3Props", &C::ShowPanel3Props)
        .method("ShowPanel2Group", &C::ShowPanel2Group)
        .method("ShowPanel2Content", &C::ShowPanel2Content)
        .method("ShowPanel3Content", &C::ShowPanel3Content)
        .method("Scroll2", &C::Scroll2)
        .method("Scroll3", &C::Scroll3)
        .method("BeginDrag", &C::BeginDrag)
        .method("OnDrag", &C::OnDrag)
        .method("EndDrag", &C::EndDrag)
        .method("OnClick", &C::OnClick)
        .method("BeginDragDublicateObj", &C::BeginDragDublicateObj)
        .method("OnDragDublicateObj", &C::OnDragDublicateObj)
        .method("EndDragDublicateObj", &C::EndDragDublicateObj)
        .method("LevelFinished", &C::LevelFinished)
        .method("HidePanels", &C::HidePanels)
        .method("LevelFinished1", &C::LevelFinished1)
        .method("FillUpdate", &C::FillUpdate)
        .method("FillUpdateExtra", &C::FillUpdateExtra)
        .method("HideDummy", &C::HideDummy)
        .method("HideExtrDummy", &C::HideExtrDummy)
        .method("HideDummyColor", &C::HideDummyColor)
        .method("EnableScroll", &C::EnableScroll);
}

} // namespace game
