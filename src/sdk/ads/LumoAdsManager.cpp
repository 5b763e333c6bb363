// The manager's life cycle, the gate, the configuration hooks and the set-up of the networks.
#include "sdk/ads/LumoAdsManager.h"

#include "platform/ads/BannerView.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/MobileAds.h"
#include "platform/ads/RewardedAd.h"
#include "platform/engine/Engine.h"
#include "platform/engine/InstanceSlot.h"
#include "platform/res/Assets.h"
#include "sdk/ads/AdMediationServerController.h"
#include "sdk/core/LumoConstants.h"
#include "sdk/core/LumoLogsManager.h"
#include "sdk/core/LumoUtils.h"
#include "sdk/core/SceneSingleton.h"
#include "sdk/crosspromo/CrossPromoInterstitial.h"

namespace {

// The empty check has to come first, since front() on an empty vector is undefined. For {UNITY,
// ADMOB} the answer is true for UNITY and false for ADMOB.
bool FirstIs(const std::vector<AdNetworkName>& networks, AdNetworkName network) {
    return !networks.empty() && networks.front() == network;
}

}  // namespace

// Lists the settings and the Unity placement names. Run-time state such as views, listeners and
// counters is left out.
void LumoAdsManager::Describe(engine::Fields<LumoAdsManager>& fields) {
    fields.Add("_LumoLogs", &LumoAdsManager::_LumoLogs)
        .Add("_AllEnabled", &LumoAdsManager::_AllEnabled)
        .Add("_TestMode", &LumoAdsManager::_TestMode)
        .Add("_lumoAdType", &LumoAdsManager::_lumoAdType)
        .Add("_lumoAdNetworkIDS", &LumoAdsManager::_lumoAdNetworkIDS)
        .Add("UnityAdRewardPlacement", &LumoAdsManager::UnityAdRewardPlacement)
        .Add("UnityAdVideoPlacement", &LumoAdsManager::UnityAdVideoPlacement)
        .Add("UnityAdBannerPlacement", &LumoAdsManager::UnityAdBannerPlacement);
}

LumoAdsManager* LumoAdsManager::Instance(engine::Engine& engine) {
    return FindSceneSingleton<LumoAdsManager>(
        engine, [](LumoAdsManager& found) { found._LumoLogs = true; });
}

// Kept per engine instead of in a static variable. It returns a reference so that Awake can
// register itself through it.
engine::Handle<LumoAdsManager>& LumoAdsManager::_instance() const {
    return engine::InstanceSlot<LumoAdsManager>::Of(engine());
}

// Decides which manager serves the engine. The first one registers, survives scene loads and sends
// the request; a later one destroys its own node and sends nothing.
void LumoAdsManager::Awake() {
    // Only a live registered manager makes this one a duplicate: one that has been destroyed
    // leaves the place free.
    if (LumoAdsManager* registered = _instance().Get(); registered && registered != this) {
        engine::Destroy(gameObject());
    } else {
        _instance() = this;
        engine::DontDestroyOnLoad(gameObject());
        // Set before the request goes out, so the directory is known by the time Start applies a
        // configuration and with it the pacing rules.
        interstitialPacing.UseDataDirectory(engine().app().dataPath());
        // Sent now so that its wait in Start overlaps the other start-up downloads.
        AdMediationServerController::Instance(engine()).SendRequest(*this);
    }
    // Reached from both branches, so a duplicate sets it too.
    isFromAwake(engine()) = true;
}

namespace {
// A type of its own, so that this flag has its own entry in the engine's state.
struct AdsManagerMade {
    bool made = false;
};
}  // namespace

// Returns a reference because Awake writes through it. The flag is false until the first Awake.
bool& LumoAdsManager::isFromAwake(engine::Engine& engine) {
    return engine.State<AdsManagerMade>().made;
}

// The populate listener must be in place before Start applies a configuration, because the
// callback is what leads to the network set-up.
void LumoAdsManager::OnEnable() {
    populateListener_ =
        AdMediationServerController::Instance(engine()).onPopulateLumoAdsParmsCallback.Add(
            *this, &LumoAdsManager::AdMediationServerController_onPopulateLumoAdsParmsCallback);
    // Whether or not a configuration is ever applied, a cross-promotion interstitial shown for
    // LUMOADS must clear _isCrossInterVisible and give the banners back when it closes.
    CrossPromoInterstitial::AdEvents& crossPromo = CrossPromoInterstitial::Events(engine());
    // The order is loaded, opening, closed. OnDisable removes by these indexes, so both places
    // must change together.
    crossPromoListeners_ = {
        crossPromo._onAdLoaded.Add(*this, &LumoAdsManager::CrossPromoInterstitial__onAdLoaded),
        crossPromo._onAdOpening.Add(*this, &LumoAdsManager::CrossPromoInterstitial__onAdOpening),
        crossPromo._onAdClosed.Add(*this, &LumoAdsManager::CrossPromoInterstitial__onAdClosed)};
}

void LumoAdsManager::OnDisable() {
    AdMediationServerController::Instance(engine()).onPopulateLumoAdsParmsCallback.Remove(
        populateListener_);
    CrossPromoInterstitial::AdEvents& crossPromo = CrossPromoInterstitial::Events(engine());
    crossPromo._onAdLoaded.Remove(crossPromoListeners_[0]);
    crossPromo._onAdOpening.Remove(crossPromoListeners_[1]);
    crossPromo._onAdClosed.Remove(crossPromoListeners_[2]);
}

void LumoAdsManager::Start() {
    // A duplicate destroyed in its creation step still gets here within that frame; it must not
    // download a second time.
    if (_instance() != this)
        return;
    // Logging is on while the configuration is fetched; the document then sets the switch to its
    // own value.
    _LumoLogs = true;
    // Blocks the main thread. When a configuration with mediation records arrives, the networks
    // are set up inside this call through the callback.
    AdMediationServerController::Instance(engine()).DownloadAdsData(*this);
}

// Reads this manager's own flag and changes nothing, so each step can ask again. Each refusal
// writes a log line.
bool LumoAdsManager::ShouldProceedForAds() {
    if (!_AllEnabled) {
        LumoLogsManager::DebugLog(*this, "Ads are disabled From Server");
        return false;
    }
    return true;
}

// The request is moved through, so a caller that gave up its own pointer must keep the returned
// one and pass it to GetAdsJson.
std::shared_ptr<engine::WebRequest> LumoAdsManager::SendAdsJson(
    std::shared_ptr<engine::WebRequest> request) {
    return SendLumoConfigRequest(std::move(request));
}

std::shared_ptr<engine::WebRequest> LumoAdsManager::GetAdsJson(
    std::shared_ptr<engine::WebRequest> request) {
    return AwaitLumoConfigRequest(std::move(request));
}

// A missing resource leaves the settings as they are, whereas a text that does not parse switches
// ads off.
void LumoAdsManager::ReadJsonAdsDataFromFile() {
    const std::optional<std::string> text =
        engine().assets().LoadTextResource(std::string(LumoConstants::FILE_PATH_ADSDATA));
    if (!text) {
        LumoLogsManager::DebugLog(*this, "ReadJsonAdsDataFromFile() Ads Json Data Not Found");
        return;
    }
    LumoLogsManager::DebugLog(*this, "jsonString: " + *text);
    AdMediationServerController::Instance(engine()).populateLumoAdsParamsFromFile(*text, *this);
}

void LumoAdsManager::AdMediationServerController_onPopulateLumoAdsParmsCallback() {
    // Counted before the check below, so a duplicate's own counter rises although it sets up
    // nothing.
    ++populateCallbackCount;
    // A duplicate waiting for its own destruction sets up nothing.
    if (_instance() == this)
        IntializeAdnetworks();
}

// The AdMob application comes first because its adverts are requested after the client is
// initialised. Each step checks its own conditions, so a missing identifier skips that step and
// the rest still run. Banner 1 goes to one network at most: the front of its list may be ADMOB or
// UNITY, not both.
void LumoAdsManager::IntializeAdnetworks() {
    LumoAdsManager* registered = Instance(engine());
    if (!registered || !registered->_AllEnabled)
        return;
    InitializeAdmobApp();
    SetUpAdmobBanner(_lumoAdType._lumoBannerMediation, _lumoAdNetworkIDS._admobBannerID, bannerView,
                     _currentBannerNetwork, "banner", "Banner Ad Disbale",
                     "Admob Banner Ad not at No.1 in list", "AdmobBanner Id empty");
    SetUpAdmobBanner(_lumoAdType._lumoBannerMediation2, _lumoAdNetworkIDS._admobBannerID2,
                     bannerView2, _currentBannerNetwork2, "banner2", "Banner Ad2 Disbale",
                     "Admob Banner2 Ad not at No.1 in list", "AdmobBanner2 Id empty");
    SetUpAdmobInterstitial(Interstitial::Normal);
    SetUpAdmobInterstitial(Interstitial::High);
    RequestAdmobRewardedVideo();
    SetUpNativeRect();
    InitializeUnityAds();
}

bool LumoAdsManager::Missing(const std::optional<std::string>& id) {
    return !id || id->empty();
}

// Writes into the manager's record, so the configured identifier is gone until the next
// configuration. A missing one stays missing, so test mode does not bring to life a unit that the
// configuration left out. Applying it twice gives the same result.
void LumoAdsManager::ApplyTestId(std::optional<std::string>& id, std::string_view testId) {
    if (_TestMode && !Missing(id))
        id = std::string(testId);
}

void LumoAdsManager::InitializeAdmobApp() {
    if (!ShouldProceedForAds())
        return;
    std::optional<std::string>& id = _lumoAdNetworkIDS._admobAppID;
    ApplyTestId(id, kTestAppId);
    if (Missing(id)) {
        LumoLogsManager::DebugLog(*this, "Admob App Id empty");
        return;
    }
    admob::MobileAds::Initialize(engine(), *id);
}

// Serves three slots; view, network and unitId refer to the manager's members for the slot in
// question. The checks run in order (gate, slot enabled, AdMob first, identifier present), and the
// first to fail logs its reason and returns with view and network unchanged.
template <class Slot>
void LumoAdsManager::SetUpAdmobBanner(const Slot& slot, std::optional<std::string>& unitId,
                                      std::shared_ptr<admob::BannerView>& view,
                                      AdNetworkName& network, const char* slotName,
                                      const char* disabled, const char* notFirst,
                                      const char* emptyId) {
    if (!ShouldProceedForAds())
        return;
    if (!slot._isEnabled) {
        LumoLogsManager::DebugLog(*this, disabled);
        return;
    }
    if (!FirstIs(slot._adNetworkName, AdNetworkName::ADMOB)) {
        LumoLogsManager::DebugLog(*this, notFirst);
        return;
    }
    ApplyTestId(unitId, kTestBannerId);
    if (Missing(unitId)) {
        LumoLogsManager::DebugLog(*this, emptyId);
        return;
    }
    // A slot without a known size gets the client's standard banner.
    view = std::make_shared<admob::BannerView>(
        engine(), *unitId,
        LumoUtils::GetAdmobBannerSizeFromLumoBannerSize(slot._size).value_or(admob::AdSize::Banner),
        LumoUtils::GetAdmobBannerPosFromLumoBannerPos(slot._position));
    // The handlers are attached before the load is requested, so that its outcome cannot be
    // missed.
    ListenToBanner(view, slotName);
    if (ShouldProceedForAds()) {
        view->LoadAd(admob::AdRequest{});
        // Records the network when the load is requested, not when an advert has arrived.
        network = AdNetworkName::ADMOB;
    }
}

void LumoAdsManager::ListenToBanner(const std::shared_ptr<admob::BannerView>& view,
                                    const char* slotName) {
    // The view's events may come after the manager is destroyed. A handle then gives null, where a
    // plain pointer would dangle.
    const engine::Handle<LumoAdsManager> self(this);
    // Weak because the handler is stored in the view itself: a shared pointer there would keep the
    // view alive for good.
    const std::weak_ptr<admob::BannerView> weak = view;
    // The name under which failures are counted. Slot "banner2" with unit X gives "admob banner2
    // X", so each slot and identifier has its own back-off.
    const std::string unit = std::string("admob ") + slotName + " " + view->unitId();
    view->OnAdLoaded.Add([self, unit](const std::string&) {
        if (LumoAdsManager* manager = self.Get())
            manager->loadRetry.Loaded(unit);
    });
    // The retry runs later, so it checks again: the view may have been replaced or destroyed, and
    // ads may have been switched off since the failure.
    view->OnAdFailedToLoad.Add([self, weak, unit](const std::string& message) {
        if (LumoAdsManager* manager = self.Get()) {
            manager->RetryLoad(unit, message, [manager, weak] {
                const std::shared_ptr<admob::BannerView> retried = weak.lock();
                if (retried && manager->ShouldProceedForAds())
                    retried->LoadAd(admob::AdRequest{});
            });
        }
    });
    // The handler keeps the slotName pointer, not a copy of the text, so callers must pass text
    // that outlives the view, such as a string literal. The format is "banner" for the native
    // rectangle too; the slot name tells them apart.
    view->OnPaidEvent.Add([self, slotName](double value) {
        if (LumoAdsManager* manager = self.Get())
            manager->ReportRevenue("admob", "banner", value, slotName);
    });
}

// Shares the banners' set-up with its own slot, identifier and texts. The view can still be null
// afterwards, since that set-up may return early, hence the check before hiding it.
void LumoAdsManager::SetUpNativeRect() {
    SetUpAdmobBanner(_lumoAdType._lumoNativeRectMediation, _lumoAdNetworkIDS._admobNativeRectID,
                     nativeRectView, _currentNativeRectNetwork, "native",
                     "Admob Native Rect Disbale", "Admob Native Rect Ad not at No.1 in list",
                     "Admob Native Rect Id empty");
    // Loaded hidden: it shows only on the game's request.
    if (nativeRectView)
        nativeRectView->Hide();
}

// Returns the member itself, so SetUpAdmobInterstitial can store a new advert through it.
std::shared_ptr<admob::InterstitialAd>& LumoAdsManager::InterstitialUnit(Interstitial unit) {
    return unit == Interstitial::High ? AM_InterstitialHigh : AM_Interstitial;
}

// Decides by the gate and the identifier alone; the placements' network lists are not looked at
// here. The two units are independent: with just the high identifier present, the normal one logs
// that its ID is empty and the high one is still requested.
void LumoAdsManager::SetUpAdmobInterstitial(Interstitial unit) {
    if (!ShouldProceedForAds())
        return;
    const bool high = unit == Interstitial::High;
    std::optional<std::string>& id =
        high ? _lumoAdNetworkIDS._admobInterstitialIDHigh : _lumoAdNetworkIDS._admobInterstitialID;
    ApplyTestId(id, kTestInterstitialId);
    if (Missing(id)) {
        LumoLogsManager::DebugLog(
            *this, high ? "AdmobInterstitial_High ID Empty" : "AdmobInterstitial ID Empty");
        return;
    }
    // Replaces the unit's earlier advert. The handlers below belong to the new object, so they
    // have to be added again at each set-up.
    InterstitialUnit(unit) = std::make_shared<admob::InterstitialAd>(engine(), *id);
    const engine::Handle<LumoAdsManager> self(this);
    InterstitialUnit(unit)->OnAdClosed.Add([self] {
        if (LumoAdsManager* manager = self.Get())
            manager->InterstitialClosed();
    });
    // The placement is read when the event arrives, not at set-up, because one loaded advert may
    // serve whichever placement asks for it.
    InterstitialUnit(unit)->OnPaidEvent.Add([self](double value) {
        if (LumoAdsManager* manager = self.Get())
            manager->ReportRevenue("admob", "interstitial", value, manager->RequestedPlacement());
    });
    // Comes after the handlers are attached, so the advert is complete before it is requested.
    RequestAdmobInterstitialUnit(unit);
}

void LumoAdsManager::InitializeUnityAds() {
    if (!ShouldProceedForAds())
        return;
    const LumoAdsManager* registered = Instance(engine());
    const std::optional<std::string>& id = registered->_lumoAdNetworkIDS._unityAppID;
    if (Missing(id)) {
        LumoLogsManager::DebugLog(*this, "Unity Ads ID Empty");
        return;
    }
    // Test mode is passed to the client as a flag, so the Unity identifier is not swapped as the
    // AdMob ones are.
    unityads::Advertisement::Initialize(engine(), *id, _TestMode);
    // Added before the loads, so that their ready and failed events reach this manager.
    unityads::Advertisement::AddListener(*this);
    unityads::Advertisement::Load(engine(), UnityAdVideoPlacement);
    unityads::Advertisement::Load(engine(), UnityAdRewardPlacement);
    SetUpUnityBanner();
}

// Uses the same slot record as AdMob's banner 1. With {UNITY, ADMOB} the AdMob step has logged
// that it is not first and returned, and this one loads the Unity placement. Banner 2 and the
// native rectangle have no Unity counterpart here.
void LumoAdsManager::SetUpUnityBanner() {
    if (!ShouldProceedForAds())
        return;
    const LumoBannerMediation& slot = _lumoAdType._lumoBannerMediation;
    if (!slot._isEnabled) {
        LumoLogsManager::DebugLog(*this, "Unity Banner Ad Disbale");
    } else if (!FirstIs(slot._adNetworkName, AdNetworkName::UNITY)) {
        LumoLogsManager::DebugLog(*this, "Unity Banner Ad not at No.1 in list");
    } else if (Missing(_lumoAdNetworkIDS._unityAppID)) {
        LumoLogsManager::DebugLog(*this, "Unity App Id empty");
    } else {
        unityads::Advertisement::Load(engine(), UnityAdBannerPlacement);
        // Set once the load is requested, so it names the network chosen for banner 1 even before
        // an advert is ready.
        _currentBannerNetwork = AdNetworkName::UNITY;
    }
}
