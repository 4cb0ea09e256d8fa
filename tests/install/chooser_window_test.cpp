// The chooser driven by keys, as a student would, with the labs' programs replaced by stubs
// that say which of them was started.

#include "chooser/chooser_window.h"
#include "shell/core/suite.h"
#include "shell/qt/guide_window.h"
#include "tests/support/temporary_folder.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A folder of programs named as the labs and the journal; each writes its own name and its
// arguments to the file "started" beside it and ends.
class StubPrograms {
public:
    StubPrograms()
    {
        std::vector<std::string_view> names{shell::kJournalProgram};
        for (const shell::LabEntry& lab : shell::kLabs)
            names.push_back(lab.program);
        for (const std::string_view name : names) {
            const fs::path stub = Folder() / name;
            std::ofstream(stub) << "#!/bin/sh\nprintf '%s' '" << name << "'\"${*:+ $*}\" > \"$0.part\" && mv \"$0.part\" '"
                                << Started().string() << "'\n";
            fs::permissions(stub, fs::perms::owner_all);
        }
    }

    const fs::path& Folder() const { return m_folder.Path(); }

    // The program a stub was started as, once one has been; empty if none is within seconds.
    std::string StartedProgram() const
    {
        const QString started = QString::fromStdString(Started().string());
        if (!QTest::qWaitFor([&] { return QFile::exists(started); }, 10'000))
            return {};
        std::ifstream file(Started());
        return {std::istreambuf_iterator<char>(file), {}};
    }

private:
    fs::path Started() const { return Folder() / "started"; }

    testing_support::TemporaryFolder m_folder;
};

// Shows the chooser, active, and presses the keys in its focused widget, as the user would.
void Press(chooser::ChooserWindow& window, const std::vector<Qt::Key>& keys)
{
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QWidget* focused = window.focusWidget();
    ASSERT_NE(focused, nullptr) << "the lab list has no keyboard focus";
    for (Qt::Key key : keys)
        QTest::keyClick(focused, key);
}

QDir DirOf(const fs::path& folder)
{
    return QDir(QString::fromStdString(folder.string()));
}

struct KeysCase {
    const char* name;
    std::vector<Qt::Key> keys;
    std::string_view started;
};

void PrintTo(const KeysCase& keysCase, std::ostream* out)
{
    *out << keysCase.name;
}

class ChooserKeys : public ::testing::TestWithParam<KeysCase> {};

TEST_P(ChooserKeys, StartTheChosenLabAndClose)
{
    const StubPrograms programs;
    chooser::ChooserWindow window(DirOf(programs.Folder()));
    Press(window, GetParam().keys);
    EXPECT_EQ(programs.StartedProgram(), GetParam().started);
    EXPECT_FALSE(window.isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ChooserKeys,
    ::testing::Values(KeysCase{"EnterStartsTheFirst", {Qt::Key_Return}, shell::kLabs[0].program},
                      KeysCase{"DownThenEnterStartsTheSecond", {Qt::Key_Down, Qt::Key_Return}, shell::kLabs[1].program},
                      KeysCase{"DownStopsAtTheLast", {Qt::Key_End, Qt::Key_Down, Qt::Key_Enter}, shell::kLabs[4].program},
                      KeysCase{"UpGoesBack", {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Return}, shell::kLabs[1].program},
                      // Pellim is told to keep its log beside the journals.
                      KeysCase{"PellimLogsInTheJournals", {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}, "Pellim --log-in-journals"}),
    [](const ::testing::TestParamInfo<KeysCase>& info) { return std::string(info.param.name); });

TEST(Chooser, ItsJournalButtonStartsTheTeachersJournal)
{
    const StubPrograms programs;
    chooser::ChooserWindow window(DirOf(programs.Folder()));
    window.show();
    auto* journal = window.findChild<QPushButton*>("journal");
    ASSERT_NE(journal, nullptr);
    journal->click();
    EXPECT_EQ(programs.StartedProgram(), shell::kJournalProgram);
    EXPECT_FALSE(window.isVisible());
}

TEST(Chooser, EscapeClosesIt)
{
    const StubPrograms programs;
    chooser::ChooserWindow window(DirOf(programs.Folder()));
    Press(window, {Qt::Key_Escape});
    EXPECT_FALSE(window.isVisible());
}

TEST(Chooser, SaysSoAndStaysOpenWhenTheProgramIsMissing)
{
    const testing_support::TemporaryFolder empty;
    chooser::ChooserWindow window(DirOf(empty.Path()));
    Press(window, {Qt::Key_Down, Qt::Key_Return});
    const auto* problem = window.findChild<QLabel*>("problem");
    ASSERT_NE(problem, nullptr);
    EXPECT_TRUE(problem->isVisible());
    EXPECT_TRUE(problem->text().contains(QString::fromUtf8(shell::kLabs[1].program.data(), shell::kLabs[1].program.size())))
        << problem->text().toStdString();
    EXPECT_TRUE(window.isVisible());
}

TEST(Chooser, F1ShowsTheGuideOfTheChosenLab)
{
    const StubPrograms programs;
    chooser::ChooserWindow window(DirOf(programs.Folder()));
    Press(window, {Qt::Key_Down, Qt::Key_Down, Qt::Key_F1});
    const auto* guide = window.findChild<QWidget*>("guide:" + QString::fromUtf8(shell::kLabs[2].program.data()));
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(guide->isVisible());
    const auto* text = guide->findChild<QTextBrowser*>();
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->toPlainText().contains("Машина Атвуда")) << text->toPlainText().left(200).toStdString();
    EXPECT_TRUE(window.isVisible());
}

// Every lab's guide is built in, titled with its lab, in the suite's style, and has the parts a
// student works from.
TEST(Guides, EachLabHasItsGuideWithTheSectionsAStudentNeeds)
{
    for (const shell::LabEntry& lab : shell::kLabs) {
        const QString program = QString::fromUtf8(lab.program.data(), static_cast<int>(lab.program.size()));
        SCOPED_TRACE(program.toStdString());
        QWidget parent;
        shell::ShowGuide(&parent, program);
        const auto* text = parent.findChild<QTextBrowser*>();
        ASSERT_NE(text, nullptr);
        EXPECT_TRUE(text->documentTitle().startsWith("Методические указания")) << text->documentTitle().toStdString();
        for (const char* section : {"Цель работы", "Установка", "Теория и рабочие формулы", "Порядок выполнения",
                                    "Обработка результатов и погрешности", "Контрольные вопросы"})
            EXPECT_TRUE(text->toPlainText().contains(section)) << section;
        EXPECT_NE(text->window()->findChild<QPushButton*>("print"), nullptr);
        // The suite's one style sheet reaches it: its text size and the grey of its note.
        const QString html = text->document()->toHtml();
        EXPECT_TRUE(html.contains("font-size:15px") && html.contains("color:#444444")) << "guide.css is not applied";
    }
}

// F1 shows the guide over the window it is pressed in, once however often it is pressed,
// and its О программе button shows the about box it is given.
TEST(Guides, F1ShowsOneGuideWindowWithItsAboutButton)
{
    QWidget window;
    int abouts = 0;
    shell::InstallGuideKey(&window, "Dravin", [&abouts] { ++abouts; });
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_F1);
    QTest::keyClick(&window, Qt::Key_F1);
    const QList<QWidget*> guides = window.findChildren<QWidget*>("guide:Dravin", Qt::FindDirectChildrenOnly);
    ASSERT_EQ(guides.size(), 1);
    EXPECT_TRUE(guides.front()->isVisible());
    auto* about = guides.front()->findChild<QPushButton*>("about");
    ASSERT_NE(about, nullptr);
    QTest::mouseClick(about, Qt::LeftButton);
    EXPECT_EQ(abouts, 1);
}

// An xdg-open that finds no file manager ends with a failing status: the chooser says so.
TEST(Chooser, SaysSoWhenNoFileManagerOpensTheJournals)
{
    const testing_support::TemporaryFolder tools;
    const testing_support::TemporaryFolder journals;
    const fs::path opener = tools.Path() / "xdg-open";
    std::ofstream(opener) << "#!/bin/sh\necho 'no method available for opening' >&2\nexit 3\n";
    fs::permissions(opener, fs::perms::owner_all);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QByteArray::fromStdString(tools.Path().string()) + ":" + path);
    qputenv("FIZIKA_DIR", QByteArray::fromStdString(journals.Path().string()));

    chooser::ChooserWindow window(DirOf(journals.Path()));
    window.show();
    auto* open = window.findChild<QPushButton*>("openJournals");
    ASSERT_NE(open, nullptr);
    QTest::mouseClick(open, Qt::LeftButton);
    const auto* problem = window.findChild<QLabel*>("problem");
    ASSERT_NE(problem, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return problem->isVisible(); }, 10'000));
    EXPECT_TRUE(problem->text().contains("файлового менеджера")) << problem->text().toStdString();

    qputenv("PATH", path);
    qunsetenv("FIZIKA_DIR");
}

}  // namespace
