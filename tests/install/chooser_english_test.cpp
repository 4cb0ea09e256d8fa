// The chooser and the labs' guides under an English locale: every text they show in English.

#include "chooser/chooser_window.h"
#include "chooser/lab_row_delegate.h"
#include "shell/core/suite.h"
#include "shell/qt/guide_window.h"
#include "tests/support/scoped_language.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace {

// Each text a window shows or speaks (captions, tool tips, the list's rows) that holds a
// Cyrillic letter, with what shows it.
QStringList CyrillicTexts(const QWidget& window)
{
    static const QRegularExpression cyrillic("\\p{Cyrillic}");
    QStringList found;
    const auto check = [&found](const QString& where, const QString& text) {
        if (text.contains(cyrillic))
            found << where + ": " + text;
    };
    check("title", window.windowTitle());
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        check(widget->metaObject()->className() + QString(" tool tip"), widget->toolTip());
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            check("label", label->text());
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            check("button", button->text());
        if (const auto* list = qobject_cast<const QListWidget*>(widget))
            for (int row = 0; row < list->count(); ++row)
                for (const int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole), int(chooser::MeasuresRole)})
                    check("row", list->item(row)->data(role).toString());
        if (const auto* text = qobject_cast<const QTextBrowser*>(widget)) {
            check("document title", text->documentTitle());
            check("document", text->toPlainText());
        }
    }
    return found;
}

TEST(English, TheChooserShowsNoRussian)
{
    const testing_support::ScopedLanguage english("en_GB.UTF-8");
    chooser::ChooserWindow window(QDir("/nonexistent"));
    window.show();
    EXPECT_EQ(CyrillicTexts(window), QStringList());
    // A problem it reports is English too.
    window.findChild<QListWidget*>()->setCurrentRow(3);
    emit window.findChild<QListWidget*>()->activated(window.findChild<QListWidget*>()->currentIndex());
    EXPECT_TRUE(window.findChild<QLabel*>("problem")->isVisible());
    EXPECT_EQ(CyrillicTexts(window), QStringList());
}

TEST(English, EachGuideIsEnglishAndRussianStaysTheDefault)
{
    for (const shell::LabEntry& lab : shell::kLabs) {
        const QString program = QString::fromUtf8(lab.program.data(), static_cast<int>(lab.program.size()));
        SCOPED_TRACE(program.toStdString());
        {
            const testing_support::ScopedLanguage english("en_US.UTF-8");
            QWidget parent;
            shell::ShowGuide(&parent, program, [] {});
            const auto* text = parent.findChild<QTextBrowser*>();
            ASSERT_NE(text, nullptr);
            EXPECT_TRUE(text->documentTitle().startsWith("Lab guide")) << text->documentTitle().toStdString();
            EXPECT_EQ(CyrillicTexts(*text->window()), QStringList());
            // The suite's one style sheet reaches it, as it does the Russian guide.
            EXPECT_TRUE(text->document()->toHtml().contains("font-size:15px")) << "guide.css is not applied";
        }
        for (const char* locale : {"de_DE.UTF-8", "C.UTF-8"}) {
            const testing_support::ScopedLanguage other(locale);
            QWidget parent;
            shell::ShowGuide(&parent, program);
            EXPECT_TRUE(parent.findChild<QTextBrowser*>()->documentTitle().startsWith("Методические указания")) << locale;
        }
    }
}

// Every picture of a lab with words has its English beside it (<name>.en.svg), and that one
// has no Russian word.
TEST(English, EachPictureWithWordsHasItsEnglish)
{
    static const QRegularExpression words(">[^<]*\\p{Cyrillic}[^<]*</text>");
    const auto read = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    for (const shell::LabEntry& lab : shell::kLabs) {
        const QString folder = QString(FIZLAB_SOURCE_DIR) + "/" +
                               QString::fromUtf8(lab.program.data(), static_cast<int>(lab.program.size())).toLower() +
                               "/resources";
        for (const QString& name : QDir(folder).entryList({"*.svg"}, QDir::Files)) {
            if (name.endsWith(".en.svg") || !read(folder + "/" + name).contains(words))
                continue;
            const QString english = read(folder + "/" + name.chopped(4) + ".en.svg");
            EXPECT_FALSE(english.isEmpty()) << name.toStdString() << " has no English";
            EXPECT_FALSE(english.contains(words)) << name.toStdString();
        }
    }
}

// The numbers a guide states, sorted: those of its text without its markup.
QStringList NumbersOf(const QString& resource)
{
    QFile file(resource);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << resource.toStdString();
    const QString text = QString::fromUtf8(file.readAll()).replace(QRegularExpression("<[^>]*>"), " ");
    QStringList numbers;
    for (const QRegularExpressionMatch& match : QRegularExpression("\\d+(?:\\.\\d+)?").globalMatch(text))
        numbers << match.captured();
    numbers.sort();
    return numbers;
}

// A translated guide states the constants, ranges, errors and worked examples of the Russian
// one, which the labs' guide tests check against the models: no number more, none less.
TEST(English, EachGuideStatesTheNumbersOfTheRussianOne)
{
    for (const shell::LabEntry& lab : shell::kLabs) {
        const QString program = QString::fromUtf8(lab.program.data(), static_cast<int>(lab.program.size()));
        EXPECT_EQ(NumbersOf(":/guides/" + program + ".en.html"), NumbersOf(":/guides/" + program + ".html"))
            << program.toStdString();
    }
}

}  // namespace
