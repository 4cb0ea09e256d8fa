// The teachers' program under an English locale: its window shows and tells no Russian word of
// its own (only the journals' data may be Russian, and this folder's journals hold none but the
// gradebook's file name), and its command line and messages speak English.

#include "journal/journal_text.h"
#include "journal/journal_window.h"
#include "shell/records/gradebook_file.h"
#include "shell/records/command_line.h"
#include "tests/records/journal_bytes.h"
#include "tests/support/scoped_language.h"
#include "tests/support/temporary_folder.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableView>
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace records_testing {
namespace {

// Every text the window shows or gives a screen reader (captions, placeholders, tool tips,
// accessible names and descriptions, tabs, menus, list items, tables' headers and cells) that
// holds a Cyrillic letter, with what shows it.
std::string CyrillicTexts(const QWidget& window)
{
    static const QRegularExpression cyrillic("\\p{Cyrillic}");
    QStringList found;
    const auto check = [&found](const QString& where, QString text) {
        if (text.remove("ведомость.fizlab").contains(cyrillic))
            found << where + ": " + text;
    };
    check("title", window.windowTitle());
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        const QString kind = widget->metaObject()->className();
        check(kind + " tool tip", widget->toolTip());
        check(kind + " accessible name", widget->accessibleName());
        check(kind + " accessible description", widget->accessibleDescription());
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            check("label", label->text());
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            check("button", button->text());
        if (const auto* field = qobject_cast<const QLineEdit*>(widget))
            check("placeholder", field->placeholderText());
        if (const auto* box = qobject_cast<const QComboBox*>(widget))
            for (int item = 0; item < box->count(); ++item)
                check("list item", box->itemText(item));
        if (const auto* tabs = qobject_cast<const QTabWidget*>(widget))
            for (int tab = 0; tab < tabs->count(); ++tab)
                check("tab", tabs->tabText(tab));
        for (const QAction* action : widget->actions())
            check("action", action->text());
        const auto* view = qobject_cast<const QAbstractItemView*>(widget);
        if (view == nullptr || view->model() == nullptr)
            continue;
        const QAbstractItemModel& model = *view->model();
        for (int column = 0; column < model.columnCount(); ++column) {
            check("header", model.headerData(column, Qt::Horizontal).toString());
            for (int row = 0; row < model.rowCount(); ++row)
                for (const int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole), int(Qt::AccessibleTextRole)})
                    check("cell", model.data(model.index(row, column), role).toString());
        }
    }
    for (const QAction* menu : window.findChild<QMenuBar*>()->actions()) {
        check("menu", menu->text());
        for (const QAction* item : menu->menu()->actions())
            check("menu item", item->text());
    }
    return found.join('\n').toStdString();
}

TEST(JournalWindowInEnglish, ShowsNoRussianOfItsOwn)
{
    const testing_support::ScopedLanguage english("en_GB.UTF-8");
    testing_support::TemporaryFolder temporary;
    // A marked T10 and a line that cannot be read in Dravin's journal, a Mirtel block whose Jср
    // is not the mean of its J, and Kessor's elastic impact with an odd mass.
    AppendBytes(temporary.Path() / "pc1" / "Dravin" / "results.txt",
                "\r\nIvanov, группа F-11\r\n2002/3/5  9:7:0\r\n"
                "N1 | m=1.00 L=0.15 r=0.02 t1=19.37 t2=38.05 n1=10 n2=20 T10=1.84 T20=1.90 Tsr=1.92 J=0.031\r\ny\r\n");
    AppendBytes(temporary.Path() / "pc2" / "Mirtel" / "results.txt",
                "\r\nPetrov, группа F-11\r\n2002/3/6  9:7:0\r\n"
                "N1 |  r=0.017000 t=5.000000  N1=1.000000 N2=2.000000 J=0.5 J_s=0.7\r\n");
    AppendBytes(temporary.Path() / "pc3" / "Kessor" / "results.txt",
                "\r\nSidorov, группа F-11\r\n2002/3/7  9:7:0\r\nN1 | elastic phi1=9.0 phi1'=3.10 phi2'=5.90 m1=100 m2=101\r\n");
    journal::JournalWindow window(temporary.Path());
    window.show();
    QTableView* blocks = nullptr;
    for (QTableView* table : window.findChildren<QTableView*>())
        if (table->accessibleName() == "Journal blocks")
            blocks = table;
    ASSERT_NE(blocks, nullptr);
    ASSERT_EQ(blocks->model()->rowCount(), 3);
    for (int row = 0; row < blocks->model()->rowCount(); ++row) {
        blocks->setCurrentIndex(blocks->model()->index(row, 0));
        EXPECT_EQ(CyrillicTexts(window), "") << "block " << row;
    }
    // The chart of the chosen block's group, and the gradebook's page.
    for (QTabWidget* tabs : window.findChildren<QTabWidget*>())
        for (int tab = 0; tab < tabs->count(); ++tab)
            tabs->setCurrentIndex(tab);
    EXPECT_EQ(CyrillicTexts(window), "");
}

// Without a window the help, the messages and --check's report are English too: only file
// names, the journals' own words and the numbers stand as they are.
TEST(JournalWindowInEnglish, TheCommandLineSpeaksEnglish)
{
    const testing_support::ScopedLanguage english("en_GB.UTF-8");
    testing_support::TemporaryFolder temporary;
    // A marked T10 and a line that cannot be read.
    AppendBytes(temporary.Path() / "Dravin" / "results.txt",
                "\r\nIvanov, группа F-11\r\n2002/3/5  9:7:0\r\n"
                "N1 | m=1.00 L=0.15 r=0.02 t1=19.37 t2=38.05 n1=10 n2=20 T10=1.84 T20=1.90 Tsr=1.92 J=0.031\r\ny\r\n");
    const auto run = [&](std::vector<std::string> args) {
        args.insert(args.begin(), "fizlab-journal");
        std::vector<const char*> argv;
        for (const std::string& arg : args)
            argv.push_back(arg.c_str());
        std::ostringstream out, err;
        records::RunCommandLine(static_cast<int>(argv.size()), argv.data(), out, err, shell::SuiteTranslation());
        return out.str() + err.str();
    };
    EXPECT_TRUE(run({"--help"}).starts_with("fizlab-journal — the journal of the laboratory course"));
    const auto missing = temporary.Path() / "no" / "journal.csv";
    EXPECT_EQ(run({"--export", missing.string(), temporary.Path().string()}),
              "fizlab-journal: Could not write the file " + missing.string() + ": its folder is missing\n");
    EXPECT_EQ(run({"--bad"}), "fizlab-journal: unknown command; see fizlab-journal --help\n");
    const std::string report = run({"--check", temporary.Path().string()});
    EXPECT_NE(report.find(":5: not read: a line not in the journal's form: «y»"), std::string::npos) << report;
    EXPECT_NE(report.find(":4: Dravin, Ivanov, group F-11, "), std::string::npos) << report;
    EXPECT_NE(report.find("Journals: 1, blocks: 1, flagged values: "), std::string::npos) << report;
    const auto cyrillic = std::find_if(report.begin(), report.end(), [](char byte) {
        const auto lead = static_cast<unsigned char>(byte);
        return lead >= 0xD0 && lead <= 0xD3;
    });
    EXPECT_EQ(cyrillic, report.end()) << report;
}

// A gradebook that cannot be saved says why in English, through the lock, the system's reason
// and the sentence around them.
TEST(JournalWindowInEnglish, AGradebookThatCannotBeSavedSaysWhyInEnglish)
{
    const testing_support::ScopedLanguage english("en_GB.UTF-8");
    testing_support::TemporaryFolder temporary;
    const auto file = temporary.Path() / "gone" / "gradebook.fizlab";
    records::GradebookFile gradebook(file, std::chrono::seconds(5), journal::ShownTranslation());
    gradebook.AddStudents({{"Ivanov", "Ivan", "F-11"}});
    EXPECT_EQ(gradebook.Save(), "Could not save the gradebook " + file.string() + ": its folder is missing.");
}

}  // namespace
}  // namespace records_testing
