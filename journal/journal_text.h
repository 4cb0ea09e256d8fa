#pragma once

// The teachers' window speaks the programs' language. Its own texts are written in Russian
// with Text::tr, and the records' code marks the texts it makes for the window with
// QT_TRANSLATE_NOOP("Journal", …): both are in the catalogue's context "Journal". What goes
// into a file (the exports, the gradebook) stays Russian.

#include "shell/core/translation.h"
#include "shell/records/lab_formats.h"

#include <QCoreApplication>
#include <QString>

#include <string_view>

namespace journal {

struct Text {
    Q_DECLARE_TR_FUNCTIONS(Journal)
};

// A text the records' code marked or made of marked texts, as the window shows it. A text
// of the form "<marked>: <marked>" (a reason with its cause) is shown with each part
// translated; anything the catalogue does not hold, a journal's own words, as it stands.
QString Shown(std::string_view russian);

// A record's cell as the window shows it: a word the program put there (Kessor's kind of impact,
// in a column neither typed nor numeric) translated, a value as it stands.
QString ShownCell(const records::Column& column, const records::Cell& cell);

// For the records' code that makes the window's texts (reasons, notes, messages): marked
// texts in the programs' language.
shell::Translate ShownTranslation();

}  // namespace journal
