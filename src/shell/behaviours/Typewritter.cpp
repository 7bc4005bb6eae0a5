/*
 * Reveals one dialogue line at a time. StartTyping loads the line at InfoStep and starts the
 * repeating sound; onFrame then turns elapsed game time into a word count and asks GetWords for
 * the visible part. On reaching the end of the text, GetWords cancels the sound and calls
 * checkDailogueEnd, which advances InfoStep and shows a button. The next line waits for another
 * StartTyping call.
 */
#include "shell/behaviours/Typewritter.h"

#include <cmath>

#include "platform/core/Clock.h"
#include "platform/core/SceneObject.h"
#include "platform/reflect/Schema.h"
#include "platform/runtime/Runtime.h"
#include "shell/behaviours/Popupchange.h"

namespace game {

namespace {
// The typing sound repeats every this many frame deltas of the frame that began the line.
constexpr float kSoundFrames = 10;
} // namespace

void Typewritter::onBegin() {
    rt::SceneObject* panel = rt::runtime().findObject("SettingPanel");
    settingsMngr = panel ? panel->getPart<SettingsManager>() : nullptr;
    if (StartOnPlay) StartTyping();
}

void Typewritter::StartTyping() {
    // After the last line InfoStep equals the number of lines, so further calls do nothing.
    if (InfoStep < 0 || InfoStep >= static_cast<int>(Dialogues.size())) return;
    if (isConversation) pop->checkCharacter();
    if (continueBtn && continueBtn->activeSelf()) {
        continueBtn->setActive(false);
        if (settingsMngr) SettingsManager::BtnClickSnd();
    }
    if (lipCtrl) lipCtrl->StartAnim();
    fullText = Dialogues[static_cast<std::size_t>(InfoStep)];
    textShownOnScreen.clear();
    istyping = true;
    timeElapsed = 0;
    callRepeating("typeSound", 0, kSoundFrames * rt::gameClock().deltaTime());
}

void Typewritter::onFrame() {
    if (!istyping) return;
    timeElapsed += rt::gameClock().deltaTime();
    // At 2 words per second, 1.4 s gives floor(2.8) = 2 words.
    int n = static_cast<int>(std::floor(timeElapsed * wordsPerSecond));
    textShownOnScreen = GetWords(fullText, n);
    // Also runs on the frame that ends the line, when istyping is already false, so the whole text
    // still gets shown.
    InfoTxt->setText(textShownOnScreen);
}

std::string Typewritter::GetWords(const std::string& text, int wordCount) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        // For "How are you", a count of 1 reaches 0 at the first space and returns "How"; a count
        // of 3 outlasts both spaces, so the line ends.
        if (text[i] == ' ') --wordCount;
        if (wordCount <= 0) return text.substr(0, i);
    }
    cancelCall("typeSound");
    checkDailogueEnd();
    return text;
}

void Typewritter::typeSound() {
    if (EnableSound && settingsMngr) SettingsManager::PlayAtOnce(TypeSoundIndex);
}

void Typewritter::checkDailogueEnd() {
    ++InfoStep;
    istyping = false;
    if (lipCtrl) lipCtrl->StopAnimation();
    // InfoStep has already advanced: of three lines, ending the second compares 2 with 3 and
    // offers continue, ending the third offers next.
    if (InfoStep < static_cast<int>(Dialogues.size()))
        continueBtn->setActive(true);
    else
        NextBtn->setActive(true);
}

void Typewritter::describe(rt::Schema& s) {
    using C = Typewritter;
    s.field("settingsMngr", &C::settingsMngr)
        .field("pop", &C::pop)
        .field("textShownOnScreen", &C::textShownOnScreen)
        .field("fullText", &C::fullText)
        .field("wordsPerSecond", &C::wordsPerSecond)
        .field("InfoTxt", &C::InfoTxt)
        .field("Dialogues", &C::Dialogues)
        .field("TypeSoundIndex", &C::TypeSoundIndex)
        .field("lipCtrl", &C::lipCtrl)
        .field("continueBtn", &C::continueBtn)
        .field("NextBtn", &C::NextBtn)
        .field("StartOnPlay", &C::StartOnPlay)
        .field("EnableSound", &C::EnableSound)
        .field("isConversation", &C::isConversation)
        .field("timeElapsed", &C::timeElapsed)
        .field("istyping", &C::istyping)
        .field("InfoStep", &C::InfoStep);
    s.method("StartTyping", &C::StartTyping)
        .method("typeSound", &C::typeSound)
        .method("checkDailogueEnd", &C::checkDailogueEnd);
}

} // namespace game
