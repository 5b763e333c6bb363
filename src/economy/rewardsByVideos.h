#pragma once
// The cash store's video reward slots, beside the store controller on the same object:
//   slot 0, a free claim of the wallet's first reward, once per installation;
//   slot 1, one payment of the second reward for every 3 watched videos;
//   slot 2, like slot 1 with 6 (its counter starts absent, so its first video pays).
// Slot i pays entry i of the wallet's cashRewards_Videos; a slot without an entry (or with no
// wallet) counts and pays nothing. Everything is kept in the store; the labels are rebuilt from
// it when the scene starts and after every counted video.
#include <string>
#include <vector>

#include "platform/base/Handle.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

class rewardsByVideos : public engine::Behaviour {
  public:
    static void Describe(engine::Fields<rewardsByVideos>& f);

    void Start() override;

    // Slot 0 claims while unclaimed; any other slot asks for a video.
    void functionVideo(int i);
    void watchVideoTime(int i);
    // The rewarded callback of watchVideoTime(i): counts only a video watched to the end.
    void videoResult(int i, const std::string& result, const std::string& tag);
    void resumeFromVideo(int i);
    // Marks the first run done and starts slot 1's counter at 3, once per installation.
    void oneTimeOnly();

    // 1, slot 1's counter, 0; rebuilt on every refresh.
    std::vector<int> arrayIntVids;
    // The first is the claim button.
    std::vector<engine::Handle<engine::Button>> buttons;
    // The claim button's label, then slot 1's.
    std::vector<engine::Handle<engine::Text>> texts_;

  private:
    void Refresh();
    std::string CounterKey(int i) const;

    std::string ppVids = "ppVids";
};
