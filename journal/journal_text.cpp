#include "journal_text.h"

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
    const QString whole = Translated(russian);
    const std::size_t colon = russian.find(": ");
    if (whole.toUtf8() != QByteArray(russian.data(), static_cast<qsizetype>(russian.size())) || colon == std::string_view::npos)
        return whole;
    return Translated(russian.substr(0, colon)) + ": " + Shown(russian.substr(colon + 2));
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
