#include "platform/base/DataFile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/res/Assets.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// A file with another name is someone else's too: the game neither writes into it nor empties
// it (open(2)'s O_TRUNC would, before any check), but may read it or hold a lock on it.
TEST(DataFile, AFileWithAnotherNameIsNeitherWrittenNorEmptiedButMayBeRead) {
    testing_support::TempDir dir, other;
    other.Write("someone's.txt", "keep");
    fs::create_hard_link(other / "someone's.txt", dir / "kept.json");
    fs::create_hard_link(other / "someone's.txt", dir / "kept.json.new");
    const std::string linked = (dir / "kept.json").string();
    for (const int flags : {O_WRONLY | O_APPEND | O_CREAT, O_WRONLY | O_CREAT | O_TRUNC}) {
        SCOPED_TRACE(flags);
        try {
            ::close(engine::OpenDataFile(linked, flags));
            ADD_FAILURE() << "opened for writing";
        } catch (const engine::DataFileError& error) {
            EXPECT_EQ(std::string(error.what()),
                      linked + ": has 3 hard links, so another name shares what it holds");
        }
    }
    EXPECT_THROW(engine::WriteDataFileAtomically(linked, "new"), engine::DataFileError);
    EXPECT_EQ(engine::ReadDataFile(linked), "keep");
    EXPECT_EQ(engine::ReadFile((other / "someone's.txt").string()), "keep");
}

}  // namespace
