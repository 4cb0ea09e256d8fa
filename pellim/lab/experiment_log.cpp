#include "experiment_log.h"

#include "shell/format.h"
#include "shell/journal_text.h"
#include "shell/text_file.h"

namespace {

const std::string kSeparator = "---------------------------------------------\n";

}  // namespace

CExperimentLog::CExperimentLog(const std::filesystem::path& folder, shell::Services& services)
    : m_path(folder / kFileName), m_services(services)
{
}

std::string CExperimentLog::Now() const
{
    const shell::LocalTime t = m_services.clock.Local();
    return shell::Printf("%d/%d/%d %d:%d:%d", t.year, t.month, t.day, t.hour, t.minute, t.second);
}

void CExperimentLog::WriteStart()
{
    Write(kSeparator + "Опыт начат, " + Now() + "\n");
}

void CExperimentLog::WriteRow(const std::string& number, const std::string& addedMass, const std::string& loadMass,
                              const std::string& time, const std::string& g)
{
    Write(shell::Printf(" %s         | %s     | %s    | %s      | %s\n", shell::OneLine(number).c_str(),
                        shell::OneLine(addedMass).c_str(), shell::OneLine(loadMass).c_str(), shell::OneLine(time).c_str(),
                        shell::OneLine(g).c_str()));
}

void CExperimentLog::WriteEnd()
{
    Write("Опыт окончен, " + Now() + "\n" + kSeparator);
}

void CExperimentLog::Write(const std::string& lines)
{
    if (!shell::AppendWindowsText(m_path, lines) || m_bFailureTold)
        return;
    m_bFailureTold = true;
    std::error_code error;
    const std::filesystem::path shown = std::filesystem::absolute(m_path, error);
    m_services.platform.ShowMessage("Не удалось записать журнал опытов " + (error ? m_path : shown).string() +
                                    ". Опыты можно продолжать, результаты остаются в таблице на экране.");
}
