#include "suite.h"

namespace shell {

namespace {

constexpr std::string_view kSettings =
    "Переменные окружения: FIZLAB_SPEED ускоряет или замедляет все движения и паузы (число от 0.01 до 100, "
    "по умолчанию 1); FIZLAB_SEED задаёт начальное число случайных величин вместо текущего времени; "
    "FIZIKA_DIR указывает папку журналов (по умолчанию ~/fizika).";

// The teachers' journal's commands.
constexpr std::string_view kJournalHelp =
    " — журнал практикума: собирает результаты пяти лабораторных работ из папки журналов "
    "(каждый <работа>/results.txt и каждый Pellim.log в ней и во вложенных папках), проверяет "
    "введённые студентами значения, показывает их таблицей и графиками и выгружает в таблицу.\n"
    "\n"
    "  fizlab-journal [ПАПКА]                     окно журнала\n"
    "  fizlab-journal --check [ПАПКА]             вывести каждое отмеченное значение, каждый\n"
    "                                             результат вне ожидаемого и непрочитанные строки\n"
    "                                             с файлом и номером строки\n"
    "  fizlab-journal --export ФАЙЛ.xlsx|ФАЙЛ.csv [ПАПКА]   выгрузить все записи (CSV для русской\n"
    "                                             таблицы: точка с запятой, десятичная запятая)\n"
    "  fizlab-journal --export --rfc4180 ФАЙЛ.csv [ПАПКА]   CSV по RFC 4180: запятая, точка\n"
    "  fizlab-journal --help, -h | --version, -v\n"
    "\n"
    "ПАПКА по умолчанию — $FIZIKA_DIR, иначе ~/fizika. Код выхода --check: 0 — всё прочитано и "
    "ничего не отмечено, 1 — есть отмеченные значения или непрочитанные строки или в папке нет "
    "журналов, 2 — ошибка (нет папки, неверная команда, файл не записывается). --export возвращает 0, когда файл записан.\n";

std::optional<LabEntry> FindLab(std::string_view program)
{
    for (const LabEntry& lab : kLabs)
        if (lab.program == program)
            return lab;
    return std::nullopt;
}

std::string Help(std::string_view program)
{
    if (program == kJournalProgram)
        return std::string(program) + std::string(kJournalHelp);
    if (const std::optional<LabEntry> lab = FindLab(program))
        return std::string(lab->program) + " — лабораторная работа «" + std::string(lab->title) + "». " +
               std::string(lab->measures) + "; " + std::string(lab->results) + ". " + std::string(kSettings) + "\n";
    return std::string(program) +
           " — физический практикум: окно выбора одной из пяти лабораторных работ, которые запускаются из той же "
           "папки. " + std::string(kSettings) + "\n";
}

}  // namespace

std::string_view SuiteVersion()
{
    return FIZLAB_VERSION;
}

std::optional<std::string> CommandLineAnswer(std::string_view program, int argc, const char* const* argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--version" || argument == "-v")
            return std::string(program) + " " + std::string(SuiteVersion()) + "\n";
        if (argument == "--help" || argument == "-h")
            return Help(program);
    }
    return std::nullopt;
}

}  // namespace shell
