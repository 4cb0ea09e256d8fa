#include "result_chart.h"

#include "shell/records/record_checks.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QLineSeries>
#include <QValueAxis>

#include <algorithm>

namespace journal {

ResultChart::ResultChart(QWidget* parent) : QChartView(new QChart, parent)
{
    setRenderHint(QPainter::Antialiasing);
    chart()->legend()->setAlignment(Qt::AlignBottom);
    ShowNothing(QStringLiteral("Выберите блок: здесь будут результаты его группы."));
}

void ResultChart::ShowNothing(const QString& why)
{
    chart()->removeAllSeries();
    for (QAbstractAxis* axis : chart()->axes())
        chart()->removeAxis(axis);
    chart()->setTitle(why);
}

void ResultChart::Show(const records::GroupResults& results, records::Lab lab, const std::string& group)
{
    const QString name = QString::fromUtf8(records::ResultName(lab).data());
    const QString labName = QString::fromUtf8(records::LabName(lab).data());
    if (results.students.empty() || !results.median) {
        ShowNothing(labName + ", группа " + QString::fromStdString(group) + ": ни у кого нет результата " + name);
        return;
    }
    ShowNothing(QString());
    auto* values = new QBarSet(name);
    QStringList surnames;
    double low = *results.median, high = *results.median;
    for (const records::StudentResult& student : results.students) {
        *values << student.value;
        surnames << QString::fromStdString(student.surname);
        low = std::min(low, student.value);
        high = std::max(high, student.value);
    }
    auto* bars = new QBarSeries;
    bars->append(values);
    auto* median = new QLineSeries;
    median->setName("медиана группы " + QString::number(*results.median, 'g', 4));
    median->append(-0.5, *results.median);
    median->append(static_cast<double>(results.students.size()) - 0.5, *results.median);
    QPen pen(Qt::red);
    pen.setWidth(2);
    median->setPen(pen);
    chart()->addSeries(bars);
    chart()->addSeries(median);

    auto* students = new QBarCategoryAxis;
    students->append(surnames);
    auto* scale = new QValueAxis;
    scale->setRange(std::min(0.0, low), high > 0 ? high * 1.1 : 1.0);
    scale->setTitleText(name);
    chart()->addAxis(students, Qt::AlignBottom);
    chart()->addAxis(scale, Qt::AlignLeft);
    bars->attachAxis(students);
    bars->attachAxis(scale);
    median->attachAxis(students);
    median->attachAxis(scale);
    chart()->setTitle(labName + ", группа " + QString::fromStdString(group) + ": " + name + " по студентам (последний блок каждого)");
}

}  // namespace journal
