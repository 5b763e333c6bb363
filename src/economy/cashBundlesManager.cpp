/*
 * Keeps the player's cash in the saved preferences, under a key held per engine, and announces
 * changes. The static functions read and write the balance even with no wallet component alive;
 * the sound, the button refresh and the callback need the live instance that Awake registers.
 * addCash and setCash both go through Store and then allRefreshes, so whoever is told of a change
 * already reads the new balance.
 */
#include "economy/cashBundlesManager.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "economy/IN_APP_GameCont.h"
#include "economy/cashPlusButton.h"
#include "platform/base/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Transform.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/ClickActions.h"

using engine::Prefs;

namespace {
// State of one engine, so games in different engines don't share a key or a callback. The built-in
// key holds until a component's Start replaces it.
struct Wallet {
    std::string cashKey = cashBundlesManager::kBuiltInCashKey;
    noParDelegate refresh;
};
}  // namespace

// Returns a reference, so that Start can assign through it.
std::string& cashBundlesManager::CASH_STR(engine::Engine& engine) {
    return engine.State<Wallet>().cashKey;
}

noParDelegate& cashBundlesManager::refreshDelegate(engine::Engine& engine) {
    return engine.State<Wallet>().refresh;
}

void cashBundlesManager::Describe(engine::Fields<cashBundlesManager>& f) {
    f.Add("canvasObject", &cashBundlesManager::canvasObject)
        .Add("cashRewards_Videos", &cashBundlesManager::cashRewards_Videos)
        .Add("coinRefreshSound", &cashBundlesManager::coinRefreshSound)
        .Add("CASH_STR_ASSIGN", &cashBundlesManager::CASH_STR_ASSIGN)
        .Add("InAppScript", &cashBundlesManager::InAppScript);
    engine::ClickActions::Add("showHideCashBundle", &cashBundlesManager::showHideCashBundle);
    engine::ClickActions::Add("hideCashBundle", &cashBundlesManager::hideCashBundle);
}

void cashBundlesManager::Awake() {
    engine::Handle<cashBundlesManager>& instance = cashBundlesManager::instance(engine());
    // The first component to wake becomes the instance and outlives scene changes.
    if (!instance) {
        instance = this;
        engine::DontDestroyOnLoad(gameObject());
    } else if (instance != this) {
        // The duplicate stays where it is: its scene's references may point at it.
        engine::log().Error("Violation of Singelton pattern " + gameObject().name());
    }
}

void cashBundlesManager::Start() {
    // Balances read or written before this go to the previous key. A duplicate's Start assigns
    // too, so the last component to start decides.
    CASH_STR(engine()) = CASH_STR_ASSIGN;
}

// Any sum of two ints fits in 64 bits.
void cashBundlesManager::Store(engine::Engine& engine, long long balance) {
    // The balance stops at the int range instead of wrapping: 2147483000 plus 1000 is stored as
    // 2147483647. Zero is no limit, so a negative balance is stored as it is.
    const long long low = std::numeric_limits<int>::min();
    const long long high = std::numeric_limits<int>::max();
    Prefs::SetInt(engine, CASH_STR(engine), static_cast<int>(std::clamp(balance, low, high)));
}

void cashBundlesManager::addCash(engine::Engine& engine, int cashi) {
    // Widened before adding, as the sum of two ints may overflow an int. A negative `cashi` takes
    // cash away.
    Store(engine, static_cast<long long>(getCash(engine)) + cashi);
    if (cashBundlesManager* wallet = instance(engine).Get())
        wallet->allRefreshes();
}

int cashBundlesManager::getCash(engine::Engine& engine) {
    // A key never saved reads as 0.
    return Prefs::GetInt(engine, CASH_STR(engine), 0);
}

void cashBundlesManager::setCash(engine::Engine& engine, int cashi) {
    engine::log().Info("prefs   " + std::to_string(cashi));
    Store(engine, cashi);
    if (cashBundlesManager* wallet = instance(engine).Get())
        wallet->allRefreshes();
}

void cashBundlesManager::showCashBundle(engine::Engine& engine) {
    if (cashBundlesManager* wallet = instance(engine).Get())
        wallet->showHideCashBundle(true);
}

void cashBundlesManager::hideCashBundleS(engine::Engine& engine) {
    if (cashBundlesManager* wallet = instance(engine).Get())
        wallet->hideCashBundle();
}

void cashBundlesManager::popub_message(engine::Engine& engine, const std::string& msg) {
    cashBundlesManager* wallet = instance(engine).Get();
    // The message is dropped silently when there is no wallet or it has no store script.
    if (IN_APP_GameCont* store = wallet ? wallet->InAppScript.Get() : nullptr)
        store->popup_dg(msg);
}

void cashBundlesManager::setRefreshDelegate(engine::Engine& engine, noParDelegate callback) {
    // There is one callback per engine: a new one replaces the last, and an empty one turns it
    // off.
    refreshDelegate(engine) = std::move(callback);
}

void cashBundlesManager::allRefreshes() {
    if (engine::AudioSource* sound = coinRefreshSound.Get())
        sound->Play();
    // The buttons are refreshed before the callback, so they are up to date even if it throws.
    cashPlusButton::refreshSt(engine(), true);
    const noParDelegate& refreshDelegate = cashBundlesManager::refreshDelegate(engine());
    if (!refreshDelegate)
        return;
    // The callback is outside code: whatever it throws must not undo the credit's refresh or
    // stop the caller that credited.
    try {
        refreshDelegate();
    } catch (const std::exception& e) {
        engine::log().Warning(std::string("cashBundlesManager: the refresh callback failed: ") +
                              e.what());
    } catch (...) {
        // Catches what is not a std::exception, which carries no message to log.
        engine::log().Warning("cashBundlesManager: the refresh callback failed");
    }
}

void cashBundlesManager::showHideCashBundle(bool show) {
    engine::GameObject* canvas = canvasObject.Get();
    if (!canvas)
        return;
    canvas->SetActive(show);
    // An active canvas doesn't show an inactive child, so its first child is switched on as well.
    // Hiding leaves the child's own flag alone, and a canvas without children is just switched on.
    if (show && !canvas->children().empty())
        canvas->children().front()->SetActive(true);
}

void cashBundlesManager::hideCashBundle() {
    showHideCashBundle(false);
}
