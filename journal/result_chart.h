#pragma once

#include "shell/records/expected_ranges.h"
#include "shell/records/group_results.h"

#include <QChartView>
#include <QStringList>

#include <optional>

namespace journal {

// A group's results in one lab by student, sorted by result: each bar named under it (the
// surname, or its initial where there is no room for it), its value in a tooltip, the chosen
// student's bar in a colour of its own, the group's median as a line across and the range the
// apparatus gives as a band behind.
class ResultChart final : public QChartView {
public:
    explicit ResultChart(QWidget* parent = nullptr);

    void Show(const records::GroupResults& results, records::Lab lab, const std::string& group,
              const std::string& chosenSurname, std::optional<records::ExpectedRange> expected);
    void ShowNothing(const QString& why);

    // The names under the bars, as they are shown now.
    QStringList BarNames() const;
    // The bar shown chosen, or -1.
    int ChosenBar() const { return m_chosen; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void NameBars();

    QStringList m_surnames;  // in the order of the bars
    int m_chosen = -1;
};

// The names under bars of this width each: the surnames when the widest fits, turned upright
// when it fits so, else each surname's initial (turned upright when even those do not fit);
// names that come out alike are kept apart by invisible marks, as the chart's axis needs.
struct BarNaming {
    QStringList names;
    bool upright = false;
};
BarNaming NameBarsFor(const QStringList& surnames, const QFontMetrics& metrics, double barWidth, double height);

}  // namespace journal
