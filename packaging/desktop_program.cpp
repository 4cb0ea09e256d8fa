#include "desktop_program.h"

#include "shell/core/suite.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace packaging {

namespace {

// What the menu needs of a program beyond the suite's table of labs: its search words.
struct MenuWords {
    std::string_view program;
    const char* keywords;
};

constexpr MenuWords kMenuWords[] = {
    {shell::kChooserProgram, QT_TRANSLATE_NOOP("Menu", "практикум;")},
    {"Kessor", QT_TRANSLATE_NOOP("Menu", "импульс;удар;шары;")},
    {"Varnok", QT_TRANSLATE_NOOP("Menu", "теплоёмкость;газ;манометр;адиабата;")},
    {"Pellim", QT_TRANSLATE_NOOP("Menu", "Атвуд;ускорение;блок;грузы;")},
    {"Dravin", QT_TRANSLATE_NOOP("Menu", "маятник;колебания;период;момент инерции;")},
    {"Mirtel", QT_TRANSLATE_NOOP("Menu", "маховик;вращение;момент инерции;")},
    {shell::kJournalProgram, QT_TRANSLATE_NOOP("Menu", "журнал;результаты;преподаватель;")},
};

constexpr const char* kCommonKeywords = QT_TRANSLATE_NOOP("Menu", "физика;лабораторная работа;");
constexpr const char* kChooserKind = QT_TRANSLATE_NOOP("Menu", "Лабораторные работы по физике");
constexpr const char* kLabKind = QT_TRANSLATE_NOOP("Menu", "Лабораторная работа по физике");
constexpr const char* kJournalKind = QT_TRANSLATE_NOOP("Menu", "Журнал результатов лабораторных работ");

const MenuWords& MenuWordsOf(std::string_view program)
{
    const auto* words = std::find_if(std::begin(kMenuWords), std::end(kMenuWords),
                                     [program](const MenuWords& entry) { return entry.program == program; });
    if (words == std::end(kMenuWords))
        throw std::runtime_error("the program " + std::string(program) + " has no menu words in " __FILE__);
    return *words;
}

std::string Lowercase(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

// The texts of a program as they are marked in the suite's tables ("Suite" for its name and
// comment, "Menu" for the words here), through `translate`.
ProgramTexts Texts(const std::string& program, std::string_view name, const char* genericName, std::string_view comment,
                   const shell::Translate& translate)
{
    const char* argv[] = {program.c_str(), "--help"};
    const std::optional<std::string> help = shell::CommandLineAnswer(program, 2, argv, translate);
    if (!help)
        throw std::runtime_error(program + " gives no answer to --help");
    return {.name = translate("Suite", name.data()),
            .genericName = translate("Menu", genericName),
            .comment = translate("Suite", comment.data()),
            .keywords = program + ";" + translate("Menu", kCommonKeywords) + translate("Menu", MenuWordsOf(program).keywords),
            .help = *help};
}

DesktopProgram Describe(std::string_view program, std::string_view name, const char* genericName, std::string_view comment,
                        std::filesystem::path icon, const shell::Translate& english, std::string_view menuOption = {})
{
    const std::string file(program);
    return {.program = file,
            .menuOption = std::string(menuOption),
            .id = shell::DesktopId(program),
            .russian = Texts(file, name, genericName, comment, shell::Untranslated),
            .english = Texts(file, name, genericName, comment, english),
            .icon = std::move(icon)};
}

}  // namespace

std::vector<DesktopProgram> SuitePrograms(const std::filesystem::path& sourceDir, const shell::Translate& english)
{
    std::vector<DesktopProgram> programs{Describe(shell::kChooserProgram, shell::kSuiteTitle, kChooserKind, shell::kSuiteComment,
                                                  sourceDir / "chooser/resources/icon_128.svg", english)};
    for (const shell::LabEntry& lab : shell::kLabs)
        programs.push_back(Describe(lab.program, lab.title, kLabKind, lab.measures,
                                    sourceDir / Lowercase(lab.program) / "resources/icon_128.svg", english, lab.menuOption));
    programs.push_back(Describe(shell::kJournalProgram, shell::kJournalTitle, kJournalKind, shell::kJournalComment,
                                sourceDir / "journal/resources/icon_128.svg", english));
    return programs;
}

}  // namespace packaging
