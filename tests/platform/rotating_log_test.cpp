/*
 * Appends lines to a RotatingLog and reads the files back, to check how it limits their size and
 * how it gets over a path it cannot write to. A line that cannot be written is dropped, and the
 * next Append tries the path again.
 */
#include "platform/analytics/rotating_log.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "tests/support/fixture.h"

namespace platform {
namespace {

using RotatingLogTest = engine::WorldTest;

// Gives an empty string if the file cannot be opened.
std::string Contents(const std::string& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), {}};
}

TEST_F(RotatingLogTest, KeepsTheNewestLinesInTwoFilesOfLimitedSize) {
    const std::string path = DataFolder() + "/log";
    // A new log for each line has to take the size so far from the disk. With a limit of 11 bytes,
    // "one" and "two" fill 8 with their line ends, and "three" would make it 14, so the file moves
    // to ".1". "three" and "four" fill exactly 11. "five" moves them in turn and pushes the first
    // two lines out.
    for (const char* line : {"one", "two", "three", "four", "five"}) RotatingLog(path, 11).Append(line);

    EXPECT_EQ(Contents(path + ".1"), "three\nfour\n");
    EXPECT_EQ(Contents(path), "five\n");
}

TEST_F(RotatingLogTest, ReportsAFailingDiskOnceAndResumes) {
    const std::string folder = DataFolder() + "/missing";
    RotatingLog log(folder + "/log", 100);
    log.Append("one");
    log.Append("two");
    std::filesystem::create_directory(folder);
    log.Append("three");

    EXPECT_EQ(Logged("Cannot write"), 1);
    EXPECT_EQ(Contents(folder + "/log"), "three\n");
}

TEST_F(RotatingLogTest, APipeOrAFolderInItsPlaceIsReportedOnceAndWaitedForByNoOne) {
    const std::string path = DataFolder() + "/log";
    const std::pair<std::function<void()>, const char*> oddFiles[] = {
        {[&] { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); }, "log is a pipe, not a file"},
        {[&] { std::filesystem::create_directory(path); }, "log is a folder, not a file"},
    };
    for (const auto& [make, message] : oddFiles) {
        make();
        // A new log each round, so that its one report is still to come. Opening a pipe to write
        // normally waits for a reader, and there is none: a log that did so would hang here.
        RotatingLog log(path, 100);
        log.Append("one");
        log.Append("two");
        std::filesystem::remove(path);
        log.Append("three");

        EXPECT_EQ(Logged(message), 1);
        EXPECT_EQ(Contents(path), "three\n");
        // Frees the name, as the next round could not make its folder over a file.
        std::filesystem::remove(path);
    }
}

}  // namespace
}  // namespace platform
