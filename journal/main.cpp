#include "journal/journal_window.h"
#include "shell/core/environment.h"
#include "shell/core/suite.h"
#include "shell/qt/caret_rest.h"
#include "shell/qt/first_frame_report.h"
#include "shell/qt/lab_style.h"
#include "shell/qt/open_application.h"
#include "shell/qt/toolkit_translations.h"
#include "shell/records/command_line.h"

#include <QApplication>

#include <iostream>
#include <memory>
#include <string>

// The teachers' program: --check and --export work without a window; anything else opens it.
int main(int argc, char** argv)
{
    const records::CommandLineOutcome outcome = records::RunCommandLine(argc, argv, std::cout, std::cerr, shell::SuiteTranslation());
    if (outcome.exitStatus)
        return *outcome.exitStatus;
    const std::unique_ptr<QApplication> application =
        shell::OpenApplication(argc, argv, std::string(records::kJournalProgram).c_str());
    QApplication::setApplicationName(QString::fromUtf8(records::kJournalProgram.data(), records::kJournalProgram.size()));
    QApplication::setDesktopFileName(QString::fromStdString(shell::DesktopId(records::kJournalProgram)));
    QApplication::setStyle(shell::MakeLabStyle());
    // The teachers' program keeps the desktop's colours; only the labs have their own.
    shell::LoadToolkitTranslations();
    new shell::CaretRest(*application);  // the application's from here on

    journal::JournalWindow window(outcome.folder);
    shell::WatchFirstFrame(&window);
    window.show();
    return QApplication::exec();
}
