/*
 * Exposes the domain as a scene field, finds the live root through the shared singleton lookup and
 * marks its node to survive loads at start.
 */
#include "sdk/core/LumoAllPluginsDonotDestroy.h"

#include "sdk/core/SceneSingleton.h"

void LumoAllPluginsDonotDestroy::Describe(engine::Fields<LumoAllPluginsDonotDestroy>& fields) {
    fields.Add("_domianNameURL", &LumoAllPluginsDonotDestroy::_domianNameURL);
}

LumoAllPluginsDonotDestroy* LumoAllPluginsDonotDestroy::instance(engine::Engine& engine) {
    return FindSceneSingleton<LumoAllPluginsDonotDestroy>(engine);
}

void LumoAllPluginsDonotDestroy::Start() {
    engine::DontDestroyOnLoad(gameObject());
}
