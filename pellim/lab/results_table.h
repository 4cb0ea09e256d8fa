#pragma once

#include "scene_surface.h"
#include "shell/core/translation.h"
#include "shell/drawn_table.h"

#include <array>
#include <string>

namespace pellim {

// The results table at the top right: a header and five rows of number, m, M and t. The g
// column stays empty: the student works g out.
class CResultsTable {
public:
    static constexpr int kRows = 5;

    virtual ~CResultsTable() = default;

    void Init(SceneSurface& surface);
    // Fills the first empty row and draws; a full table keeps its rows.
    void AddRow(const std::string& number, const std::string& addedMass, const std::string& loadMass,
                const std::string& time, const std::string& g);
    void Draw();
    // Empties every row and draws.
    void Clear();

    // Row i's cells (number, m, M, t), empty where nothing was recorded.
    std::array<std::string, 4> Row(int i) const;
    // The table as a screen reader reads it: its headings and the cells as drawn.
    shell::DrawnTable Readable() const;

private:
    // The headings of the columns, as drawn, and where each column's texts start.
    struct Heading {
        int x;
        const char* text;
    };
    static constexpr std::array<Heading, 5> kHeadings{
        {{385, QT_TRANSLATE_NOOP("Lab", "№ опыта")}, {455, QT_TRANSLATE_NOOP("Lab", "Масса m, кг")},
         {545, QT_TRANSLATE_NOOP("Lab", "Масса M, кг")}, {635, QT_TRANSLATE_NOOP("Lab", "Время t, сек")},
         {723, QT_TRANSLATE_NOOP("Lab", "g, м/сек^2")}}};

    // Where it is ruled: its left side, the rules between the columns and its right side.
    static constexpr std::array<int, 6> kColumnEdges{380, 450, 540, 630, 720, 790};
    // Its top, the double rule under the headings, and where each row's texts start.
    static constexpr int kTop = 10;
    static constexpr int kHeadingRule = 35;
    static constexpr int kRowTop = 48;
    static constexpr int kRowPitch = 23;

    using Column = std::array<std::string, kRows>;
    Column m_strTime;
    Column m_strLoadMass;
    Column m_strAddedMass;
    Column m_strNumber;
    Column m_strG;
    SceneSurface* m_surface = nullptr;
    shell::Pen m_thickPen{shell::PenStyle::Solid, 2, shell::Rgb(0, 0, 0)};
};

}  // namespace pellim
