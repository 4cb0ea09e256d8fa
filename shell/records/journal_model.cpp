#include "journal_model.h"

#include "shell/core/format.h"

#include <algorithm>
#include <cctype>

namespace records {

std::string_view LabName(Lab lab)
{
    switch (lab) {
    case Lab::Kessor: return "Kessor";
    case Lab::Varnok: return "Varnok";
    case Lab::Pellim: return "Pellim";
    case Lab::Dravin: return "Dravin";
    case Lab::Mirtel: return "Mirtel";
    }
    return "";
}

bool SameLetters(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

std::optional<Lab> LabOfFolder(std::string_view name)
{
    for (const Lab lab : kLabs)
        if (SameLetters(name, LabName(lab)))
            return lab;
    return std::nullopt;
}

void Block::AddRecordLine(int line)
{
    if (m_runs == 0)
        m_firstRecordLine = line;
    const bool followOn = m_laterLines.empty() && line == m_firstRecordLine + m_runs;
    if (!followOn && m_laterLines.empty())
        for (int i = 0; i < m_runs; ++i)
            m_laterLines.push_back(m_firstRecordLine + i);
    if (!followOn)
        m_laterLines.push_back(line);
    ++m_runs;
}

std::int64_t DateTime::Key() const
{
    return ((((static_cast<std::int64_t>(year) * 100 + month) * 100 + day) * 100 + hour) * 100 + minute) * 100 + second;
}

std::string DateTime::Text() const
{
    return shell::Printf("%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
}

}  // namespace records
