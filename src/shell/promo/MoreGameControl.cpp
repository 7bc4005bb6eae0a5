/*
 * Shows downloaded icons in their slots, slides a strip between two pages and opens the link
 * behind a slot. XMLLoader pushes each icon in through LoadSmallSpr, while ShowMoreGame reads the
 * loader's entry list at the moment of the press. isRightGroupVisible keeps the page state, the
 * dot and the slide in step.
 */
#include "shell/promo/MoreGameControl.h"

#include "platform/core/Index.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/reflect/Schema.h"
#include "shell/helpers/ExtensionMethods.h"
#include "shell/promo/XMLLoader.h"

namespace game {

void MoreGameControl::onBegin() {
    showDotFace(0);
}

void MoreGameControl::showDotFace(int face) {
    if (!dot) return;
    // Both faces are required even to show face 0, so a dot with one sprite is logged and left
    // unchanged.
    if (dotSprs.size() < 2) {
        rt::logLine(describeForFault() + ": the page dot needs two faces in dotSprs");
        return;
    }
    ExtensionMethods::SetSprite(*dot, dotSprs[static_cast<size_t>(face)], 100, true);
}

void MoreGameControl::LoadSmallSpr(int id, rt::SpritePtr spr) {
    // An icon without a slot is dropped quietly, whereas a slot without a loading mark still gets
    // its icon and logs a line.
    if (id < 0 || static_cast<size_t>(id) >= smallImgs.size()) return;
    smallImgs[static_cast<size_t>(id)]->setSprite(std::move(spr));
    if (static_cast<size_t>(id) < loadObjs.size())
        loadObjs[static_cast<size_t>(id)]->setActive(false);
    else
        rt::logLine(describeForFault() + ": no loading mark for slot " + std::to_string(id));
}

void MoreGameControl::LoadBigSpr(int id, rt::SpritePtr spr) {
    rt::at(bigImgs, id)->setSprite(std::move(spr));
}

void MoreGameControl::ShowMoreGame(int n) {
    const auto& games = xmlldr->moreGames1;
    // A slot can be pressed before the feed has arrived or beyond its last entry; with 4 entries,
    // slot 4 opens nothing.
    if (n < 0 || static_cast<size_t>(n) >= games.size()) return;
    rt::openLink(games[static_cast<size_t>(n)].link);
}

void MoreGameControl::ShowRightGroup() {
    if (isRightGroupVisible) return;
    // The flag flips before the slide starts, so a second press during the 0.7 seconds does not
    // restart it.
    isRightGroupVisible = true;
    showDotFace(1);
    ExtensionMethods::moveTo(*content, *startPos, *endPos, 0.7f);
}

void MoreGameControl::ShowLeftGroup() {
    if (!isRightGroupVisible) return;
    isRightGroupVisible = false;
    showDotFace(0);
    ExtensionMethods::moveTo(*content, *endPos, *startPos, 0.7f);
}

void MoreGameControl::InitMyScrollBar() {
    myScrollBar->setValue(0);
}

void MoreGameControl::describe(rt::Schema& s) {
    using M = MoreGameControl;
    s.field("xmlldr", &M::xmlldr)
        .field("content", &M::content)
        .field("startPos", &M::startPos)
        .field("endPos", &M::endPos)
        .field("dot", &M::dot)
        .field("myScrollBar", &M::myScrollBar)
        .field("bigImgs", &M::bigImgs)
        .field("smallImgs", &M::smallImgs)
        .field("loadObjs", &M::loadObjs)
        .field("dotSprs", &M::dotSprs)
        .field("isRightGroupVisible", &M::isRightGroupVisible);
    s.method("ShowMoreGame", &M::ShowMoreGame)
        .method("ShowRightGroup", &M::ShowRightGroup)
        .method("ShowLeftGroup", &M::ShowLeftGroup)
        .method("InitMyScrollBar", &M::InitMyScrollBar);
}

} // namespace game
