// Every menu screen, as a player first sees it at 1280 x 720: no button lies over another button
// or over a text that is not its own label, so nothing a player reads or presses is hidden.
#include <string>
#include <vector>

#include "menus/MenuTest.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiLayout.h"

namespace {

struct Placed {
    engine::GameObject* object;
    engine::ScreenRect rect;
    bool button;
};

bool IsWithin(const engine::GameObject& object, const engine::GameObject& ancestor) {
    for (const engine::GameObject* at = &object; at; at = at->parent()) {
        if (at == &ancestor)
            return true;
    }
    return false;
}

bool InsideAButton(const engine::GameObject& object) {
    for (const engine::GameObject* at = object.parent(); at; at = at->parent()) {
        if (at->GetComponent<engine::Button>())
            return true;
    }
    return false;
}

// Overlap of more than a pixel each way, so boxes that only touch pass.
bool Overlap(const engine::ScreenRect& a, const engine::ScreenRect& b) {
    const float across = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const float down = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return across > 1 && down > 1;
}

class ScreenLayout : public MenuTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ScreenLayout, NoButtonCoversAnotherButtonOrAText) {
    StartGame();
    const std::string panel = std::string("Canvas/") + GetParam();
    Object("Canvas/MainMenu").SetActive(false);
    Object(panel).SetActive(true);
    Frames(1);

    std::vector<Placed> placed;
    engine::UiLayout(1280, 720).Walk({&Object(panel)}, [&](const engine::UiNode& node) {
        const bool button = node.object->GetComponent<engine::Button>() != nullptr;
        const bool text = node.object->GetComponent<engine::Text>() != nullptr;
        if (button || (text && !InsideAButton(*node.object)))
            placed.push_back({node.object, node.rect, button});
    });
    for (std::size_t i = 0; i < placed.size(); ++i) {
        for (std::size_t j = i + 1; j < placed.size(); ++j) {
            const Placed& a = placed[i];
            const Placed& b = placed[j];
            if (!a.button && !b.button)
                continue;
            if (IsWithin(*a.object, *b.object) || IsWithin(*b.object, *a.object))
                continue;
            EXPECT_FALSE(Overlap(a.rect, b.rect))
                << a.object->name() << " and " << b.object->name() << " overlap on " << panel;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenLayout,
                         ::testing::Values("MainMenu", "GameModes", "VehicleSelection",
                                           "TrackSelection", "LevelSelection", "Settings"));

}  // namespace
