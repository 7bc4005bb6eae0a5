/*
 * Ties text names to C++ types, so that an object described in scene data can be given the right
 * class. The one function takes the shared registry and adds one entry per class, grouped by the
 * part of the game it belongs to. Each entry pairs a type with a string, and the two are
 * independent: the compiler checks the type, but nothing here checks the string against the scene
 * data. The includes bring in the class definitions the template calls need, so a new class takes
 * both an include and an add line.
 */
#include "game/Registry.h"

#include "kit/CleanControl.h"
#include "kit/CleanToolControl.h"
#include "kit/CleaningManager.h"
#include "kit/CleanToolSetup.h"
#include "kit/DragAndDropManager.h"
#include "kit/DragLimitControl.h"
#include "kit/DragAndDropWithToolManager.h"
#include "kit/DragGroupTool.h"
#include "kit/DressupManagerWOVideoAd.h"
#include "kit/DragControl.h"
#include "kit/DragToolControl.h"
#include "kit/DragToolControlWAnim.h"
#include "kit/DragToolManager.h"
#include "kit/DragToolSetup.h"
#include "kit/DragToolSingleSetup.h"
#include "kit/DustbinCleanup.h"
#include "kit/MixToolControl.h"
#include "kit/MyClickControl.h"
#include "kit/MyMoveControl.h"
#include "kit/PathAnimControl.h"
#include "kit/SceneActivity.h"
#include "kit/ScrewSetup.h"
#include "kit/SimpleDragManager.h"
#include "kit/SimpleDressup.h"
#include "kit/StoveSetup.h"
#include "kit/TargetManager.h"
#include "levels/cake/level5/level5.h"
#include "levels/cake/level5/level5Collider.h"
#include "levels/cake/level5/level5DragTool.h"
#include "levels/hair/level1/level1.h"
#include "levels/hair/level1/level1Collider.h"
#include "levels/hair/level1/level1DragTool.h"
#include "levels/hair/level2/level2.h"
#include "levels/hair/level2/level2Collider.h"
#include "levels/hair/level2/level2DragTool.h"
#include "levels/hair/level3/level3.h"
#include "levels/hair/level3/level3Collider.h"
#include "levels/hair/level3/level3DragTool.h"
#include "levels/kitchen/CakeMakingManager4/CakeMakingDrag4.h"
#include "levels/kitchen/CakeMakingManager4/CakeMakingManager4.h"
#include "levels/kitchen/Level3N/Drage3.h"
#include "levels/kitchen/Level3N/Level3N.h"
#include "levels/kitchen/Level3N/SoundManager23.h"
#include "levels/kitchen/Level3N/decoPrefabe.h"
#include "levels/kitchen/Level4N/Level4N.h"
#include "levels/makeup/DressUpManager/Drag3.h"
#include "levels/makeup/DressUpManager/DressUpManager.h"
#include "levels/makeup/level4/level4.h"
#include "levels/makeup/level4/level4Collider.h"
#include "levels/makeup/level4/level4DragTool.h"
#include "levels/makeup/levelMakeUp/levelMakeUp.h"
#include "levels/makeup/levelMakeUp/makeUpDrag.h"
#include "levels/spa/Level1Manager/Drag.h"
#include "levels/spa/Level1Manager/Level1Manager.h"
#include "levels/spa/Level2Manager/Drag2.h"
#include "levels/spa/Level2Manager/Level2Manager.h"
#include "levels/spa/Level2N/Level2Drag.h"
#include "levels/spa/Level2N/Level2N.h"
#include "levels/spa/PictureManager/PictureManager.h"
#include "platform/reflect/Registry.h"
#include "shell/ads/AdManager.h"
#include "shell/ads/AdNetworkController.h"
#include "shell/ads/AdPanelControl.h"
#include "shell/ads/AdsXMLLoader.h"
#include "shell/ads/RewardAdScript.h"
#include "shell/behaviours/ArrowAnimate.h"
#include "shell/behaviours/AutoResolution.h"
#include "shell/behaviours/CustomButton.h"
#include "shell/behaviours/DrawLine.h"
#include "shell/behaviours/DreamControl.h"
#include "shell/behaviours/EyeBlinkControl.h"
#include "shell/behaviours/EyeClose.h"
#include "shell/behaviours/Floating.h"
#include "shell/behaviours/FlowerParticle.h"
#include "shell/behaviours/GradeControl.h"
#include "shell/behaviours/HeartBeatAnimationEffect.h"
#include "shell/behaviours/LipControl.h"
#include "shell/behaviours/MoveHelperGen.h"
#include "shell/behaviours/MoveHelperGenZ.h"
#include "shell/behaviours/ObjAnimControl.h"
#include "shell/behaviours/ObjManager.h"
#include "shell/behaviours/Popupchange.h"
#include "shell/behaviours/Pulsate.h"
#include "shell/behaviours/Rotate.h"
#include "shell/behaviours/RotateHelper.h"
#include "shell/behaviours/ScaleHelper.h"
#include "shell/behaviours/ScaleHelper2.h"
#include "shell/behaviours/ShakePosition.h"
#include "shell/behaviours/SortingLayerOrder.h"
#include "shell/behaviours/SwipeControl.h"
#include "shell/behaviours/Typewritter.h"
#include "shell/helpers/CommonManager.h"
#include "shell/hub/Skeleton.h"
#include "shell/hub/changeDress.h"
#include "shell/hub/girlItems.h"
#include "shell/hub/selection.h"
#include "shell/hub/selection1.h"
#include "shell/hub/selectionDrag.h"
#include "shell/promo/MoreGameControl.h"
#include "shell/promo/XMLLoader.h"
#include "shell/screens/ExitPanel.h"
#include "shell/screens/HomeManager.h"
#include "shell/screens/LoadControl.h"
#include "shell/screens/LoadSceneControl.h"
#include "shell/screens/MainController.h"
#include "shell/screens/MenuManager.h"
#include "shell/screens/PanelControl.h"
#include "shell/screens/PanelHandler.h"
#include "shell/screens/RateUsControl.h"
#include "shell/screens/SwitchSceneCS.h"
#include "shell/screens/UIManager.h"
#include "shell/screens/menuUI.h"
#include "shell/sound/AudioManager.h"
#include "shell/sound/SettingsManager.h"
#include "shell/sound/SoundManager.h"
#include "shell/sound/SoundsManagerr.h"

namespace game {

// The one list of the game's classes that scene data can name.
void registerGameClasses() {
    // Bound by reference, so the entries go into the shared registry and not into a local copy.
    // Each string below repeats its class name exactly, odd spellings included. When a class is
    // renamed in C++, its string must stay as the scene data spells it, or the scene data must
    // change with it.
    auto& r = rt::Registry::instance();
    // Shell: sound holders and the settings hub.
    r.add<SoundsManagerr>("SoundsManagerr");
    r.add<AudioManager>("AudioManager");
    r.add<SettingsManager>("SettingsManager");
    // SoundManager, SoundsManagerr with its doubled r, and SoundManager23 in the kitchen group are
    // three separate classes. A slip between these names still compiles, because each one is a
    // valid type.
    r.add<SoundManager>("SoundManager");
    // Shell: helpers and behaviours.
    r.add<CommonManager>("CommonManager");
    r.add<ObjManager>("ObjManager");
    r.add<EyeBlinkControl>("EyeBlinkControl");
    r.add<DreamControl>("DreamControl");
    r.add<ScaleHelper2>("ScaleHelper2");
    // RotateHelper and Rotate further down are different types, as are ScaleHelper2 and
    // ScaleHelper. None of them stands in for another, so each needs its own entry.
    r.add<RotateHelper>("RotateHelper");
    r.add<ShakePosition>("ShakePosition");
    r.add<ArrowAnimate>("ArrowAnimate");
    r.add<CustomButton>("CustomButton");
    r.add<Floating>("Floating");
    r.add<HeartBeatAnimationEffect>("HeartBeatAnimationEffect");
    r.add<MoveHelperGen>("MoveHelperGen");
    // The trailing Z is the only difference from the entry above, in the type as well as in the
    // string. Change both parts of such a line together, or one name would create the other class.
    r.add<MoveHelperGenZ>("MoveHelperGenZ");
    r.add<Pulsate>("Pulsate");
    r.add<Rotate>("Rotate");
    r.add<ScaleHelper>("ScaleHelper");
    // Shell: faces, dialogue, input, drawing and scene helpers.
    r.add<EyeClose>("EyeClose");
    // The EyeClose registered just above is a class. CleanToolControl also lists a method called
    // EyeClose in its own describe(), which is a separate name and does not depend on this entry.
    r.add<LipControl>("LipControl");
    r.add<GradeControl>("GradeControl");
    r.add<Typewritter>("Typewritter");
    // The lower-case c is part of the name, as is the double t in Typewritter above. Correcting
    // the spelling of only the string would cut the link to scene data that uses the present one.
    r.add<Popupchange>("Popupchange");
    r.add<SwipeControl>("SwipeControl");
    r.add<DrawLine>("DrawLine");
    r.add<FlowerParticle>("FlowerParticle");
    r.add<SortingLayerOrder>("SortingLayerOrder");
    r.add<AutoResolution>("AutoResolution");
    r.add<ObjAnimControl>("ObjAnimControl");
    // Shell: splash, title and loaders; the in-house ad hand-off and the reward unlock.
    r.add<LoadControl>("LoadControl");
    r.add<MainController>("MainController");
    r.add<LoadSceneControl>("LoadSceneControl");
    r.add<SwitchSceneCS>("SwitchSceneCS");
    r.add<AdManager>("AdManager");
    r.add<AdPanelControl>("AdPanelControl");
    r.add<RewardAdScript>("RewardAdScript");
    // Shell: home and level menus, older menus, panels, the rating link and the exit panel.
    r.add<HomeManager>("HomeManager");
    r.add<MenuManager>("MenuManager");
    r.add<UIManager>("UIManager");
    // Starts with a lower-case letter, unlike MenuManager and UIManager beside it. The three are
    // unrelated entries despite the shared words.
    r.add<menuUI>("menuUI");
    r.add<PanelHandler>("PanelHandler");
    r.add<PanelControl>("PanelControl");
    r.add<RateUsControl>("RateUsControl");
    r.add<ExitPanel>("ExitPanel");
    // Shell: the hub.
    r.add<selection1>("selection1");
    // The hub's selection1 and selectionDrag are not the selection class, which is added with the
    // girl chooser below. All three come from the same hub folder, so check the full name before
    // editing one.
    r.add<selectionDrag>("selectionDrag");
    // Shell: network ads, the big-ad feed and the more-games feed and panel.
    r.add<AdNetworkController>("AdNetworkController");
    r.add<AdsXMLLoader>("AdsXMLLoader");
    // Two loaders with near-identical names: AdsXMLLoader comes from the ads folder and XMLLoader
    // from the promo folder.
    r.add<XMLLoader>("XMLLoader");
    r.add<MoreGameControl>("MoreGameControl");
    // Shell: the girl chooser and the girl's look.
    r.add<selection>("selection");
    r.add<changeDress>("changeDress");
    r.add<girlItems>("girlItems");
    r.add<Skeleton>("Skeleton");
    // Hair salon.
    r.add<level1>("level1");
    // Each hair level registers three classes: the level itself, its DragTool and its Collider.
    // The level number is part of every name, so level1DragTool and level2DragTool are distinct
    // types, not one type with a setting.
    r.add<level1DragTool>("level1DragTool");
    r.add<level1Collider>("level1Collider");
    r.add<level2>("level2");
    r.add<level2DragTool>("level2DragTool");
    r.add<level2Collider>("level2Collider");
    r.add<level3>("level3");
    r.add<level3DragTool>("level3DragTool");
    r.add<level3Collider>("level3Collider");
    // Cake level.
    r.add<level5>("level5");
    // Follows the same three-part pattern as the hair levels, but its headers come from the cake
    // folder.
    r.add<level5DragTool>("level5DragTool");
    r.add<level5Collider>("level5Collider");
    // Kitchen.
    r.add<SoundManager23>("SoundManager23");
    r.add<Level3N>("Level3N");
    // Drage3 with an e belongs to Level3N here, while Drag3 is a different class, added with the
    // dress-up group.
    r.add<Drage3>("Drage3");
    r.add<decoPrefabe>("decoPrefabe");
    r.add<Level4N>("Level4N");
    r.add<CakeMakingManager4>("CakeMakingManager4");
    r.add<CakeMakingDrag4>("CakeMakingDrag4");
    // Make-up.
    r.add<level4>("level4");
    // The lower-case level4 family is make-up, and Level4N above is kitchen. The number alone does
    // not tell which level an entry means.
    r.add<level4DragTool>("level4DragTool");
    r.add<level4Collider>("level4Collider");
    r.add<levelMakeUp>("levelMakeUp");
    r.add<makeUpDrag>("makeUpDrag");
    // Dress-up.
    r.add<DressUpManager>("DressUpManager");
    r.add<Drag3>("Drag3");
    // Spa.
    r.add<Level1Manager>("Level1Manager");
    // Drag, Drag2 and Drag3 come from the folders of Level1Manager, Level2Manager and
    // DressUpManager in that order, so the number does not follow the order of this list.
    r.add<Drag>("Drag");
    // Nail art and photo.
    r.add<Level2Manager>("Level2Manager");
    r.add<Drag2>("Drag2");
    r.add<PictureManager>("PictureManager");
    // Wash-and-care salon.
    r.add<Level2N>("Level2N");
    // Belongs to Level2N, not to Level2Manager or to the hair salon's level2. Those are three
    // different levels that share a number.
    r.add<Level2Drag>("Level2Drag");
    // Activity kit.
    r.add<DragToolControl>("DragToolControl");
    r.add<DragToolSingleSetup>("DragToolSingleSetup");
    r.add<DragToolSetup>("DragToolSetup");
    r.add<DragToolControlWAnim>("DragToolControlWAnim");
    r.add<MixToolControl>("MixToolControl");
    r.add<SceneActivity>("SceneActivity");
    r.add<TargetManager>("TargetManager");
    r.add<MyClickControl>("MyClickControl");
    r.add<MyMoveControl>("MyMoveControl");
    r.add<PathAnimControl>("PathAnimControl");
    r.add<DragToolManager>("DragToolManager");
    r.add<CleanToolControl>("CleanToolControl");
    // CleanToolControl tests at run time whether its object is a CleanToolSetup and then turns,
    // hints and finishes differently. The choice between these two names in scene data therefore
    // changes behaviour, so neither entry can replace the other.
    r.add<CleanToolSetup>("CleanToolSetup");
    r.add<DragLimitControl>("DragLimitControl");
    // CleanControl runs several tools in the order given by a string, while CleanToolControl above
    // drives a single tool. Their fields overlap in name but are described separately by each
    // class.
    r.add<CleanControl>("CleanControl");
    r.add<CleaningManager>("CleaningManager");
    r.add<DragGroupTool>("DragGroupTool");
    r.add<ScrewSetup>("ScrewSetup");
    r.add<SimpleDragManager>("SimpleDragManager");
    r.add<DressupManagerWOVideoAd>("DressupManagerWOVideoAd");
    r.add<SimpleDressup>("SimpleDressup");
    r.add<StoveSetup>("StoveSetup");
    r.add<DragControl>("DragControl");
    r.add<DragAndDropManager>("DragAndDropManager");
    r.add<DustbinCleanup>("DustbinCleanup");
    // DragAndDropManager and this class differ only by the words in the middle of the name. A
    // further kit class would go next to these, under a string that no other entry uses.
    r.add<DragAndDropWithToolManager>("DragAndDropWithToolManager");
}

} // namespace game
