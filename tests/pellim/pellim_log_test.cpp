#include "pellim_fixture.h"

#include <QPushButton>

#include <filesystem>

namespace pellim_testing {
namespace {

const std::string kSeparator = "---------------------------------------------\r\n";
// "Опыт начат, " and "Опыт окончен, " in Windows-1251.
const std::string kBegun = "\xCE\xEF\xFB\xF2 \xED\xE0\xF7\xE0\xF2, ";
const std::string kEnded = "\xCE\xEF\xFB\xF2 \xEE\xEA\xEE\xED\xF7\xE5\xED, ";

struct PellimLogTest : PellimTest {
    // The fifth run of a series, so that From-the-start opens.
    void FifthRun()
    {
        Prepare();
        dlg.m_nDone = 4;
        DoRun();
        ASSERT_EQ(Buttons(), "001");
    }
    // From-the-start, pressed even where its button has just been hidden.
    void Restart() { qobject_cast<QPushButton*>(testing_support::ControlOf(dlg, IDC_RESTART))->click(); }
};

TEST_F(PellimLogTest, SeriesAndRestartsAreLoggedByteForByte)
{
    lab.time.Advance(99ms);
    EXPECT_EQ(LogBytes(), "") << "nothing before the start line is due";
    lab.time.Advance(1ms);
    EXPECT_EQ(LogBytes(), kSeparator + kBegun + "2002/3/5 9:7:0\r\n");
    FifthRun();
    EXPECT_EQ(LogBytes(), kSeparator + kBegun + "2002/3/5 9:7:0\r\n" + " 5         | 0.100     | 0.600    | 0.645      | \r\n")
        << "a row is in the file as soon as it is in the table";
    Restart();
    Restart();
    lab.time.Advance(10ms);
    Restart();
    lab.time.Advance(10ms);
    EXPECT_EQ(LogBytes(), kSeparator + kBegun + "2002/3/5 9:7:0\r\n" + " 5         | 0.100     | 0.600    | 0.645      | \r\n" +
                              kEnded + "2002/3/5 9:7:8\r\n" + kSeparator + kEnded + "2002/3/5 9:7:8\r\n" + kSeparator +
                              kSeparator + kBegun + "2002/3/5 9:7:8\r\n" + kEnded + "2002/3/5 9:7:8\r\n" + kSeparator +
                              kSeparator + kBegun + "2002/3/5 9:7:8\r\n");
}

TEST_F(PellimLogTest, ALaterStartAppendsToWhatTheLogHolds)
{
    {
        std::ofstream earlier(dlg.m_log.Path(), std::ios::binary);
        earlier << "earlier series\r\n";
    }
    lab.time.Advance(100ms);
    EXPECT_EQ(LogBytes(), "earlier series\r\n" + kSeparator + kBegun + "2002/3/5 9:7:0\r\n");
}

TEST_F(PellimLogTest, ALogThatCannotBeWrittenIsReportedOnceAndTheLabGoesOn)
{
    std::filesystem::create_directory(dlg.m_log.Path());
    lab.time.Advance(100ms);
    ASSERT_EQ(lab.platform.messages.size(), 1u);
    EXPECT_NE(lab.platform.messages[0].find("Pellim.log"), std::string::npos);
    FifthRun();
    Restart();
    lab.time.Advance(10ms);
    EXPECT_EQ(lab.platform.messages.size(), 1u) << "told once";
    Prepare();
    DoRun();
    EXPECT_EQ(dlg.m_table.Row(0), (std::array<std::string, 4>{"1", "0.100", "0.600", "0.645"})) << "the results stay on screen";
}

}  // namespace
}  // namespace pellim_testing
