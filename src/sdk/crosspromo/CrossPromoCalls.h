#pragma once
// The game's calls into cross promotion, for menus and levels. Each is skipped when its display
// is not in the loaded scenes: cross promotion is optional, and the game goes on without it.
#include "sdk/crosspromo/CrossPromoBanner.h"
#include "sdk/crosspromo/CrossPromoClientController.h"
#include "sdk/crosspromo/ScreeName.h"

namespace crosspromo {

inline void ShowIcons(ScreeName screen) {
    if (CrossPromoClientController* icons = CrossPromoClientController::Instance())
        icons->ShowIcons(screen);
}

inline void HideIcons() {
    if (CrossPromoClientController* icons = CrossPromoClientController::Instance())
        icons->HideIcons();
}

// Hides the icons, then shows them laid out for `screen`, as a screen does when it opens.
inline void ShowIconsAfresh(ScreeName screen) {
    HideIcons();
    ShowIcons(screen);
}

inline void ShowCrossPromoBanner() {
    if (CrossPromoBanner* banner = CrossPromoBanner::Instance())
        banner->ShowCrossPromoBanner();
}

inline void HideCrossPromoBanner() {
    if (CrossPromoBanner* banner = CrossPromoBanner::Instance())
        banner->HideCrossPromoBanner();
}

}  // namespace crosspromo
