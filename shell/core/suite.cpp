#include "suite.h"

namespace shell {

namespace {

constexpr const char* kSettings = QT_TRANSLATE_NOOP(
    "CommandLine",
    "Переменные окружения: FIZLAB_SPEED ускоряет или замедляет все движения и паузы (число от 0.01 до 100, "
    "по умолчанию 1); FIZLAB_SEED задаёт начальное число случайных величин вместо текущего времени; "
    "FIZIKA_DIR указывает папку журналов (по умолчанию ~/fizika).");

constexpr const char* kLabHelp = QT_TRANSLATE_NOOP("CommandLine", "%1 — лабораторная работа «%2». %3; %4. %5\n");

constexpr const char* kChooserHelp = QT_TRANSLATE_NOOP(
    "CommandLine",
    "%1 — физический практикум: окно выбора одной из пяти лабораторных работ, которые запускаются из той же "
    "папки. %2\n");

// The teachers' journal's commands.
constexpr const char* kJournalHelp = QT_TRANSLATE_NOOP(
    "CommandLine",
    "%1 — журнал практикума: собирает результаты пяти лабораторных работ из папки журналов "
    "(каждый <работа>/results.txt и каждый Pellim.log в ней и во вложенных папках), проверяет "
    "введённые студентами значения, показывает их таблицей и графиками и выгружает в таблицу.\n"
    "\n"
    "  fizlab-journal [ПАПКА]\n"
    "      окно журнала\n"
    "  fizlab-journal --check [ПАПКА]\n"
    "      вывести каждое отмеченное значение, каждый результат вне ожидаемого\n"
    "      и непрочитанные строки с файлом и номером строки\n"
    "  fizlab-journal --export ФАЙЛ.xlsx|ФАЙЛ.csv [ПАПКА]\n"
    "      выгрузить все записи (CSV для русской таблицы: точка с запятой, десятичная запятая)\n"
    "  fizlab-journal --export --rfc4180 ФАЙЛ.csv [ПАПКА]\n"
    "      выгрузить CSV по RFC 4180: запятая, десятичная точка\n"
    "  fizlab-journal --help, -h | --version, -v\n"
    "\n"
    "ПАПКА по умолчанию — $FIZIKA_DIR, иначе ~/fizika. Код выхода --check: 0 — всё прочитано и "
    "ничего не отмечено, 1 — есть отмеченные значения или непрочитанные строки или в папке нет "
    "журналов, 2 — ошибка (нет папки, неверная команда, файл не записывается). --export возвращает 0, когда файл записан.\n");

std::string Help(std::string_view program, const Translate& translate)
{
    const auto text = [&translate](const char* context, std::string_view source) {
        return translate(context, source.data());
    };
    if (program == kJournalProgram)
        return FillIn(text("CommandLine", kJournalHelp), {program});
    for (const LabEntry& lab : kLabs)
        if (lab.program == program)
            return FillIn(text("CommandLine", kLabHelp),
                          {program, text("Suite", lab.title), text("Suite", lab.measures),
                           text("CommandLine", lab.results), text("CommandLine", kSettings)});
    return FillIn(text("CommandLine", kChooserHelp), {program, text("CommandLine", kSettings)});
}

}  // namespace

std::string_view SuiteVersion()
{
    return FIZLAB_VERSION;
}

std::optional<std::string> CommandLineAnswer(std::string_view program, int argc, const char* const* argv,
                                             const Translate& translate)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--version" || argument == "-v")
            return std::string(program) + " " + std::string(SuiteVersion()) + "\n";
        if (argument == "--help" || argument == "-h")
            return Help(program, translate);
    }
    return std::nullopt;
}

}  // namespace shell
