#include "shell/application.h"

#include "caret_rest.h"
#include "first_frame_report.h"
#include "guide_window.h"
#include "lab_palette.h"
#include "lab_style.h"
#include "open_application.h"
#include "shell/core/suite.h"
#include "shell/system_services.h"
#include "toolkit_text.h"
#include "toolkit_translations.h"
#include "typeface.h"
#include "window_host.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMainWindow>
#include <QKeySequence>
#include <QMenuBar>
#include <QScreen>

#include <clocale>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>

namespace shell {

namespace {

// The program's name, version, look, language and numeric format, common to both shapes.
// The toolkit takes the user's locale at start-up; numbers stay with a decimal point, as
// files expect. The lab keeps its own colours whatever the desktop's theme.
void SetUpApplication(QApplication& application, const char* name)
{
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName(name);
    QApplication::setApplicationVersion(ToQString(SuiteVersion()));
    QApplication::setDesktopFileName(ToQString(DesktopId(name)));
    QApplication::setStyle(MakeLabStyle());
    UseLabPalette();
    LoadToolkitTranslations();
    QApplication::setFont(DialogFont());
    QApplication::setWindowIcon(ProgramIcon(kProgramIconId));
    new CaretRest(application);  // the application's from here on
}

// The about box: the program's icon, its name and version, its licence, and OK.
class CAboutBox final : public Dialog {
public:
    CAboutBox(const std::string& name, Services& services) : Dialog(Resource(name), services) {}

private:
    static DialogResource Resource(const std::string& name)
    {
        return {.caption = "About " + name,
                .cx = 235,
                .cy = 55,
                .controls = {{IDC_STATIC, ControlKind::Icon, "128", 11, 17, 20, 20},
                             {IDC_STATIC, ControlKind::Label, name + " Version 1.0", 40, 10, 119, 8},
                             {IDC_STATIC, ControlKind::Label, "Лицензия: GNU GPL версии 3 или более поздней", 40, 26,
                              188, 8},
                             {IDOK, ControlKind::DefPushButton, "OK", 178, 7, 50, 14}}};
    }
};

// Carries out a menu item's command after the event at hand: a screen reader that chose the
// item has its answer at once, not once the dialog the command opens has closed.
template <typename Command>
void AfterThisEvent(QObject* context, Command command)
{
    QMetaObject::invokeMethod(context, std::move(command), Qt::QueuedConnection);
}

// The frame of a document/view program: caption, system menu, sizing border and maximise
// box, no minimise box; the File and Help menus. Closing it, by E&xit or the close box,
// asks first while the view holds unsaved results.
class MainFrame final : public QMainWindow {
public:
    MainFrame(const DocumentProgram& program, View& view, Services& services) : m_view(view)
    {
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                       Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
        QMenu* file = menuBar()->addMenu("&File");
        if (view.SavesResults())
            file->addAction(ShownText(QT_TRANSLATE_NOOP("Lab", "&Сохранить результаты…")), QKeySequence::Save, this,
                            [this, &view] { AfterThisEvent(this, [&view] { view.OnSaveResults(); }); });
        if (program.separatorBeforeExit)
            file->addSeparator();
        file->addAction("E&xit", this, [this] { AfterThisEvent(this, [this] { close(); }); });
        QMenu* help = menuBar()->addMenu("&Help");
        const std::string name = program.name;
        QAction* guide = help->addAction(ShownText(QT_TRANSLATE_NOOP("Lab", "&Методические указания")), this,
                                         [this, name] { AfterThisEvent(this, [this, name] { ShowGuide(this, ToQString(name)); }); });
        guide->setShortcut(Qt::Key_F1);
        help->addAction(QString("&About %1...").arg(program.name), this, [this, name, &services] {
            AfterThisEvent(this, [name, &services] { CAboutBox(name, services).DoModal(); });
        });
        setCentralWidget(view.Host().Widget());
        const QRect screen = QApplication::primaryScreen()->geometry();
        setGeometry(0, 0, screen.width() + program.extraWidth, screen.height() + program.extraHeight);
    }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        if (m_view.MayClose())
            event->accept();
        else
            event->ignore();
    }

private:
    View& m_view;
};

// Prints the answer to --version or --help, if that is what the command line asks.
bool AnsweredCommandLine(const char* name, int argc, char** argv)
{
    const std::optional<std::string> answer = CommandLineAnswer(name, argc, argv, SuiteTranslation());
    if (answer)
        std::fputs(answer->c_str(), stdout);
    return answer.has_value();
}

}  // namespace

int RunDialogProgram(int argc, char** argv, const char* name,
                     const std::function<std::unique_ptr<Dialog>(Services&)>& makeMainDialog)
{
    if (AnsweredCommandLine(name, argc, argv))
        return 0;
    const std::unique_ptr<QApplication> application = OpenApplication(argc, argv, name);
    SetUpApplication(*application, name);
    Services& services = SystemServices();
    const std::unique_ptr<Dialog> dialog = makeMainDialog(services);
    dialog->MakeMainWindow();
    const std::string program = name;
    InstallGuideKey(dialog->Host().Widget(), ToQString(program), [program, &services] { CAboutBox(program, services).DoModal(); });
    WatchFirstFrame(dialog->Host().Widget());
    dialog->DoModal();
    return 0;
}

int RunDocumentProgram(int argc, char** argv, const DocumentProgram& program)
{
    if (AnsweredCommandLine(program.name, argc, argv))
        return 0;
    const std::unique_ptr<QApplication> application = OpenApplication(argc, argv, program.name);
    SetUpApplication(*application, program.name);
    Services& services = SystemServices();
    const std::unique_ptr<View> view = program.makeView(services);
    MainFrame frame(program, *view, services);
    WatchFirstFrame(view->Host().Widget());
    view->OnInitialUpdate();
    frame.showMaximized();
    frame.setWindowTitle(ShownText(program.title));
    view->UpdateWindow();
    return QApplication::exec();
}

}  // namespace shell
