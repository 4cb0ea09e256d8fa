#include "journal_bytes.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <random>
#include <thread>
#include <sys/stat.h>
#include <unistd.h>

namespace records_testing {
namespace {

namespace fs = std::filesystem;

const std::string kDravinBlock = "\r\n" + kIvanovHeader + "\r\n2002/3/5  9:7:0\r\n"
                                 "N1 | m=1.00 L=0.15 r=0.02 t1=19.37 t2=38.05 n1=10 n2=20 T10=1.94 T20=1.90 Tsr=1.92 J=0.031\r\n";

std::string RandomBytes(std::size_t count, unsigned seed)
{
    std::mt19937 random(seed);
    std::string bytes(count, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(random() & 0xFF);
    return bytes;
}

// Damaged journals of every kind, one per student folder; each must be read or reported to
// its last byte, and the well-formed blocks among them still read.
TEST(BadInput, EveryByteOfEveryDamagedJournalIsReadOrReportedUnread)
{
    testing_support::TemporaryFolder temporary;
    const fs::path root = temporary.Path();
    const std::string oneMegabyte(1 << 20, 'x');
    const std::vector<std::pair<std::string, std::string>> journals = {
        {"random/Dravin/results.txt", RandomBytes(200000, 1) + kDravinBlock},
        {"random/Pellim.log", RandomBytes(50000, 2)},
        {"torn/Mirtel/results.txt", kDravinBlock.substr(0, 60)},
        {"torn/Dravin/results.txt", kDravinBlock + kDravinBlock.substr(0, kDravinBlock.size() - 20) + kDravinBlock},
        {"long/Dravin/results.txt", oneMegabyte + "\r\n" + kDravinBlock + "N2 | " + oneMegabyte},
        {"nul/Dravin/results.txt", kDravinBlock + std::string("N2 | m=1\0.00\r\n", 14) + std::string(1000, '\0') + "\r\n"},
        {"mixed/Dravin/results.txt",
         kDravinBlock + "\nПетров, группа Ф-12\n2002/3/5  9:7:0\n" + "\r\n\xCF\xE5\xF2\xF0\xEE\xE2, \xE3\xF0\xF3\xEF\xEF\xE0 \xC0\r\n"},
        {"crlf/Varnok/results.txt", "\r\r\n\r" + kDravinBlock + "\r"},
    };
    for (const auto& [name, bytes] : journals)
        AppendBytes(root / name, bytes);

    const ReadFolder read(root);
    ASSERT_EQ(read.folder.Files().size(), journals.size());
    for (const auto& file : read.folder.Files()) {
        SCOPED_TRACE(file->Path().string());
        EXPECT_EQ(AccountedBytes(*file), fs::file_size(file->Path()));
        EXPECT_EQ(file->Offset(), fs::file_size(file->Path()));
        for (const records::UnreadLine& line : file->Unread())
            EXPECT_LE(line.text.size(), 250u) << "an unread line is shown shortened";
    }
    for (const char* name : {"random/Dravin/results.txt", "long/Dravin/results.txt", "mixed/Dravin/results.txt"}) {
        const auto found = std::find_if(read.folder.Files().begin(), read.folder.Files().end(),
                                        [&](const auto& file) { return file->Path() == root / name; });
        ASSERT_NE(found, read.folder.Files().end());
        EXPECT_GE((*found)->Blocks().size(), 1u) << name;
        EXPECT_EQ((*found)->Blocks().back().Runs(), name == std::string("mixed/Dravin/results.txt") ? 0 : 1) << name;
    }
}

// A journal of junk costs the reader the first unread lines it keeps, whatever its length;
// every line is counted and every byte accounted for.
TEST(BadInput, OfAnyNumberOfUnreadLinesTheFirstAreKeptAndAllCounted)
{
    testing_support::TemporaryFolder temporary;
    const fs::path journal = temporary.Path() / "Dravin" / "results.txt";
    std::string junk;
    for (int i = 0; i < 100000; ++i)
        junk += "y\r\n";
    AppendBytes(journal, kDravinBlock + junk + kDravinBlock);
    const ReadFolder read(temporary.Path());
    const records::JournalFile& file = read.File(0);
    EXPECT_EQ(file.Unread().size(), records::JournalReader::kKeptUnread);
    EXPECT_EQ(file.UnreadCount(), 100000u);
    EXPECT_EQ(file.Unread().back().line, 5 + static_cast<int>(records::JournalReader::kKeptUnread) - 1);
    EXPECT_EQ(AccountedBytes(file), fs::file_size(journal));
    EXPECT_EQ(file.Blocks().size(), 2u);
    EXPECT_EQ(file.Blocks()[0].unreadLines, 100000) << "the junk follows the first block's record";
}

// Read through once, a journal hands over each block as it completes and keeps none.
TEST(BadInput, AJournalReadThroughHandsOverEveryBlockAndKeepsNone)
{
    testing_support::TemporaryFolder temporary;
    const fs::path path = temporary.Path() / "Dravin" / "results.txt";
    std::string bytes;
    for (int i = 0; i < 30000; ++i)
        bytes += kDravinBlock;
    AppendBytes(path, bytes + "stray\r\n");
    records::JournalFolder folder(temporary.Path());
    folder.Search();
    records::JournalFile& file = *folder.Files().at(0);
    int blocks = 0, records = 0;
    file.ReadThrough([&](const records::Block& block, const records::CheckedBlock&) {
        ++blocks;
        records += block.Runs();
        EXPECT_EQ(block.marks, 0) << "checked before it is handed over";
    });
    EXPECT_EQ(blocks, 30000);
    EXPECT_EQ(records, 30000);
    EXPECT_TRUE(file.Blocks().empty());
    EXPECT_EQ(file.UnreadCount(), 1u);
    EXPECT_EQ(AccountedBytes(file), fs::file_size(path));
}

// What lies where a journal should be and cannot be read is reported with its path, and
// nothing waits on it: a FIFO, a folder, a dangling link, a link loop, a folder link loop.
TEST(BadInput, WhatIsNoReadableJournalIsReportedAndNeverWaitedOn)
{
    testing_support::TemporaryFolder temporary;
    const fs::path root = temporary.Path();
    fs::create_directories(root / "a" / "Dravin");
    ASSERT_EQ(mkfifo((root / "a" / "Dravin" / "results.txt").c_str(), 0600), 0);
    fs::create_directories(root / "b" / "Mirtel" / "results.txt");
    fs::create_directories(root / "c" / "Varnok");
    fs::create_symlink(root / "c" / "nowhere", root / "c" / "Varnok" / "results.txt");
    fs::create_directories(root / "d");
    fs::create_symlink("Pellim.log", root / "d" / "Pellim.log");
    fs::create_directory_symlink(root, root / "d" / "loop");
    AppendBytes(root / "e" / "Kessor" / "results.txt", kDravinBlock);
    const bool root_user = geteuid() == 0;
    if (!root_user)
        chmod((root / "e" / "Kessor" / "results.txt").c_str(), 0);

    const ReadFolder read(root);
    ASSERT_EQ(read.folder.Files().size(), 5u) << "the folder loop is searched once";
    for (const auto& file : read.folder.Files()) {
        if (root_user && file->GetLab() == records::Lab::Kessor)
            continue;
        const auto unread = file->Unread();
        ASSERT_EQ(unread.size(), 1u) << file->Path();
        EXPECT_EQ(unread[0].line, 0);
        EXPECT_FALSE(unread[0].reason.empty());
        EXPECT_TRUE(file->Blocks().empty());
    }
}

// A journal read while a student's program appends to it: each refresh reads only what
// came, a last line without its end waits for it, and a rewritten file is read anew.
TEST(BadInput, AGrowingJournalIsReadByItsAppendsAndAHalfLineWaits)
{
    testing_support::TemporaryFolder temporary;
    const fs::path file = temporary.Path() / "Dravin" / "results.txt";
    AppendBytes(file, kDravinBlock);
    records::JournalFolder folder(temporary.Path());
    folder.Search();
    folder.Refresh();
    const records::JournalFile& journal = *folder.Files()[0];
    ASSERT_EQ(journal.Blocks().size(), 1u);
    EXPECT_TRUE(folder.Refresh().empty()) << "nothing new, nothing changed";

    const std::string next = kDravinBlock;
    AppendBytes(file, next.substr(0, next.size() - 30));
    auto changes = folder.Refresh();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_FALSE(changes[0].change.reread);
    EXPECT_EQ(journal.Blocks().size(), 2u);
    EXPECT_EQ(journal.Blocks()[1].Runs(), 0) << "the half-written record waits for its line end";
    ASSERT_TRUE(journal.HeldLine());
    EXPECT_TRUE(journal.Reader().Unread().empty());

    AppendBytes(file, next.substr(next.size() - 30));
    changes = folder.Refresh();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].change.firstBlock, 1u);
    EXPECT_EQ(journal.Blocks()[1].Runs(), 1);
    EXPECT_FALSE(journal.HeldLine());
    EXPECT_EQ(AccountedBytes(journal), fs::file_size(file));

    // An editor saves the file anew with the first block changed.
    std::string rewritten = kDravinBlock + kDravinBlock;
    rewritten.replace(rewritten.find("9:7:0"), 5, "9:8:0");
    std::ofstream(file, std::ios::binary | std::ios::trunc) << rewritten;
    changes = folder.Refresh();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_TRUE(changes[0].change.reread);
    EXPECT_EQ(journal.Blocks().size(), 2u);
    EXPECT_EQ(journal.Blocks()[0].when->minute, 8);
}

// Refreshes run while another thread appends in pieces of any size: each ends, and at the
// end every block is read once and every byte accounted for.
TEST(BadInput, AJournalAppendedToWhileItIsReadEndsWhole)
{
    testing_support::TemporaryFolder temporary;
    const fs::path file = temporary.Path() / "Dravin" / "results.txt";
    AppendBytes(file, kDravinBlock);
    records::JournalFolder folder(temporary.Path());
    folder.Search();
    constexpr int kBlocks = 300;
    std::atomic<bool> done{false};
    std::thread writer([&] {
        std::ofstream out(file, std::ios::binary | std::ios::app);
        for (int i = 0; i < kBlocks; ++i) {
            // Each block in two writes, split inside a line.
            out << kDravinBlock.substr(0, 50) << std::flush << kDravinBlock.substr(50) << std::flush;
        }
        done = true;
    });
    while (!done)
        folder.Refresh();
    writer.join();
    folder.Refresh();
    const records::JournalFile& journal = *folder.Files()[0];
    EXPECT_EQ(journal.Blocks().size(), kBlocks + 1u);
    EXPECT_TRUE(journal.Unread().empty());
    EXPECT_EQ(AccountedBytes(journal), fs::file_size(file));
}

TEST(BadInput, AJournalAppearingLaterIsFoundByTheNextSearch)
{
    testing_support::TemporaryFolder temporary;
    records::JournalFolder folder(temporary.Path());
    EXPECT_EQ(folder.Search(), 0u);
    AppendBytes(temporary.Path() / "pc7" / "fizika" / "Mirtel" / "results.txt", kDravinBlock);
    AppendBytes(temporary.Path() / "pc7" / "fizika" / "Notes" / "results.txt", kDravinBlock);
    EXPECT_EQ(folder.Search(), 1u) << "only the labs' folders hold journals";
    EXPECT_EQ(folder.Search(), 0u);
    EXPECT_EQ(folder.Files()[0]->GetLab(), records::Lab::Mirtel);
}

}  // namespace
}  // namespace records_testing
