#include "menus/SplashScreen.h"

#include "platform/engine/Engine.h"

void SplashScreen::Describe(engine::Fields<SplashScreen>& fields) {
    fields.Add("nextScene", &SplashScreen::nextScene)
        .Add("changeAfter", &SplashScreen::changeAfter);
}

void SplashScreen::Start() {
    StartCoroutine(ShowSplash());
}

engine::Routine SplashScreen::ShowSplash() {
    co_await engine::WaitForSeconds(changeAfter);
    engine::scenes().LoadScene(nextScene);
}
