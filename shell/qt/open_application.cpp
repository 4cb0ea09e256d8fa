#include "open_application.h"

#include "toolkit_translations.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace shell {

namespace {

constexpr const char* kNoDisplay = QT_TRANSLATE_NOOP(
    "OpenApplication", "%1: нет экрана, на котором можно показать окно программы (не удалось подключиться к дисплею).\n");

std::string g_noDisplay;      // the line said without a display, in the programs' language
std::vector<QString> g_held;  // what the toolkit said while it started, formatted

// Holds the toolkit's messages until it has started; a fatal one is the missing display.
void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        std::fputs(g_noDisplay.c_str(), stderr);
        std::_Exit(1);
    }
    g_held.push_back(qFormatLogMessage(type, context, text));
}

}  // namespace

std::unique_ptr<QApplication> OpenApplication(int& argc, char** argv, const char* program)
{
    g_noDisplay = FillIn(SuiteTranslation()("OpenApplication", kNoDisplay), {program});
    const QtMessageHandler previous = qInstallMessageHandler(HoldMessage);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    for (const QString& message : std::exchange(g_held, {}))
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    return application;
}

}  // namespace shell
