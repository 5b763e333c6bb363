#pragma once
// The game's calls into cross promotion, for menus and levels. Each is skipped when its display
// is not in the engine's loaded scenes: cross promotion is optional, and the game goes on without
// it.
#include "sdk/crosspromo/CrossPromoBanner.h"
#include "sdk/crosspromo/CrossPromoClientController.h"
#include "sdk/crosspromo/ScreeName.h"

namespace crosspromo {

inline void ShowIcons(engine::Engine& engine, ScreeName screen) {
    if (CrossPromoClientController* icons = CrossPromoClientController::Instance(engine))
        icons->ShowIcons(screen);
}

inline void HideIcons(engine::Engine& engine) {
    if (CrossPromoClientController* icons = CrossPromoClientController::Instance(engine))
        icons->HideIcons();
}

// Hides the icons, then shows them laid out for `screen`, as a screen does when it opens.
inline void ShowIconsAfresh(engine::Engine& engine, ScreeName screen) {
    HideIcons(engine);
    ShowIcons(engine, screen);
}

inline void ShowCrossPromoBanner(engine::Engine& engine) {
    if (CrossPromoBanner* banner = CrossPromoBanner::Instance(engine))
        banner->ShowCrossPromoBanner();
}

inline void HideCrossPromoBanner(engine::Engine& engine) {
    if (CrossPromoBanner* banner = CrossPromoBanner::Instance(engine))
        banner->HideCrossPromoBanner();
}

}  // namespace crosspromo
