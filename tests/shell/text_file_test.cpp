#include "shell/core/cp1251.h"
#include "shell/core/text_file.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/files.h"
#include "tests/support/full_disk.h"
#include "tests/support/held_lock.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <csignal>
#include <cstring>
#include <ctime>
#include <random>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using testing_support::ReadBytes;

struct TextFileTest : ::testing::Test {
    testing_support::TemporaryFolder folder;
    std::filesystem::path file = folder.Path() / "Pellim.log";

    shell::WriteOutcome Append(std::string_view text) { return shell::AppendWindowsText({folder.Path(), "Pellim.log"}, text); }
};

TEST_F(TextFileTest, AppendsInTheCodePageWithCrLf)
{
    EXPECT_TRUE(Append("Опыт 1\n").Succeeded());
    EXPECT_TRUE(Append("Опыт 2\n").Succeeded());
    EXPECT_EQ(ReadBytes(file), "\xCE\xEF\xFB\xF2 1\r\n\xCE\xEF\xFB\xF2 2\r\n");
}

TEST_F(TextFileTest, AWriteCutShortByAFullDiskLeavesTheFileAsItWas)
{
    ASSERT_TRUE(Append("whole block\n").Succeeded());
    const std::string before = ReadBytes(file);
    // The file may grow by 5 bytes only: the next write is cut short, as on a full disk.
    const shell::WriteOutcome failure = [&] {
        testing_support::DiskFullBeyond full(before.size() + 5);
        EXPECT_TRUE(full.Set());
        return Append("a block that does not fit\n");
    }();

    ASSERT_FALSE(failure.Succeeded());
    EXPECT_EQ(failure.Fault(), shell::WriteFault::DiskFull);
    EXPECT_EQ(ReadBytes(file), before) << "no torn half block";
    EXPECT_TRUE(Append("retry\n").Succeeded());
    EXPECT_EQ(ReadBytes(file), before + "retry\r\n") << "a retry starts on a line of its own";
}

TEST_F(TextFileTest, MakesTheFoldersOnItsWayKeepingNamesThatAreNotUtf8)
{
    for (const char* name : {"fizika", "fizika\xFF\xFE"}) {
        EXPECT_TRUE(shell::AppendWindowsText({folder.Path() / name, "Dravin/results.txt"}, "\nА\n").Succeeded()) << name;
        EXPECT_EQ(ReadBytes(folder.Path() / name / "Dravin" / "results.txt"), "\r\n\xC0\r\n") << name;
    }
}

TEST_F(TextFileTest, RefusesWhatIsNotAnOrdinaryFileWithoutWaitingOrWritingThroughIt)
{
    // What a link would lead a save to, outside the journal's folder.
    const std::filesystem::path outside = folder.Path() / "outside";
    std::filesystem::create_directory(outside);
    std::ofstream(outside / "results.txt") << "someone else's file\n";
    const std::filesystem::path journals = folder.Path() / "fizika";
    struct Case {
        const char* what;
        std::function<void()> make;
        std::filesystem::path inside;
        shell::WriteFault fault;
    };
    const Case cases[] = {
        {"a FIFO with no reader", [&] { ASSERT_EQ(mkfifo((journals / "results.txt").c_str(), 0600), 0); }, "results.txt",
         shell::WriteFault::NotOrdinaryFile},
        {"a folder", [&] { std::filesystem::create_directory(journals / "results.txt"); }, "results.txt",
         shell::WriteFault::NotOrdinaryFile},
        {"a link at the journal's place", [&] { std::filesystem::create_symlink(outside / "results.txt", journals / "results.txt"); },
         "results.txt", shell::WriteFault::NotOrdinaryFile},
        {"a link to a file not there yet", [&] { std::filesystem::create_symlink(outside / "new.txt", journals / "results.txt"); },
         "results.txt", shell::WriteFault::NotOrdinaryFile},
        {"a link in the folder path", [&] { std::filesystem::create_directory_symlink(outside, journals / "Dravin"); },
         "Dravin/results.txt", shell::WriteFault::NotOrdinaryFile},
        {"a link deeper in the folder path",
         [&] {
             std::filesystem::create_directory(journals / "Dravin");
             std::filesystem::create_directory_symlink(outside, journals / "Dravin" / "old");
         },
         "Dravin/old/results.txt", shell::WriteFault::NotOrdinaryFile},
        {"a file where a folder should be", [&] { std::ofstream(journals / "Dravin") << "x"; }, "Dravin/results.txt",
         shell::WriteFault::FolderNotMade},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(journals);
        std::filesystem::create_directory(journals);
        c.make();
        const shell::WriteOutcome outcome = shell::AppendWindowsText({journals, c.inside}, "x\n");
        ASSERT_FALSE(outcome.Succeeded()) << c.what;
        EXPECT_EQ(outcome.Fault(), c.fault) << c.what;
        EXPECT_EQ(ReadBytes(outside / "results.txt"), "someone else's file\n") << c.what;
        EXPECT_FALSE(std::filesystem::exists(outside / "new.txt")) << c.what;
    }
}

TEST_F(TextFileTest, TheFolderItselfMayBeALink)
{
    std::filesystem::create_directory(folder.Path() / "share");
    std::filesystem::create_directory_symlink(folder.Path() / "share", folder.Path() / "fizika");
    EXPECT_TRUE(shell::AppendWindowsText({folder.Path() / "fizika", "Dravin/results.txt"}, "x\n").Succeeded());
    EXPECT_EQ(ReadBytes(folder.Path() / "share" / "Dravin" / "results.txt"), "x\r\n");
}

TEST_F(TextFileTest, AFileLockedByAnotherProgramIsBusyAndLeftAsItWas)
{
    ASSERT_TRUE(Append("earlier\n").Succeeded());
    testing_support::LockHeldByAnotherProcess lock(file);
    ASSERT_TRUE(lock.Held());
    const shell::WriteOutcome outcome = Append("later\n");
    ASSERT_FALSE(outcome.Succeeded());
    EXPECT_EQ(outcome.Fault(), shell::WriteFault::FileBusy);
    EXPECT_EQ(ReadBytes(file), "earlier\r\n");
    lock.Release();
    EXPECT_TRUE(Append("later\n").Succeeded());
    EXPECT_EQ(ReadBytes(file), "earlier\r\nlater\r\n");
}

TEST_F(TextFileTest, AWriterKeepingToNoLockMeanwhileNeitherTearsNorHidesABlock)
{
    ASSERT_TRUE(Append("first\n").Succeeded());
    // Another program appends lines of its own without any lock, all the while (10 s at most,
    // should this test end early).
    const pid_t other = fork();
    ASSERT_GE(other, 0);
    if (other == 0) {
        const int fd = open(file.c_str(), O_WRONLY | O_APPEND);
        for (const std::time_t end = std::time(nullptr) + 10; std::time(nullptr) < end;)
            [[maybe_unused]] const ssize_t written = write(fd, "other\r\n", 7);
        _exit(0);
    }
    std::vector<std::string> blocks;
    for (int i = 0; i < 200; ++i) {
        blocks.push_back("\nблок " + std::to_string(i) + "\nконец " + std::to_string(i) + "\n");
        // Grown by more than the block, the file is searched for it: it stands whole.
        const shell::WriteOutcome outcome = Append(blocks.back());
        EXPECT_TRUE(outcome.Succeeded()) << i;
        if (!outcome.Succeeded())
            break;
    }
    kill(other, SIGKILL);
    waitpid(other, nullptr, 0);
    const std::string journal = ReadBytes(file);
    for (const std::string& block : blocks)
        EXPECT_NE(journal.find(shell::EncodeWindowsText(block)), std::string::npos) << block;
}

// What an append as an ordinary user (not the superuser, who may write anywhere) into a
// folder of these permissions ends in: 0 when written, else 1 + the fault.
int AppendAsAnotherUser(const std::filesystem::path& folder, std::filesystem::perms permissions)
{
    std::filesystem::create_directory(folder);
    std::filesystem::permissions(folder, permissions);
    const pid_t child = fork();
    if (child == 0) {
        if (getuid() == 0 && setuid(65534) != 0)
            _exit(100);
        const shell::WriteOutcome outcome = shell::AppendWindowsText({folder, "Dravin/results.txt"}, "x\n");
        _exit(outcome.Succeeded() ? 0 : 1 + static_cast<int>(outcome.Fault()));
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(TextFileTest, AFolderThisUserMayNotWriteIsNoPermissionAndADropBoxIsWritten)
{
    using std::filesystem::perms;
    const perms readOnly = perms::owner_read | perms::owner_exec | perms::group_read | perms::group_exec |
                           perms::others_read | perms::others_exec;
    EXPECT_EQ(AppendAsAnotherUser(folder.Path() / "closed", readOnly), 1 + static_cast<int>(shell::WriteFault::NoPermission));
    // Written into but not listed, as a teacher collects the class's files.
    const perms dropBox = perms::owner_all | perms::group_write | perms::group_exec | perms::others_write | perms::others_exec;
    EXPECT_EQ(AppendAsAnotherUser(folder.Path() / "drop-box", dropBox), 0);
}

TEST_F(TextFileTest, TwoProgramsAppendingAtOnceNeitherLoseNorTearABlock)
{
    constexpr int kBlocks = 1000;
    const auto appendAll = [&](char who) {
        for (int i = 0; i < kBlocks; ++i) {
            const std::string line = std::string(1, who) + std::to_string(i);
            shell::WriteOutcome outcome = shell::WriteOutcome::Written();
            // The other program's lock is let go of within microseconds: each tries again, as
            // the programs' own append queue does.
            do
                outcome = Append("\n" + line + " начало\n" + line + " конец\n");
            while (!outcome.Succeeded() && outcome.Fault() == shell::WriteFault::FileBusy);
            if (!outcome.Succeeded())
                return false;
        }
        return true;
    };
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
        _exit(appendAll('B') ? 0 : 1);
    EXPECT_TRUE(appendAll('A'));
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    // Every block is an empty line, its beginning line and its end line, in one piece.
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    ASSERT_EQ(lines.size(), 2u * kBlocks * 3u);
    std::map<char, int> next{{'A', 0}, {'B', 0}};
    for (std::size_t at = 0; at < lines.size(); at += 3) {
        ASSERT_EQ(lines[at], "\r");
        const char who = lines[at + 1][0];
        const std::string tag = std::string(1, who) + std::to_string(next[who]++);
        ASSERT_EQ(lines[at + 1], tag + " \xED\xE0\xF7\xE0\xEB\xEE\r");
        ASSERT_EQ(lines[at + 2], tag + " \xEA\xEE\xED\xE5\xF6\r");
    }
    EXPECT_EQ(next['A'], kBlocks);
    EXPECT_EQ(next['B'], kBlocks);
}

// A writer killed at any moment of its saves on a disk that is full, or nearly, leaves the
// journal with whole blocks only: the room of a block is reserved before it is written.
TEST(TextFileKillTest, KilledWritersOnAFullDiskLeaveWholeBlocksOnly)
{
    testing_support::TemporaryFolder folder;
    const std::filesystem::path disk = folder.Path() / "disk";
    std::filesystem::create_directory(disk);
    if (mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=48k") != 0)
        GTEST_SKIP() << "a small file system cannot be mounted here (needs root): " << std::strerror(errno);
    std::string block = "\nИванов, группа 101\n2027/1/3  19:7:0";
    for (int row = 1; row <= 5; ++row)
        block += "\nN" + std::to_string(row) + " |  r=0.015000 t=3.512000  N1=19.894373 N2=30.557755 J=0,06 J_s=0.059";
    block += "\n";
    const std::string bytes = shell::EncodeWindowsText(block);
    const std::filesystem::path filler = disk / "filler";
    const shell::TextFilePlace place{disk, "results.txt"};
    std::mt19937 random(29);
    for (int round = 0; round < 120; ++round) {
        // The disk filled up, then up to three of its pages freed again.
        std::filesystem::remove(filler);
        std::ofstream(filler, std::ios::binary) << std::string(48 * 1024, 'x');
        const std::uintmax_t filled = std::filesystem::file_size(filler);
        std::filesystem::resize_file(filler, filled - std::min<std::uintmax_t>(filled, random() % (3 * 4096)));
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            for (;;)
                shell::AppendWindowsText(place, block);
        }
        usleep(static_cast<useconds_t>(random() % 30000));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        const std::string journal = ReadBytes(disk / "results.txt");
        ASSERT_EQ(journal.size() % bytes.size(), 0u) << "a torn block after round " << round;
        for (std::size_t at = 0; at < journal.size(); at += bytes.size())
            ASSERT_EQ(journal.compare(at, bytes.size(), bytes), 0) << "a torn block after round " << round;
        // Now and then the journal starts again, so that it is not always the filler that is
        // full. The lock a killed writer leaves is broken by the next at once.
        if (round % 40 == 39)
            std::filesystem::remove(disk / "results.txt");
    }
    umount2(disk.c_str(), MNT_DETACH);
}

}  // namespace
