// The store opener on any file, garbage and truncated databases included: it opens the file or
// moves it aside, and the opened store reads and writes.
#include <filesystem>
#include <stdexcept>

#include "FuzzAssets.h"
#include "platform/prefs/SqlitePrefsStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(fuzzing::AssetsDir()) / "store";
    std::error_code ignored;
    fs::remove_all(dir, ignored);
    const fs::path file = fuzzing::WriteAsset("store/prefs.sqlite", fuzzing::AsText(data, size));
    try {
        engine::SqlitePrefsStore store(file);
        store.GetInt("CTOTALCASH", 0);
        store.HasKey("CUNLOCKEDLEVELS");
        store.AllValues();
        store.SetInt("CTOTALCASH", 250);
        if (store.GetInt("CTOTALCASH", 0) != 250)
            __builtin_trap();
    } catch (const std::runtime_error&) {
    }
    return 0;
}
