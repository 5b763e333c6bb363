#pragma once
// The first scene's splash: banners up for `changeAfter` seconds of game time, then the native
// advert and banners down and the scene `nextScene` loaded.
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Routine.h"

class SplashScreen : public engine::Behaviour {
  public:
    static void Describe(engine::Fields<SplashScreen>& fields);

    void Start() override;

    std::string nextScene = "MainMenu";
    float changeAfter = 1;

  private:
    engine::Routine ShowSplash();
};
