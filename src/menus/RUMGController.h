#pragma once
// The rate-us panel (opens the game's page in the app store) and the more-games panel (opens the
// developer's store page, `androidMoregames`, set in the scene).
#include <string>

#include "platform/base/Handle.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

class RUMGController : public engine::Behaviour {
  public:
    static void Describe(engine::Fields<RUMGController>& fields);

    void openMoreGamesPannel();
    void moreGamesYes();
    void moreGamesNo();
    void moreApps();
    void openRateUsPannel();
    void rateUsYes();
    void rateUs();
    void rateUsNo();

    engine::Handle<engine::GameObject> rateUsPannel;
    engine::Handle<engine::GameObject> moreGamesPannel;
    std::string IOSAppId = "IOSAppId";
    std::string androidMoregames;
    std::string IOSMoregames;
};
