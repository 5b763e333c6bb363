#pragma once
// The saved store of a run: a module of its engine, which the runner installs once it knows the
// data directory. Game code reaches it through the engine it runs in, so two engines in one
// process keep their own stores. Using it in an engine without a store is a programmer error and
// throws std::logic_error.
#include <memory>

#include "platform/engine/Engine.h"
#include "platform/prefs/PrefsStore.h"

namespace engine {

class Prefs final : public EngineModule {
  public:
    static int GetInt(Engine& engine, std::string_view key, int defaultValue = 0) {
        return Store(engine).GetInt(key, defaultValue);
    }
    static void SetInt(Engine& engine, std::string_view key, int value) {
        Store(engine).SetInt(key, value);
    }
    static bool HasKey(Engine& engine, std::string_view key) { return Store(engine).HasKey(key); }
    static void DeleteAll(Engine& engine) { Store(engine).DeleteAll(); }
    static std::vector<std::pair<std::string, int>> AllValues(Engine& engine) {
        return Store(engine).AllValues();
    }

    // Replaces the engine's store (closing the previous one); nullptr uninstalls.
    static void Install(Engine& engine, std::unique_ptr<PrefsStore> store);
    static bool Installed(Engine& engine);

  private:
    static PrefsStore& Store(Engine& engine);

    std::unique_ptr<PrefsStore> store_;
};

}  // namespace engine
