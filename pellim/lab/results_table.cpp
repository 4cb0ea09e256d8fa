#include "results_table.h"

namespace pellim {

void CResultsTable::Init(SceneSurface& surface)
{
    m_surface = &surface;
    Draw();
}

void CResultsTable::AddRow(const std::string& number, const std::string& addedMass, const std::string& loadMass,
                           const std::string& time, const std::string& g)
{
    for (int i = 0; i < kRows; ++i) {
        if (!m_strNumber[i].empty())
            continue;
        m_strNumber[i] = number;
        m_strAddedMass[i] = addedMass;
        m_strLoadMass[i] = loadMass;
        m_strTime[i] = time;
        m_strG[i] = g;
        break;
    }
    Draw();
}

void CResultsTable::Draw()
{
    // The table keeps its own black pen and text whatever the loads last left on the surface,
    // and leaves their pen to what is drawn after it.
    const shell::Pen scenePen = m_surface->SelectedPen();
    m_surface->SelectPen(m_thickPen);
    m_surface->SelectBrush(shell::stock::kWhiteBrush);
    const int left = kColumnEdges.front();
    const int right = kColumnEdges.back();
    m_surface->Rectangle({left, kTop, right, 170});
    const auto line = [this](int x1, int y1, int x2, int y2) {
        m_surface->MoveTo(x1, y1);
        m_surface->LineTo(x2, y2);
    };
    line(left, kHeadingRule, right, kHeadingRule);
    line(left, kHeadingRule + 3, right, kHeadingRule + 3);
    for (std::size_t rule = 1; rule + 1 < kColumnEdges.size(); ++rule)
        line(kColumnEdges[rule], kTop, kColumnEdges[rule], 170);
    m_surface->SetTextColor(shell::Rgb(0, 0, 0));
    for (const Heading& heading : kHeadings)
        m_surface->TextOut(heading.x, kTop + 5, heading.text);
    for (int i = 0; i < kRows; ++i) {
        if (m_strNumber[i].empty())
            continue;
        const int y = kRowTop + kRowPitch * i;
        m_surface->TextOut(385, y, m_strNumber[i]);
        m_surface->TextOut(455, y, m_strAddedMass[i]);
        m_surface->TextOut(545, y, m_strLoadMass[i]);
        m_surface->TextOut(635, y, m_strTime[i]);
    }
    m_surface->SelectPen(scenePen);
}

void CResultsTable::Clear()
{
    for (Column* column : {&m_strTime, &m_strLoadMass, &m_strAddedMass, &m_strNumber, &m_strG})
        column->fill("");
    Draw();
}

std::array<std::string, 4> CResultsTable::Row(int i) const
{
    return {m_strNumber[i], m_strAddedMass[i], m_strLoadMass[i], m_strTime[i]};
}

shell::DrawnTable CResultsTable::Readable() const
{
    // The number is the row's header; the g column stays empty, as drawn.
    shell::DrawnTable table{.name = QT_TRANSLATE_NOOP("Lab", "Таблица результатов"),
                            .area = {kColumnEdges.front(), kTop, kColumnEdges.back(), 170},
                            .rowHeading = kHeadings[0].text,
                            .columnEdges = {kColumnEdges.begin(), kColumnEdges.end()},
                            .rowEdges = {kTop, kHeadingRule + 3}};
    // A row reaches from the rule above it to just below its texts.
    for (int i = 0; i < kRows; ++i)
        table.rowEdges.push_back(kRowTop + kRowPitch * i + kRowPitch - 5);
    for (std::size_t column = 1; column < kHeadings.size(); ++column)
        table.columns.emplace_back(kHeadings[column].text);
    for (int i = 0; i < kRows; ++i) {
        table.rows.push_back(std::to_string(i + 1));
        table.cells.push_back({m_strAddedMass[i], m_strLoadMass[i], m_strTime[i], ""});
    }
    return table;
}

}  // namespace pellim
