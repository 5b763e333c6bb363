/*
 * Schedules an interstitial's opening and, after the viewing time from BeginShow, its closing; a
 * refused show schedules neither.
 */
#include "platform/ads/InterstitialAd.h"

namespace admob {

void InterstitialAd::Show() {
    std::string why;
    const std::optional<ads::Viewing> viewing = BeginShow(why);
    if (!viewing)
        return;
    After<InterstitialAd>(0, [](InterstitialAd& ad) { ad.Opened(); });
    After<InterstitialAd>(viewing->leaveAfter, [](InterstitialAd& ad) { ad.Close(); });
}

}  // namespace admob
