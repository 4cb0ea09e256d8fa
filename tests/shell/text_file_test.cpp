#include "shell/text_file.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/files.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <map>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using testing_support::ReadBytes;

struct TextFileTest : ::testing::Test {
    testing_support::TemporaryFolder folder;
    std::filesystem::path file = folder.Path() / "Pellim.log";
};

TEST_F(TextFileTest, AppendsInTheCodePageWithCrLf)
{
    EXPECT_FALSE(shell::AppendWindowsText(file, "Опыт 1\n"));
    EXPECT_FALSE(shell::AppendWindowsText(file, "Опыт 2\n"));
    EXPECT_EQ(ReadBytes(file), "\xCE\xEF\xFB\xF2 1\r\n\xCE\xEF\xFB\xF2 2\r\n");
}

TEST_F(TextFileTest, AWriteCutShortByAFullDiskLeavesTheFileAsItWas)
{
    ASSERT_FALSE(shell::AppendWindowsText(file, "whole block\n"));
    const std::string before = ReadBytes(file);
    // The file may grow by 5 bytes only: the next write is cut short, as on a full disk.
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tight = old;
    tight.rlim_cur = before.size() + 5;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
    const std::error_code failure = shell::AppendWindowsText(file, "a block that does not fit\n");
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_TRUE(failure);
    EXPECT_EQ(ReadBytes(file), before) << "no torn half block";
    EXPECT_FALSE(shell::AppendWindowsText(file, "retry\n"));
    EXPECT_EQ(ReadBytes(file), before + "retry\r\n") << "a retry starts on a line of its own";
}

TEST_F(TextFileTest, RefusesWhatIsNotARegularFileWithoutWaiting)
{
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    EXPECT_TRUE(shell::AppendWindowsText(file, "x\n")) << "a FIFO with no reader";
    std::filesystem::create_directory(folder.Path() / "folder");
    EXPECT_TRUE(shell::AppendWindowsText(folder.Path() / "folder", "x\n"));
    EXPECT_TRUE(shell::AppendWindowsText(folder.Path() / "missing" / "file", "x\n"));
}

TEST_F(TextFileTest, TwoProgramsAppendingAtOnceNeitherLoseNorTearABlock)
{
    constexpr int kBlocks = 1000;
    const auto appendAll = [&](char who) {
        for (int i = 0; i < kBlocks; ++i) {
            const std::string line = std::string(1, who) + std::to_string(i);
            if (shell::AppendWindowsText(file, "\n" + line + " начало\n" + line + " конец\n"))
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

}  // namespace
