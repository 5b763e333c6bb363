/*
 * Runs placements through load, show and finish, with the inventory deciding each outcome and
 * AdNetworks supplying the schedule and the single full-screen slot. Initialize has to come before
 * Load; a filled load makes a placement ready, and both Show and ShowBanner require that
 * readiness, which a successful Show uses up. Load and show results reach the listeners from
 * scheduled callbacks. The load and finish callbacks carry the generation number they were started
 * with, so one that has been overtaken does nothing.
 */
#include "platform/ads/UnityAdsService.h"

#include <utility>

#include "platform/ads/AdNetworks.h"

namespace unityads {

namespace {

constexpr const char* kNetwork = "unity";

// The format of each of the network's default placements; empty for any other name.
std::string FormatOf(const std::string& placementId) {
    if (placementId == "video")
        return "interstitial";
    if (placementId == "rewardedVideo")
        return "rewarded";
    // Both spellings count as banners, but placements_ is keyed by the exact name, so loading
    // "Banner" does not make "banner" ready.
    if (placementId == "Banner" || placementId == "banner")
        return "banner";
    return "";
}

std::string TraceFormat(const std::string& placementId) {
    const std::string format = FormatOf(placementId);
    return format.empty() ? "unknown" : format;
}

const char* PositionName(BannerPosition position) {
    constexpr const char* names[] = {"TopLeft",      "TopCenter",   "TopRight", "BottomLeft",
                                     "BottomCenter", "BottomRight", "Center"};
    return names[static_cast<int>(position)];
}

}  // namespace

void UnityAdsService::Trace(const std::string& placementId, const char* event,
                            const nlohmann::ordered_json& extra) {
    networks_.Trace(kNetwork, TraceFormat(placementId), placementId, event, extra);
}

void UnityAdsService::Initialize(const std::string& gameId, bool testMode) {
    networks_.Trace(kNetwork, "app", gameId, "initialize", {{"testMode", testMode}});
    // Load refuses to work until this is set. Show needs no check of its own, because nothing
    // becomes ready without a load.
    initialized_ = true;
}

void UnityAdsService::AddListener(engine::Behaviour& owner, IUnityAdsListener& listener) {
    // The raw listener pointer is used only while the owner's handle still tests true, so the
    // listener must live as long as its owner. Entries are not compared, so registering twice
    // means hearing each message twice.
    listeners_.push_back({engine::Handle<engine::Behaviour>(&owner), &listener});
}

void UnityAdsService::Tell(double delay, std::function<void(IUnityAdsListener&)> message) {
    networks_.Schedule(delay, [this, message = std::move(message)] {
        // The list is read when the message runs, so listeners added since it was scheduled hear
        // it too. Iterating over a copy keeps the loop valid if a handler adds another listener.
        const std::vector<Listener> listeners = listeners_;
        for (const Listener& entry : listeners) {
            // Tested just before each call, since an earlier handler may have destroyed this
            // owner.
            if (entry.owner)
                message(*entry.listener);
        }
    });
}

void UnityAdsService::FailLoad(const std::string& placementId, const std::string& message) {
    Trace(placementId, "failed", {{"message", message}});
    Tell(0, [placementId, message](IUnityAdsListener& listener) {
        listener.OnUnityAdsDidError(message);
        listener.OnUnityAdsFailedToLoad(placementId, message);
    });
}

void UnityAdsService::Load(const std::string& placementId) {
    Trace(placementId, "load");
    if (!initialized_)
        return FailLoad(placementId, "Unity Ads is not initialized");
    const std::string format = FormatOf(placementId);
    if (format.empty())
        return FailLoad(placementId, "Placement " + placementId + " does not exist");
    ads::AdNetworks& networks = networks_;
    const ads::AdBehaviour behaviour = networks.inventory().For(kNetwork, format, placementId);
    Placement& placement = placements_[placementId];
    // A newer load of the same placement overtakes this one: if loads 1 and 2 are both pending,
    // the callback of load 1 finds the counter at 2 and returns, leaving load 2 to report.
    const std::uint64_t generation = ++placement.loadGeneration;
    networks.Schedule(behaviour.after, [this, placementId, generation, behaviour] {
        Placement& loading = placements_[placementId];
        if (loading.loadGeneration != generation)
            return;
        if (!behaviour.fill)
            return FailLoad(placementId, "No fill for placement " + placementId);
        // Only a fill changes the readiness, so a placement that was already ready stays so
        // through a reload that gets no fill.
        loading.ready = true;
        loading.unpaidValue = behaviour.ImpressionValue();
        Trace(placementId, "loaded");
        Tell(0,
             [placementId](IUnityAdsListener& listener) { listener.OnUnityAdsReady(placementId); });
    });
}

bool UnityAdsService::IsReady(const std::string& placementId) const {
    // Uses find rather than operator[], so asking about an unknown placement adds no entry.
    auto found = placements_.find(placementId);
    return found != placements_.end() && found->second.ready;
}

// Calls the listeners directly instead of through Tell, so they have all handled the result when
// it returns; its callers give the screen back only after that.
void UnityAdsService::Finish(const std::string& placementId, ShowResult result) {
    Trace(placementId, "finished", {{"result", ShowResultName(result)}});
    const std::vector<Listener> listeners = listeners_;
    for (const Listener& entry : listeners) {
        if (entry.owner)
            entry.listener->OnUnityAdsDidFinish(placementId, result);
    }
}

void UnityAdsService::Show(const std::string& placementId) {
    Trace(placementId, "show");
    ads::AdNetworks& networks = networks_;
    const std::string format = FormatOf(placementId);
    const ads::AdBehaviour behaviour = networks.inventory().For(kNetwork, format, placementId);
    const ads::Viewing viewing = ads::Viewing::Of(behaviour);
    const double now = networks.engine().time().realtimeSinceStartup();
    const std::uint64_t show = ++showGeneration_;
    // The viewer closing it early skips the video: it finishes at once, earning nothing.
    auto closeEarly = [this, placementId, show] {
        if (showGeneration_ != show)
            return;
        // Moving the counter on makes the finish scheduled by Show see a different number and
        // return, so the listeners do not get a second result and the screen is not released
        // twice.
        ++showGeneration_;
        Finish(placementId, ShowResult::Skipped);
        networks_.EndFullScreen();
    };
    // The order matters: BeginFullScreen claims the screen, so it is tried last, once the
    // placement is known to be ready, not a banner and not set to fail. Otherwise a show that
    // cannot go ahead would hold the slot.
    if (!IsReady(placementId) || format == "banner" || viewing.fails ||
        !networks.BeginFullScreen(
            {kNetwork, format, placementId, now, now + viewing.leaveAfter, closeEarly})) {
        // Scheduled, so that the listeners are not called from inside the caller's own Show.
        networks.Schedule(0, [this, placementId] { Finish(placementId, ShowResult::Failed); });
        return;
    }
    // The advert is used up as soon as it gets the screen; showing the placement again takes
    // another Load.
    placements_[placementId].ready = false;
    const std::optional<double> paid = behaviour.ImpressionValue();
    networks.Schedule(0, [this, placementId, paid] {
        Trace(placementId, "opened",
              paid ? ads::RevenueTraceFields(*paid) : nlohmann::ordered_json::object());
        const std::vector<Listener> listeners = listeners_;
        for (const Listener& entry : listeners) {
            if (entry.owner) {
                entry.listener->OnUnityAdsDidStart(placementId);
                // The revenue follows the start message for each listener, and is left out when
                // the inventory gives no value.
                if (paid)
                    entry.listener->OnUnityAdsPaid(placementId, *paid);
            }
        }
    });
    // Unity reports a watched video as Finished; "earn twice" reports that twice.
    const ShowResult result = viewing.rewards > 0 ? ShowResult::Finished : ShowResult::Skipped;
    // At least one finish is reported: 0 rewards give one Skipped, 1 gives one Finished, and 2
    // give two Finished.
    const int finishes = std::max(viewing.rewards, 1);
    networks.Schedule(viewing.leaveAfter, [this, placementId, result, finishes, show] {
        if (showGeneration_ != show)
            return;
        for (int i = 0; i < finishes; ++i)
            Finish(placementId, result);
        networks_.EndFullScreen();
    });
}

void UnityAdsService::ShowDefault() {
    Show(networks_.inventory().unityDefaultPlacement());
}

void UnityAdsService::SetBannerVisible(bool visible) {
    if (bannerVisible_ == visible)
        return;
    bannerVisible_ = visible;
    // Taking the value out of the placement pays each load once: after show, hide and show again,
    // the second showing finds nothing left to pay.
    const std::optional<double> paid =
        visible ? std::exchange(placements_[bannerPlacement_].unpaidValue, std::nullopt)
                : std::nullopt;
    nlohmann::ordered_json fields = {{"position", PositionName(bannerPosition_)}};
    if (paid)
        fields.update(ads::RevenueTraceFields(*paid));
    networks_.Trace(kNetwork, "banner", bannerPlacement_, visible ? "shown" : "hidden", fields);
    // Unity's banner is 320 x 50 at one of the screen's corners, edge centres or its centre.
    constexpr float kAnchors[][2] = {{0, 0},    {0.5f, 0}, {1, 0},      {0, 1},
                                     {0.5f, 1}, {1, 1},    {0.5f, 0.5f}};
    // The anchors are in the same order as the names in PositionName: index 5, BottomRight, gives
    // {1, 1}. Both tables must change together with the enum.
    const int index = static_cast<int>(bannerPosition_);
    const auto* anchor = kAnchors[index >= 0 && index < 7 ? index : 4];
    const ads::ShownBanner shown{kNetwork, bannerPlacement_, anchor[0], anchor[1], 320, 50};
    networks_.SetBannerShown(this, visible ? &shown : nullptr);
    if (paid) {
        // Copied because the message runs later, when bannerPlacement_ may already name another
        // banner.
        const std::string placementId = bannerPlacement_;
        Tell(0, [placementId, value = *paid](IUnityAdsListener& listener) {
            listener.OnUnityAdsPaid(placementId, value);
        });
    }
}

void UnityAdsService::ShowBanner(const std::string& placementId) {
    Trace(placementId, "show", {{"position", PositionName(bannerPosition_)}});
    if (FormatOf(placementId) != "banner" || !IsReady(placementId))
        return;
    // Hiding comes before the name changes, so the old banner is traced as hidden under its own
    // name. It also clears bannerVisible_, without which the next SetBannerVisible(true) would
    // return early and the new banner would not appear.
    SetBannerVisible(false);
    bannerPlacement_ = placementId;
    SetBannerVisible(true);
}

void UnityAdsService::HideBanner(bool destroy) {
    networks_.Trace(kNetwork, "banner", bannerPlacement_, "hide");
    SetBannerVisible(false);
    // A destroyed banner must be loaded again before ShowBanner accepts it, while one merely
    // hidden stays ready. The empty check avoids creating a nameless placement when no banner was
    // ever shown.
    if (destroy && !bannerPlacement_.empty())
        placements_[bannerPlacement_].ready = false;
}

}  // namespace unityads
