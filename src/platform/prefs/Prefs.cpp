/*
 * Keeps one store per engine in a module that Install adds the first time and reuses afterwards. A
 * module whose store is null counts as not installed, so Store throws for it too.
 */
#include "platform/prefs/Prefs.h"

#include <stdexcept>

namespace engine {

void Prefs::Install(Engine& engine, std::unique_ptr<PrefsStore> store) {
    Prefs* prefs = engine.TryModule<Prefs>();
    if (!prefs)
        prefs = &engine.AddModule(std::make_unique<Prefs>());
    prefs->store_ = std::move(store);
}

bool Prefs::Installed(Engine& engine) {
    const Prefs* prefs = engine.TryModule<Prefs>();
    return prefs && prefs->store_;
}

PrefsStore& Prefs::Store(Engine& engine) {
    Prefs* prefs = engine.TryModule<Prefs>();
    if (!prefs || !prefs->store_)
        throw std::logic_error("engine::Prefs used in an engine without a store (Prefs::Install)");
    return *prefs->store_;
}

}  // namespace engine
