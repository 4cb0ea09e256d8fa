#include "experiment_log.h"

#include "shell/core/format.h"
#include "shell/core/journal_text.h"
#include "shell/lab_text.h"

#include <utility>

namespace pellim {

namespace {

const std::string kSeparator = "---------------------------------------------\n";

}  // namespace

CExperimentLog::CExperimentLog(const std::filesystem::path& folder, shell::Services& services)
    : m_folder(folder), m_path(folder / kFileName), m_services(services), m_queue(services.scheduler)
{
}

std::string CExperimentLog::Now() const
{
    const shell::LocalTime t = m_services.clock.Local();
    return shell::Printf("%d/%d/%d %d:%d:%d", t.year, t.month, t.day, t.hour, t.minute, t.second);
}

void CExperimentLog::WriteStart()
{
    Write(kSeparator + "Опыт начат, " + Now() + "\n", shell::LabText(QT_TRANSLATE_NOOP("Lab", "начало серии")));
}

void CExperimentLog::WriteRow(const std::string& number, const std::string& addedMass, const std::string& loadMass,
                              const std::string& time, const std::string& g)
{
    const int row = ++m_nRowsHanded;
    m_missingRows.insert(row);
    Write(shell::Printf(" %s         | %s     | %s    | %s      | %s\n", shell::OneLine(number).c_str(),
                        shell::OneLine(addedMass).c_str(), shell::OneLine(loadMass).c_str(), shell::OneLine(time).c_str(),
                        shell::OneLine(g).c_str()),
          shell::FillIn(shell::LabText(QT_TRANSLATE_NOOP("Lab", "опыт %1")), {shell::OneLine(number)}), [this, row] { m_missingRows.erase(row); });
}

void CExperimentLog::WriteEnd()
{
    m_missingRows.clear();
    Write("Опыт окончен, " + Now() + "\n" + kSeparator, shell::LabText(QT_TRANSLATE_NOOP("Lab", "конец серии")));
}

void CExperimentLog::Write(std::string lines, std::string what, std::function<void()> written)
{
    m_queue.Append({m_folder, kFileName}, std::move(lines),
                   [this, what = std::move(what), written = std::move(written)](const shell::WriteOutcome& outcome) {
                       if (!outcome.Succeeded())
                           TellMissing(what, outcome);
                       else if (written)
                           written();
                   });
}

void CExperimentLog::TellMissing(const std::string& what, const shell::WriteOutcome& failure)
{
    std::error_code error;
    const std::filesystem::path shown = std::filesystem::absolute(m_path, error).lexically_normal();
    m_services.platform.ShowMessage(
        shell::FillIn(shell::LabText(QT_TRANSLATE_NOOP("Lab", "Не удалось записать в журнал опытов %1: %2.")),
                      {(error ? m_path : shown).string(), what}) +
        "\n" + shell::FailureReason(failure, shell::LabTranslation()) + "\n" +
        shell::LabText(QT_TRANSLATE_NOOP("Lab", "Опыты можно продолжать, результаты остаются в таблице на экране.")));
}

}  // namespace pellim
