/*
 * Turns the saved unlock number into usable buttons and carries a press on one through to the
 * gameplay scene. Start opens the buttons that the number covers. Later a watched video raises the
 * number, and its callback opens the new button through the same UnlockButton. A level press
 * stores its number in the session before it asks for the scene.
 */
#include "menus/LevelSelection.h"

#include "menus/MenuActions.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/ClickActions.h"
#include "progress/PlayerPrefz.h"
#include "progress/SessionManager.h"
#include "sdk/crosspromo/CrossPromoCalls.h"
#include "sound/GTSoundManager.h"

namespace {
constexpr std::string_view kVideoWatched = "incentivized_result_complete";
constexpr const char* kGameplayScene = "Gameplay";
}  // namespace

void LevelSelection::Describe(engine::Fields<LevelSelection>& fields) {
    fields.Add("sharedcontent", &LevelSelection::sharedcontent)
        .Add("Levels", &LevelSelection::Levels)
        .Add("RightPanel", &LevelSelection::RightPanel)
        .Add("leftPanel", &LevelSelection::leftPanel);
    engine::ClickActions::Add("LevelClicked", &LevelSelection::LevelClicked);
    engine::ClickActions::Add("UnlockLevel", &LevelSelection::UnlockLevel);
    engine::ClickActions::Add("LeftBtn", &LevelSelection::LeftBtn);
    engine::ClickActions::Add("RightBtn", &LevelSelection::RightBtn);
    engine::ClickActions::Add("BtnBack", &LevelSelection::BtnBack);
}

void LevelSelection::Start() {
    // The saved number is the highest unlocked index, not a count, hence the <=: a saved 2 opens
    // buttons 0, 1 and 2. The second test stops at the last button when the number is larger.
    for (int i = 0; i <= PlayerPrefz::GetTotalUnlockedLevels(engine()) && i < ButtonCount(); ++i) {
        UnlockButton(i);
        engine::log().Info("UnlockLevel" + std::to_string(i));
    }
}

// The index must lie within Levels, as it is not checked here; both callers test it first. An
// empty handle is skipped.
void LevelSelection::UnlockButton(int index) {
    engine::GameObject* button = Levels[static_cast<std::size_t>(index)].Get();
    if (!button)
        return;
    // Child 1 exists only from two children up; a button without a lock icon still becomes
    // pressable.
    if (button->children().size() > 1)
        button->children()[1]->SetActive(false);
    if (engine::Button* press = button->GetComponent<engine::Button>())
        press->SetInteractable(true);
}

void LevelSelection::LevelClicked(int LevelNo) {
    GTSoundManager::Click(engine());
    SessionManager::Of(engine()).CurrentLevel = LevelNo;
    if (SharedContent* shared = sharedcontent.Get()) {
        // Switching off first gives a loading screen that was already up a fresh activation.
        menus::Show(shared->loadingScreen, false);
        menus::Show(shared->loadingScreen, true);
    }
    menus::ShowInterstitial(engine(), PlaceholderName::LvlSelectNext);
    crosspromo::ShowIcons(engine(), ScreeName::Loading);
    // Levels count from 0 in the code and from 1 in the event, so LevelNo 0 is logged as 1.
    menus::LogEvent(engine(), LumoAnalyticsEvent::LevelPlay, LevelNo + 1);
    engine().scenes().LoadScene(kGameplayScene);
}

// Only asks for the video; the saved number changes in the callback, not here.
void LevelSelection::UnlockLevel() {
    // The panel may be gone when the video ends.
    menus::ShowRewardedVideo(engine(), PlaceholderName::LvlSelectionRewarded,
                             [self = engine::Handle<LevelSelection>(this)](
                                 const std::string& result, const std::string& tag) {
                                 if (LevelSelection* panel = self.Get())
                                     panel->UnlockLevelVideoResult(result, tag);
                             });
}

void LevelSelection::UnlockLevelVideoResult(const std::string& result, const std::string&) {
    if (result != kVideoWatched || PlayerPrefz::GetTotalUnlockedLevels(engine()) >= ButtonCount())
        return;
    PlayerPrefz::SetUnlockNextLevel(engine());
    // Read back after the change, because the new number is both the index of the button to open
    // and the figure in the event.
    const int unlocked = PlayerPrefz::GetTotalUnlockedLevels(engine());
    // UnlockButton needs a valid index: with five buttons, 4 opens the last one and 5 opens none.
    if (unlocked >= 0 && unlocked < ButtonCount())
        UnlockButton(unlocked);
    menus::LogEvent(engine(), LumoAnalyticsEvent::WatchVideoUnlockLvl, unlocked);
}

void LevelSelection::LeftBtn() {
    menus::Show(leftPanel, true);
    menus::Show(RightPanel, false);
}

void LevelSelection::RightBtn() {
    menus::Show(RightPanel, true);
    menus::Show(leftPanel, false);
}

void LevelSelection::BtnBack() {
    GTSoundManager::Click(engine());
    if (SharedContent* shared = sharedcontent.Get())
        menus::Show(shared->mainMenu, true);
    gameObject().SetActive(false);
}
