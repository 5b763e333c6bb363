#pragma once
// The screens of the gameplay scene: the gameplay HUD with its clock display, the objective panel
// (which stops the game while it is up), the loading panel, an optional frame-rate panel, and one
// result panel for three modes: 0 paused, 1 level complete, 2 level failed. Each configuration of
// the result panel rewrites its texts and replaces its buttons' actions.
#include <memory>
#include <string>

#include "platform/base/Handle.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/res/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class UIManager : public engine::Behaviour {
  public:
    // 1 after the next-level button, 0 after the main-menu button, in the engine's run; the main
    // menu reads it.
    static int& nextbtn(engine::Engine& engine);

    static void Describe(engine::Fields<UIManager>& f);

    void Awake() override;
    // The back key pauses the drive and, on the pause panel, resumes it.
    void Update() override;

    void OffAllPanels();
    void MainPanelStatus(bool state);
    // Stops the game (time scale 0) and shows `objective` on the objective panel.
    void ShowObjective(const std::string& objective);
    // The objective panel's close button: the game goes on.
    void ExitObjectivePanel();
    void TimeUI(int ShowTime);
    // Configures the result panel for mode `index`; the caller shows it.
    void ChangeSpriteAndText(const std::string& title, const std::string& msg,
                             std::shared_ptr<const engine::Sprite> sprite, int index, int cash);
    // The loading panel with both banners.
    void ShowLoadingPanelAds();
    void HideLoadingPanelAds();
    // The native rectangle and the cross-promotion banner on the result panel.
    void ShowAds();
    void HideAds();

    // The HUD's pause button; it does nothing while the result panel is up.
    void BTNclickGamePause();
    void BTNclickResumeGame();
    void BTNclickNextlevel();
    void BTNclickRestartLevel();
    void BTNclickMainMenu();
    // The result panel's video button, for the panel's mode `index`: asks the ads manager for a
    // rewarded video at RewardedLocation2, whose callback is DoubleRewardVideoResult.
    void WatchVideoForDoubleReward(int index);
    // The rewarded callback: a video watched to the end ("incentivized_result_complete") adds
    // its own bonus once to the saved cash: 2 × the level's reward on the complete panel, 1000
    // on the others. Any other result adds nothing. The texts then show the bonus earned on this
    // panel and the saved cash.
    void DoubleRewardVideoResult(const std::string& result, const std::string& tag);

    // Child 0 of the gameplay HUD; null when there is none.
    engine::GameObject* ClockDisplay() const;

    engine::Handle<engine::GameObject> mainpanel;
    engine::Handle<engine::GameObject> ObjectivePanel;  // child 0's child 0 holds the text
    engine::Handle<engine::GameObject> LoadingPanel;
    engine::Handle<engine::GameObject> GamePlayPanel;  // child 0 is the clock display
    bool FPStest = false;
    engine::Handle<engine::GameObject> FPSPanel;
    engine::Handle<engine::Text> titleText;
    engine::Handle<engine::Text> objectiveReward;
    engine::Handle<engine::Text> totalTimeText;
    engine::Handle<engine::Text> totalCash;
    engine::Handle<engine::Text> msgText;
    engine::Handle<engine::Text> doubleRewardText;
    engine::Handle<engine::Button> commonBtn;
    engine::Handle<engine::Button> homeBtn;
    engine::Handle<engine::Button> watchVideoBtn;
    std::shared_ptr<const engine::Sprite> nextBtnSprite;
    std::shared_ptr<const engine::Sprite> resumeBtnSprite;
    std::shared_ptr<const engine::Sprite> retryBtnSprite;

  private:
    int VideoBonus() const;

    int rewardValue = 0;
    int totalReward = 0;
    int panelMode_ = -1;   // the mode the result panel was last configured for
    int videoIndex_ = -1;  // the mode whose video was asked for; -1: none since configured
};
