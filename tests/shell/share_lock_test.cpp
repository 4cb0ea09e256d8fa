#include "shell/core/share_lock.h"
#include "shell/core/text_file.h"
#include "tests/support/files.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using testing_support::ReadBytes;

// The id of a process of this computer that has ended.
long long EndedProcess()
{
    const pid_t child = fork();
    if (child == 0)
        _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

struct ShareLockTest : ::testing::Test {
    testing_support::TemporaryFolder folder;
    std::filesystem::path journal = folder.Path() / "results.txt";
    std::filesystem::path lock = folder.Path() / "results.txt.lock";
    int folderFd = open(folder.Path().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);

    ~ShareLockTest() override { close(folderFd); }

    shell::WriteOutcome Append(std::string_view text) { return shell::AppendWindowsText({folder.Path(), "results.txt"}, text); }

    // A lock file as another writer leaves it, `age` seconds old by its own time.
    void PlantLock(const std::string& text, std::time_t age)
    {
        std::ofstream(lock, std::ios::binary) << text;
        const timespec times[2] = {{std::time(nullptr) - age, 0}, {std::time(nullptr) - age, 0}};
        utimensat(AT_FDCWD, lock.c_str(), times, 0);
    }
};

TEST_F(ShareLockTest, ASaveLeavesNoLockFileAndALiveLockIsBusyWithTheJournalKept)
{
    ASSERT_TRUE(Append("earlier\n").Succeeded());
    ASSERT_TRUE(Append("second\n").Succeeded());
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        EXPECT_EQ(entry.path().filename(), "results.txt") << "left behind beside the journal";

    // Another computer's lock, taken a moment ago.
    PlantLock(shell::FormatLockNote({"another-computer", 4242, std::time(nullptr)}), 0);
    const shell::WriteOutcome busy = Append("later\n");
    ASSERT_FALSE(busy.Succeeded());
    EXPECT_EQ(busy.Fault(), shell::WriteFault::FileBusy);
    EXPECT_EQ(ReadBytes(journal), "earlier\r\nsecond\r\n");
    EXPECT_TRUE(std::filesystem::exists(lock)) << "a live lock is not broken";
    std::filesystem::remove(lock);
    EXPECT_TRUE(Append("later\n").Succeeded());
    EXPECT_EQ(ReadBytes(journal), "earlier\r\nsecond\r\nlater\r\n");
}

TEST_F(ShareLockTest, SomethingElseInTheLocksPlaceIsALockThatCannotBeMade)
{
    std::filesystem::create_directory(lock);
    const shell::WriteOutcome outcome = Append("x\n");
    ASSERT_FALSE(outcome.Succeeded());
    EXPECT_EQ(outcome.Fault(), shell::WriteFault::LockNotMade);
    EXPECT_EQ(ReadBytes(journal), "");
}

TEST_F(ShareLockTest, OnlyAClearlyStaleLockIsBroken)
{
    const std::string host = shell::OwnLockNote().host;
    const std::time_t now = std::time(nullptr);
    const std::time_t old = shell::ShareLock::kStaleAfter.count() + 5;
    struct Case {
        const char* what;
        std::string text;
        std::time_t fileAge;
        bool broken;
    };
    const Case cases[] = {
        {"this computer's, its process gone", shell::FormatLockNote({host, EndedProcess(), now}), 0, true},
        {"this computer's, its process alive", shell::FormatLockNote({host, getppid(), now - old}), 0, false},
        {"another computer's, just taken", shell::FormatLockNote({"another", 1, now}), 0, false},
        {"another computer's, old by both times", shell::FormatLockNote({"another", 1, now - old}), old, true},
        {"another computer's, old by its note, the file new", shell::FormatLockNote({"another", 1, now - old}), 0, false},
        {"another computer's, the file old, its note new", shell::FormatLockNote({"another", 1, now}), old, false},
        {"being written, new", "", 0, false},
        {"being written, old", "", old, true},
    };
    for (const Case& c : cases) {
        PlantLock(c.text, c.fileAge);
        shell::ShareLock taken;
        const shell::WriteOutcome outcome = taken.Take(folderFd, "results.txt");
        EXPECT_EQ(outcome.Succeeded(), c.broken) << c.what;
        if (!c.broken) {
            EXPECT_EQ(ReadBytes(lock), c.text) << c.what;
        }
        taken.Release();
        std::filesystem::remove(lock);
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / "results.txt.lock.break")) << c.what;
    }
}

TEST_F(ShareLockTest, ABreakerRemovesOnlyTheLockItJudgedStale)
{
    const std::string stale = shell::FormatLockNote({shell::OwnLockNote().host, EndedProcess(), std::time(nullptr)});
    // Another writer broke the stale lock and took its own before this one got to it.
    const std::string live = shell::FormatLockNote({"another", 1, std::time(nullptr)});
    PlantLock(live, 0);
    EXPECT_FALSE(shell::ShareLock::BreakStale(folderFd, "results.txt.lock", "results.txt.lock.break", stale));
    EXPECT_EQ(ReadBytes(lock), live);
    // And a writer breaking meanwhile keeps the others off it.
    PlantLock(stale, 0);
    std::ofstream(folder.Path() / "results.txt.lock.break") << shell::FormatLockNote(shell::OwnLockNote());
    EXPECT_FALSE(shell::ShareLock::BreakStale(folderFd, "results.txt.lock", "results.txt.lock.break", stale));
    EXPECT_EQ(ReadBytes(lock), stale);
    std::filesystem::remove(folder.Path() / "results.txt.lock.break");
    EXPECT_TRUE(shell::ShareLock::BreakStale(folderFd, "results.txt.lock", "results.txt.lock.break", stale));
    EXPECT_FALSE(std::filesystem::exists(lock));
}

// Two writers take the lock over and over, and every other time a third process takes it and
// dies holding it, so that both race to break it: never may both hold it at once.
TEST_F(ShareLockTest, TwoBreakersRacingNeverBothHoldTheLock)
{
    constexpr int kTurns = 300;
    const std::filesystem::path inside = folder.Path() / "inside";
    const auto takeUntilHeld = [&](shell::ShareLock& lock) {
        while (!lock.Take(folderFd, "results.txt").Succeeded())
            usleep(20);
    };
    const auto writer = [&]() -> int {
        for (int turn = 0; turn < kTurns; ++turn) {
            if (turn % 2 == 0) {
                const pid_t crashing = fork();
                if (crashing == 0) {
                    shell::ShareLock lock;
                    takeUntilHeld(lock);
                    _exit(0);  // without letting go of it
                }
                waitpid(crashing, nullptr, 0);
                continue;
            }
            shell::ShareLock lock;
            takeUntilHeld(lock);
            const int alone = open(inside.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
            if (alone < 0)
                return 1;  // the other holds it too
            close(alone);
            usleep(100);
            unlink(inside.c_str());
        }
        return 0;
    };
    pid_t children[2];
    for (pid_t& child : children) {
        child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            _exit(writer());
    }
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "both held the lock at once";
    }
}

TEST_F(ShareLockTest, ABlockIsFoundWhereItWasToLand)
{
    ASSERT_TRUE(Append("\nпервый\n").Succeeded());
    const std::uint64_t at = std::filesystem::file_size(journal);
    ASSERT_TRUE(Append("\nвторой\n").Succeeded());
    struct Case {
        std::string_view text;
        std::uint64_t at;
        bool found;
    };
    // Found from where it was to land or after it (a share's cache may give too early a place), not before.
    for (const Case& c : {Case{"\nвторой\n", at, true}, Case{"\nвторой\n", 0, true}, Case{"\nпервый\n", at, false},
                          Case{"\nтретий\n", at, false}, Case{"\nвторой\nи ещё\n", at, false}}) {
        bool found = !c.found;
        EXPECT_TRUE(shell::FindAppended({folder.Path(), "results.txt"}, c.text, c.at, found).Succeeded());
        EXPECT_EQ(found, c.found) << c.text << " at " << c.at;
    }
    bool found = true;
    EXPECT_TRUE(shell::FindAppended({folder.Path(), "Mirtel/results.txt"}, "\nвторой\n", 0, found).Succeeded());
    EXPECT_FALSE(found) << "a journal not there holds nothing";
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "Mirtel")) << "looking made a folder";
}

}  // namespace
