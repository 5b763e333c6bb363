/*
 * Fills the component registry with the game's and the SDK's classes, one typed Register call per
 * class, and ties the SDK's log switch to a flag on the ads manager. The registry is reached
 * through a function that takes no engine, so main fills it once before the run, and the engines
 * made later, such as those of the soak's restarts, use the same entries. The log switch is a
 * callback that is handed an engine and answers from that engine's ads manager, keeping no state
 * of its own.
 */
#include "busgame/GameComponents.h"

#include "autoplay/LevelAutopilot.h"
#include "economy/IN_APP_GameCont.h"
#include "economy/cashBundlesManager.h"
#include "economy/cashPlusButton.h"
#include "economy/rewardsByVideos.h"
#include "level/ArrowLookAt.h"
#include "level/ChangeBusMaterial.h"
#include "level/ChosenBus.h"
#include "level/CommonOnScreenControl.h"
#include "level/DestroySceneObject.h"
#include "level/DisableCOl.h"
#include "level/DontDestroyCar.h"
#include "level/FTimer.h"
#include "level/GamePlayManager.h"
#include "level/HudGuide.h"
#include "level/LeveVehicles.h"
#include "level/Level.h"
#include "level/LevelDetail.h"
#include "level/LevelManager.h"
#include "level/LevelManagerm.h"
#include "level/ObjConvo.h"
#include "level/PlayerThings.h"
#include "level/SharedContent.h"
#include "level/SignalController.h"
#include "level/SignalInfo.h"
#include "level/Speedometer.h"
#include "level/UIManager.h"
#include "level/colliderTest.h"
#include "level/fps3.h"
#include "level/objectrotate.h"
#include "level/scriptToClose.h"
#include "level/targetFrameRate.h"
#include "level/vehicleResetMenu.h"
#include "menus/BusSelection.h"
#include "menus/GameModesController.h"
#include "menus/LevelSelection.h"
#include "menus/MainMenuController.h"
#include "menus/RUMGController.h"
#include "menus/SettingExitController.h"
#include "menus/SplashScreen.h"
#include "menus/TrackSelectionController.h"
#include "menus/VehicalSelectionController.h"
#include "platform/engine/Fields.h"
#include "sdk/ads/LumoAdsManager.h"
#include "sdk/analytics/LumoAnalyticsManager.h"
#include "sdk/core/LumoAllPluginsDonotDestroy.h"
#include "sdk/core/LumoLogsManager.h"
#include "sdk/crosspromo/CrossPromoBanner.h"
#include "sdk/crosspromo/CrossPromoClientController.h"
#include "sdk/crosspromo/CrossPromoInterstitial.h"
#include "sdk/crosspromo/CrossPromotionServerController.h"
#include "sound/DriveSounds.h"
#include "sound/GTSoundManager.h"
#include "sound/SoundController.h"

// Must run before the first scene is loaded, which happens inside RunGame. It looks at no run
// option, so a window, a script and a soak get the same set of classes. A new component class
// needs its header included above and a line here.
void RegisterGameComponents() {
    engine::components().Register<LumoAllPluginsDonotDestroy>();
    engine::components().Register<LumoLogsManager>();
    engine::components().Register<LumoAdsManager>();
    // The lambda captures nothing and takes the engine as an argument, so it stays usable when the
    // soak destroys one engine and makes the next; a captured engine or manager pointer would
    // dangle at that point.
    LumoLogsManager::SetLogSwitch([](engine::Engine& engine) {
        // Looked up on each call rather than kept, so a changed manager or flag counts from the
        // next call on.
        const LumoAdsManager* ads = LumoAdsManager::Instance(engine);
        // The null test comes first: with no manager the answer is false and the flag is not read;
        // with a manager the answer is its _LumoLogs.
        return ads && ads->_LumoLogs;
    });
    engine::components().Register<LumoAnalyticsManager>();
    engine::components().Register<CrossPromotionServerController>();
    engine::components().Register<CrossPromoClientController>();
    engine::components().Register<CrossPromoBanner>();
    engine::components().Register<CrossPromoInterstitial>();
    // Level layout, lifecycle, player triggers and HUD.
    engine::components().Register<LevelManager>();
    engine::components().Register<Level>();
    engine::components().Register<LeveVehicles>();
    engine::components().Register<ObjConvo>();
    engine::components().Register<GamePlayManager>();
    engine::components().Register<UIManager>();
    engine::components().Register<ArrowLookAt>();
    engine::components().Register<HudGuide>();
    engine::components().Register<Speedometer>();
    // Its header is in sound/, and that of LevelAutopilot below is in autoplay/: the groups here
    // do not follow the header folders.
    engine::components().Register<DriveSounds>();
    engine::components().Register<PlayerThings>();
    engine::components().Register<LevelAutopilot>();
    engine::components().Register<ChosenBus>();
    // Traffic signals, level timer and scene utilities.
    engine::components().Register<SignalController>();
    engine::components().Register<SignalInfo>();
    engine::components().Register<LevelDetail>();
    // A type distinct from LevelManager above, despite the near-identical name. Removing either
    // line as a duplicate would leave that class unregistered.
    engine::components().Register<LevelManagerm>();
    engine::components().Register<FTimer>();
    engine::components().Register<DestroySceneObject>();
    engine::components().Register<DisableCOl>();
    engine::components().Register<vehicleResetMenu>();
    engine::components().Register<ChangeBusMaterial>();
    engine::components().Register<objectrotate>();
    engine::components().Register<scriptToClose>();
    engine::components().Register<SharedContent>();
    engine::components().Register<fps3>();
    engine::components().Register<targetFrameRate>();
    engine::components().Register<colliderTest>();
    engine::components().Register<DontDestroyCar>();
    engine::components().Register<CommonOnScreenControl>();
    // Cash wallet, cash displays, cash store and video rewards.
    engine::components().Register<cashBundlesManager>();
    engine::components().Register<cashPlusButton>();
    engine::components().Register<IN_APP_GameCont>();
    engine::components().Register<rewardsByVideos>();
    // Menus and sound.
    engine::components().Register<GTSoundManager>();
    engine::components().Register<SoundController>();
    engine::components().Register<SplashScreen>();
    engine::components().Register<MainMenuController>();
    engine::components().Register<GameModesController>();
    engine::components().Register<VehicalSelectionController>();
    engine::components().Register<BusSelection>();
    engine::components().Register<LevelSelection>();
    engine::components().Register<TrackSelectionController>();
    engine::components().Register<SettingExitController>();
    engine::components().Register<RUMGController>();
}
