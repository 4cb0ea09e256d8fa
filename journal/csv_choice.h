#pragma once

#include "journal_text.h"
#include "shell/records/csv_export.h"

#include <QString>

namespace journal {

// The file dialog's choices of CSV: for a spreadsheet set up for Russian (the first), or
// plain RFC 4180, whose name each language keeps.
inline QString CsvFilters()
{
    return Text::tr("Таблица CSV (*.csv)") + ";;" + Text::tr("Таблица CSV RFC 4180, запятые и точки (*.csv)");
}

// The form the chosen filter stands for.
inline records::CsvForm CsvFormOf(const QString& chosenFilter)
{
    return chosenFilter.contains("RFC 4180") ? records::CsvForm::Rfc4180 : records::CsvForm::Russian;
}

}  // namespace journal
