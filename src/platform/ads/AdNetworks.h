#pragma once
// The desktop ad networks of the run (a module): the inventory that decides what each load and
// show does, the events that the AdMob-like and Unity-Ads-like clients deliver, and the screen
// that a full-screen advert covers. The clients' adverts are made in an engine and hold its
// networks by handle: one kept past its run reads them as gone. Events are queued with a due time
// in real seconds and delivered on the main thread, in the routine phase of the frame (before
// routines resume), in due order; none runs inside the client call that caused it. An exception
// escaping a handler is logged at error level and the next event goes on.
//
// While a full-screen advert is up, the audio listener is paused, as on a phone; when the last
// one closes it is unpaused again unless something else unpaused it meanwhile or it was paused
// before the advert. The clients draw nothing: a front-end draws what is on screen (see
// ScreenAdverts.h) and lets the viewer close a full-screen advert early.
//
// Every client call and event is traced as {"kind": "ad", "network", "format", "unit", "event",
// ...}: initialize, load, loaded, failed (with "message"), show, opened, closed, earned (with
// "type" and "amount"), finished (with "result"), shown and hidden (banners, with "position"),
// hide, destroy.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/ads/AdInventory.h"
#include "platform/ads/ScreenAdverts.h"
#include "platform/base/Object.h"
#include "platform/engine/Engine.h"

namespace unityads {
class UnityAdsService;
}

namespace ads {

class AdNetworks : public engine::EngineModule, public engine::Object {
  public:
    AdNetworks();
    ~AdNetworks() override;

    AdInventory& inventory() { return inventory_; }
    void SetInventory(AdInventory inventory) { inventory_ = std::move(inventory); }
    unityads::UnityAdsService& unity() { return *unity_; }

    // Runs `event` on the main thread once `delay` real seconds have passed.
    void Schedule(double delay, std::function<void()> event);

    // A full-screen advert takes the screen: false (nothing changes) while another one is up.
    bool BeginFullScreen(ShownFullScreen shown);
    void EndFullScreen();
    bool fullScreenUp() const { return fullScreenUp_; }
    // The advert up now; null when none is.
    const ShownFullScreen* fullScreen() const { return fullScreenUp_ ? &fullScreen_ : nullptr; }

    // Banners report themselves while they are visible, each under a key of its own.
    void SetBannerShown(const void* key, const ShownBanner* banner);
    std::vector<ShownBanner> ShownBanners() const;

    // The latest traced client calls and events of this run, oldest first (at most
    // kRecentEvents), each with its real time as "at".
    static constexpr std::size_t kRecentEvents = 20;
    const std::deque<nlohmann::ordered_json>& recentEvents() const { return recent_; }

    void Trace(const std::string& network, const std::string& format, const std::string& unit,
               const std::string& event,
               const nlohmann::ordered_json& extra = nlohmann::ordered_json::object());

    void BeforeRoutines() override;
    void DropPending() override;

  private:
    struct Pending {
        double due;
        std::uint64_t order;
        std::function<void()> event;
    };

    AdInventory inventory_;
    std::unique_ptr<unityads::UnityAdsService> unity_;
    std::vector<Pending> pending_;
    std::uint64_t nextOrder_ = 0;
    bool fullScreenUp_ = false;
    ShownFullScreen fullScreen_;
    std::vector<std::pair<const void*, ShownBanner>> banners_;
    bool pausedListener_ = false;
    std::deque<nlohmann::ordered_json> recent_;
};

}  // namespace ads
