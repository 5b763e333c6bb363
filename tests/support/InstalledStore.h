#pragma once
// Installs a real SQLite store on a fresh file as the process's Prefs, and uninstalls it again.
#include <memory>

#include "platform/prefs/Prefs.h"
#include "platform/prefs/SqlitePrefsStore.h"
#include "support/TempDir.h"

class InstalledStore {
  public:
    InstalledStore() { engine::Prefs::Install(std::make_unique<engine::SqlitePrefsStore>(File())); }
    ~InstalledStore() { engine::Prefs::Install(nullptr); }
    InstalledStore(const InstalledStore&) = delete;
    InstalledStore& operator=(const InstalledStore&) = delete;

    std::filesystem::path File() const { return dir_ / engine::SqlitePrefsStore::kFileName; }

  private:
    testing_support::TempDir dir_;
};
