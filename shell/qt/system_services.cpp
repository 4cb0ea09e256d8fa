#include "shell/system_services.h"

#include "qt_scheduler.h"
#include "shell/core/environment.h"
#include "toolkit_text.h"
#include "toolkit_translations.h"

#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>

#include <cstdlib>

namespace shell {

namespace {

std::function<void(TickSound)>& TickPlayer()
{
    static std::function<void(TickSound)> player;
    return player;
}

void Play(TickSound sound)
{
    if (TickPlayer())
        TickPlayer()(sound);
}

class DesktopPlatform final : public Platform {
public:
    void StartCalculator() override
    {
        for (const char* name : kCalculators) {
            const QString program = QStandardPaths::findExecutable(name);
            if (!program.isEmpty() && QProcess::startDetached(program, {}))
                return;
        }
        // The programs' names keep their hyphens unbroken (U+2011).
        ShowMessage(QT_TRANSLATE_NOOP("Lab", "Калькулятор не найден. Установите программу-калькулятор, например "
                                             "galculator, gnome‑calculator или kcalc."));
    }

    [[noreturn]] void ExitProcess(int code) override { std::_Exit(code); }

    std::filesystem::path FizikaDir() const override { return shell::FizikaDir(); }

    void ShowMessage(std::string_view text) override
    {
        QMessageBox::warning(QApplication::activeWindow(), QApplication::applicationName(), ShownText(text));
    }

    bool AskYesNo(std::string_view question) override
    {
        QMessageBox box(QMessageBox::Question, QApplication::applicationName(), ShownText(question),
                        QMessageBox::NoButton, QApplication::activeWindow());
        QAbstractButton* yes = box.addButton(ShownText(QT_TRANSLATE_NOOP("Lab", "Да")), QMessageBox::YesRole);
        QAbstractButton* no = box.addButton(ShownText(QT_TRANSLATE_NOOP("Lab", "Нет")), QMessageBox::NoRole);
        box.setDefaultButton(static_cast<QPushButton*>(no));
        box.setEscapeButton(no);
        box.exec();
        return box.clickedButton() == yes;
    }

    void PlayTick() override { Play(TickSound::Tick); }
    void PlayTickOff() override { Play(TickSound::Off); }

private:
#ifdef _WIN32
    static constexpr const char* kCalculators[] = {"calc.exe"};
#else
    static constexpr const char* kCalculators[] = {"gnome-calculator", "kcalc",  "mate-calc",
                                                   "galculator",       "qalculate-gtk", "xcalc"};
#endif
};

}  // namespace

void SetTickPlayer(std::function<void(TickSound)> play)
{
    TickPlayer() = std::move(play);
}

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
