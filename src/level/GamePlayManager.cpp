/*
 * Drives a level from start to result screen through flags in the session state. Start raises
 * GameStart if a live level exists; each physics step then runs the clock, or, once GameComplete
 * is seen, lowers GameStart and begins the winning ending. A failure sets isLevelFailed, which
 * stops all further stepping. Both endings are coroutines that log, wait `waitSec` and meet in
 * ShowResult, which fills and opens the same main panel that pausing uses.
 */
#include "level/GamePlayManager.h"

#include <algorithm>
#include <climits>

#include "level/Level.h"
#include "level/UIManager.h"
#include "platform/base/Log.h"
#include "platform/base/NumberText.h"
#include "platform/engine/Engine.h"
#include "platform/ui/ClickActions.h"
#include "platform/ui/Image.h"
#include "progress/PlayerPrefz.h"
#include "progress/SessionManager.h"
#include "sdk/ads/LumoAdsManager.h"
#include "sdk/analytics/LumoAnalyticsManager.h"
#include "sdk/crosspromo/CrossPromoCalls.h"
#include "sound/GTSoundManager.h"

namespace {

// Whole seconds, truncated toward zero, within the int range.
int WholeSeconds(float seconds) {
    // Converting a float outside the int range is undefined, so the value is clamped first. This
    // is done in double, which holds INT_MAX exactly while float does not. 12.9 gives 12 and -0.5
    // gives 0.
    return static_cast<int>(
        std::clamp(static_cast<double>(seconds), double{INT_MIN}, double{INT_MAX}));
}

void LogLevelEvent(engine::Engine& engine, LumoAnalyticsEvent event) {
    // CurrentLevel counts from 0 here and the event carries it plus one, so level 0 is logged as
    // 1. The sum is made in long long and capped, so a CurrentLevel of INT_MAX cannot overflow.
    if (LumoAnalyticsManager* analytics = LumoAnalyticsManager::Instance(engine))
        analytics->LogEvent(event, static_cast<int>(std::min<long long>(
                                       INT_MAX, SessionManager::Of(engine).CurrentLevel + 1LL)));
}

}  // namespace

int GamePlayManager::LevelReward(engine::Engine& engine) {
    // The LL suffix keeps the product from overflowing int before the clamp below. CurrentLevel 0
    // pays 200, CurrentLevel 3 pays 50 × 3 + 200 = 350.
    const long long reward = 50LL * SessionManager::Of(engine).CurrentLevel + 200;
    return static_cast<int>(
        std::clamp(reward, static_cast<long long>(INT_MIN), static_cast<long long>(INT_MAX)));
}

void GamePlayManager::Describe(engine::Fields<GamePlayManager>& f) {
    f.Add("mUImanager", &GamePlayManager::mUImanager)
        .Add("mLevelthings", &GamePlayManager::mLevelthings)
        .Add("ParkingImage", &GamePlayManager::ParkingImage)
        .Add("waitSec", &GamePlayManager::waitSec);
    engine::ClickActions::Add("OnLevelFailed", &GamePlayManager::OnLevelFailed);
}

// Looks the data up anew on each call. Null means no level manager or no data, and callers then
// treat the level as having no clock, no objective and no cutscene.
const LevelManager::levels* GamePlayManager::Info() const {
    const LevelManager* levels = mLevelthings.Get();
    return levels ? levels->getInfo() : nullptr;
}

void GamePlayManager::Awake() {
    // The first live controller keeps the slot; a second one awakened beside it does not replace
    // it.
    if (!Instance(engine()))
        Instance(engine()) = this;
}

void GamePlayManager::Start() {
    if (LumoAdsManager* ads = LumoAdsManager::Instance(engine())) {
        ads->hideBanner();
        ads->hideBanner2();
    }
    // Undoes a time scale of 0 that OnGamePause may have left behind; without this the scene would
    // begin frozen.
    engine().time().SetTimeScale(1);
    GTSoundManager::Request(engine(), GTSoundManager::SoundName::GPMusic);
    // Without a live level (bad level data, logged at set-up) there is nothing to run a clock
    // for or to complete.
    SessionManager::Of(engine()).GameStart = static_cast<bool>(Level::instance(engine()));
    crosspromo::ShowIconsAfresh(engine(), ScreeName::GamePlay);
    const LevelManager::levels* info = Info();
    const bool useTime = info && info->useTime;
    UIManager& ui = *mUImanager;
    if (engine::GameObject* clock = ui.ClockDisplay())
        clock->SetActive(useTime);
    if (info && info->useObjective)
        ui.ShowObjective(info->Objective);
    if (useTime)
        Timee = info->time;
}

void GamePlayManager::FixedUpdate() {
    // After a failure neither the clock nor completion is looked at again, so a goal reached while
    // the failure routine is still waiting does not turn into a win.
    if (isLevelFailed)
        return;
    if (!SessionManager::Of(engine()).GameComplete) {
        const LevelManager::levels* info = Info();
        if (info && info->useTime && SessionManager::Of(engine()).GameStart)
            RunClock();
    } else if (SessionManager::Of(engine()).GameStart) {
        // Cleared first, so that completion is handled once even if what follows fails.
        SessionManager::Of(engine()).GameStart = false;
        mUImanager->OffAllPanels();
        OnLevelComplete();
    }
}

void GamePlayManager::RunClock() {
    // Counts in fixed steps and shows truncated seconds: 59.98 left reads as 59. The level ends
    // below 0.1 rather than at exactly 0, so with a step of 0.02 a value of 0.11 becomes 0.09 and
    // fails the level at once. Both copies of the time are then set to 0, so no negative remainder
    // stays behind.
    Timee -= static_cast<float>(engine().time().fixedDeltaTime());
    SessionManager::Of(engine()).timeI = WholeSeconds(Timee);
    mUImanager->TimeUI(SessionManager::Of(engine()).timeI);
    if (Timee < 0.1f) {
        Timee = 0;
        SessionManager::Of(engine()).timeI = 0;
        OnLevelFailed();
    }
}

void GamePlayManager::ParkingImageFilling(float amount) {
    if (auto* image = ParkingImage ? ParkingImage->GetComponent<engine::Image>() : nullptr)
        image->SetFillAmount(amount);
}

void GamePlayManager::ParkingImageReset() {
    ParkingImageFilling(0);
}

void GamePlayManager::OnLevelComplete() {
    mUImanager->OffAllPanels();
    StartCoroutine(LevelCompleteRoutine());
}

void GamePlayManager::OnLevelFailed() {
    // A level fails once, whether its clock ran out or a scene event said so.
    if (isLevelFailed)
        return;
    // Set before the routine starts, so a second call, from the clock or a click, returns at the
    // check above.
    isLevelFailed = true;
    StartCoroutine(LevelFailedRoutine());
}

void GamePlayManager::OnGamePause() {
    engine::log().Info("GamePaused");
    // Stops game time, and with it the waits of the two ending routines, until OnGameResume sets
    // the scale back to 1.
    engine().time().SetTimeScale(0);
    if (mUImanager->GamePlayPanel)
        mUImanager->GamePlayPanel->SetActive(false);
    mUImanager->MainPanelStatus(true);
}

void GamePlayManager::OnGameResume() {
    mUImanager->MainPanelStatus(false);
    if (mUImanager->GamePlayPanel)
        mUImanager->GamePlayPanel->SetActive(true);
    engine().time().SetTimeScale(1);
}

engine::Routine GamePlayManager::LevelCompleteRoutine() {
    if (const LevelManager::levels* info = Info();
        info && info->HaveCutscene && info->PlayOnLast && info->Cutscene) {
        info->Cutscene->SetActive(true);
        // The result panel now waits for the cutscene's length instead of the default. The field
        // itself is overwritten, so the new value stays for the rest of this controller's life.
        waitSec = info->CutsceneTime;
    }
    // Unlocking, payment and the event all come before the wait, so leaving the scene during it
    // does not cost the player the reward.
    PlayerPrefz::SetUnlockNextLevel(engine());
    engine::log().Info("Next Level Unlocked");
    PlayerPrefz::AddIntoTotalCash(engine(), LevelReward(engine()));
    LogLevelEvent(engine(), LumoAnalyticsEvent::LevelComplete);
    co_await engine::WaitForSeconds(waitSec);
    GTSoundManager::Request(engine(), GTSoundManager::SoundName::GameCmpltSFX);
    engine::log().Info(engine::NumberText(engine().time().timeScale()));
    // For display only, since the cash was added before the wait. CurrentLevel must not change in
    // between, or the panel would show another sum than the one paid.
    winCash = LevelReward(engine());
    ShowResult("LEVEL COMPLETE", "WELL DONE", mUImanager->nextBtnSprite, 1, winCash);
}

engine::Routine GamePlayManager::LevelFailedRoutine() {
    LogLevelEvent(engine(), LumoAnalyticsEvent::LevelFailed);
    co_await engine::WaitForSeconds(waitSec);
    GTSoundManager::Request(engine(), GTSoundManager::SoundName::GameOverSFX);
    ShowResult("LEVEL FAILED", "Try again", mUImanager->retryBtnSprite, 2, 0);
}

void GamePlayManager::ShowResult(const std::string& title, const std::string& msg,
                                 std::shared_ptr<const engine::Sprite> sprite, int mode, int cash) {
    // The panel gets its title, message, button sprite and cash before it is switched on, so it
    // does not open with the previous content.
    mUImanager->ChangeSpriteAndText(title, msg, std::move(sprite), mode, cash);
    mUImanager->MainPanelStatus(true);
}
