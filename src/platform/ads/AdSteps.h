#pragma once
// The scenario step `ad`: {"step": "ad", "network": "admob"|"unity", "format": "banner"|
// "interstitial"|"rewarded", "unit": optional unit id or placement, and any of "fill", "after",
// "duration", "viewer"}. It changes the inventory (AdInventory.h) for the loads and shows that
// follow.
namespace engine {
class ScenarioSteps;
}

namespace ads {

void AddAdSteps(engine::ScenarioSteps& steps);

}  // namespace ads
