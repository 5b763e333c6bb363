#pragma once
// The rotating icon button of cross promotion: shows each promoted app's icon in turn, five
// seconds of real time each, from the first list of apps on; a click opens the app's store page.
// The panel is seen only when both switches allow it: it is active once an app has arrived (and
// while the player has not hidden it), and the game scales it to 1 or 0 per screen. Keep this
// component off its panel: switching the panel off would end the rotation.
#include <string>
#include <vector>

#include "platform/base/Handle.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "sdk/crosspromo/AppDetails.h"
#include "sdk/crosspromo/CrossPromoModel.h"
#include "sdk/crosspromo/CrossPromotionServerController.h"

class CrossPromoClientController : public engine::Behaviour {
  public:
    static void Describe(engine::Fields<CrossPromoClientController>& fields);

    // The engine's live icon controller; null when there is none. For immediate use only.
    static CrossPromoClientController* Instance(engine::Engine& engine);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Lays the panel out with the screen's model (when the scene has one for it) and scales it
    // to 1.
    void ShowIcons(ScreeName _screenName);
    void HideIcons();
    void OnClick();
    // For the scene's controls: the player hides the icon, or brings it back.
    void HideBtnClick();
    void ShowIconsAfterHiddenInterval();

    void CrossPromotionServerController__onCrossPromoIconLoaded(
        const std::vector<AppDetails>& apps);

    std::vector<CrossPromoModel> _crossPromoModel;
    int currentIndex = 0;
    std::string currentURL;
    std::string currentPackage;
    engine::Handle<engine::Button> _crossPromoBtn;
    engine::Handle<engine::Image> _Bagde;
    engine::Handle<engine::GameObject> _CrossPromoPannel;
    engine::Handle<engine::GameObject> _hideButton;
    bool HideFlag = false;

  private:
    engine::Routine Rotate(std::vector<AppDetails> apps);

    CrossPromotionServerController::AppsLoaded::Id iconsListener_ = 0;
    bool received_ = false;
};
