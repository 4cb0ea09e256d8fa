#include "view_printing.h"

#include "journal_text.h"
#include "marked_colours.h"
#include "shell/records/lab_formats.h"

#include <QPrinter>
#include <QTextDocument>

namespace journal {

namespace {

QString Escaped(const std::string& text)
{
    return QString::fromStdString(text).toHtmlEscaped();
}

QString BlockHtml(const records::ChosenBlock& chosen)
{
    const records::Block& block = *chosen.block;
    const records::CheckedBlock checked = records::CheckBlock(block, ShownTranslation());
    const auto columns = records::Columns(block.lab);
    QString html = "<h3>" + QString::fromUtf8(records::LabName(block.lab).data()) + ": " +
                   Text::tr("%1, группа %2, ").arg(Escaped(block.surname), Escaped(block.group)) +
                   (block.when ? Escaped(block.when->Text()) : Text::tr("без даты")) +
                   "</h3><table border='1' cellspacing='0' cellpadding='3'><tr>";
    for (const records::Column& column : columns)
        html += "<th>" + Shown(column.title).toHtmlEscaped() + "</th>";
    html += "</tr>";
    const auto colour = [](unsigned tint) { return QString("<td bgcolor='#%1'>").arg(tint, 6, 16, QChar('0')); };
    QString reasons;
    for (const records::Record& record : checked.records) {
        html += "<tr>";
        for (std::size_t i = 0; i < record.cells.size() && i < columns.size(); ++i) {
            const records::Cell& cell = record.cells[i];
            html += (cell.mark != records::Mark::None      ? colour(MarkedColours::kValueTint)
                     : !cell.outsideExpected.empty() ? colour(MarkedColours::kOutsideTint)
                                                     : QString("<td>")) +
                    ShownCell(columns[i], cell).toHtmlEscaped() + "</td>";
        }
        html += "</tr>";
        for (const std::string& found : {records::MarksText(block.lab, record, ShownTranslation()),
                                         records::OutsideExpectedText(block.lab, record, ShownTranslation())})
            if (!found.empty())
                reasons += "<li>N" + Escaped(record.cells[0].text) + ": " + Escaped(found) + "</li>";
    }
    html += "</table>";
    if (!reasons.isEmpty())
        html += "<ul>" + reasons + "</ul>";
    return html;
}

}  // namespace

QString BlocksDocument(std::span<const records::ChosenBlock> blocks, const QString& heading)
{
    QString html = "<html><body><h2>" + heading.toHtmlEscaped() + "</h2>";
    for (const records::ChosenBlock& chosen : blocks)
        html += BlockHtml(chosen);
    return html + "</body></html>";
}

void PrintDocument(const QString& html, QPrinter& printer)
{
    QTextDocument document;
    document.setHtml(html);
    document.print(&printer);
}

}  // namespace journal
