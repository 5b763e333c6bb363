#include "menus/MenuActions.h"

#include "sdk/analytics/LumoAnalyticsManager.h"

namespace menus {

void Show(const engine::Handle<engine::GameObject>& panel, bool on) {
    if (engine::GameObject* object = panel.Get())
        object->SetActive(on);
}

void Write(const engine::Handle<engine::Text>& label, std::string text) {
    if (engine::Text* target = label.Get())
        target->SetText(std::move(text));
}

void LogEvent(LumoAnalyticsEvent event) {
    if (LumoAnalyticsManager* analytics = LumoAnalyticsManager::Instance())
        analytics->LogEvent(event);
}

void LogEvent(LumoAnalyticsEvent event, int number) {
    if (LumoAnalyticsManager* analytics = LumoAnalyticsManager::Instance())
        analytics->LogEvent(event, number);
}

}  // namespace menus
