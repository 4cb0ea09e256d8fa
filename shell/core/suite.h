#pragma once

#include "translation.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace shell {

// One laboratory work of the suite, as the chooser, the desktop menu and --help name it. Its
// texts are in Russian, marked for translation: the title and what it measures in the context
// "Suite", where the results go in "CommandLine".
struct LabEntry {
    std::string_view program;   // "Dravin"
    std::string_view title;     // the lab's title
    std::string_view measures;  // one line: what the student measures
    std::string_view results;   // where the lab writes its results, or that it writes none
    std::string_view menuOption;  // what the menu and the chooser start it with, if anything
};

// Pellim's option that puts its log beside the journals, in <FIZIKA_DIR>/Pellim, rather than in
// the current folder: a program the desktop starts has no current folder of the student's.
inline constexpr std::string_view kPellimLogInJournals = "--log-in-journals";

// The five labs in the order of the course.
inline constexpr std::array<LabEntry, 5> kLabs{{
    {"Kessor", QT_TRANSLATE_NOOP("Suite", "Проверка закона сохранения импульса"),
     QT_TRANSLATE_NOOP("Suite", "Углы отклонения двух шаров до и после упругого и неупругого удара"),
     QT_TRANSLATE_NOOP("CommandLine",
                       "команда «Сохранить результаты…» дописывает таблицу в журнал $FIZIKA_DIR/Kessor/results.txt "
                       "(по умолчанию ~/fizika/Kessor/results.txt)"),
     ""},
    {"Varnok", QT_TRANSLATE_NOOP("Suite", "Определение отношения теплоёмкостей воздуха Cp/Cv"),
     QT_TRANSLATE_NOOP("Suite", "Разности уровней воды в манометре после сжатия воздуха и выравнивания давления"),
     QT_TRANSLATE_NOOP("CommandLine",
                       "команда «Сохранить результаты…» дописывает таблицу в журнал $FIZIKA_DIR/Varnok/results.txt "
                       "(по умолчанию ~/fizika/Varnok/results.txt)"),
     ""},
    {"Pellim", QT_TRANSLATE_NOOP("Suite", "Машина Атвуда"),
     QT_TRANSLATE_NOOP("Suite", "Время и пути равноускоренного движения грузов для расчёта g"),
     QT_TRANSLATE_NOOP("CommandLine",
                       "каждый опыт дописывается в журнал опытов Pellim.log в текущей папке, а с ключом --log-in-journals (так "
                       "программу запускают меню и окно выбора работ) — рядом с журналами, в $FIZIKA_DIR/Pellim/Pellim.log "
                       "(по умолчанию ~/fizika/Pellim/Pellim.log)"),
     kPellimLogInJournals},
    {"Dravin", QT_TRANSLATE_NOOP("Suite", "Физический маятник"),
     QT_TRANSLATE_NOOP("Suite", "Периоды колебаний маятника и его момент инерции"),
     QT_TRANSLATE_NOOP("CommandLine",
                       "результаты дописываются в журнал $FIZIKA_DIR/Dravin/results.txt "
                       "(по умолчанию ~/fizika/Dravin/results.txt)"),
     ""},
    {"Mirtel", QT_TRANSLATE_NOOP("Suite", "Маховик: момент инерции по падению груза"),
     QT_TRANSLATE_NOOP("Suite", "Время падения груза и момент инерции маховика"),
     QT_TRANSLATE_NOOP("CommandLine",
                       "результаты дописываются в журнал $FIZIKA_DIR/Mirtel/results.txt "
                       "(по умолчанию ~/fizika/Mirtel/results.txt)"),
     ""},
}};

// The suite's version, that of every program in it.
std::string_view SuiteVersion();

// The chooser's program, and the name the suite goes by in its window and in the menu (these
// texts, like the journal's below, in the context "Suite").
inline constexpr std::string_view kChooserProgram = "fizlab";
inline constexpr std::string_view kSuiteTitle = QT_TRANSLATE_NOOP("Suite", "Физический практикум");
inline constexpr std::string_view kSuiteComment = QT_TRANSLATE_NOOP("Suite", "Выбор одной из пяти лабораторных работ по физике");

// The teachers' program, which reads every lab's results back, and its title.
inline constexpr std::string_view kJournalProgram = "fizlab-journal";
inline constexpr std::string_view kJournalTitle = QT_TRANSLATE_NOOP("Suite", "Журнал практикума");
inline constexpr std::string_view kJournalComment =
    QT_TRANSLATE_NOOP("Suite", "Результаты всех студентов по пяти работам: проверка, графики, выгрузка");

// The name a program of the suite has on the desktop: its menu entry, its icon and its
// windows (on Wayland) are known by it.
inline std::string DesktopId(std::string_view program)
{
    return "ru.fizlab." + std::string(program);
}

// The answer to --version or --help for a program of the suite, or nothing when the command
// line asks for neither and the program is to start. The help's texts go through `translate`.
std::optional<std::string> CommandLineAnswer(std::string_view program, int argc, const char* const* argv,
                                             const Translate& translate = Untranslated);

}  // namespace shell
