#include "first_frame_report.h"

#include "shell/core/environment.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace shell {

namespace {

// Taken as the program is loaded, before its main runs.
const std::chrono::steady_clock::time_point kProgramStart = std::chrono::steady_clock::now();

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
        const auto elapsed =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - kProgramStart);
        std::fprintf(stderr, "first frame painted after %lld ms; peak resident memory %ld kB\n",
                     static_cast<long long>(elapsed.count()), peakKb);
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
