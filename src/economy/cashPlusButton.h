#pragma once
// A cash display: a label showing the progress store's total cash as the number and "$"
// (1500 reads 1500$), registered so that the wallet can refresh every display at once. It also
// carries the handlers of the small buttons beside it: open the cash store, and a rewarded video
// for 100 cash.
//
// A registered display shows the current total whenever it is switched on; an animated refresh
// of a display that is switched off just writes the total.
#include <string>
#include <vector>

#include "platform/base/Handle.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Text.h"

class cashPlusButton : public engine::Behaviour {
  public:
    static void Describe(engine::Fields<cashPlusButton>& f);

    // The engine's registered displays; a destroyed one stays until the next registration and
    // is skipped.
    static std::vector<engine::Handle<cashPlusButton>>& instances(engine::Engine& engine);
    static void refreshSt(engine::Engine& engine, bool animate);
    // Purges destroyed displays of its engine, then appends `display` unless it is listed already.
    static void addInList(cashPlusButton& display);

    void Awake() override;
    void OnEnable() override;
    void OnApplicationQuit() override;

    // Without animation the label becomes the total at once. With it, the label shows the total
    // at once too, and after 2.7 s counts from its old amount up (or down) to the total.
    void refreshCash(bool animate);
    void zCashBundles();
    void zWatchVideo();
    // The rewarded callback of zWatchVideo: pays only for a video watched to the end.
    void zWatchVideoResult(const std::string& result, const std::string& tag);
    // Credits 100 cash and shows message_to_show ("100 cash!" when empty) in the store.
    void giveReward();
    void panelOff();

    bool dontAddInRefreshList = false;
    engine::Handle<engine::Text> cashText;
    std::string message_to_show;
    engine::Handle<engine::GameObject> popup_confirmation;

  private:
    engine::Routine incWithAnim(int prevCash, int newCash);
    void Show(int cash);
};
