#include "journal/journal_window.h"
#include "shell/core/environment.h"
#include "shell/core/suite.h"
#include "shell/qt/caret_rest.h"
#include "shell/qt/lab_style.h"
#include "shell/qt/open_application.h"
#include "shell/qt/toolkit_translations.h"
#include "shell/records/command_line.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

namespace {

// With FIZLAB_FIRST_FRAME_REPORT=1 the program tells how long it took from its start to the
// first painted window, and its peak memory, and ends: the journals' bench measures so.
void ReportFirstFrame(std::chrono::steady_clock::time_point start)
{
    long peakKb = 0;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            peakKb = std::strtol(line.c_str() + 6, nullptr, 10);
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    std::fprintf(stderr, "first frame painted after %lld ms; peak resident memory %ld kB\n",
                 static_cast<long long>(elapsed.count()), peakKb);
    std::_Exit(0);
}

// Reports once the window has painted for the first time.
class FirstPaintReport final : public QObject {
public:
    explicit FirstPaintReport(std::chrono::steady_clock::time_point start) : m_start(start) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, [start = m_start] { ReportFirstFrame(start); });
        return false;
    }

private:
    std::chrono::steady_clock::time_point m_start;
};

}  // namespace

// The teachers' program: --check and --export work without a window; anything else opens it.
int main(int argc, char** argv)
{
    const auto start = std::chrono::steady_clock::now();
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
    FirstPaintReport report(start);
    if (shell::FirstFrameReportWanted())
        window.installEventFilter(&report);
    window.show();
    return QApplication::exec();
}
