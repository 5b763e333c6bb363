#pragma once
// The process-wide store that game code reads and writes. The runner installs the real store at
// start-up; using Prefs before that is a programmer error and throws std::logic_error.
#include <memory>

#include "platform/prefs/PrefsStore.h"

namespace engine {

class Prefs {
  public:
    static int GetInt(std::string_view key, int defaultValue = 0) {
        return Store().GetInt(key, defaultValue);
    }
    static void SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
    static bool HasKey(std::string_view key) { return Store().HasKey(key); }
    static void DeleteAll() { Store().DeleteAll(); }
    static std::vector<std::pair<std::string, int>> AllValues() { return Store().AllValues(); }

    // Replaces the installed store (closing the previous one); nullptr uninstalls.
    static void Install(std::unique_ptr<PrefsStore> store) { installed_ = std::move(store); }
    static bool Installed() { return installed_ != nullptr; }

  private:
    static PrefsStore& Store() {
        if (!installed_)
            ThrowNotInstalled();
        return *installed_;
    }
    [[noreturn]] static void ThrowNotInstalled();

    static inline std::unique_ptr<PrefsStore> installed_;
};

}  // namespace engine
