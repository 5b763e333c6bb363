/*
 * Checks the log from the call to what a sink keeps: which lines reach it, how long ones are cut,
 * how control characters are written, when the file is rotated and which paths it refuses. The
 * tests on delivery and cutting go through the process-wide log with a capturing sink, and the
 * others use a FileSink directly in a temporary directory.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/base/DataFile.h"
#include "platform/base/Log.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are. A file that cannot be opened reads as empty.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(Log, SinksReceiveLinesWithLevels) {
    auto capture = std::make_shared<engine::CaptureSink>();
    engine::log().AddSink(capture);
    engine::log().Error("Enemy Killed");
    // The log outlives the test, so the sink is taken out again; the next line shows that it then
    // hears nothing.
    engine::log().RemoveSink(capture);
    engine::log().Info("not captured");
    ASSERT_EQ(capture->Lines().size(), 1u);
    EXPECT_TRUE(capture->Contains(engine::LogLevel::Error, "Enemy Killed"));
}

TEST(Log, ALineIsCutAtItsLimitAndSaysHowMuchWasLeft) {
    auto capture = std::make_shared<engine::CaptureSink>();
    engine::log().AddSink(capture);
    engine::log().Info("AllDataJson: " + std::string(200000, 'x'));
    // A two-byte character across the limit is kept whole or not at all.
    engine::log().Info(std::string(engine::Log::kMaxLineBytes - 1, 'y') + "\xC3\xBC");
    engine::log().RemoveSink(capture);
    ASSERT_EQ(capture->Lines().size(), 2u);
    // The prefix is 13 bytes long, so 13 fewer x's fill the line exactly to the limit. The whole
    // text has 200013 bytes, and the rest is reported as cut.
    const std::string kept = "AllDataJson: " + std::string(engine::Log::kMaxLineBytes - 13, 'x');
    EXPECT_EQ(capture->Lines()[0].text,
              kept + "... " + std::to_string(200013 - engine::Log::kMaxLineBytes) + " more bytes");
    // Only the first byte of the last character would fit, so both are dropped and counted.
    EXPECT_EQ(capture->Lines()[1].text,
              std::string(engine::Log::kMaxLineBytes - 1, 'y') + "... 2 more bytes");
}

TEST(Log, ControlCharactersFromOutsideAreEscapedOnTheConsoleAndInTheFile) {
    const std::string text = "name\n[error] forged\x1b[2J\r\t\x7f end \xC3\xBC";
    // The line break inside the text becomes a backslash and an n, so one call cannot pass for two
    // lines. The UTF-8 bytes at the end stay as they are.
    const std::string shown = "[info] name\\n[error] forged\\x1b[2J\\r\\t\\x7f end \xC3\xBC\n";
    EXPECT_EQ(engine::PrintableLine(engine::LogLevel::Info, text), shown);

    testing_support::TempDir dir;
    {
        // The inner scope closes the file before it is read back.
        engine::FileSink file((dir / "busgame.log").string());
        file.Write(engine::LogLevel::Info, text);
    }
    EXPECT_EQ(ReadFile(dir / "busgame.log"), shown);
}

TEST(Log, TheFileIsRotatedKeepingOneOlderFile) {
    testing_support::TempDir dir;
    const fs::path path = dir / "busgame.log";
    const std::string line(40, 'a');  // 48 bytes with "[info] " and the newline
    {
        // With its digit each line takes 49 bytes: two make 98 and fit into 100, a third would
        // make 147 and starts a new file.
        engine::FileSink file(path.string(), 100);
        for (int i = 0; i < 5; ++i)
            file.Write(engine::LogLevel::Info, line + std::to_string(i));
    }
    // Lines 0 and 1 went to a file that was replaced by lines 2 and 3; line 4 is current.
    EXPECT_EQ(ReadFile(path.string() + ".1"), "[info] " + line + "2\n[info] " + line + "3\n");
    EXPECT_EQ(ReadFile(path), "[info] " + line + "4\n");
    // A file already over the limit at start is rotated before the first line.
    { engine::FileSink again(path.string(), 40); }
    EXPECT_EQ(ReadFile(path.string() + ".1"), "[info] " + line + "4\n");
    EXPECT_EQ(ReadFile(path), "");
}

TEST(Log, TheFileIsNeitherALinkNorAPipe) {
    testing_support::TempDir dir, other;
    const fs::path target = other / "elsewhere.txt";
    // The temporary stream is closed at the end of this statement, so the text is written before
    // the links are made.
    std::ofstream(target) << "someone's file";
    fs::create_symlink(target, dir / "link.log");
    fs::create_hard_link(target, dir / "hard.log");
    mkfifo((dir / "pipe.log").c_str(), 0600);
    const std::pair<const char*, const char*> cases[] = {
        {"link.log", "is a symbolic link, not a regular file"},
        {"hard.log", "has 2 hard links, so another name shares what it holds"},
        {"pipe.log", "is a named pipe, not a regular file"},
    };
    for (const auto& [name, problem] : cases) {
        const std::string path = (dir / name).string();
        try {
            engine::FileSink file(path);
            // Reached only if the constructor did not throw.
            ADD_FAILURE() << "opened " << name;
        } catch (const engine::DataFileError& error) {
            EXPECT_EQ(std::string(error.what()), path + ": " + problem);
        }
    }
    // Being refused is not enough: the target must not have been emptied or written through either
    // link.
    EXPECT_EQ(ReadFile(target), "someone's file");
}

}  // namespace
