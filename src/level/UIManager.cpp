/*
 * Runs the gameplay HUD: it swaps panels, fills one shared result panel for pause, completion and
 * failure, and carries out the buttons. ChangeSpriteAndText records the mode and rebinds the
 * buttons, so what a click or a rewarded video does depends on its latest call. A video goes out
 * through WatchVideoForDoubleReward and comes back later through DoubleRewardVideoResult, with
 * videoIndex_ linking the two. Panels, texts and ads may be missing, but pausing and resuming need
 * a GamePlayManager.
 */
#include "level/UIManager.h"

#include <algorithm>
#include <climits>
#include <string_view>

#include "level/GamePlayManager.h"
#include "level/Level.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"
#include "platform/ui/ClickActions.h"
#include "platform/ui/Image.h"
#include "progress/PlayerPrefz.h"
#include "progress/SessionManager.h"
#include "sdk/ads/LumoAdsManager.h"
#include "sdk/analytics/LumoAnalyticsManager.h"
#include "sdk/crosspromo/CrossPromoCalls.h"
#include "sound/GTSoundManager.h"

namespace {
// Held in the engine's state rather than in UIManager, so the value does not depend on this
// component while another scene loads.
struct LastResultButton {
    int next = 0;
};
}  // namespace

int& UIManager::nextbtn(engine::Engine& engine) {
    return engine.State<LastResultButton>().next;
}

namespace {

constexpr int kMenuScene = 1;
constexpr int kGameplayScene = 2;

// Does nothing for a missing panel, so callers need no tests of their own; Awake logs the panels
// that are required.
void Show(const engine::Handle<engine::GameObject>& panel, bool on) {
    if (engine::GameObject* object = panel.Get())
        object->SetActive(on);
}

void Write(const engine::Handle<engine::Text>& text, std::string value) {
    if (engine::Text* label = text.Get())
        label->SetText(std::move(value));
}

// The first child of `object`; null when there is none.
engine::GameObject* FirstChild(const engine::GameObject* object) {
    // Null in gives null out, so calls can be nested and a gap at either level ends as null.
    return object && !object->children().empty() ? object->children().front().get() : nullptr;
}

// The text on child 0 of child 0 of `panel`, where the HUD keeps its panels' texts.
engine::Text* PanelText(const engine::Handle<engine::GameObject>& panel) {
    engine::GameObject* holder = FirstChild(FirstChild(panel.Get()));
    return holder ? holder->GetComponent<engine::Text>() : nullptr;
}

// The button's click with the actions of an earlier configuration removed; null without a button.
engine::ClickEvent* Cleared(const engine::Handle<engine::Button>& button) {
    engine::Button* target = button.Get();
    if (!target)
        return nullptr;
    // Without this, each refill of the panel would add a listener: after a pause and then a
    // completion, one click would both resume and load the next level.
    target->onClick().RemoveAllListeners();
    return &target->onClick();
}

using Action = void (UIManager::*)();

// The common button's action in each result panel mode.
Action CommonAction(int index) {
    // 0 is paused, 1 complete and 2 failed. Any other mode leaves the button without an action.
    switch (index) {
        case 0:
            return &UIManager::BTNclickResumeGame;
        case 1:
            return &UIManager::BTNclickNextlevel;
        case 2:
            return &UIManager::BTNclickRestartLevel;
        default:
            return nullptr;
    }
}

// Both banners on or off, when the engine has an ads manager.
void ShowBanners(engine::Engine& engine, bool shown) {
    LumoAdsManager* ads = LumoAdsManager::Instance(engine);
    if (!ads)
        return;
    if (shown) {
        ads->showBanner();
        ads->showBanner2();
    } else {
        ads->hideBanner();
        ads->hideBanner2();
    }
}

void ShowInterstitial(engine::Engine& engine, PlaceholderName placement) {
    if (LumoAdsManager* ads = LumoAdsManager::Instance(engine))
        ads->ShowInterstitial(placement);
}

void LogAppEvent(engine::Engine& engine, LumoAnalyticsEvent event) {
    if (LumoAnalyticsManager* analytics = LumoAnalyticsManager::Instance(engine))
        analytics->LogEvent(event);
}

}  // namespace

void UIManager::Describe(engine::Fields<UIManager>& f) {
    f.Add("mainpanel", &UIManager::mainpanel)
        .Add("ObjectivePanel", &UIManager::ObjectivePanel)
        .Add("LoadingPanel", &UIManager::LoadingPanel)
        .Add("GamePlayPanel", &UIManager::GamePlayPanel)
        .Add("FPStest", &UIManager::FPStest)
        .Add("FPSPanel", &UIManager::FPSPanel)
        .Add("titleText", &UIManager::titleText)
        .Add("objectiveReward", &UIManager::objectiveReward)
        .Add("totalTimeText", &UIManager::totalTimeText)
        .Add("totalCash", &UIManager::totalCash)
        .Add("msgText", &UIManager::msgText)
        .Add("doubleRewardText", &UIManager::doubleRewardText)
        .Add("commonBtn", &UIManager::commonBtn)
        .Add("homeBtn", &UIManager::homeBtn)
        .Add("watchVideoBtn", &UIManager::watchVideoBtn)
        .Add("nextBtnSprite", &UIManager::nextBtnSprite)
        .Add("resumeBtnSprite", &UIManager::resumeBtnSprite)
        .Add("retryBtnSprite", &UIManager::retryBtnSprite);
    // The handlers are registered under these strings, so a renamed method should keep its string
    // unless the users of that name change too.
    engine::ClickActions::Add("BTNclickGamePause", &UIManager::BTNclickGamePause);
    engine::ClickActions::Add("BTNclickResumeGame", &UIManager::BTNclickResumeGame);
    engine::ClickActions::Add("BTNclickNextlevel", &UIManager::BTNclickNextlevel);
    engine::ClickActions::Add("BTNclickRestartLevel", &UIManager::BTNclickRestartLevel);
    engine::ClickActions::Add("BTNclickMainMenu", &UIManager::BTNclickMainMenu);
    engine::ClickActions::Add("ExitObjectivePanel", &UIManager::ExitObjectivePanel);
    engine::ClickActions::Add("WatchVideoForDoubleReward", &UIManager::WatchVideoForDoubleReward);
}

void UIManager::Awake() {
    // The texts are looked up through the same PanelText that later writes them, so a changed
    // panel hierarchy is reported here. Each missing item gets its own line, and startup goes on.
    const std::pair<const char*, bool> required[] = {
        {"mainpanel", bool(mainpanel)},
        {"ObjectivePanel's text (child 0 of child 0)", PanelText(ObjectivePanel) != nullptr},
        {"LoadingPanel", bool(LoadingPanel)},
        {"GamePlayPanel's clock text (child 0 of child 0)", PanelText(GamePlayPanel) != nullptr},
    };
    for (const auto& [field, present] : required) {
        if (!present)
            engine::log().Error("UIManager on " + gameObject().Path() + ": " + field +
                                " is missing");
    }
    // Hiding everything first makes the opening state independent of which panels were left on in
    // the scene.
    OffAllPanels();
    Show(GamePlayPanel, true);
    if (FPStest)
        Show(FPSPanel, true);
}

// The parent of the object that carries the clock text, since PanelText looks one level deeper.
// Null without the panel or a child.
engine::GameObject* UIManager::ClockDisplay() const {
    return FirstChild(GamePlayPanel.Get());
}

void UIManager::OffAllPanels() {
    Show(mainpanel, false);
    Show(ObjectivePanel, false);
    Show(FPSPanel, false);
    // Goes through the ads helper so that the banners go off together with the loading panel.
    HideLoadingPanelAds();
    Show(GamePlayPanel, false);
}

void UIManager::MainPanelStatus(bool state) {
    Show(mainpanel, state);
}

void UIManager::ShowObjective(const std::string& objective) {
    crosspromo::HideIcons(engine());
    // Stops game time while the objective is read. ExitObjectivePanel sets it back to 1 and
    // reverses the icon, banner and panel changes made here, so a change to one method needs its
    // match in the other.
    engine().time().SetTimeScale(0);
    Show(GamePlayPanel, false);
    Show(ObjectivePanel, true);
    ShowBanners(engine(), true);
    if (engine::Text* text = PanelText(ObjectivePanel))
        text->SetText(objective);
}

void UIManager::ExitObjectivePanel() {
    crosspromo::ShowIcons(engine(), ScreeName::GamePlay);
    GTSoundManager::Click(engine());
    ShowBanners(engine(), false);
    Show(ObjectivePanel, false);
    Show(GamePlayPanel, true);
    engine().time().SetTimeScale(1);
    Level::objconv(engine()) = false;
}

// Writes the plain number: 75 shows as "75", not as minutes and seconds.
void UIManager::TimeUI(int ShowTime) {
    if (engine::Text* text = PanelText(GamePlayPanel))
        text->SetText(std::to_string(ShowTime));
}

// `index` is the panel's mode; it picks the common button's action and the video bonus. `cash` is
// only displayed. This fills the panel but does not show it; MainPanelStatus switches it.
void UIManager::ChangeSpriteAndText(const std::string& title, const std::string& msg,
                                    std::shared_ptr<const engine::Sprite> sprite, int index,
                                    int cash) {
    // Taken when the panel is filled, so a video that ends later is paid by this reward.
    totalReward = GamePlayManager::LevelReward(engine());
    panelMode_ = index;
    ShowAds();
    Write(titleText, title);
    Write(msgText, msg);
    Write(objectiveReward, std::to_string(cash));
    Write(totalTimeText, std::to_string(SessionManager::Of(engine()).timeI));
    if (engine::Image* image = commonBtn ? commonBtn->image() : nullptr)
        image->SetSprite(std::move(sprite));
    Write(totalCash, std::to_string(PlayerPrefz::GetTotalCash(engine())));

    if (engine::ClickEvent* home = Cleared(homeBtn))
        home->AddListener(*this, &UIManager::BTNclickMainMenu);
    engine::ClickEvent* common = Cleared(commonBtn);
    if (const Action action = CommonAction(index); common && action)
        common->AddListener(*this, action);
    if (engine::ClickEvent* video = Cleared(watchVideoBtn)) {
        // The handle lets a click after this component is gone do nothing. `index` is copied, so
        // the button keeps the mode it was set up with.
        video->AddListener([self = engine::Handle<UIManager>(this), index] {
            if (UIManager* ui = self.Get())
                ui->WatchVideoForDoubleReward(index);
        });
    }
    // Starts a fresh bonus count for this panel. With the index at -1 VideoBonus gives 0, so a
    // video requested from an earlier filling of the panel pays nothing if it ends after this.
    rewardValue = 0;
    videoIndex_ = -1;
}

void UIManager::ShowLoadingPanelAds() {
    Show(LoadingPanel, true);
    ShowBanners(engine(), true);
}

void UIManager::HideLoadingPanelAds() {
    ShowBanners(engine(), false);
    Show(LoadingPanel, false);
}

// ChangeSpriteAndText turns these on, and the resume, next, restart and menu handlers call
// HideAds. Another way out of the panel has to do the same.
void UIManager::ShowAds() {
    if (LumoAdsManager* ads = LumoAdsManager::Instance(engine()))
        ads->showNativeRect();
    crosspromo::ShowCrossPromoBanner(engine());
}

void UIManager::HideAds() {
    if (LumoAdsManager* ads = LumoAdsManager::Instance(engine()))
        ads->hideNativeRect();
    crosspromo::HideCrossPromoBanner(engine());
}

void UIManager::BTNclickGamePause() {
    // The result panel is up (paused, complete or failed): pausing again would hide it with no
    // way back to the result.
    if (mainpanel && mainpanel->activeInHierarchy())
        return;
    GTSoundManager::Click(engine());
    LogAppEvent(engine(), LumoAnalyticsEvent::OnApplicationPause);
    ShowInterstitial(engine(), PlaceholderName::PauseBtn);
    crosspromo::HideIcons(engine());
    // Mode 0 makes the common button resume, and lets the back key in Update do so as well.
    ChangeSpriteAndText("PAUSED", "DON'T GIVE UP!\n It's now or never", resumeBtnSprite, 0, 0);
    GamePlayManager::Instance(engine())->OnGamePause();
}

void UIManager::Update() {
    if (!engine().input().GetKeyDown(engine::KeyCode::Escape))
        return;
    // With the panel up in mode 1 or 2 the key does nothing: the first test wants mode 0 and the
    // second wants no result panel.
    const bool resultUp = mainpanel && mainpanel->activeInHierarchy();
    if (resultUp && panelMode_ == 0) {
        BTNclickResumeGame();
        return;
    }
    // Only from the drive itself: the objective panel and the results have buttons of their own.
    const bool objectiveUp = ObjectivePanel && ObjectivePanel->activeInHierarchy();
    if (!resultUp && !objectiveUp && GamePlayPanel && GamePlayPanel->activeInHierarchy())
        BTNclickGamePause();
}

void UIManager::BTNclickResumeGame() {
    LogAppEvent(engine(), LumoAnalyticsEvent::OnApplicationResume);
    crosspromo::ShowIcons(engine(), ScreeName::GamePlay);
    GTSoundManager::Click(engine());
    GamePlayManager::Instance(engine())->OnGameResume();
    HideAds();
}

void UIManager::BTNclickNextlevel() {
    GTSoundManager::Click(engine());
    if (SessionManager::Of(engine()).CurrentLevel < SessionManager::TotalLevels) {
        ++SessionManager::Of(engine()).CurrentLevel;
        engine::log().Info(std::to_string(SessionManager::Of(engine()).CurrentLevel));
    }
    HideAds();
    ShowLoadingPanelAds();
    crosspromo::ShowIconsAfresh(engine(), ScreeName::Loading);
    // 1 records that the next button led to the menu scene; BTNclickMainMenu loads the same scene
    // with 0. Stored before the load so that it is in place when the menu starts.
    nextbtn(engine()) = 1;
    engine().scenes().LoadScene(kMenuScene);
}

// Reloads the gameplay scene without passing through the menu. CurrentLevel is left alone, so
// LevelManager::Awake picks the same level again.
void UIManager::BTNclickRestartLevel() {
    HideAds();
    ShowInterstitial(engine(), PlaceholderName::RetryBtn);
    GTSoundManager::Click(engine());
    ShowLoadingPanelAds();
    engine().scenes().LoadScene(kGameplayScene);
}

void UIManager::BTNclickMainMenu() {
    HideAds();
    ShowInterstitial(engine(), PlaceholderName::HomeBtn);
    GTSoundManager::Click(engine());
    // Shows the panel directly, not through ShowLoadingPanelAds, so no banners are requested with
    // it.
    Show(LoadingPanel, true);
    nextbtn(engine()) = 0;
    engine().scenes().LoadScene(kMenuScene);
}

void UIManager::WatchVideoForDoubleReward(int index) {
    // Stored before the request because the callback brings back only a state and a tag;
    // VideoBonus reads the mode from here.
    videoIndex_ = index;
    LumoAdsManager* ads = LumoAdsManager::Instance(engine());
    if (!ads)
        return;
    // The panel may be gone (a scene load) by the time the video pays.
    ads->ShowRewardedVideo(
        PlaceholderName::RewardedLocation2,
        [self = engine::Handle<UIManager>(this)](const std::string& state, const std::string& tag) {
            if (UIManager* ui = self.Get())
                ui->DoubleRewardVideoResult(state, tag);
        });
}

// Modes 0 and 2 pay a flat 1000, and mode 1 pays twice the level's reward, so 700 gives 1400. The
// product is formed in long long: a reward of 1500000000 would give 3000000000, which is capped at
// INT_MAX instead of overflowing int. An index of -1, meaning no open request, gives 0.
int UIManager::VideoBonus() const {
    switch (videoIndex_) {
        case 0:
        case 2:
            return 1000;
        case 1:
            return static_cast<int>(std::min(2LL * totalReward, static_cast<long long>(INT_MAX)));
        default:
            return 0;
    }
}

// Any result other than complete pays nothing, yet it still refreshes both texts and closes the
// request.
void UIManager::DoubleRewardVideoResult(const std::string& result, const std::string& /*tag*/) {
    if (result == LumoAdsManager::kRewardedResultComplete) {
        const int bonus = VideoBonus();
        // Adds up what videos have paid since the panel was filled, capped at INT_MAX. The cap
        // affects only this displayed sum; the cash total is given the bonus itself.
        rewardValue = static_cast<int>(
            std::min(static_cast<long long>(rewardValue) + bonus, static_cast<long long>(INT_MAX)));
        if (bonus != 0)
            PlayerPrefz::AddIntoTotalCash(engine(), bonus);
    }
    // Written after the payment, so the total shown already includes the bonus.
    Write(doubleRewardText, std::to_string(rewardValue));
    Write(totalCash, std::to_string(PlayerPrefz::GetTotalCash(engine())));
    // One request, one result: a late repeat of the callback must not pay again.
    videoIndex_ = -1;
}
