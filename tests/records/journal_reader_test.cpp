#include "journal_bytes.h"
#include "shell/records/journal_folder.h"
#include "shell/records/journal_reader.h"
#include "shell/records/record_checks.h"
#include "tests/support/temporary_folder.h"

#include <gtest/gtest.h>

namespace records_testing {
namespace {

using records::Lab;

records::JournalReader Read(Lab lab, records::JournalKind kind, const std::string& bytes)
{
    records::JournalReader reader(lab, kind);
    std::uint64_t offset = 0;
    for (std::size_t start = 0; start < bytes.size();) {
        const std::size_t end = bytes.find('\n', start);
        const std::size_t length = (end == std::string::npos ? bytes.size() : end + 1) - start;
        reader.Line(std::string_view(bytes).substr(start, end == std::string::npos ? length : end - start), offset, length);
        offset += length;
        start += length;
    }
    reader.CheckChangedBlocks();
    return reader;
}

std::vector<std::string> Texts(const records::Block& block)
{
    std::vector<std::string> texts;
    for (const records::Record& record : records::CheckBlock(block).records) {
        std::string row;
        for (const records::Cell& cell : record.cells)
            row += cell.text + "|";
        texts.push_back(row);
    }
    return texts;
}

TEST(JournalReader, ReadsEveryLabsBlockWithWhoWhenAndRecords)
{
    struct Case {
        Lab lab;
        std::string journal;
        std::string surname, group;
        std::vector<std::string> rows;
    };
    const std::vector<Case> cases = {
        {Lab::Dravin,
         "\r\n" + kIvanovHeader + "\r\n2002/3/5  9:7:0\r\n"
         "N1 | m=1.00 L=0.15 r=0.02 t1=19.37 t2=38.05 n1=10 n2=20 T10=1.94 T20=1.9 Tsr=1,92 J=0.031\r\n"
         "N2 | m=0.50 L=0.20 r=0.03 t1=20.00 t2=40.99 n1=10 n2=20 T10=1.9  N9 | forged T20= Tsr= J=\r\n",
         "Иванов", "Ф-11",
         {"1|1.00|0.15|0.02|19.37|38.05|10|20|1.94|1.9|1,92|0.031|",
          "2|0.50|0.20|0.03|20.00|40.99|10|20|1.9  N9 | forged||||"}},
        {Lab::Mirtel,
         "\r\n, \xE3\xF0\xF3\xEF\xEF\xE0 \r\n2024/12/25  14:30:5\r\n"
         "N1 |  r=0.017000 t=5.250000  N1=2.000000 N2=7.500000 J=0,0012 J_s=\r\n",
         "", "", {"1|0.017000|5.250000|2.000000|7.500000|0,0012||"}},
        {Lab::Varnok, "\r\n" + kIvanovHeader + "\r\n2025/1/2  3:4:5\r\nN1 | h=600 h1=151 gamma=1.336\r\n", "Иванов",
         "Ф-11", {"1|600|151|1.336|"}},
        {Lab::Kessor,
         "\r\n" + kIvanovHeader + "\r\n2025/1/2  3:4:5\r\nN1 | elastic phi1=9.0 phi1'=0.10 phi2'=6.30 m1=20 m2=20\r\n"
         "N2 | inelastic phi1=9.5 phi=3.10 m1=40 m2=60\r\n",
         "Иванов", "Ф-11",
         {"1|упругий|9.0|0.10|6.30||20|20|0.711|", "2|неупругий|9.5|||3.10|40|60|0.816|"}},
    };
    for (const Case& c : cases) {
        const auto reader = Read(c.lab, records::JournalKind::Results, c.journal);
        SCOPED_TRACE(std::string(records::LabName(c.lab)));
        ASSERT_EQ(reader.Blocks().size(), 1u);
        EXPECT_TRUE(reader.Unread().empty()) << reader.Unread()[0].reason;
        const records::Block& block = reader.Blocks()[0];
        EXPECT_EQ(block.surname, c.surname);
        EXPECT_EQ(block.group, c.group);
        ASSERT_TRUE(block.when);
        EXPECT_EQ(block.line, 2);
        EXPECT_EQ(Texts(block), c.rows);
        EXPECT_EQ(reader.BytesRead(), c.journal.size());
    }
}

TEST(JournalReader, PellimSeriesAreBlocksAndTheirRowsRecords)
{
    const std::string separator(45, '-');
    const std::string begun = "\xCE\xEF\xFB\xF2 \xED\xE0\xF7\xE0\xF2, ", ended = "\xCE\xEF\xFB\xF2 \xEE\xEA\xEE\xED\xF7\xE5\xED, ";
    const std::string log = separator + "\r\n" + begun + "2002/3/5 9:7:0\r\n" +
                            " 1         | 0.100     | 0.600    | 0.645      | \r\n" +
                            " 2         | 0.100     | 0.600    | 0,65x      | \r\n" + ended + "2002/3/5 9:7:8\r\n" +
                            separator + "\r\n" + separator + "\r\n" + begun + "2002/3/5 9:7:8\r\n" +
                            " 3         | 0.1 | 0.6 | 0.6 | \r\n" + ended + "2002/3/5 9:9:0\r\n" +
                            " 4         | 0.1 | 0.6 | 0.6 | \r\n";
    const auto reader = Read(Lab::Pellim, records::JournalKind::PellimLog, log);
    ASSERT_EQ(reader.Blocks().size(), 2u);
    EXPECT_EQ(reader.Blocks()[0].Runs(), 2);
    EXPECT_EQ(reader.Blocks()[0].marks, 1) << "t «0,65x» is not a number";
    EXPECT_EQ(reader.Blocks()[1].when->minute, 7);
    ASSERT_EQ(reader.Unread().size(), 1u) << "a row after the series' end belongs to none";
    EXPECT_EQ(reader.Unread()[0].line, 11);
}

TEST(JournalReader, LinesOutsideTheFormAreKeptWithTheirLineAndReason)
{
    const std::string journal = "N1 | m=1.00 stray record\r\n"       // 1: a record before any header
                                "\r\n" + kIvanovHeader + "\r\n"      // 2, 3
                                "2002/3/5  9:7:0\r\n"                // 4
                                "N1 | m=1.00 L=0.15\r\n"             // 5: torn by an old line break
                                "r=0.02 t1=19.37\r\n"                // 6
                                "2002/3/5  9:7:0\r\n"                // 7: a date out of place
                                "N2 | m=1.00 L=0.15 r=0.02 t1=19.37 t2=38.05 n1=10 n2=20 T10= T20= Tsr= J=\r\n"
                                "stray\r\n"                           // 9
                                "N3 | m=1.00 L=0.15 r=0.02 t1=19.37 t2=38.05 n1=10 n2=20 T10= T20= Tsr= J=\r\n";
    const auto reader = Read(Lab::Dravin, records::JournalKind::Results, journal);
    std::vector<int> lines;
    for (const records::UnreadLine& line : reader.Unread()) {
        lines.push_back(line.line);
        EXPECT_FALSE(line.reason.empty());
    }
    EXPECT_EQ(lines, (std::vector<int>{1, 5, 6, 7, 9}));
    ASSERT_EQ(reader.Blocks().size(), 1u);
    const auto records = records::CheckBlock(reader.Blocks()[0]).records;
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].line, 8);
    EXPECT_EQ(records[1].line, 10) << "a record keeps its own line past an unread one";
    EXPECT_EQ(reader.Unread()[1].text, "N1 | m=1.00 L=0.15");
    EXPECT_EQ(reader.Blocks()[0].unreadLines, 4) << "the lines within the block that could not be read";
    const auto notes = records::CheckBlock(reader.Blocks()[0]).notes;
    EXPECT_NE(std::find(notes.begin(), notes.end(), "в блоке не прочитано строк: 4 (разорванная или испорченная запись, см. «Не прочитано»)"),
              notes.end());
}

TEST(JournalReader, UnicodeLinesAreReadBesideWindows1251Ones)
{
    const std::string journal = "\nПетров, группа Ф-12\n2024/1/2  3:4:5\n"
                                "N1 | h=600 h1=151 gamma=1.336\n\r\n" + kIvanovHeader + "\r\n2024/1/2  3:4:6\r\n";
    const auto reader = Read(Lab::Varnok, records::JournalKind::Results, journal);
    ASSERT_EQ(reader.Blocks().size(), 2u);
    EXPECT_EQ(reader.Blocks()[0].surname, "Петров");
    EXPECT_EQ(reader.Blocks()[1].surname, "Иванов");
    EXPECT_TRUE(reader.Unread().empty());

    std::string longLine;
    while (longLine.size() < 2000)
        longLine += "нечитаемо ";
    const auto unread = Read(Lab::Varnok, records::JournalKind::Results, longLine + "\n").Unread();
    ASSERT_EQ(unread.size(), 1u);
    EXPECT_EQ(unread[0].text.substr(0, 18), "нечитаемо") << "a long UTF-8 line is shown as UTF-8";
    EXPECT_EQ(unread[0].length, longLine.size() + 1);
}

TEST(JournalFolder, AJournalNamesTheMachineItComesFrom)
{
    const std::filesystem::path root = "/srv/fizika";
    struct Case {
        std::filesystem::path file;
        Lab lab;
        records::JournalKind kind;
        std::filesystem::path machine;
    };
    const Case cases[] = {
        {root / "pc-3/fizika/Dravin/results.txt", Lab::Dravin, records::JournalKind::Results, "pc-3/fizika"},
        {root / "pc-3/Pellim.log", Lab::Pellim, records::JournalKind::PellimLog, "pc-3"},
        {root / "Mirtel/results.txt", Lab::Mirtel, records::JournalKind::Results, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(records::MachineFolder(root, records::JournalFile(c.file, c.lab, c.kind)), c.machine) << c.file;
}

}  // namespace
}  // namespace records_testing
