/*
 * Shows the promoted apps' banner pictures on one button, one after another. Start hides the panel
 * and subscribes to the downloader's banner event; the list that event brings starts Rotate, which
 * loops on, filling the button and the current link and package. OnClick reads those two fields,
 * so a click goes to the app on display. Two independent switches govern the panel: Rotate makes
 * it active, while ShowCrossPromoBanner and HideCrossPromoBanner change its scale.
 */
#include "sdk/crosspromo/CrossPromoBanner.h"

#include "platform/engine/InstanceSlot.h"
#include "sdk/core/LumoLogsManager.h"
#include "sdk/crosspromo/CrossPromoShared.h"

namespace {

constexpr double kRotationSeconds = 5;

}  // namespace

void CrossPromoBanner::Describe(engine::Fields<CrossPromoBanner>& fields) {
    fields.Add("_crossPromoBtn", &CrossPromoBanner::_crossPromoBtn)
        .Add("_CrossPromoPannel", &CrossPromoBanner::_CrossPromoPannel);
}

CrossPromoBanner* CrossPromoBanner::Instance(engine::Engine& engine) {
    return engine::InstanceSlot<CrossPromoBanner>::Of(engine).Get();
}

void CrossPromoBanner::Awake() {
    crosspromo::RegisterSingleInstance(*this);
}

void CrossPromoBanner::Start() {
    // A copy destroyed in its creation step still starts within that frame.
    if (Instance(engine()) != this)
        return;
    engine::Button* button = _crossPromoBtn.Get();
    if (button)
        button->onClick().AddListener(*this, &CrossPromoBanner::OnClick);
    // Scaled to 0 as well as switched off: when Rotate makes the panel active, it stays unseen
    // until ShowCrossPromoBanner sets the scale to 1.
    crosspromo::SetPanelScale(_CrossPromoPannel, 0);
    crosspromo::SetPanelActive(_CrossPromoPannel, false);
    if (engine::Image* image = button ? button->image() : nullptr)
        image->SetEnabled(false);
    bannersListener_ =
        CrossPromotionServerController::Events(engine())._onCrossPromoBannerLoaded.Add(
            *this, &CrossPromoBanner::CrossPromotionServerController__onCrossPromoBannerLoaded);
}

// A copy that returned early from Start never subscribed, so its id is still the initial 0 here.
void CrossPromoBanner::OnDestroy() {
    CrossPromotionServerController::Events(engine())._onCrossPromoBannerLoaded.Remove(
        bannersListener_);
}

void CrossPromoBanner::CrossPromotionServerController__onCrossPromoBannerLoaded(
    const std::vector<AppDetails>& apps) {
    LumoLogsManager::DebugLog(*this, "onCrossPromoBannerLoaded");
    StartCoroutine(Rotate(apps));
}

// Takes the list by value: the coroutine runs on long after the event's reference has ended, and
// `app` below refers into this copy.
engine::Routine CrossPromoBanner::Rotate(std::vector<AppDetails> apps) {
    if (apps.empty())
        co_return;
    for (;;) {
        crosspromo::SetPanelActive(_CrossPromoPannel, true);
        // Looked up again on each turn, because the button may have gone during the wait; the link
        // and package still move on without it.
        engine::Button* button = _crossPromoBtn.Get();
        engine::Image* image = button ? button->image() : nullptr;
        const AppDetails& app = apps[crosspromo::PositionOf(currentIndex, apps)];
        if (image) {
            image->SetEnabled(true);
            image->SetSprite(app.icon);
        }
        currentURL = app.url;
        currentPackage = app.packageName;
        // Moved on before the wait, so between turns currentIndex names the next app, while
        // currentURL and currentPackage belong to the one shown. With three apps the turns use
        // positions 0, 1, 2, then 0 again after 15 seconds.
        currentIndex = crosspromo::NextIndex(currentIndex, apps);
        co_await engine::WaitForSecondsRealtime(kRotationSeconds);
    }
}

void CrossPromoBanner::ShowCrossPromoBanner() {
    crosspromo::SetPanelScale(_CrossPromoPannel, 1);
}

void CrossPromoBanner::HideCrossPromoBanner() {
    crosspromo::SetPanelScale(_CrossPromoPannel, 0);
}

void CrossPromoBanner::OnClick() {
    crosspromo::OpenStorePage(engine(), "cp_banner_clk_" + currentPackage, currentURL);
}
