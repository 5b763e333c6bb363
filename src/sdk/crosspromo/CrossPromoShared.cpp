/*
 * Holds the small helpers through which the displays switch their panels, open store pages and
 * step through their lists; panels or managers that are absent are skipped.
 */
#include "sdk/crosspromo/CrossPromoShared.h"

#include "platform/ui/RectTransform.h"
#include "sdk/analytics/LumoAnalyticsManager.h"

namespace crosspromo {

void SetPanelScale(const engine::Handle<engine::GameObject>& panel, float scale) {
    engine::GameObject* object = panel.Get();
    if (engine::RectTransform* rect =
            object ? object->GetComponent<engine::RectTransform>() : nullptr)
        rect->SetLocalScale({scale, scale, scale});
}

void SetPanelActive(const engine::Handle<engine::GameObject>& panel, bool active) {
    if (engine::GameObject* object = panel.Get())
        object->SetActive(active);
}

void OpenStorePage(engine::Engine& engine, const std::string& event, const std::string& url) {
    if (LumoAnalyticsManager* analytics = LumoAnalyticsManager::Instance(engine))
        analytics->LogEvent(event);
    engine.app().OpenURL(url);
}

// A negative index is ruled out before the cast to the unsigned type. In a list of three, 2 stays
// 2, while -1 and 3 both give 0.
std::size_t PositionOf(int index, const std::vector<AppDetails>& apps) {
    return index >= 0 && static_cast<std::size_t>(index) < apps.size()
               ? static_cast<std::size_t>(index)
               : 0;
}

// The list must not be empty, or the remainder divides by zero. With three apps, 2 gives 0, and an
// out-of-range 7 counts as 0 and gives 1.
int NextIndex(int index, const std::vector<AppDetails>& apps) {
    return static_cast<int>((PositionOf(index, apps) + 1) % apps.size());
}

}  // namespace crosspromo
