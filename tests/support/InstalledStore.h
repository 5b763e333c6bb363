#pragma once
// A saved game on disk: a real SQLite store on a fresh file. The test reads and writes the file
// through a connection of its own (also before any engine exists), and InstallIn gives an
// engine its own store on the same file; a write through one is read by the other at once.
#include <memory>

#include "platform/prefs/Prefs.h"
#include "platform/prefs/SqlitePrefsStore.h"
#include "support/TempDir.h"

class InstalledStore {
  public:
    InstalledStore() = default;
    InstalledStore(const InstalledStore&) = delete;
    InstalledStore& operator=(const InstalledStore&) = delete;

    void InstallIn(engine::Engine& engine) const {
        engine::Prefs::Install(engine, std::make_unique<engine::SqlitePrefsStore>(File()));
    }
    std::filesystem::path File() const { return dir_ / engine::SqlitePrefsStore::kFileName; }

    int GetInt(std::string_view key, int defaultValue = 0) {
        return saved_.GetInt(key, defaultValue);
    }
    void SetInt(std::string_view key, int value) { saved_.SetInt(key, value); }
    bool HasKey(std::string_view key) { return saved_.HasKey(key); }
    void DeleteAll() { saved_.DeleteAll(); }
    std::vector<std::pair<std::string, int>> AllValues() { return saved_.AllValues(); }

  private:
    testing_support::TempDir dir_;
    engine::SqlitePrefsStore saved_{File()};
};
