/*
 * Runs two dialogs, one for more games and one for rating, on the same pattern: an open method
 * shows the panel, No hides it, and Yes hides it and goes on to the action. The actions, moreApps
 * and rateUs, are registered for clicks too, so a button can reach them without the dialog, its
 * sound or its event.
 */
#include "menus/RUMGController.h"

#include "menus/MenuActions.h"
#include "platform/engine/Engine.h"
#include "platform/ui/ClickActions.h"
#include "progress/PlayerPrefz.h"
#include "sdk/core/LumoNativeRateUs.h"
#include "sound/GTSoundManager.h"

void RUMGController::Describe(engine::Fields<RUMGController>& fields) {
    using C = RUMGController;
    fields.Add("rateUsPannel", &C::rateUsPannel)
        .Add("moreGamesPannel", &C::moreGamesPannel)
        .Add("IOSAppId", &C::IOSAppId)
        .Add("androidMoregames", &C::androidMoregames)
        .Add("IOSMoregames", &C::IOSMoregames);
    engine::ClickActions::Add("openMoreGamesPannel", &C::openMoreGamesPannel);
    engine::ClickActions::Add("moreGamesYes", &C::moreGamesYes);
    engine::ClickActions::Add("moreGamesNo", &C::moreGamesNo);
    engine::ClickActions::Add("moreApps", &C::moreApps);
    engine::ClickActions::Add("openRateUsPannel", &C::openRateUsPannel);
    engine::ClickActions::Add("rateUsYes", &C::rateUsYes);
    engine::ClickActions::Add("rateUs", &C::rateUs);
    engine::ClickActions::Add("rateUsNo", &C::rateUsNo);
}

void RUMGController::openMoreGamesPannel() {
    GTSoundManager::Click(engine());
    menus::Show(moreGamesPannel, true);
}

void RUMGController::moreGamesYes() {
    GTSoundManager::Click(engine());
    menus::LogEvent(engine(), LumoAnalyticsEvent::MoreGamesBtn);
    // The panel is hidden before the address is opened, so it is already down when the player
    // returns to the game.
    menus::Show(moreGamesPannel, false);
    moreApps();
}

void RUMGController::moreGamesNo() {
    GTSoundManager::Click(engine());
    menus::Show(moreGamesPannel, false);
}

void RUMGController::moreApps() {
    engine().app().OpenURL(androidMoregames);
}

// Logs its event on opening and plays no click sound, while the more-games dialog clicks on
// opening and logs only at Yes.
void RUMGController::openRateUsPannel() {
    menus::LogEvent(engine(), LumoAnalyticsEvent::RateUsInGame);
    menus::Show(rateUsPannel, true);
}

void RUMGController::rateUsYes() {
    // The mark is set by the Yes press itself, before the native prompt is asked for, so it does
    // not depend on what the player does there.
    PlayerPrefz::setRateUs(engine());
    GTSoundManager::Click(engine());
    menus::LogEvent(engine(), LumoAnalyticsEvent::RateUsYes);
    menus::Show(rateUsPannel, false);
    rateUs();
}

void RUMGController::rateUs() {
    LumoNativeRateUs::openNativeRateUs(engine());
}

// Leaves the mark that rateUsYes sets untouched; the answer is only logged.
void RUMGController::rateUsNo() {
    GTSoundManager::Click(engine());
    menus::LogEvent(engine(), LumoAnalyticsEvent::RateUsNo);
    menus::Show(rateUsPannel, false);
}
