/*
 * Puts the level session's counters, the wallet's key and refresh callback, the list of cash
 * buttons and the ad and autopilot flags back one by one, so that nothing of one run shows up in
 * the next.
 */
#include "autoplay/ProcessState.h"

#include "economy/cashBundlesManager.h"
#include "economy/cashPlusButton.h"
#include "level/Level.h"
#include "level/UIManager.h"
#include "platform/vehiclekit/Autopilot.h"
#include "progress/SessionManager.h"
#include "sdk/ads/LumoAdsManager.h"

void ResetProcessState() {
    SessionManager::ResetLevelState();
    SessionManager::CurrentLevel = 0;
    SessionManager::TotolVehicleInLevel = 0;
    SessionManager::TotalEnemy = 0;
    Level::objconv = false;
    UIManager::nextbtn = 0;
    cashBundlesManager::CASH_STR = cashBundlesManager::kBuiltInCashKey;
    cashBundlesManager::refreshDelegate = nullptr;
    cashPlusButton::instances.clear();
    LumoAdsManager::isFromAwake = false;
    engine::Autopilot::SetEnabled(false);
}
