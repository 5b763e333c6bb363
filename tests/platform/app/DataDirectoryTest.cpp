/*
 * Covers choosing, creating and locking the folder for saved data. Resolve picks a path from the
 * explicit argument or the environment, Open also creates it, Prepare makes a given path usable or
 * throws, and DataDirectoryLock keeps a second game out for as long as it lives. The environment
 * belongs to the whole process, so tests change it only through ScopedEnv, which puts it back.
 */
#include "platform/app/DataDirectory.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "support/TempDir.h"

namespace {

using engine::DataDirectory;
namespace fs = std::filesystem;

// Sets or clears an environment variable for one scope.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Copied into a string, because setenv may invalidate the pointer that getenv returned.
        if (const char* old = std::getenv(name))
            old_ = old;
        // A null value removes the variable, which differs from setting it to an empty text.
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }
    // A copy would restore the variable a second time.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    // Only the pointer is kept, so the text must outlive this object, as the literals used here
    // do.
    const char* name_;
    // Empty when the variable was not set before, so the destructor removes it again.
    std::optional<std::string> old_;
};

TEST(DataDirectory, ResolvesTheExplicitDirThenXdgThenHome) {
    // The explicit folder is used as given, without the identifier. An XDG_DATA_HOME that is
    // unset, empty or relative is passed over in favour of .local/share under HOME.
    const struct {
        const char* explicitDir;
        const char* xdg;
        const char* home;
        const char* expected;
    } cases[] = {
        {"/data/run1", "/xdg", "/home/p", "/data/run1"},
        {"", "/xdg", "/home/p", "/xdg/com.lumo.busmissions"},
        {"", nullptr, "/home/p", "/home/p/.local/share/com.lumo.busmissions"},
        {"", "", "/home/p", "/home/p/.local/share/com.lumo.busmissions"},
        {"", "relative/xdg", "/home/p", "/home/p/.local/share/com.lumo.busmissions"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(DataDirectory::Resolve(c.explicitDir, "com.lumo.busmissions"),
                  fs::path(c.expected));
    }
}

TEST(DataDirectory, ResolveFailsWithoutAnyBaseOrWithABadIdentifier) {
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    ScopedEnv home("HOME", nullptr);
    EXPECT_THROW(DataDirectory::Resolve("", "com.lumo.busmissions"), std::runtime_error);
    // Gives a usable base, so the failures below come from the identifier. It is destroyed before
    // the outer HOME guard, and the original value comes back last.
    ScopedEnv realHome("HOME", "/home/p");
    // None of these names a single folder below the base.
    for (const char* identifier : {"", "..", "a/b"}) {
        EXPECT_THROW(DataDirectory::Resolve("", identifier), std::runtime_error) << identifier;
    }
}

TEST(DataDirectory, OpenCreatesMissingParentsAndLeavesNoProbe) {
    testing_support::TempDir temp;
    const fs::path dir = temp / "a" / "b" / "data";
    EXPECT_EQ(DataDirectory::Open(dir.string(), "com.lumo.busmissions"), dir);
    EXPECT_TRUE(fs::is_directory(dir));
    // Nothing that Open may write to test the folder is left behind.
    EXPECT_TRUE(fs::is_empty(dir));
    DataDirectory::Prepare(dir);  // an existing directory is fine
}

TEST(DataDirectory, AnUnusablePathIsAnErrorNamingIt) {
    testing_support::TempDir temp;
    const fs::path file = temp / "file";
    std::ofstream(file) << "x";
    // One path is a file itself and the other lies below a file, so neither can become a folder.
    for (const fs::path& dir : {file, file / "data"}) {
        try {
            DataDirectory::Prepare(dir);
            ADD_FAILURE() << "accepted " << dir;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(dir.string()), std::string::npos)
                << error.what();
        }
    }
}

TEST(DataDirectory, OneGameAtATime) {
    testing_support::TempDir temp;
    {
        // Held until the end of the block. The second lock must fail even within the same process.
        engine::DataDirectoryLock first(temp.path());
        try {
            engine::DataDirectoryLock second(temp.path());
            ADD_FAILURE() << "two games share " << temp.path();
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(std::string(error.what()), "another game is using " + temp.path());
        }
    }
    // Succeeds only if the first lock was released by its destructor.
    engine::DataDirectoryLock afterwards(temp.path());
}

}  // namespace
