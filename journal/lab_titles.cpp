#include "lab_titles.h"

#include "shell/core/suite.h"

#include <QCoreApplication>

namespace journal {

QString LabTitle(records::Lab lab)
{
    const std::string_view program = records::LabName(lab);
    for (const shell::LabEntry& entry : shell::kLabs)
        if (entry.program == program)
            return QCoreApplication::translate("Suite", entry.title.data()) + " (" +
                   QString::fromUtf8(program.data(), static_cast<qsizetype>(program.size())) + ")";
    return QString::fromUtf8(program.data(), static_cast<qsizetype>(program.size()));
}

}  // namespace journal
