#include "chooser/chooser_window.h"
#include "shell/qt/first_frame_report.h"
#include "shell/core/suite.h"
#include "shell/qt/open_application.h"
#include "shell/qt/toolkit_text.h"
#include "shell/qt/toolkit_translations.h"
#include "shell/qt/typeface.h"

#include <QApplication>
#include <QStyleFactory>

#include <cstdio>

// The chooser starts the labs that lie beside it: in build/bin, or where they are installed.
int main(int argc, char** argv)
{
    if (const std::optional<std::string> answer = shell::CommandLineAnswer(shell::kChooserProgram, argc, argv, shell::SuiteTranslation())) {
        std::fputs(answer->c_str(), stdout);
        return 0;
    }
    const std::unique_ptr<QApplication> application = shell::OpenApplication(argc, argv, "fizlab");
    QApplication::setApplicationName(shell::ToQString(shell::kChooserProgram));
    QApplication::setDesktopFileName(QString::fromStdString(shell::DesktopId(shell::kChooserProgram)));
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QApplication::setFont(shell::UiFont(15));
    // The chooser keeps the desktop's colours; only the labs have their own.
    shell::LoadToolkitTranslations();

    chooser::ChooserWindow window(QDir(QApplication::applicationDirPath()));
    shell::WatchFirstFrame(&window);
    window.show();
    return QApplication::exec();
}
