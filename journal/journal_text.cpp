#include "journal_text.h"

#include "shell/records/window_text.h"

#include <string>

namespace journal {

namespace {

QString Translated(std::string_view russian)
{
    return QCoreApplication::translate("Journal", std::string(russian).c_str());
}

}  // namespace

QString Shown(std::string_view russian)
{
    return QString::fromStdString(records::SaidInParts(ShownTranslation(), russian));
}

QString ShownCell(const records::Column& column, const records::Cell& cell)
{
    return column.typed || column.numeric ? QString::fromStdString(cell.text) : Translated(cell.text);
}

shell::Translate ShownTranslation()
{
    return [](const char* context, const char* source) { return QCoreApplication::translate(context, source).toStdString(); };
}

}  // namespace journal
