#pragma once
// The cash store's controller: its confirmation panel, through which the wallet and the video
// rewards tell the player what they were given, and the store's own video offer of 100 cash.
#include <string>

#include "platform/base/Handle.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Text.h"

class IN_APP_GameCont : public engine::Behaviour {
  public:
    static void Describe(engine::Fields<IN_APP_GameCont>& f);

    // Hides the overlay and shows the confirmation panel with `msg`.
    void popup_dg(const std::string& msg);
    // The confirmation of video reward slot `v`: "100 CASH !" for 0, "1000 CASH !" for 1; any
    // other slot keeps the panel's previous text.
    void giveReward_VIDEOS(int v);
    void watchVideo();
    // The rewarded callback of watchVideo: pays only for a video watched to the end.
    void watchVideoResult(const std::string& result, const std::string& tag);
    void giveReward_ofVideo();

    engine::Handle<engine::GameObject> panelMain;
    engine::Handle<engine::GameObject> panelConfirmation;
    engine::Handle<engine::GameObject> blackOut;
    engine::Handle<engine::Text> confirmCash;

  private:
    void ShowConfirmation();
};
