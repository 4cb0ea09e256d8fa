// The chooser driven by keys, as a student would, with the labs' programs replaced by stubs
// that say which of them was started.

#include "chooser/chooser_window.h"
#include "shell/suite.h"
#include "tests/support/temporary_folder.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A folder of programs named as the labs and the journal; each writes its own name to the
// file "started" beside it and ends.
class StubPrograms {
public:
    StubPrograms()
    {
        std::vector<std::string_view> names{shell::kJournalProgram};
        for (const shell::LabEntry& lab : shell::kLabs)
            names.push_back(lab.program);
        for (const std::string_view name : names) {
            const fs::path stub = Folder() / name;
            std::ofstream(stub) << "#!/bin/sh\nprintf '%s' '" << name << "' > \"$0.part\" && mv \"$0.part\" '"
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
                      KeysCase{"UpGoesBack", {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Return}, shell::kLabs[1].program}),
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

}  // namespace
