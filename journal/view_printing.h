#pragma once

#include "shell/records/export_rows.h"

#include <QString>

#include <span>

class QPrinter;

namespace journal {

// The blocks shown as a document for print or PDF: each block's heading and its records as
// the lab's table, marked values coloured with their reason beside the table.
QString BlocksDocument(std::span<const records::ChosenBlock> blocks, const QString& heading);

// Prints the document on the printer (a PDF file when the printer is set so).
void PrintDocument(const QString& html, QPrinter& printer);

}  // namespace journal
