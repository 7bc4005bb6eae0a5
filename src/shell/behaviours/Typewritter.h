#pragma once
#include <string>
#include <vector>

#include "platform/core/SceneScript.h"
#include "platform/ui/UiText.h"
#include "shell/behaviours/LipControl.h"
#include "shell/sound/SettingsManager.h"

namespace rt {
class Schema;
}

namespace game {

class Popupchange;

// Types dialogue lines into a text word by word, with a typing sound and a talking mouth; a
// continue button between lines, a next button after the last.
class Typewritter : public rt::SceneScript {
public:
    // Found at onBegin on "SettingPanel"; without it the click and the typing sound are skipped.
    rt::Ref<SettingsManager> settingsMngr;
    rt::Ref<Popupchange> pop;
    std::string textShownOnScreen;
    std::string fullText;
    float wordsPerSecond = 2;
    rt::Ref<rt::UiText> InfoTxt;
    std::vector<std::string> Dialogues;
    int TypeSoundIndex = 0;
    rt::Ref<LipControl> lipCtrl;
    rt::Ref<rt::SceneObject> continueBtn;
    rt::Ref<rt::SceneObject> NextBtn;
    bool StartOnPlay = true;
    bool EnableSound = false;
    bool isConversation = false;
    // Game time since the line began.
    float timeElapsed = 0;
    bool istyping = false;
    // The line being typed; the next one once it has ended. It only grows.
    int InfoStep = 0;

    void onBegin() override;
    void onFrame() override;

    void StartTyping();
    // The text before the wordCount-th space; at the end of the text the line ends and the whole
    // text is the result.
    std::string GetWords(const std::string& text, int wordCount);
    void typeSound();
    void checkDailogueEnd();

    static void describe(rt::Schema& s);
};

} // namespace game
