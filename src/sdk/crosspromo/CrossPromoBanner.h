#pragma once
// The rotating banner button of cross promotion: shows each promoted app's banner picture in turn,
// five seconds of real time each, from the first list of apps on; a click opens the app's store
// page. Its panel is active once an app has arrived, and the game scales it to 1 or 0. Keep this
// component off its panel: switching the panel off would end the rotation.
#include <string>
#include <vector>

#include "platform/base/Handle.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/ui/Button.h"
#include "sdk/crosspromo/AppDetails.h"
#include "sdk/crosspromo/CrossPromotionServerController.h"

class CrossPromoBanner : public engine::Behaviour {
  public:
    static void Describe(engine::Fields<CrossPromoBanner>& fields);

    // The engine's live banner; null when there is none. For immediate use only.
    static CrossPromoBanner* Instance(engine::Engine& engine);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ShowCrossPromoBanner();
    void HideCrossPromoBanner();
    void OnClick();

    void CrossPromotionServerController__onCrossPromoBannerLoaded(
        const std::vector<AppDetails>& apps);

    int currentIndex = 0;
    std::string currentURL;
    std::string currentPackage;
    engine::Handle<engine::Button> _crossPromoBtn;
    engine::Handle<engine::GameObject> _CrossPromoPannel;

  private:
    engine::Routine Rotate(std::vector<AppDetails> apps);

    CrossPromotionServerController::AppsLoaded::Id bannersListener_ = 0;
};
