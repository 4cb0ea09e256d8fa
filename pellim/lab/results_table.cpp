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
    m_surface->Rectangle({380, 10, 790, 170});
    const auto line = [this](int x1, int y1, int x2, int y2) {
        m_surface->MoveTo(x1, y1);
        m_surface->LineTo(x2, y2);
    };
    line(380, 35, 790, 35);
    line(380, 38, 790, 38);
    for (int x : {450, 540, 630, 720})
        line(x, 10, x, 170);
    m_surface->SetTextColor(shell::Rgb(0, 0, 0));
    for (const Heading& heading : kHeadings)
        m_surface->TextOut(heading.x, 15, heading.text);
    for (int i = 0; i < kRows; ++i) {
        if (m_strNumber[i].empty())
            continue;
        const int y = 48 + 23 * i;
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
    shell::DrawnTable table{.name = QT_TRANSLATE_NOOP("Lab", "Таблица результатов"), .area = {380, 10, 790, 170},
                            .rowHeading = kHeadings[0].text};
    for (std::size_t column = 1; column < kHeadings.size(); ++column)
        table.columns.emplace_back(kHeadings[column].text);
    for (int i = 0; i < kRows; ++i) {
        table.rows.push_back(std::to_string(i + 1));
        table.cells.push_back({m_strAddedMass[i], m_strLoadMass[i], m_strTime[i], ""});
    }
    return table;
}

}  // namespace pellim
