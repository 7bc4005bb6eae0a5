#pragma once
#include <string>
#include <vector>

#include "platform/core/SceneScript.h"
#include "shell/promo/MoreGameInfo1.h"

namespace rt {
class Schema;
}

namespace game {

class MoreGameControl;

// Downloads the more-games feed when its scene opens, then the icons of the slots it fills.
class XMLLoader : public rt::SceneScript {
public:
    rt::Ref<MoreGameControl> moregameCtrl;
    // In document order; filled once.
    std::vector<MoreGameInfo1> moreGames1;
    // Set at onBegin from the setting "feedHost".
    std::string urlXML1;

    void onBegin() override;
    rt::Routine DownloadAndSaveXML1();
    // One icon download per entry that has a slot; they run side by side.
    void LoadSmallSprs();
    rt::Routine GetSmallSpr(int id, std::string url);

    static void describe(rt::Schema& s);
};

} // namespace game
