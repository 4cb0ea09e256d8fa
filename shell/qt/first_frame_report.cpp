#include "first_frame_report.h"

#include "shell/core/environment.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace shell {

namespace {

class FirstFrameReport final : public QObject {
public:
    explicit FirstFrameReport(QObject* parent) : QObject(parent) {}

private:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, [] { Report(); });
        return false;
    }

    [[noreturn]] static void Report()
    {
        long peakKb = 0;
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);)
            if (line.rfind("VmHWM:", 0) == 0)
                peakKb = std::strtol(line.c_str() + 6, nullptr, 10);
        std::fprintf(stderr, "first frame painted; peak resident memory %ld kB\n", peakKb);
        std::_Exit(0);
    }
};

}  // namespace

void WatchFirstFrame(QWidget* window)
{
    if (FirstFrameReportWanted())
        window->installEventFilter(new FirstFrameReport(window));
}

}  // namespace shell
