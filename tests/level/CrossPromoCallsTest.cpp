// The level's calls into cross promotion, with the game's cross-promotion objects in the scene:
// the icons follow the objective, the pause panel and the next level; the banner goes with the
// result panel.
#include <gtest/gtest.h>

#include "level/GameplayTest.h"
#include "platform/ui/RectTransform.h"
#include "sdk/crosspromo/CrossPromoBanner.h"
#include "sdk/crosspromo/CrossPromoClientController.h"
#include "support/ShippedScene.h"

namespace {

engine::RectTransform& Panel(const engine::Handle<engine::GameObject>& panel) {
    return *panel->GetComponent<engine::RectTransform>();
}

TEST_F(GameplayTest, LevelShowsAndHidesTheCrossPromotionWithItsScreens) {
    Play(0, [](Json& scene) {
        // First, as if created by the first scene long before the level.
        scene["objects"].insert(scene["objects"].begin(),
                                testing_support::ShippedSceneObject("Splash", "CrossPromotion"));
    });
    engine::RectTransform& icons =
        Panel(CrossPromoClientController::Instance(world().engine())->_CrossPromoPannel);
    engine::RectTransform& banner =
        Panel(CrossPromoBanner::Instance(world().engine())->_CrossPromoPannel);
    const engine::Vector2 gameplay{560, 170};
    const engine::Vector2 loading{0, -190};

    struct Step {
        const char* name;
        std::function<void()> action;
        float iconScale;
        engine::Vector2 iconPosition;
        float bannerScale;
    };
    const Step steps[] = {
        {"the start objective", [] {}, 0, gameplay, 0},
        {"closing it", [this] { CloseObjective(); }, 1, gameplay, 0},
        {"pause", [this] { Ui().BTNclickGamePause(); }, 0, gameplay, 1},
        {"resume", [this] { Ui().BTNclickResumeGame(); }, 1, gameplay, 0},
        {"the result panel", [this] { Ui().ChangeSpriteAndText("t", "m", nullptr, 1, 0); }, 1,
         gameplay, 1},
        {"next level", [this] { Ui().BTNclickNextlevel(); }, 1, loading, 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.action();
        EXPECT_EQ(icons.localScale().x, step.iconScale);
        EXPECT_EQ(icons.anchoredPosition(), step.iconPosition);
        EXPECT_EQ(banner.localScale().x, step.bannerScale);
    }
}

}  // namespace
