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
    "  fizlab-journal [ПАПКА]\n"
    "      окно журнала\n"
    "  fizlab-journal --check [ПАПКА]\n"
    "      вывести каждое отмеченное значение и каждую непрочитанную строку\n"
    "      с файлом и номером строки\n"
    "  fizlab-journal --export ФАЙЛ.xlsx|ФАЙЛ.csv [ПАПКА]\n"
    "      выгрузить все записи\n"
    "  fizlab-journal --help, -h | --version, -v\n"
    "\n"
    "ПАПКА по умолчанию — $FIZIKA_DIR, иначе ~/fizika. Код выхода --check: 0 — всё прочитано и "
    "ничего не отмечено, 1 — есть отмеченные значения или непрочитанные строки, 2 — ошибка "
    "(нет папки, неверная команда, файл не записывается). --export возвращает 0, когда файл записан.\n";

// The answer to --help of each program in English, for its English manual page. One table, so
// that the texts can move to a translation catalogue as one.
struct EnglishHelpText {
    std::string_view program;
    std::string_view text;
};

constexpr std::string_view kEnglishSettings =
    "Environment: FIZLAB_SPEED quickens or slows every motion and pause (a number from 0.01 to 100, "
    "1 by default); FIZLAB_SEED sets the first of the random numbers instead of the current time; "
    "FIZIKA_DIR names the folder of the journals (~/fizika by default).";

constexpr EnglishHelpText kEnglishHelp[] = {
    {kChooserProgram,
     " — the physics laboratory course: a window to choose one of the five laboratory works, which it starts "
     "from the same folder."},
    {"Kessor",
     " — the laboratory work \"Conservation of momentum\". The angles of two balls before and after an elastic "
     "and an inelastic impact; File → «Сохранить результаты…» appends the table to the journal "
     "$FIZIKA_DIR/Kessor/results.txt (~/fizika/Kessor/results.txt by default)."},
    {"Varnok",
     " — the laboratory work \"The ratio of the heat capacities of air, Cp/Cv\". The differences of the water "
     "levels in a manometer after the air is compressed and after its pressure evens out; File → "
     "«Сохранить результаты…» appends the table to the journal $FIZIKA_DIR/Varnok/results.txt "
     "(~/fizika/Varnok/results.txt by default)."},
    {"Pellim",
     " — the laboratory work \"The Atwood machine\". The time and paths of the loads' uniformly accelerated "
     "motion, to work out g; each run is appended to the log Pellim.log in the current folder."},
    {"Dravin",
     " — the laboratory work \"The physical pendulum\". The periods of the pendulum and its moment of inertia; "
     "the results are appended to the journal $FIZIKA_DIR/Dravin/results.txt (~/fizika/Dravin/results.txt by "
     "default)."},
    {"Mirtel",
     " — the laboratory work \"The flywheel: its moment of inertia from a falling load\". The time of the "
     "load's fall and the moment of inertia of the flywheel; the results are appended to the journal "
     "$FIZIKA_DIR/Mirtel/results.txt (~/fizika/Mirtel/results.txt by default)."},
    {kJournalProgram,
     " — the journal of the laboratory course: gathers the results of the five laboratory works from the "
     "folder of the journals (each <work>/results.txt and each Pellim.log in it and in the folders below), checks "
     "the values the students typed, shows them as a table and as charts and exports them to a spreadsheet.\n"
     "\n"
     "  fizlab-journal [FOLDER]\n"
     "      the journal's window\n"
     "  fizlab-journal --check [FOLDER]\n"
     "      print every flagged value and every unread line with its file\n"
     "      and line number\n"
     "  fizlab-journal --export FILE.xlsx|FILE.csv [FOLDER]\n"
     "      export every record\n"
     "  fizlab-journal --help, -h | --version, -v\n"
     "\n"
     "FOLDER is $FIZIKA_DIR by default, else ~/fizika. The exit status of --check: 0 when everything was read and "
     "nothing is flagged, 1 when values are flagged or lines unread, 2 on an error (no folder, a wrong command, a "
     "file that cannot be written). --export returns 0 once the file is written.\n"},
};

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

std::string EnglishHelp(std::string_view program)
{
    for (const EnglishHelpText& help : kEnglishHelp)
        if (help.program == program) {
            const bool withSettings = program != kJournalProgram;
            return std::string(program) + std::string(help.text) +
                   (withSettings ? " " + std::string(kEnglishSettings) + "\n" : std::string());
        }
    return {};
}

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
