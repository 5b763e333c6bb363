/*
 * Holds what the advert clients share during a run: a queue of timed events, the one full-screen
 * slot, the visible banners and a short history of trace lines. Clients queue events through
 * Schedule, and BeforeRoutines later delivers them on the main thread. Taking the full-screen slot
 * also pauses the audio listener, so BeginFullScreen and EndFullScreen work as a pair.
 */
#include "platform/ads/AdNetworks.h"

#include <cmath>

#include <algorithm>
#include <utility>

#include "platform/ads/UnityAdsService.h"
#include "platform/audio/AudioListener.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"

namespace ads {

AdNetworks::AdNetworks() : unity_(std::make_unique<unityads::UnityAdsService>(*this)) {}

AdNetworks::~AdNetworks() = default;

void AdNetworks::Schedule(double delay, std::function<void()> event) {
    const double now = engine().time().realtimeSinceStartup();
    // A negative delay counts as zero. The running order number separates events with equal due
    // times, so they run in the order they were queued.
    pending_.push_back({now + std::max(delay, 0.0), nextOrder_++, std::move(event)});
}

bool AdNetworks::BeginFullScreen(ShownFullScreen shown) {
    if (fullScreenUp_)
        return false;
    fullScreenUp_ = true;
    fullScreen_ = std::move(shown);
    // The flag records that the advert did the pausing; a listener that was already paused leaves
    // it false and so stays paused when the advert ends.
    if (!engine::AudioListener::pause(engine())) {
        engine::AudioListener::SetPause(engine(), true);
        pausedListener_ = true;
    }
    return true;
}

void AdNetworks::EndFullScreen() {
    if (!fullScreenUp_)
        return;
    fullScreenUp_ = false;
    fullScreen_ = {};
    if (pausedListener_ && engine::AudioListener::pause(engine()))
        engine::AudioListener::SetPause(engine(), false);
    pausedListener_ = false;
}

void AdNetworks::SetBannerShown(const void* key, const ShownBanner* banner) {
    // Removing the key first keeps one entry per banner, and makes a null `banner` a plain
    // removal.
    std::erase_if(banners_, [key](const auto& entry) { return entry.first == key; });
    if (banner)
        banners_.emplace_back(key, *banner);
}

std::vector<ShownBanner> AdNetworks::ShownBanners() const {
    std::vector<ShownBanner> shown;
    for (const auto& entry : banners_)
        shown.push_back(entry.second);
    return shown;
}

void AdNetworks::Trace(const std::string& network, const std::string& format,
                       const std::string& unit, const std::string& event,
                       const nlohmann::ordered_json& extra) {
    nlohmann::ordered_json fields = {
        {"network", network}, {"format", format}, {"unit", unit}, {"event", event}};
    // A field in `extra` with the same name as a standard one replaces it.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        fields[it.key()] = *it;
    engine().trace().Write("ad", fields);
    nlohmann::ordered_json recent = {
        {"at", std::round(engine().time().realtimeSinceStartup() * 1000) / 1000}};
    recent.update(fields);
    recent_.push_back(std::move(recent));
    if (recent_.size() > kRecentEvents)
        recent_.pop_front();
}

void AdNetworks::DropPending() {
    // A dropped event's closure may hold the last advert view, whose destructor queues or
    // reports here again.
    while (!pending_.empty()) {
        // The queue is emptied before the closures are destroyed, so a destructor that queues
        // again adds to a valid vector, which the next pass clears.
        std::vector<Pending> dropped = std::exchange(pending_, {});
        dropped.clear();
    }
}

void AdNetworks::BeforeRoutines() {
    const double now = engine().time().realtimeSinceStartup() + 1e-9;
    // Events may queue further events, due at once; those run in this frame too.
    for (;;) {
        auto next = std::min_element(pending_.begin(), pending_.end(),
                                     [](const Pending& a, const Pending& b) {
                                         return a.due != b.due ? a.due < b.due : a.order < b.order;
                                     });
        if (next == pending_.end() || next->due > now)
            return;
        // The event leaves the queue before it runs, because it may call Schedule, which can
        // reallocate pending_ and invalidate `next`.
        std::function<void()> event = std::move(next->event);
        pending_.erase(next);
        try {
            event();
        } catch (const std::exception& e) {
            engine::log().Error(std::string("an ad event handler threw: ") + e.what());
        }
    }
}

}  // namespace ads
