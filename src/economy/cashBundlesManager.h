#pragma once
// The cash wallet: one for the engine's run, on a root object that survives scene loads. It keeps a
// balance under the store key CASH_STR, credits video rewards, and after every change plays the
// coin sound, animates every registered cash display and calls the one refresh callback. It also
// opens and closes the cash store canvas and forwards the store's confirmation messages.
//
// The displays always show the progress store's "CTOTALCASH"; the wallet's balance is that one
// only when CASH_STR_ASSIGN is "CTOTALCASH" (the built-in default "PlayerCash" is a separate
// balance). Cash arithmetic saturates at the 32-bit limits instead of wrapping.
#include <string>
#include <vector>

#include "economy/noParDelegate.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Handle.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/InstanceSlot.h"

class IN_APP_GameCont;

class cashBundlesManager : public engine::Behaviour {
  public:
    static void Describe(engine::Fields<cashBundlesManager>& f);

    // The engine's wallet in use; null while there is none.
    static engine::Handle<cashBundlesManager>& instance(engine::Engine& engine) {
        return engine::InstanceSlot<cashBundlesManager>::Of(engine);
    }
    // The store key of every wallet operation of the engine's run; the wallet that started last
    // set it.
    static std::string& CASH_STR(engine::Engine& engine);
    static constexpr const char* kBuiltInCashKey = "PlayerCash";
    static noParDelegate& refreshDelegate(engine::Engine& engine);

    // Without a wallet these still store, but nothing refreshes.
    static void addCash(engine::Engine& engine, int cashi);
    static int getCash(engine::Engine& engine);
    static void setCash(engine::Engine& engine, int cashi);
    // Without a wallet these do nothing.
    static void showCashBundle(engine::Engine& engine);
    static void hideCashBundleS(engine::Engine& engine);
    static void popub_message(engine::Engine& engine, const std::string& msg);
    // Replaces any earlier callback; an empty one removes it.
    static void setRefreshDelegate(engine::Engine& engine, noParDelegate callback);

    void Awake() override;
    void Start() override;

    // Coin sound, animated refresh of every display, then the callback; a callback that throws
    // is ignored.
    void allRefreshes();
    // Shows the canvas with its first child (the store panel), or hides the canvas.
    void showHideCashBundle(bool show);
    void hideCashBundle();

    engine::Handle<engine::GameObject> canvasObject;
    // Cash of the video reward slots, by slot.
    std::vector<int> cashRewards_Videos{100, 1000};
    engine::Handle<engine::AudioSource> coinRefreshSound;
    std::string CASH_STR_ASSIGN = kBuiltInCashKey;
    engine::Handle<IN_APP_GameCont> InAppScript;

  private:
    static void Store(engine::Engine& engine, long long balance);
};
