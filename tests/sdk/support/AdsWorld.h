#pragma once
// A first scene with the SDK whose ads configuration is a given document (served by the packaged
// fallback: the server's connection is refused), and the desktop ad networks run by a given
// inventory. The base document switches ads on with one identifier per unit: AdMob application
// "app", banners "b1" and "b2", interstitial units "i" and "ih" (high), rewarded "r", native
// rectangle "n", Unity Ads game "u"; banner 1 at TopLeft, banner 2 at TopRight and the native
// rectangle at BottomLeft, each with ["Admob"]; no placements.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/LoopbackPort.h"
#include "support/SdkWorld.h"

namespace sdktest {

class AdsWorld {
  public:
    using Json = nlohmann::ordered_json;

    // `patch` changes the base document; `inventory` is an ad inventory document; `dataDir`, when
    // given, is the game's data directory; `analytics` adds the analytics manager (with the
    // packaged analytics document).
    explicit AdsWorld(const std::function<void(Json&)>& patch = {},
                      const std::string& inventory = "{}", const std::string& dataDir = "",
                      bool analytics = false);

    static Json BaseDocument();

    SdkWorld& sdk() { return *sdk_; }
    LumoAdsManager& ads() { return sdk_->ads(); }
    void Run(double seconds) { sdk_->world().Run(seconds); }

    // Lines of the ads manager since the last Mark(), without the "LumoAdsManager: " reporter:
    // the set-up's lines right after loading.
    std::vector<std::string> Lines() const;
    // The ad clients' trace lines since the last Mark(), as "network format unit event" plus
    // " position", " result" or " message" when the line has one.
    std::vector<std::string> AdEvents() const;
    // Whether the native alert said there is no rewarded video since the last Mark().
    bool AlertShown() const;
    void Mark();

  private:
    LoopbackPort refused_ = LoopbackPort::Refusing();
    std::unique_ptr<SdkWorld> sdk_;
    std::size_t logMark_ = 0;
    std::size_t traceMark_ = 0;
};

// A rewarded callback that counts its calls and checks what it is given.
struct RewardCounter {
    std::shared_ptr<int> paid = std::make_shared<int>(0);
    OnRewardedComplete Callback() const;
};

}  // namespace sdktest
