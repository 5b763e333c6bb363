/*
 * Runs an AdMob banner from load to screen. LoadAd queues an event that marks the view loaded and,
 * unless it is hidden, shows it. LoadAd's event, Show, Hide and Destroy change visibility through
 * SetVisible, which traces the change, updates the networks' list of visible banners and reports
 * revenue once per loaded advert.
 */
#include "platform/ads/BannerView.h"

#include <utility>

#include "platform/ads/AdNetworks.h"

namespace admob {

namespace {
constexpr const char* kNetwork = "admob";
constexpr const char* kFormat = "banner";
}  // namespace

BannerView::BannerView(engine::Engine& engine, std::string unitId, AdSize size, AdPosition position)
    : networks_(&engine.Module<ads::AdNetworks>()),
      unitId_(std::move(unitId)),
      size_(size),
      position_(position) {}

void BannerView::Trace(const char* event, nlohmann::ordered_json extra) const {
    nlohmann::ordered_json fields = {{"position", AdPositionName(position_)}};
    fields.update(extra);
    networks_->Trace(kNetwork, kFormat, unitId_, event, fields);
}

namespace {
// Where on the screen a position puts the banner: 0 left or top, 1 right or bottom.
constexpr float kAnchors[][2] = {{0.5f, 0}, {0.5f, 1}, {0, 0},      {1, 0},
                                 {0, 1},    {1, 1},    {0.5f, 0.5f}};
// The height in use when the size holds the AdSize::kAutoHeight marker, which is negative and
// cannot be drawn.
constexpr int kAutoHeight = 50;
}  // namespace

// The handle is tested because the view may outlive the networks, and using it then would throw.
BannerView::~BannerView() {
    // A view dropped while visible leaves the screen with it.
    if (ads::AdNetworks* networks = networks_.Get())
        networks->SetBannerShown(this, nullptr);
}

void BannerView::SetVisible(bool visible) {
    if (visible_ == visible)
        return;
    visible_ = visible;
    // The exchange empties unpaidValue_, so hiding and showing the same advert again reports
    // nothing. An ecpm of 12.5 is paid once as 0.0125.
    const std::optional<double> paid =
        visible ? std::exchange(unpaidValue_, std::nullopt) : std::nullopt;
    Trace(visible ? "shown" : "hidden",
          paid ? ads::RevenueTraceFields(*paid) : nlohmann::ordered_json::object());
    const int index = static_cast<int>(position_);
    // Rows follow the order of AdPosition; a value outside it falls back to row 1, bottom centre.
    const auto* anchor = kAnchors[index >= 0 && index < 7 ? index : 1];
    const ads::ShownBanner shown{
        kNetwork,  unitId_,     anchor[0],
        anchor[1], size_.width, size_.height == AdSize::kAutoHeight ? kAutoHeight : size_.height};
    networks_->SetBannerShown(this, visible ? &shown : nullptr);
    // Raised last, so handlers find the banner already listed as visible.
    if (paid)
        OnPaidEvent.Raise(*paid);
}

void BannerView::LoadAd(const AdRequest& /*request*/) {
    if (destroyed_)
        return;
    ads::AdNetworks& networks = *networks_;
    networks.Trace(
        kNetwork, kFormat, unitId_, "load",
        {{"position", AdPositionName(position_)}, {"size", {size_.width, size_.height}}});
    const ads::AdBehaviour behaviour = networks.inventory().For(kNetwork, kFormat, unitId_);
    // Each load takes a new number, and an event whose number is no longer the latest does
    // nothing: after two quick loads just the second reports.
    const std::uint64_t generation = ++loadGeneration_;
    networks.Schedule(behaviour.after, [self = shared_from_this(), generation, behaviour] {
        if (self->destroyed_ || self->loadGeneration_ != generation)
            return;
        if (!behaviour.fill) {
            self->networks_->Trace(kNetwork, kFormat, self->unitId_, "failed",
                                   {{"message", "No fill"}});
            self->OnAdFailedToLoad.Raise("No fill");
            return;
        }
        // Set even while hidden, so that a later Show can display the advert without another load.
        self->loaded_ = true;
        self->unpaidValue_ = behaviour.ImpressionValue();
        self->Trace("loaded");
        self->OnAdLoaded.Raise(self->unitId_);
        if (!self->hidden_)
            self->SetVisible(true);
    });
}

void BannerView::Show() {
    if (destroyed_)
        return;
    Trace("show");
    hidden_ = false;
    if (loaded_)
        SetVisible(true);
}

void BannerView::Hide() {
    if (destroyed_)
        return;
    Trace("hide");
    hidden_ = true;
    SetVisible(false);
}

// A load in flight is not cancelled here; its event finds destroyed_ set and returns.
void BannerView::Destroy() {
    if (destroyed_)
        return;
    Trace("destroy");
    SetVisible(false);
    destroyed_ = true;
}

}  // namespace admob
