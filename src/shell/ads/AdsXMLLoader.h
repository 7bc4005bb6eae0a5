#pragma once
#include <string>
#include <vector>

#include "platform/core/SceneScript.h"
#include "platform/ui/UiImage.h"
#include "shell/ads/MoreGameInfo.h"

namespace rt {
class Schema;
class WebFetch;
} // namespace rt

namespace game {

class AdPanelControl;

// The big-ad feed: a downloaded list whose first entry gives the ad panel its picture and the
// store link its picture button opens. The loader's object name picks the address and the
// layout of the entries; the picture slot's object name picks the link's key.
class AdsXMLLoader : public rt::SceneScript {
public:
    rt::Ref<AdPanelControl> adPanelCtrl;
    // In document order; each download appends.
    std::vector<MoreGameInfo> moreGames;
    std::string urlXML;
    std::string urlXML1;
    std::string urlXML2;
    rt::Ref<rt::UiImage> BigAdImageNew;
    std::string xmlPathPattern;
    rt::Ref<rt::UiImage> BigAdImage;

    rt::Routine DownloadAndSaveXML();
    rt::Routine GetGameSpr(std::string url);
    rt::Routine GetGameSprNew(std::string url);
    rt::Routine waitForAds();
    void Cross();

    static void describe(rt::Schema& s);

private:
    // The picture at url, handed to the panel; null (with "Error" and the idle wait) on an error.
    rt::SpritePtr pictureFrom(const rt::WebFetch& fetch);
};

} // namespace game
