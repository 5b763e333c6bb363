/*
 * Rotates the promoted apps' icons on one button and fits its panel to the screen the game is on.
 * The downloader's icon event starts Rotate, which sets the picture and the link and package that
 * OnClick uses. ShowIcons and HideIcons work on the panel's scale, while the hide control and its
 * counterpart work on its active switch through HideFlag. Rotate reads HideFlag on each turn, so
 * the player's choice outlasts the change of icon.
 */
#include "sdk/crosspromo/CrossPromoClientController.h"

#include "platform/engine/InstanceSlot.h"
#include "platform/ui/ClickActions.h"
#include "platform/ui/RectTransform.h"
#include "sdk/core/LumoLogsManager.h"
#include "sdk/crosspromo/CrossPromoShared.h"

namespace {

constexpr double kRotationSeconds = 5;

void EnableImage(engine::Image* image, bool enabled) {
    if (image)
        image->SetEnabled(enabled);
}

}  // namespace

// The quoted names are the keys by which the fields and click actions are found from outside the
// code, so a spelling changed here must change in the scene data too.
void CrossPromoClientController::Describe(engine::Fields<CrossPromoClientController>& fields) {
    fields.Add("_crossPromoModel", &CrossPromoClientController::_crossPromoModel)
        .Add("_crossPromoBtn", &CrossPromoClientController::_crossPromoBtn)
        .Add("_Bagde", &CrossPromoClientController::_Bagde)
        .Add("_CrossPromoPannel", &CrossPromoClientController::_CrossPromoPannel)
        .Add("_hideButton", &CrossPromoClientController::_hideButton);
    engine::ClickActions::Add("HideBtnClick", &CrossPromoClientController::HideBtnClick);
    engine::ClickActions::Add("ShowIconsAfterHiddenInterval",
                              &CrossPromoClientController::ShowIconsAfterHiddenInterval);
}

CrossPromoClientController* CrossPromoClientController::Instance(engine::Engine& engine) {
    return engine::InstanceSlot<CrossPromoClientController>::Of(engine).Get();
}

void CrossPromoClientController::Awake() {
    // A rejected copy leaves its flag alone, as its node is already being destroyed.
    if (crosspromo::RegisterSingleInstance(*this))
        HideFlag = false;
}

void CrossPromoClientController::Start() {
    // A copy destroyed in its creation step still starts within that frame.
    if (Instance(engine()) != this)
        return;
    engine::Button* button = _crossPromoBtn.Get();
    if (button)
        button->onClick().AddListener(*this, &CrossPromoClientController::OnClick);
    // Both switches start off: the panel needs an arrived app to become active and a ShowIcons
    // call to get its scale.
    crosspromo::SetPanelScale(_CrossPromoPannel, 0);
    crosspromo::SetPanelActive(_CrossPromoPannel, false);
    EnableImage(button ? button->image() : nullptr, false);
    // The badge is a separate image from the button's own, so it is hidden here and shown again by
    // Rotate with the first icon.
    EnableImage(_Bagde.Get(), false);
    iconsListener_ = CrossPromotionServerController::Events(engine())._onCrossPromoIconLoaded.Add(
        *this, &CrossPromoClientController::CrossPromotionServerController__onCrossPromoIconLoaded);
}

void CrossPromoClientController::OnDestroy() {
    CrossPromotionServerController::Events(engine())._onCrossPromoIconLoaded.Remove(iconsListener_);
}

void CrossPromoClientController::CrossPromotionServerController__onCrossPromoIconLoaded(
    const std::vector<AppDetails>& apps) {
    LumoLogsManager::DebugLog(*this, "onCrossPromoIconLoaded");
    StartCoroutine(Rotate(apps));
}

// Owns its list, since it keeps reading it after the event that delivered it has returned.
engine::Routine CrossPromoClientController::Rotate(std::vector<AppDetails> apps) {
    if (apps.empty())
        co_return;
    // Set after the empty check, so an empty list does not let ShowIconsAfterHiddenInterval switch
    // on a panel without an icon.
    received_ = true;
    for (;;) {
        engine::Button* button = _crossPromoBtn.Get();
        engine::Image* image = button ? button->image() : nullptr;
        EnableImage(image, true);
        EnableImage(_Bagde.Get(), true);
        // Without this test a hidden panel would come back at the next turn, at most five seconds
        // later. The rotation itself goes on while hidden, so the panel returns with the app whose
        // turn it then is.
        if (!HideFlag)
            crosspromo::SetPanelActive(_CrossPromoPannel, true);
        const AppDetails& app = apps[crosspromo::PositionOf(currentIndex, apps)];
        if (image)
            image->SetSprite(app.icon);
        currentURL = app.url;
        currentPackage = app.packageName;
        // From here until the next turn currentIndex is one ahead of the app on display; OnClick
        // therefore relies on the two stored strings and not on the index.
        currentIndex = crosspromo::NextIndex(currentIndex, apps);
        co_await engine::WaitForSecondsRealtime(kRotationSeconds);
    }
}

void CrossPromoClientController::ShowIcons(ScreeName _screenName) {
    // The models are scene data of any length: a screen without one only changes the scale.
    const auto screen = static_cast<std::size_t>(_screenName);
    // The cast above turns a negative value into a huge one, so the range is tested on the enum
    // itself, and the size test then guards the array. With three models, screen value 3 fails the
    // size test and keeps the previous layout.
    const bool named =
        _screenName >= ScreeName::MainMenu && _screenName <= ScreeName::ItemSelection;
    if (named && screen < _crossPromoModel.size()) {
        const CrossPromoModel& model = _crossPromoModel[screen];
        // The hide control is set per screen, independently of HideFlag: a screen may offer it or
        // not whatever the player chose before.
        crosspromo::SetPanelActive(_hideButton,
                                   model.hideButtonShowstatus == StatusOfCrossButtonShow::YES);
        engine::GameObject* panel = _CrossPromoPannel.Get();
        if (auto* rect = panel ? panel->GetComponent<engine::RectTransform>() : nullptr) {
            rect->SetAnchoredPosition({model.iconPosition.x, model.iconPosition.y});
            rect->SetSizeDelta(model.iconSize);
        }
    }
    crosspromo::SetPanelScale(_CrossPromoPannel, 1);
}

void CrossPromoClientController::HideIcons() {
    crosspromo::SetPanelScale(_CrossPromoPannel, 0);
}

void CrossPromoClientController::OnClick() {
    crosspromo::OpenStorePage(engine(), "cp_icon_clk_" + currentPackage, currentURL);
}

// Leaves the scale untouched, so ShowIcons and HideIcons go on tracking the screen while the panel
// is off, and the panel comes back in the right state.
void CrossPromoClientController::HideBtnClick() {
    HideFlag = true;
    crosspromo::SetPanelActive(_CrossPromoPannel, false);
}

void CrossPromoClientController::ShowIconsAfterHiddenInterval() {
    HideFlag = false;
    // The panel stays off until there is an icon to show.
    if (received_)
        crosspromo::SetPanelActive(_CrossPromoPannel, true);
}
