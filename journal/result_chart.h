#pragma once

#include "shell/records/group_results.h"

#include <QChartView>

namespace journal {

// A group's results in one lab by student, with the group's median as a line across.
class ResultChart final : public QChartView {
public:
    explicit ResultChart(QWidget* parent = nullptr);

    void Show(const records::GroupResults& results, records::Lab lab, const std::string& group);
    void ShowNothing(const QString& why);
};

}  // namespace journal
