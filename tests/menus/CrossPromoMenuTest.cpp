// The menus' calls into cross promotion on the shipped scenes: the icons laid out for the main
// menu, hidden on Play, and laid out for the loading screen when a level starts.
#include <string>

#include "menus/MenuTest.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSteps.h"
#include "sdk/crosspromo/CrossPromoClientController.h"

namespace {

TEST_F(MenuTest, TheMenusShowAndHideTheCrossPromotionIcons) {
    StartGame();
    CrossPromoClientController& icons = *CrossPromoClientController::Instance(world().engine());
    const engine::RectTransform& panel =
        *icons._CrossPromoPannel->GetComponent<engine::RectTransform>();
    EXPECT_EQ(panel.localScale().x, 1);
    EXPECT_EQ(panel.anchoredPosition(), (engine::Vector2{-540, 250}));
    EXPECT_TRUE(icons._hideButton->activeSelf());

    ASSERT_TRUE(Click("Canvas/MainMenu/PlayBtn"));
    EXPECT_EQ(panel.localScale().x, 0);

    // Read before the frame that loads the level, whose start lays them out for gameplay.
    ASSERT_TRUE(engine::ClickAt(world().engine(), "Canvas/LevelSelection/LeftPage/Level1"));
    EXPECT_EQ(panel.localScale().x, 1);
    EXPECT_EQ(panel.anchoredPosition(), (engine::Vector2{0, -190}));
    EXPECT_FALSE(icons._hideButton->activeSelf());
}

}  // namespace
