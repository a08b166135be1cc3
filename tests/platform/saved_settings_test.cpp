/*
 * Puts SqliteSettings through restarts, kills, damaged files, full or read-only disks and odd
 * files in its way, all on real files in the data folder. Values set in a frame are saved together
 * when the frame is stepped, while a flush also empties the log and renews the backup copy.
 * Trouble during play is logged once and saving is tried again as frames go by, whereas odd files
 * found at the start are refused with a SaveError. SaveFile::Read looks at the file itself, past
 * the values in memory.
 */
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <sqlite3.h>

#include "platform/settings/sqlite_settings.h"
#include "tests/support/fixture.h"
#include "tests/support/full_disk.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using engine::FullDisk;

/// Takes the right to write to a folder and its files away for as long as it lives.
class ReadOnlyDisk {
public:
    explicit ReadOnlyDisk(std::string folder) : _folder(std::move(folder)) {
        // Comes before the change of user, who could not change the permissions of files owned by
        // another.
        Permit(0555);
        // Root may write anywhere.
        if (_user == 0) std::ignore = seteuid(Nobody);
    }
    // The reverse order of the constructor: the old user has to be back before the permissions can
    // be restored.
    ~ReadOnlyDisk() {
        std::ignore = seteuid(_user);
        Permit(0755);
    }

private:
    static constexpr uid_t Nobody = 65534;

    // Covers the files directly in the folder, not those in folders below. The folder's own mode
    // decides whether files can be made or removed in it, and a file's mode whether it can be
    // written.
    void Permit(int mode) const {
        fs::permissions(_folder, fs::perms(mode));
        for (const auto& file : fs::directory_iterator(_folder)) fs::permissions(file, fs::perms(mode));
    }

    std::string _folder;
    // Set before the constructor's body runs, so it holds the user from before the change.
    uid_t _user = geteuid();
};

class SavedSettingsTest : public engine::WorldTest {
protected:
    SavedSettingsTest() { Restart(); }

    // The old settings are gone before the new ones open the folder, since two at a time are
    // refused. Closing them saves what was set and not yet stepped.
    void Restart() {
        settings.reset();
        settings.emplace(DataFolder());
    }

    /// Plays frames that each move one coin between two keys, in a process that is killed after `frames` or a few more.
    void PlayUntilKilled(int frames) {
        // An SQLite connection must not be carried into a forked process, so the parent closes its
        // own and the child opens another.
        settings.reset();
        int signal[2];
        ASSERT_EQ(pipe(signal), 0);
        const pid_t child = fork();
        if (child == 0) {
            Restart();
            for (int frame = 0;; ++frame) {
                // Sent at the start of this frame, so as many as `frames` whole ones are already
                // stepped. _exit leaves without running the destructors and the test's clean-up a
                // second time in the child.
                if (frame == frames && write(signal[1], "!", 1) != 1) _exit(1);
                // The two counters are written on either side of a long text, so a frame saved in
                // part would show as a sum other than zero.
                settings->SetInt("Money", settings->GetInt("Money") - 1);
                settings->SetString("Padding", std::string(5000, char('a' + frame % 26)));
                settings->SetInt("Pieces", settings->GetInt("Pieces") + 1);
                // Now and then a flush comes on top of the frame's own save, at frames 6, 13 and
                // so on. Both counters are set by then.
                if (frame % 7 == 6) settings->Flush();
                Step();
            }
        }
        // With its own writing end closed, the parent reads an end of file if the child dies
        // early, rather than waiting for good.
        close(signal[1]);
        char ready = 0;
        EXPECT_EQ(read(signal[0], &ready, 1), 1);
        // SIGKILL cannot be caught, so nothing in the child gets to save or close on the way out.
        kill(child, SIGKILL);
        // The child has to be gone before the caller opens the same folder.
        waitpid(child, nullptr, 0);
        close(signal[0]);
    }

    std::string path = DataFolder() + "/save.db";
    std::optional<SqliteSettings> settings;
};

TEST_F(SavedSettingsTest, ARestartReadsEverythingBack) {
    // The length is given because the text holds a zero byte, at which it would otherwise end. The
    // ü takes two of the 13 bytes. As key and as value, its quotes, semicolon and dashes would
    // upset any SQL put together from text.
    const std::string awkward("it's \"ü\"\0;--", 13);
    settings->SetInt("Money", -2147483647);
    settings->SetFloat("Score", 0.1f);
    settings->SetString(awkward, awkward);
    // Must come back as text, not as the number 7.
    settings->SetString("Digits", "007");
    settings->SetInt("Gone", 1);
    // Saves "Gone", so that the deletion has to remove a stored value and not just one still in
    // memory.
    Step();
    settings->DeleteKey("Gone");
    Restart();

    EXPECT_EQ(settings->GetInt("Money"), -2147483647);
    EXPECT_EQ(settings->GetFloat("Score"), 0.1f);
    EXPECT_EQ(settings->GetString(awkward), awkward);
    EXPECT_EQ(settings->GetString("Digits"), "007");
    EXPECT_FALSE(settings->HasKey("Gone"));
}

TEST_F(SavedSettingsTest, AValueOfTheWrongTypeReadsAsItsDefaultAndIsLoggedOnce) {
    // The INSERT below needs the settings table in the file, and no other connection in its way.
    settings->Flush();
    settings.reset();
    sqlite3* database = nullptr;
    sqlite3_open(path.c_str(), &database);
    // 1 << 40 is a good integer for SQLite, but too large for the int that GetInt returns.
    sqlite3_exec(database,
                 "INSERT INTO settings VALUES ('Text', 'many'), ('Huge', 1 << 40), ('Blob', x'00'), ('Good', 5)",
                 nullptr, nullptr, nullptr);
    sqlite3_close(database);
    Restart();

    // "Text" is read twice, so four reads make three log lines.
    for (const char* key : {"Text", "Huge", "Blob", "Text"}) EXPECT_EQ(settings->GetInt(key, 3), 3) << key;
    EXPECT_EQ(Logged("is not an integer"), 3);
    EXPECT_EQ(settings->GetFloat("Good"), 5);
}

TEST_F(SavedSettingsTest, AKilledGameLeavesWholeFramesOnly) {
    int piecesBefore = 0;
    for (int frames = 0; frames < 20; ++frames) {
        PlayUntilKilled(frames);
        Restart();
        const int pieces = settings->GetInt("Pieces");
        // Both start at 0 and each frame moves one coin, so after five frames they stand at -5 and
        // 5.
        ASSERT_EQ(settings->GetInt("Money"), -pieces);
        // The child may finish more frames between its signal and the kill, hence no exact number.
        // The first three rounds add at least 0 + 1 + 2 = 3 pieces.
        ASSERT_GE(pieces, piecesBefore + frames);
        piecesBefore = pieces;
    }
    EXPECT_EQ(Logged("damaged"), 0);
}

TEST_F(SavedSettingsTest, TheLogStaysSmallWhileThePlayerPlaysAndIsEmptiedByAFlush) {
    // A disk with less room than the log can grow to would refuse the save for good.
    constexpr std::uintmax_t LargestLog = 400 << 10;
    std::uintmax_t largest = 0;
    for (int frame = 0; frame < 3000; ++frame) {
        settings->SetInt("Money", frame);
        // The text goes through 0, 3000 and 6000 characters, so frames of different sizes reach
        // the log.
        settings->SetString("Padding", std::string(frame % 3 * 3000, 'a'));
        Step();
        largest = std::max(largest, fs::file_size(path + "-wal"));
    }
    EXPECT_LE(largest, LargestLog);
    settings->Flush();
    // The flush copies the log into the file and cuts it to nothing, so it takes no room on the
    // disk.
    EXPECT_EQ(fs::file_size(path + "-wal"), 0u);
    Restart();
    EXPECT_EQ(settings->GetInt("Money"), 2999);
}

TEST_F(SavedSettingsTest, ADamagedSaveIsKeptAndTheLastGoodCopyRestored) {
    // A text in place of the file, an empty file, one cut off in the middle of its second 4096
    // bytes, and one whose start is whole but whose next 4096 bytes are overwritten.
    const std::function<void()> damages[] = {
        [&] { std::ofstream(path) << "not a database, but long enough to be taken for the start of one"; },
        [&] { fs::resize_file(path, 0); },
        [&] { fs::resize_file(path, 5000); },
        [&] { std::fstream(path).seekp(4096) << std::string(4096, 'x'); },
    };
    int round = 0;
    for (const auto& damage : damages) {
        SCOPED_TRACE(++round);
        // A different amount each round tells this round's copy from an older one. The flush makes
        // that copy.
        settings->SetInt("Money", round);
        settings->Flush();
        settings.reset();
        damage();
        // Taken before the restart, which moves the damaged file away.
        const auto damagedSize = fs::file_size(path);

        Restart();
        // The second start must find the restored save good: it adds no log line and sets no
        // further file aside.
        Restart();
        EXPECT_EQ(settings->GetInt("Money"), round);
        EXPECT_EQ(Logged("the last good copy is restored"), round);
        // The number rises with each damaged save, so those kept earlier are not overwritten.
        EXPECT_EQ(fs::file_size(path + ".damaged-" + std::to_string(round)), damagedSize);
    }
}

TEST_F(SavedSettingsTest, ADamagedSaveWithoutACopyIsKeptAndANewGameStarts) {
    settings.reset();
    std::ofstream(path) << "rubbish";
    Restart();
    // The new game must be able to save where the rubbish was.
    settings->SetInt("Money", 1);
    Restart();

    EXPECT_EQ(Logged("no good copy"), 1);
    EXPECT_EQ(fs::file_size(path + ".damaged-1"), 7u);
    EXPECT_EQ(settings->GetInt("Money"), 1);
}

TEST_F(SavedSettingsTest, AFullDiskIsReportedOnceAndSavingResumes) {
    settings->SetInt("Money", 1);
    Step();
    {
        const FullDisk full;
        // The second key is set when the trouble has already been reported. It must still be
        // readable from memory and cause no second report.
        for (const char* key : {"Before", "After"}) {
            settings->SetInt(key, 2);
            StepSeconds(3);
            settings->Flush();
        }
        EXPECT_EQ(settings->GetInt("After"), 2);
        EXPECT_EQ(settings->Trouble(), SaveTrouble::DiskFull);
    }
    // Nothing is set or flushed again: what the disk refused has to be saved by itself.
    StepSeconds(3);

    EXPECT_EQ(Logged("Cannot save to " + path + ": the disk is full ("), 1);
    EXPECT_EQ(settings->Trouble(), SaveTrouble::None);
    EXPECT_EQ(SaveFile::Read(path), (SaveFile::Values{{"After", 2}, {"Before", 2}, {"Money", 1}}));
}

TEST_F(SavedSettingsTest, ABackupThatTheDiskRefusesLeavesTheOlderCopyAndNoDraft) {
    settings->SetInt("Money", 1);
    settings->Flush();
    // This amount goes into the save when the settings close, but not into the backup, which dates
    // from the flush.
    settings->SetInt("Money", 2);
    settings.reset();
    {
        const FullDisk full;
        // The start tries to renew the backup, fails for lack of room and still goes through.
        Restart();
    }

    EXPECT_FALSE(fs::exists(path + ".bak.new"));
    EXPECT_EQ(SaveFile::Read(path + ".bak"), (SaveFile::Values{{"Money", 1}}));
}

TEST_F(SavedSettingsTest, OnANearlyFullDiskTheLogGivesItsRoomBackAndSavingGoesOn) {
    // Room for the file, but not for the log to grow to its usual size before it is copied into the file.
    const FullDisk nearlyFull(64 << 10);
    // 300 texts of 5000 characters come to 1.5 million bytes, over twenty times the 65,536 there
    // are. Saving goes on only if the log's room is used again and again.
    for (int frame = 0; frame < 300; ++frame) {
        settings->SetInt("Money", frame);
        settings->SetString("Padding", std::string(5000, char('a' + frame % 26)));
        Step();
    }

    EXPECT_EQ(Logged("Cannot save"), 0);
    EXPECT_EQ(settings->Trouble(), SaveTrouble::None);
    EXPECT_EQ(SaveFile::Read(path).at("Money"), SavedSettings::Value(299));
}

TEST_F(SavedSettingsTest, AReadOnlyFolderIsReadAndSavingResumes) {
    settings->SetInt("Money", 1);
    settings.reset();
    {
        const ReadOnlyDisk readOnly(DataFolder());
        Restart();
        // Ends at 2 only if the 1 could be read from the folder without writing to it.
        settings->SetInt("Money", settings->GetInt("Money") + 1);
        StepSeconds(5);
        EXPECT_EQ(settings->Trouble(), SaveTrouble::ReadOnly);
    }
    // The settings opened on the read-only disk are still the same ones. They have to start saving
    // without a restart.
    StepSeconds(3);

    EXPECT_EQ(Logged("Cannot save to " + path + ": the game may not write there ("), 1);
    EXPECT_EQ(SaveFile::Read(path), (SaveFile::Values{{"Money", 2}}));
}

TEST_F(SavedSettingsTest, ASaveThatTurnsUpAfterTheStartIsKept) {
    // The settings opened while there was no save, so they know nothing of these 500 coins. Their
    // first write has to set the file aside rather than replace it.
    SaveFile::Replace(path, {{"Money", 500}});
    settings->SetInt("Money", 1);
    Step();

    EXPECT_EQ(SaveFile::Read(path + ".damaged-1"), (SaveFile::Values{{"Money", 500}}));
}

TEST_F(SavedSettingsTest, APipeOrAFolderInPlaceOfTheSaveIsRefusedAndNotWaitedFor) {
    settings.reset();
    const std::string file = DataFolder() + "/file";
    // The rows depend on their order: the last one makes nothing itself and needs the file that
    // the third leaves behind, as the loop removes only what is at `path`.
    const std::tuple<std::function<void()>, std::string, std::string> oddFiles[] = {
        {[&] { mkfifo(path.c_str(), 0644); }, DataFolder(), "Cannot read the saved game " + path + ": it is a pipe"},
        {[&] { fs::create_directory(path); }, DataFolder(), "Cannot read the saved game " + path + ": it is a folder"},
        {[&] { std::ofstream{file}; }, file,
         "The data folder " + file + " is a file. Choose a folder with --data-dir."},
        {[] {}, file + "/games/1",
         "The data folder " + file + "/games/1 cannot be made, since " + file + " is a file. Choose a folder"},
    };
    for (const auto& [make, folder, message] : oddFiles) {
        make();
        EXPECT_THAT([&] { SqliteSettings{folder}; }, testing::ThrowsMessage<SaveError>(testing::StartsWith(message)));
        fs::remove(path);
    }

    // Nor is one that turns up during play, or one in place of the log.
    const std::pair<std::string, std::string> pipes[] = {{path, "it is a pipe, not a file"},
                                                         {path + "-wal", path + "-wal is a pipe, not a file"}};
    int money = 0;
    // The save's own name comes first, while it is still free. After that round a save stands
    // there, and mkfifo cannot replace a file.
    for (const auto& [pipe, problem] : pipes) {
        Restart();
        mkfifo(pipe.c_str(), 0644);
        settings->SetInt("Money", ++money);
        // Long enough for failed tries with the pipe in place. After its removal the same amount
        // must reach the file without being set again.
        StepSeconds(3);
        fs::remove(pipe);
        StepSeconds(3);
        EXPECT_EQ(Logged("Cannot save to " + path + ": " + problem + ". The game goes on"), 1);
        EXPECT_EQ(SaveFile::Read(path), (SaveFile::Values{{"Money", money}}));
    }
}

TEST_F(SavedSettingsTest, AFolderOrAPipeWhereTheLogGoesIsRefusedAndTheSaveIsKept) {
    settings->SetInt("Money", 7);
    settings.reset();
    // The raw bytes, so that even a change that leaves the values alone would be noticed.
    const auto contents = [&] { return (std::ostringstream() << std::ifstream(path).rdbuf()).str(); };
    const std::string saved = contents();
    // The folders ending in "new" get something inside, so that they cannot be removed as an empty
    // folder could.
    const std::pair<std::string, std::function<void(const std::string&)>> oddFiles[] = {
        {path + "-wal", [](const std::string& odd) { fs::create_directory(odd); }},
        {path + "-wal", [](const std::string& odd) { mkfifo(odd.c_str(), 0644); }},
        {path + "-shm", [](const std::string& odd) { mkfifo(odd.c_str(), 0644); }},
        {path + ".new", [](const std::string& odd) { fs::create_directories(odd + "/inside"); }},
        // Without its backup, a save found damaged would start a new game.
        {path + ".bak", [](const std::string& odd) { fs::create_directory(odd); }},
        {path + ".bak", [](const std::string& odd) { mkfifo(odd.c_str(), 0644); }},
        {path + ".bak.new", [](const std::string& odd) { fs::create_directories(odd + "/inside"); }},
    };
    for (const auto& [odd, make] : oddFiles) {
        // A real file, such as the backup, may hold the name that the odd one needs.
        fs::remove(odd);
        make(odd);
        const std::string kind = fs::is_fifo(odd)        ? "a pipe, not a file"
                                 : odd.ends_with(".new") ? "a folder that is not empty"
                                                         : "a folder, not a file";
        EXPECT_THAT([&] { SqliteSettings{DataFolder()}; },
                    testing::ThrowsMessage<SaveError>("Cannot save to " + path + ": " + odd + " is " + kind +
                                                      ". Move it away, or choose another folder with --data-dir."));
        fs::remove_all(odd);
        // A refused start must not have touched the save.
        EXPECT_EQ(contents(), saved) << odd;
    }
    Restart();
    EXPECT_EQ(settings->GetInt("Money"), 7);
}

TEST_F(SavedSettingsTest, ASecondGameOnTheFolderIsRefused) {
    // The fixture's own settings are still open on this folder.
    try {
        const SqliteSettings second(DataFolder());
        FAIL();
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("already using " + DataFolder()), std::string::npos);
    }
}

}  // namespace
}  // namespace platform
