#include "journal/result_chart.h"

#include <QFontMetrics>
#include <QWidget>
#include <gtest/gtest.h>

namespace records_testing {
namespace {

// Names under the bars: whole where they fit, upright where only that fits, initials where
// nothing else does; alike names stay apart.
TEST(ResultChart, BarsAreNamedWholeUprightOrByInitials)
{
    const QFontMetrics metrics(QWidget().font());
    const QStringList surnames{"Соловьёв", "Смирнова", "Ким"};
    int widest = 0;
    for (const QString& surname : surnames)
        widest = std::max(widest, metrics.horizontalAdvance(surname) + 4);
    const struct {
        double barWidth, height;
        bool whole, upright;
    } cases[] = {
        {widest + 1.0, 100, true, false},
        {widest - 1.0, widest + 1.0, true, true},
        {widest - 1.0, widest - 1.0, false, false},
        {metrics.height() - 1.0, 200, false, true},
    };
    for (const auto& c : cases) {
        const journal::BarNaming naming = journal::NameBarsFor(surnames, metrics, c.barWidth, c.height);
        EXPECT_EQ(naming.upright, c.upright) << c.barWidth << " " << c.height;
        if (c.whole) {
            EXPECT_EQ(naming.names, surnames);
        } else {
            ASSERT_EQ(naming.names.size(), 3);
            EXPECT_EQ(naming.names[0], "С.");
            EXPECT_TRUE(naming.names[1].startsWith("С.") && naming.names[1] != naming.names[0]) << "alike initials stay apart";
            EXPECT_EQ(naming.names[2], "К.");
        }
    }
}

// The bars stand sorted by result, the chosen student's marked as chosen, and a screen reader
// hears every result in that order.
TEST(ResultChart, BarsAreSortedAndTheChosenStudentShows)
{
    journal::ResultChart chart;
    chart.resize(900, 500);
    records::GroupResults results{{{"Белова", 0.9}, {"Андреев", 0.7}, {"Волков", 0.8}}, 0.8};
    chart.Show(results, records::Lab::Mirtel, "ИС-11", "Волков", records::ExpectedRange{0.05, 0.07});
    EXPECT_EQ(chart.BarNames(), (QStringList{"Андреев", "Волков", "Белова"}));
    EXPECT_EQ(chart.ChosenBar(), 1);
    EXPECT_EQ(chart.accessibleDescription(),
              "Mirtel, группа ИС-11: J по студентам (последний блок каждого), по возрастанию: Андреев 0.7; Волков 0.8; "
              "Белова 0.9. Медиана 0.8, ожидаемое 0.05 … 0.07, выбран Волков.");
}

}  // namespace
}  // namespace records_testing
