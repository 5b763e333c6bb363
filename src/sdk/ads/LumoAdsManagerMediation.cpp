// Interstitial and rewarded mediation: the walks over a placement's networks, the requests and
// attempts per network, the re-request routines and the ad clients' events.
#include <utility>

#include "platform/ads/Advertisement.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/RewardedAd.h"
#include "platform/audio/AudioListener.h"
#include "platform/base/NumberText.h"
#include "platform/engine/Engine.h"
#include "sdk/ads/LumoAdsManager.h"
#include "sdk/analytics/LumoAnalyticsManager.h"
#include "sdk/core/LumoEnums.h"
#include "sdk/core/LumoLogsManager.h"
#include "sdk/core/LumoNativeAlert.h"
#include "sdk/crosspromo/CrossPromoInterstitial.h"

namespace {

// Wait between showing an advert, or closing an AdMob rewarded one, and requesting its successor.
// It runs on real time, so a paused or slowed game does not stretch it.
constexpr double kReRequestDelay = 1;  // real seconds

// The first entry for the placement; null when the configuration has none.
template <class Mediation>
const PlaceHolder* FindPlacement(const Mediation& mediation, PlaceholderName placement) {
    // The configuration's order decides between duplicates: a second entry for the same placement
    // is never reached.
    for (const PlaceHolder& entry : mediation._placeHolder) {
        if (entry._placeholderName == placement)
            return &entry;
    }
    return nullptr;
}

// Without an analytics manager the event is dropped, so showing an advert does not depend on
// analytics being set up.
void LogAnalytics(engine::Engine& engine, const std::string& event) {
    if (LumoAnalyticsManager* analytics = LumoAnalyticsManager::Instance(engine))
        analytics->LogEvent(event);
}

std::string Network(AdNetworkName network) {
    return EnumName(network);
}

constexpr std::string_view kNotFound = " Not Found Write in Json Server File or in Code";

// The placement's entry in a walk's mediation, logged as found or not under the walk's name.
template <class Mediation>
const PlaceHolder* WalkEntry(const LumoAdsManager& manager, std::string_view walk,
                             const Mediation& mediation, PlaceholderName placeholderName) {
    const PlaceHolder* entry = FindPlacement(mediation, placeholderName);
    LumoLogsManager::DebugLog(
        manager, std::string(walk) + "(): PlaceholderName " + EnumName(placeholderName) +
                     (entry ? std::string(" Found") : std::string(kNotFound)));
    return entry;
}

std::string NetworkNotFound(std::string_view walk, AdNetworkName network) {
    return std::string(walk) + "(): Adnetwork " + Network(network) + std::string(kNotFound);
}

}  // namespace

// Pays at most once: the stored callback is emptied before it is called, so a second reward event
// for the same advert finds nothing to run.
void LumoAdsManager::RewardedShow::Pay() {
    // Taken out first: the callback may start another request.
    OnRewardedComplete pay = std::move(callback);
    callback = nullptr;
    if (pay)
        pay(std::string(kRewardedResultComplete), std::string(kRewardedTag));
}

// Tries the placement's networks in configured order and stops at the first that shows an advert.
// With UNITY then ADMOB configured and Unity not ready, the AdMob high unit is tried next and then
// the normal one. If none can show, the method ends without telling the player, unlike
// ShowRewardedVideo.
void LumoAdsManager::ShowInterstitial(PlaceholderName placeholderName) {
    if (!ShouldProceedForAds())
        return;
    const PlaceHolder* entry = WalkEntry(*this, "ShowInterstitial",
                                         _lumoAdType._lumoInterstitialMediation, placeholderName);
    if (!entry || InterstitialPaced(placeholderName))
        return;
    // Set only after the pacing check, so a request that is turned away does not change the
    // placement that later revenue events are reported under.
    requestedPlacement_ = placeholderName;
    // A copy: an attempt may replace the configuration's records.
    const std::vector<AdNetworkName> networks = entry->_adNetworkName;
    for (const AdNetworkName network : networks) {
        const std::string found = "ShowInterstitial(): Adnetwork " + Network(network) + " Found";
        switch (network) {
            case AdNetworkName::ADMOB:
                // The high unit goes first. A unit that is not loaded is requested by its own
                // failed attempt, so one walk can start loads for both units.
                if (showAdmobInterstitialHigh()) {
                    LumoLogsManager::DebugLog(
                        *this, "ShowInterstitial_High(): Adnetwork " + Network(network) + " Found");
                    // Read by InterstitialReRequest after its delay to decide which of the two
                    // units to load again, so it has to match the unit that was just shown.
                    _isHighECP = true;
                } else if (showAdmobInterstitial()) {
                    LumoLogsManager::DebugLog(*this, found);
                    _isHighECP = false;
                } else {
                    // Leaves the switch, not the loop, so the walk goes on with the next network.
                    break;
                }
                InterstitialShown();
                StartCoroutine(InterstitialReRequest(AdNetworkName::ADMOB));
                return;
            case AdNetworkName::UNITY:
                LumoLogsManager::DebugLog(*this, found);
                if (ShowUnityInterstitial()) {
                    InterstitialShown();
                    StartCoroutine(InterstitialReRequest(AdNetworkName::UNITY));
                    return;
                }
                break;
            case AdNetworkName::LUMOADS:
                LumoLogsManager::DebugLog(*this, found);
                // No re-request routine is started for this network, since InterstitialReRequest
                // handles only UNITY and ADMOB.
                if (ShowLumoAdsInterstitial()) {
                    InterstitialShown();
                    return;
                }
                break;
            case AdNetworkName::FACEBOOK:
                LumoLogsManager::DebugLog(*this, found);
                break;
            case AdNetworkName::APPLOVIN:
            case AdNetworkName::IRONSOURCE:
                break;
            default:
                // An unsupported entry is logged and skipped, and the networks after it still get
                // their turn.
                LumoLogsManager::DebugLog(*this, NetworkNotFound("ShowInterstitial", network));
                break;
        }
    }
}

// Walks the networks as ShowInterstitial does, but without pacing, and reports failure to the
// player. The callback is parked in tmpOnRewardedComplete, from which the attempt that succeeds
// copies it into its own advert's record.
void LumoAdsManager::ShowRewardedVideo(PlaceholderName placeholderName,
                                       OnRewardedComplete rewardedcallback) {
    if (!ShouldProceedForAds())
        return;
    tmpOnRewardedComplete = std::move(rewardedcallback);
    requestedPlacement_ = placeholderName;
    const PlaceHolder* entry =
        WalkEntry(*this, "ShowRewardedVideo", _lumoAdType._lumoRewardedMediation, placeholderName);
    if (!entry)
        return;
    // Copied for the same reason as in ShowInterstitial: the loop must not depend on configuration
    // records that may change under it.
    const std::vector<AdNetworkName> networks = entry->_adNetworkName;
    for (const AdNetworkName network : networks) {
        const std::string found = "ShowRewardedVideo(): Adnetwork " + Network(network) + " Found";
        switch (network) {
            case AdNetworkName::ADMOB:
            case AdNetworkName::UNITY:
                LumoLogsManager::DebugLog(*this, found);
                if (network == AdNetworkName::ADMOB ? showAdmobRewardedAds()
                                                    : ShowUnityRewardedAds()) {
                    StartCoroutine(RewardedReRequest(network));
                    return;
                }
                break;
            case AdNetworkName::FACEBOOK:
                LumoLogsManager::DebugLog(*this, found);
                break;
            case AdNetworkName::APPLOVIN:
            case AdNetworkName::IRONSOURCE:
                break;
            default:
                // Unlike interstitials, an unsupported network ends the request, without alert.
                LumoLogsManager::DebugLog(*this, NetworkNotFound("ShowRewardedVideo", network));
                return;
        }
    }
    // Reached when no listed network could show a video, which includes an empty list and one
    // holding only networks that are skipped, such as FACEBOOK.
    LumoNativePopup::LumoNativeAlert::showAlertBox(engine(), std::string(kRewardedNotAvailable));
}

// Returns true when the request must be dropped. The pacing answers with the name of the rule that
// blocked it, which goes into the log, or with nothing when the advert may be shown.
bool LumoAdsManager::InterstitialPaced(PlaceholderName placeholderName) {
    const std::optional<std::string> rule =
        interstitialPacing.TurnedAwayBy(engine().time().realtimeSinceStartup());
    if (rule) {
        LumoLogsManager::DebugLog(*this, "ShowInterstitial(): PlaceholderName " +
                                             EnumName(placeholderName) + " turned away by " +
                                             *rule);
    }
    return rule.has_value();
}

// Shown, Closed and TurnedAwayBy are all given the same real-time clock, so the times the pacing
// compares belong together.
void LumoAdsManager::InterstitialShown() {
    interstitialPacing.Shown(engine().time().realtimeSinceStartup());
}

void LumoAdsManager::InterstitialClosed() {
    interstitialPacing.Closed(engine().time().realtimeSinceStartup());
}

std::string LumoAdsManager::RequestedPlacement() const {
    return EnumName(requestedPlacement_);
}

void LumoAdsManager::ReportRevenue(const std::string& network, const std::string& format,
                                   double value, const std::string& placement) {
    // With revenue logging off, the session totals stay unchanged too, not just the analytics
    // event.
    if (!logAdRevenue)
        return;
    // The totals are updated before the analytics manager is looked up, so they also count
    // impressions for which no event can be sent.
    adRevenueThisSession += value;
    ++adImpressionsThisSession;
    if (LumoAnalyticsManager* analytics = LumoAnalyticsManager::Instance(engine())) {
        analytics->LogEvent("ad_impression", {{"network", network},
                                              {"format", format},
                                              {"placement", placement},
                                              {"value", value},
                                              {"currency", "USD"}});
    }
}

// --- Requests ---

void LumoAdsManager::RequestAdmobInterstitial() {
    RequestAdmobInterstitialUnit(Interstitial::Normal);
}

void LumoAdsManager::RequestAdmobInterstitialHigh() {
    RequestAdmobInterstitialUnit(Interstitial::High);
}

// Loads one of the two AdMob units into its existing advert object and replaces that unit's pair
// of handlers. Whichever handler reports first removes both, then either clears the unit's retry
// state or schedules another call of this method.
void LumoAdsManager::RequestAdmobInterstitialUnit(Interstitial unit) {
    if (!ShouldProceedForAds())
        return;
    const std::shared_ptr<admob::InterstitialAd>& ad = InterstitialUnit(unit);
    if (!ad)
        return;
    const bool high = unit == Interstitial::High;
    // One request's handlers at a time, removed together once either has reported: a later
    // load's outcome is logged once, however often the unit was requested.
    InterstitialHandlers& handlers = interstitialHandlers_[high ? 1 : 0];
    // On the first request, and after each report, these fields hold their default values, so
    // Remove has to accept a handle that matches no handler.
    ad->OnAdLoaded.Remove(handlers.loaded);
    ad->OnAdFailedToLoad.Remove(handlers.failed);
    const engine::Handle<LumoAdsManager> self(this);
    // The advert stores the handlers, so a shared pointer captured in them would make the advert
    // keep itself alive. The weak one avoids that cycle.
    const std::weak_ptr<admob::InterstitialAd> weak = ad;
    // Shared by both events, with the flag telling success from failure. It may run after the
    // manager is gone, hence the handle check before anything else.
    auto report = [self, weak, high](const std::string& text, bool loaded) {
        LumoAdsManager* manager = self.Get();
        if (!manager)
            return;
        const std::string prefix = high ? "AM_Interstitial_High_" : "AM_Interstitial_";
        LumoLogsManager::DebugLog(*manager,
                                  prefix + (loaded ? "OnAdLoaded " : "OnAdFailedToLoad ") + text);
        InterstitialHandlers& own = manager->interstitialHandlers_[high ? 1 : 0];
        if (const std::shared_ptr<admob::InterstitialAd> ad = weak.lock()) {
            ad->OnAdLoaded.Remove(own.loaded);
            ad->OnAdFailedToLoad.Remove(own.failed);
            // Loaded and Failed must be given the same text for a unit, since it is the key under
            // which the retry state is looked up.
            const std::string unit = "admob interstitial " + ad->unitId();
            if (loaded)
                manager->loadRetry.Loaded(unit);
            else
                manager->RetryLoad(unit, text, [manager, high] {
                    manager->RequestAdmobInterstitialUnit(high ? Interstitial::High
                                                               : Interstitial::Normal);
                });
        }
        // Forgets the removed handles, so the next request for this unit does not try to remove
        // them again.
        own = {};
    };
    handlers.loaded = ad->OnAdLoaded.Add([report](const std::string& text) { report(text, true); });
    handlers.failed =
        ad->OnAdFailedToLoad.Add([report](const std::string& message) { report(message, false); });
    // Loading starts only after both handlers are attached, so an outcome reported straight away
    // is not missed.
    ad->LoadAd(admob::AdRequest{});
}

// Builds a new advert object for each request, where the interstitials reuse theirs. Each advert
// comes with its own RewardedShow record, which its reward handler holds on to, so replacing the
// members here does not detach a video that is already playing.
void LumoAdsManager::RequestAdmobRewardedVideo() {
    if (!ShouldProceedForAds())
        return;
    // A reference, so whatever ApplyTestId writes is stored in the configuration and is also what
    // the check below and the new advert use.
    std::optional<std::string>& id = _lumoAdNetworkIDS._admobRewardedID;
    ApplyTestId(id, kTestRewardedId);
    if (Missing(id)) {
        LumoLogsManager::DebugLog(*this, "Admob Rewarded ID Empty");
        return;
    }
    // The previous advert keeps its handlers: its late reward still pays its own request.
    auto show = std::make_shared<RewardedShow>();
    // Replaced together with AM_rewardedAd: showAdmobRewardedAds puts the callback into this
    // record and relies on it belonging to the current advert.
    admobRewardedShow_ = show;
    AM_rewardedAd = std::make_shared<admob::RewardedAd>(engine(), *id);
    admob::RewardedAd& ad = *AM_rewardedAd;
    const engine::Handle<LumoAdsManager> self(this);
    auto log = [self](const std::string& text) {
        if (LumoAdsManager* manager = self.Get())
            LumoLogsManager::DebugLog(*manager, text);
    };
    const std::string unit = "admob rewarded " + *id;
    ad.OnAdLoaded.Add([self, log, unit](const std::string&) {
        log("HandleRewardedAdLoaded event received");
        if (LumoAdsManager* manager = self.Get())
            manager->loadRetry.Loaded(unit);
    });
    ad.OnAdFailedToLoad.Add([self, log, unit](const std::string& message) {
        log("HandleRewardedAdFailedToLoad event received with message: " + message);
        if (LumoAdsManager* manager = self.Get())
            manager->RetryLoad(unit, message, [manager] { manager->RequestAdmobRewardedVideo(); });
    });
    ad.OnAdOpening.Add([log] { log("HandleRewardedAdOpening event received"); });
    // The placement is looked up when the payment arrives, so the revenue goes to the latest
    // accepted request at that moment.
    ad.OnPaidEvent.Add([self](double value) {
        if (LumoAdsManager* manager = self.Get())
            manager->ReportRevenue("admob", "rewarded", value, manager->RequestedPlacement());
    });
    ad.OnAdFailedToShow.Add([log](const std::string& message) {
        log("HandleRewardedAdFailedToShow event received with message: " + message);
    });
    // Pays through the captured record, not through admobRewardedShow_. If a video is shown at 0 s
    // and the re-request replaces the member at 1 s, a reward at 30 s still reaches the callback
    // of the video that earned it.
    ad.OnUserEarnedReward.Add([self, log, show](const admob::Reward& reward) {
        if (!self)
            return;
        log("HandleRewardedAdRewarded event received for " + engine::NumberText(reward.Amount) +
            " " + reward.Type);
        engine::AudioListener::SetPause(self->engine(), false);
        show->Pay();
    });
    ad.OnAdClosed.Add([self, log] {
        log("HandleRewardedAdClosed event received");
        if (LumoAdsManager* manager = self.Get())
            manager->StartCoroutine(manager->RewardedReRequest(AdNetworkName::ADMOB));
    });
    ad.LoadAd(admob::AdRequest{});
}

void LumoAdsManager::RequestUnityInterstitial() {
    unityads::Advertisement::Load(engine(), UnityAdVideoPlacement);
}

void LumoAdsManager::RequestUnityRewardedAds() {
    if (ShouldProceedForAds())
        unityads::Advertisement::Load(engine(), UnityAdRewardPlacement);
}

// --- Attempts ---

bool LumoAdsManager::showAdmobInterstitialHigh() {
    return ShowAdmobInterstitialUnit(Interstitial::High);
}

bool LumoAdsManager::showAdmobInterstitial() {
    return ShowAdmobInterstitialUnit(Interstitial::Normal);
}

// Returns true only if the advert was put on screen. A unit that has an ID but is not loaded is
// requested here, so this attempt fails while a later one may succeed.
bool LumoAdsManager::ShowAdmobInterstitialUnit(Interstitial unit) {
    if (!ShouldProceedForAds())
        return false;
    const bool high = unit == Interstitial::High;
    if (Missing(high ? _lumoAdNetworkIDS._admobInterstitialIDHigh
                     : _lumoAdNetworkIDS._admobInterstitialID)) {
        LumoLogsManager::DebugLog(
            *this, high ? "AdmobInterstitial_High ID Empty" : "AdmobInterstitial ID Empty");
        return false;
    }
    // Holds its own share of the advert, which keeps the object alive through Show() even if an
    // event handler replaces the manager's pointer meanwhile.
    const std::shared_ptr<admob::InterstitialAd> ad = InterstitialUnit(unit);
    if (ad && ad->IsLoaded()) {
        ad->Show();
        return true;
    }
    RequestAdmobInterstitialUnit(unit);
    return false;
}

// Common gate for Unity interstitials and rewarded videos: adverts allowed, app ID present,
// placement ready. The caller supplies the log text for a placement that is not ready; nothing is
// requested here.
bool LumoAdsManager::UnityPlacementShowable(const std::string& placement,
                                            std::string_view notReady) {
    if (!ShouldProceedForAds())
        return false;
    const LumoAdsManager* registered = Instance(engine());
    if (Missing(registered->_lumoAdNetworkIDS._unityAppID)) {
        LumoLogsManager::DebugLog(*this, "Unity Ads ID Empty");
        return false;
    }
    if (!unityads::Advertisement::IsReady(engine(), placement)) {
        LumoLogsManager::DebugLog(*this, notReady);
        return false;
    }
    return true;
}

bool LumoAdsManager::ShowUnityInterstitial() {
    if (!UnityPlacementShowable(UnityAdVideoPlacement, "Unity Ad not available"))
        return false;
    LogAnalytics(engine(), "ShowUnityInterstitial");
    // By name: the client's default placement may be the rewarded one.
    unityads::Advertisement::Show(engine(), UnityAdVideoPlacement);
    return true;
}

bool LumoAdsManager::ShowLumoAdsInterstitial() {
    if (!ShouldProceedForAds())
        return false;
    CrossPromoInterstitial* interstitial = CrossPromoInterstitial::Instance(engine());
    if (!interstitial || !interstitial->_isLoaded) {
        LumoLogsManager::DebugLog(*this, "LumoAd Ad not available");
        return false;
    }
    // Covers the banners before the interstitial opens. CrossPromoInterstitial__onAdClosed is what
    // uncovers them, so this must run only when an interstitial is really about to show.
    CoverBannersForCrossInterstitial(true);
    interstitial->showInterstitial();
    return true;
}

bool LumoAdsManager::showAdmobRewardedAds() {
    if (!ShouldProceedForAds())
        return false;
    if (Missing(_lumoAdNetworkIDS._admobRewardedID)) {
        LumoLogsManager::DebugLog(*this, "AdmobRewarded ID Empty");
        return false;
    }
    if (!AM_rewardedAd || !AM_rewardedAd->IsLoaded())
        return false;
    LogAnalytics(engine(), "showAdmobRewardedAds");
    // Bound to this advert before Show(), so the reward handler finds it. A later
    // ShowRewardedVideo overwrites tmpOnRewardedComplete but not this copy.
    admobRewardedShow_->callback = tmpOnRewardedComplete;
    AM_rewardedAd->Show();
    return true;
}

bool LumoAdsManager::ShowUnityRewardedAds() {
    if (!UnityPlacementShowable(UnityAdRewardPlacement, "Unity Rewarded Ad not available"))
        return false;
    LogAnalytics(engine(), "ShowUnityRewardedAds");
    // A fresh record for each video, stored before Show() because OnUnityAdsDidFinish takes it out
    // of this member to pay it.
    unityRewardedShow_ = std::make_shared<RewardedShow>(RewardedShow{tmpOnRewardedComplete});
    unityads::Advertisement::Show(engine(), UnityAdRewardPlacement);
    return true;
}

// --- Re-request routines ---

void LumoAdsManager::RetryLoad(const std::string& unit, const std::string& error,
                               std::function<void()> request) {
    // The retry state decides from the unit, the error and the time whether another try is due. An
    // empty result means no further request is scheduled from here.
    const std::optional<double> delay =
        loadRetry.Failed(unit, error, engine().time().realtimeSinceStartup());
    if (!delay)
        return;
    LumoLogsManager::DebugLog(
        *this, "Load of " + unit + " failed; asking again in " + engine::NumberText(*delay) + " s");
    StartCoroutine(LoadRetryRoutine(*delay, std::move(request)));
}

// The request runs in this manager's routine, which ends with the manager.
engine::Routine LumoAdsManager::LoadRetryRoutine(double delay, std::function<void()> request) {
    co_await engine::WaitForSecondsRealtime(delay);
    request();
}

// Started right after an interstitial is shown, so a successor is being loaded early. The AdMob
// unit is chosen after the wait, from the value _isHighECP has by then.
engine::Routine LumoAdsManager::InterstitialReRequest(AdNetworkName network) {
    co_await engine::WaitForSecondsRealtime(kReRequestDelay);
    if (network == AdNetworkName::UNITY)
        RequestUnityInterstitial();
    else if (network == AdNetworkName::ADMOB)
        RequestAdmobInterstitialUnit(_isHighECP ? Interstitial::High : Interstitial::Normal);
}

// Started when a rewarded video is shown and again when an AdMob one closes. Networks other than
// UNITY and ADMOB do nothing here.
engine::Routine LumoAdsManager::RewardedReRequest(AdNetworkName network) {
    co_await engine::WaitForSecondsRealtime(kReRequestDelay);
    if (network == AdNetworkName::UNITY)
        RequestUnityRewardedAds();
    else if (network == AdNetworkName::ADMOB)
        RequestAdmobRewardedVideo();
}

// --- Unity Ads listener ---

void LumoAdsManager::OnUnityAdsReady(const std::string& placementId) {
    LumoLogsManager::DebugLog(*this, "Unity ads: OnUnityAdsReady " + placementId);
    loadRetry.Loaded(UnityUnit(placementId));
}

// The same placement is loaded again after the delay, whichever format it is. The captured this is
// valid because the request runs inside this manager's own routine, and whether adverts are
// allowed is checked only at that later moment.
void LumoAdsManager::OnUnityAdsFailedToLoad(const std::string& placementId,
                                            const std::string& message) {
    RetryLoad(UnityUnit(placementId), message, [this, placementId] {
        if (ShouldProceedForAds())
            unityads::Advertisement::Load(engine(), placementId);
    });
}

void LumoAdsManager::OnUnityAdsPaid(const std::string& placementId, double value) {
    const std::string format = UnityFormat(placementId);
    // Banners are not requested through a placement, so they are reported under a fixed name
    // instead of the last interstitial or rewarded request.
    ReportRevenue("unity", format, value, format == "banner" ? "Banner" : RequestedPlacement());
}

// Compares in a fixed order, so if two formats shared one placement ID, the first match would win.
// An ID matching none yields "unknown", which still gives UnityUnit a usable key.
std::string LumoAdsManager::UnityFormat(const std::string& placementId) const {
    if (placementId == UnityAdVideoPlacement)
        return "interstitial";
    if (placementId == UnityAdRewardPlacement)
        return "rewarded";
    if (placementId == UnityAdBannerPlacement)
        return "banner";
    return "unknown";
}

// Builds the retry key used by both the ready and the failure event. For a rewarded placement
// called "bonus" it gives "unity rewarded bonus".
std::string LumoAdsManager::UnityUnit(const std::string& placementId) const {
    return "unity " + UnityFormat(placementId) + " " + placementId;
}

void LumoAdsManager::OnUnityAdsDidError(const std::string& message) {
    LumoLogsManager::DebugLogError(*this, "Unity ads: OnUnityAdsDidError " + message);
}

void LumoAdsManager::OnUnityAdsDidStart(const std::string& /*placementId*/) {}

void LumoAdsManager::OnUnityAdsDidFinish(const std::string& placementId,
                                         unityads::ShowResult result) {
    LumoLogsManager::DebugLog(*this, "Unity Ads: OnUnityAdsDidFinish() " + placementId +
                                         unityads::ShowResultName(result));
    // The rewarded video on screen has ended, whatever its result; a second finish finds none.
    std::shared_ptr<RewardedShow> ended;
    // Taken out before the result is checked, so a skipped or failed video drops its callback
    // unpaid instead of leaving it for the next finish event.
    if (placementId == UnityAdRewardPlacement)
        ended = std::exchange(unityRewardedShow_, nullptr);
    else if (placementId == UnityAdVideoPlacement)
        InterstitialClosed();
    if (result != unityads::ShowResult::Finished)
        return;
    engine::AudioListener::SetPause(engine(), false);
    if (ended)
        ended->Pay();
}
