#pragma once
// An AdMob banner view (also used for the native rectangle): made from a unit, a size and a
// position; once loaded it becomes visible by itself unless it was hidden. A destroyed view
// ignores every later call.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/ads/AdPosition.h"
#include "platform/ads/AdSize.h"
#include "platform/ads/MobileAds.h"

namespace admob {

class BannerView : public std::enable_shared_from_this<BannerView> {
  public:
    // Create with std::make_shared: a load in flight keeps the view alive.
    BannerView(std::string unitId, AdSize size, AdPosition position);
    ~BannerView();
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;

    void LoadAd(const AdRequest& request);
    void Show();
    void Hide();
    void Destroy();

    const std::string& unitId() const { return unitId_; }
    bool visible() const { return visible_; }
    bool loaded() const { return loaded_; }
    bool destroyed() const { return destroyed_; }

  private:
    void Trace(const char* event) const;
    void SetVisible(bool visible);

    std::string unitId_;
    AdSize size_;
    AdPosition position_;
    std::uint64_t loadGeneration_ = 0;
    bool loaded_ = false;
    bool hidden_ = false;
    bool visible_ = false;
    bool destroyed_ = false;
};

}  // namespace admob
