/*
 * The splash is a coroutine, so Start returns at once and the timed steps run later.
 */
#include "menus/SplashScreen.h"

#include "menus/MenuActions.h"
#include "platform/engine/Engine.h"

void SplashScreen::Describe(engine::Fields<SplashScreen>& fields) {
    fields.Add("nextScene", &SplashScreen::nextScene)
        .Add("changeAfter", &SplashScreen::changeAfter);
}

void SplashScreen::Start() {
    StartCoroutine(ShowSplash());
}

engine::Routine SplashScreen::ShowSplash() {
    menus::ShowBanners(engine());
    co_await engine::WaitForSeconds(changeAfter);
    // Taken down before the load is requested, so the splash adverts are not left over the next
    // scene.
    menus::HideNativeRect(engine());
    menus::HideBanners(engine());
    engine().scenes().LoadScene(nextScene);
}
