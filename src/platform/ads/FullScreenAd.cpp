/*
 * Common part of AdMob's full-screen adverts: loading, taking the screen, reporting the opening
 * and closing. A load must succeed before BeginShow, which uses the loaded advert up and hands the
 * caller a Viewing that says how the showing goes. Two counters cancel stale events: one for
 * replaced loads, one for showings the viewer closed early.
 */
#include "platform/ads/FullScreenAd.h"

#include "platform/ads/AdNetworks.h"

namespace admob {

namespace {
constexpr const char* kNetwork = "admob";
}  // namespace

FullScreenAd::FullScreenAd(engine::Engine& engine, std::string unitId, const char* format)
    : networks_(&engine.Module<ads::AdNetworks>()), unitId_(std::move(unitId)), format_(format) {}

void FullScreenAd::Trace(const char* event, const nlohmann::ordered_json& extra) const {
    networks_->Trace(kNetwork, format_, unitId_, event, extra);
}

void FullScreenAd::Schedule(double delay, std::function<void()> event) {
    // What a showing still has to report is dropped once the viewer closed it early.
    networks_->Schedule(
        delay, [self = shared_from_this(), show = showGeneration_, event = std::move(event)] {
            if (self->showGeneration_ == show)
                event();
        });
}

void FullScreenAd::Opened() {
    if (!paidValue_) {
        Trace("opened");
        OnAdOpening.Raise();
        return;
    }
    // Copied before any handler runs, so the trace line and OnPaidEvent carry the same amount even
    // if paidValue_ changes meanwhile.
    const double value = *paidValue_;
    Trace("opened", ads::RevenueTraceFields(value));
    OnAdOpening.Raise();
    OnPaidEvent.Raise(value);
}

void FullScreenAd::LoadAd(const AdRequest& /*request*/) {
    Trace("load");
    const ads::AdBehaviour behaviour = networks_->inventory().For(kNetwork, format_, unitId_);
    // A new load replaces one in flight: only the latest reports.
    const std::uint64_t generation = ++loadGeneration_;
    // The advert counts as not ready from here until the new load fills; a load without fill
    // leaves it so.
    loaded_ = false;
    Schedule(behaviour.after, [self = shared_from_this(), generation, fill = behaviour.fill] {
        if (self->loadGeneration_ != generation)
            return;
        if (fill) {
            self->loaded_ = true;
            self->Trace("loaded");
            self->OnAdLoaded.Raise(self->unitId_);
        } else {
            self->Trace("failed", {{"message", "No fill"}});
            self->OnAdFailedToLoad.Raise("No fill");
        }
    });
}

// Returns how the showing will go, or nothing with the reason in `why`. Being refused because
// another advert is up keeps this one loaded for a later try.
std::optional<ads::Viewing> FullScreenAd::BeginShow(std::string& why) {
    Trace("show");
    ads::AdNetworks& networks = *networks_;
    if (!loaded_) {
        why = "The ad is not ready";
    } else if (networks.fullScreenUp()) {
        why = "Another ad is on screen";
    } else {
        // Cleared before the outcome is known, so a showing that fails also needs a new load.
        loaded_ = false;
        // Settings are read again at show time, so a change made after the load still decides the
        // viewer, duration and revenue.
        const ads::AdBehaviour behaviour = networks.inventory().For(kNetwork, format_, unitId_);
        const ads::Viewing viewing = ads::Viewing::Of(behaviour);
        paidValue_ = behaviour.ImpressionValue();
        if (!viewing.fails) {
            const double now = networks.engine().time().realtimeSinceStartup();
            // The networks keep this callback while the advert is up; a weak pointer stops it from
            // keeping the advert alive.
            std::weak_ptr<FullScreenAd> weak = shared_from_this();
            networks.BeginFullScreen(
                {kNetwork, format_, unitId_, now, now + viewing.leaveAfter, [weak] {
                     if (auto self = weak.lock()) {
                         // Raised before Close so that events already queued for this showing,
                         // which hold the old number, are dropped.
                         ++self->showGeneration_;
                         self->Close();
                     }
                 }});
            return viewing;
        }
        why = "The ad failed to show";
    }
    Trace("failed", {{"message", why}});
    return std::nullopt;
}

void FullScreenAd::Close() {
    Trace("closed");
    OnAdClosed.Raise();
    networks_->EndFullScreen();
}

}  // namespace admob
