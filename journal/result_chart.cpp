#include "result_chart.h"

#include "journal_text.h"
#include "shell/records/record_checks.h"

#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QCursor>
#include <QLineSeries>
#include <QToolTip>
#include <QValueAxis>

#include <algorithm>
#include <numeric>

namespace journal {

namespace {

// The chosen student's bar, and the band of the expected range.
const QColor kChosenColour(0xD9, 0x5F, 0x02);
const QColor kExpectedColour(0x1B, 0x9E, 0x77, 0x40);
// Room the axis and the margins take from the view's width, in pixels, before the chart is laid out.
constexpr double kAxisRoom = 110;
// The height the upright names may take, in pixels.
constexpr double kUprightRoom = 110;

QString Value(double value)
{
    return QString::number(value, 'g', 4);
}

// A line across the chart at the value, from the first bar's edge to the last's.
QLineSeries* LineAcross(double value, int bars)
{
    auto* line = new QLineSeries;
    line->append(-0.5, value);
    line->append(bars - 0.5, value);
    return line;
}

}  // namespace

BarNaming NameBarsFor(const QStringList& surnames, const QFontMetrics& metrics, double barWidth, double height)
{
    const auto widest = [&metrics](const QStringList& names) {
        int width = 0;
        for (const QString& name : names)
            width = std::max(width, metrics.horizontalAdvance(name));
        return width + 4;
    };
    BarNaming naming{surnames, false};
    QStringList initials;
    for (const QString& surname : surnames)
        initials << (surname.isEmpty() ? QString() : surname.left(1) + ".");
    if (widest(surnames) <= barWidth) {
        naming.names = surnames;
    } else if (metrics.height() <= barWidth && widest(surnames) <= height) {
        naming = {surnames, true};
    } else {
        naming = {initials, widest(initials) > barWidth};
    }
    // The axis keeps one bar per distinct name.
    for (int i = 0; i < naming.names.size(); ++i)
        for (int j = 0; j < i; ++j)
            if (naming.names[j] == naming.names[i])
                naming.names[i] += QChar(0x200B);
    return naming;
}

ResultChart::ResultChart(QWidget* parent) : QChartView(new QChart, parent)
{
    setRenderHint(QPainter::Antialiasing);
    setAccessibleName(Text::tr("График группы"));
    chart()->legend()->setAlignment(Qt::AlignBottom);
    ShowNothing(Text::tr("Выберите блок: здесь будут результаты его группы."));
}

void ResultChart::ShowNothing(const QString& why)
{
    chart()->removeAllSeries();
    for (QAbstractAxis* axis : chart()->axes())
        chart()->removeAxis(axis);
    chart()->setTitle(why);
    setAccessibleDescription(why);
    m_surnames.clear();
    m_chosen = -1;
}

void ResultChart::Show(const records::GroupResults& results, records::Lab lab, const std::string& group,
                       const std::string& chosenSurname, std::optional<records::ExpectedRange> expected)
{
    const QString name = QString::fromUtf8(records::ResultName(lab).data());
    const QString labName = QString::fromUtf8(records::LabName(lab).data());
    if (results.students.empty() || !results.median) {
        ShowNothing(Text::tr("%1, группа %2: ни у кого нет результата %3").arg(labName, QString::fromStdString(group), name));
        return;
    }
    ShowNothing(QString());
    std::vector<records::StudentResult> students = results.students;
    std::stable_sort(students.begin(), students.end(), [](const auto& a, const auto& b) { return a.value < b.value; });

    auto* values = new QBarSet(name);
    values->setSelectedColor(kChosenColour);
    double low = *results.median, high = *results.median;
    QStringList spoken;
    for (const records::StudentResult& student : students) {
        *values << student.value;
        m_surnames << QString::fromStdString(student.surname);
        if (student.surname == chosenSurname)
            m_chosen = static_cast<int>(m_surnames.size()) - 1;
        spoken << m_surnames.back() + " " + Value(student.value);
        low = std::min(low, student.value);
        high = std::max(high, student.value);
    }
    if (m_chosen >= 0)
        values->selectBar(m_chosen);
    auto* bars = new QBarSeries;
    bars->append(values);
    connect(bars, &QBarSeries::hovered, this, [this, students](bool over, int bar, QBarSet*) {
        if (!over || bar < 0 || bar >= static_cast<int>(students.size())) {
            QToolTip::hideText();
            return;
        }
        const auto& student = students[static_cast<std::size_t>(bar)];
        QToolTip::showText(QCursor::pos(), QString::fromStdString(student.surname) + ": " + Value(student.value), this);
    });
    const int count = static_cast<int>(students.size());
    auto* median = LineAcross(*results.median, count);
    median->setName(Text::tr("медиана группы %1").arg(Value(*results.median)));
    QPen pen(Qt::red);
    pen.setWidth(2);
    median->setPen(pen);
    if (expected) {
        QLineSeries* upper = LineAcross(expected->high, count);
        QLineSeries* lower = LineAcross(expected->low, count);
        auto* band = new QAreaSeries(upper, lower);
        // The band does not own its edges: they go with it.
        upper->setParent(band);
        lower->setParent(band);
        band->setName(Text::tr("ожидаемое %1 … %2").arg(Value(expected->low), Value(expected->high)));
        band->setBrush(kExpectedColour);
        band->setPen(Qt::NoPen);
        chart()->addSeries(band);
        low = std::min(low, expected->low);
        high = std::max(high, expected->high);
    }
    chart()->addSeries(bars);
    chart()->addSeries(median);

    auto* studentsAxis = new QBarCategoryAxis;
    auto* scale = new QValueAxis;
    scale->setRange(std::min(0.0, low), high > 0 ? high * 1.1 : 1.0);
    scale->setTitleText(name);
    chart()->addAxis(studentsAxis, Qt::AlignBottom);
    chart()->addAxis(scale, Qt::AlignLeft);
    for (QAbstractSeries* series : chart()->series()) {
        series->attachAxis(studentsAxis);
        series->attachAxis(scale);
    }
    NameBars();
    const QString title = Text::tr("%1, группа %2: %3 по студентам (последний блок каждого)")
                              .arg(labName, QString::fromStdString(group), name);
    chart()->setTitle(title);
    setAccessibleDescription(
        Text::tr("%1, по возрастанию: %2. Медиана %3").arg(title, spoken.join("; "), Value(*results.median)) +
        (expected ? Text::tr(", ожидаемое %1 … %2").arg(Value(expected->low), Value(expected->high)) : QString()) +
        (m_chosen >= 0 ? Text::tr(", выбран %1").arg(m_surnames[m_chosen]) : QString()) + ".");
}

QStringList ResultChart::BarNames() const
{
    const auto axes = chart()->axes(Qt::Horizontal);
    if (axes.isEmpty())
        return {};
    return static_cast<QBarCategoryAxis*>(axes.front())->categories();
}

void ResultChart::NameBars()
{
    const auto axes = chart()->axes(Qt::Horizontal);
    if (axes.isEmpty() || m_surnames.isEmpty())
        return;
    auto* axis = static_cast<QBarCategoryAxis*>(axes.front());
    const double plot = chart()->plotArea().width() > 0 ? chart()->plotArea().width() : width() - kAxisRoom;
    const BarNaming naming = NameBarsFor(m_surnames, QFontMetrics(axis->labelsFont()), plot / m_surnames.size(), kUprightRoom);
    if (axis->categories() != naming.names) {
        axis->clear();
        axis->append(naming.names);
    }
    axis->setLabelsAngle(naming.upright ? -90 : 0);
}

void ResultChart::resizeEvent(QResizeEvent* event)
{
    QChartView::resizeEvent(event);
    NameBars();
}

}  // namespace journal
