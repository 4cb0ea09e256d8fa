#include "system_services.h"

#include "environment.h"
#include "toolkit_text.h"

#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>

namespace shell {

namespace {

class QtScheduler final : public Scheduler {
public:
    TimerId Start(std::chrono::milliseconds interval, bool repeat, Callback callback) override
    {
        const TimerId id = ++m_lastId;
        auto timer = std::make_unique<QTimer>();
        timer->setTimerType(Qt::PreciseTimer);
        timer->setSingleShot(!repeat);
        timer->setInterval(std::max(1, static_cast<int>(std::lround(static_cast<double>(interval.count()) / PaceFactor()))));
        QObject::connect(timer.get(), &QTimer::timeout, [this, id, repeat, callback = std::move(callback)] {
            if (!repeat)
                Release(id);
            callback();
        });
        timer->start();
        m_timers[id] = std::move(timer);
        return id;
    }

    void Stop(TimerId id) override
    {
        const auto it = m_timers.find(id);
        if (it == m_timers.end())
            return;
        it->second->stop();
        Release(id);
    }

private:
    // A timer may be stopped from its own callback, so it is deleted later, not at once.
    void Release(TimerId id)
    {
        const auto it = m_timers.find(id);
        if (it == m_timers.end())
            return;
        it->second.release()->deleteLater();
        m_timers.erase(it);
    }

    TimerId m_lastId = 0;
    std::map<TimerId, std::unique_ptr<QTimer>> m_timers;
};

class DesktopPlatform final : public Platform {
public:
    void StartCalculator() override
    {
        for (const char* name : kCalculators) {
            const QString program = QStandardPaths::findExecutable(name);
            if (!program.isEmpty() && QProcess::startDetached(program, {}))
                return;
        }
        ShowMessage("Калькулятор не найден. Установите программу-калькулятор, например gnome-calculator или kcalc.");
    }

    [[noreturn]] void ExitProcess(int code) override { std::_Exit(code); }

    std::filesystem::path FizikaDir() const override { return shell::FizikaDir(); }

    void ShowMessage(std::string_view text) override
    {
        QMessageBox::warning(QApplication::activeWindow(), QApplication::applicationName(),
                             ToQString(text));
    }

private:
#ifdef _WIN32
    static constexpr const char* kCalculators[] = {"calc.exe"};
#else
    static constexpr const char* kCalculators[] = {"gnome-calculator", "kcalc",  "mate-calc",
                                                   "galculator",       "qalculate-gtk", "xcalc"};
#endif
};

}  // namespace

Services& SystemServices()
{
    static SystemClock clock;
    static QtScheduler scheduler;
    static CrtRandom random;
    static DesktopPlatform platform;
    static Services services{clock, scheduler, random, platform};
    return services;
}

}  // namespace shell
