#include "desktop_program.h"

#include "shell/core/suite.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string_view>

namespace packaging {

namespace {

// What the menu needs of a program beyond the suite's table of labs.
struct MenuWords {
    std::string_view program;
    std::string_view englishName;
    std::string_view keywords;
};

constexpr MenuWords kMenuWords[] = {
    {shell::kChooserProgram, "the window that lists the five works and starts the one chosen", "практикум;"},
    {"Kessor", "conservation of momentum: two balls on threads", "импульс;удар;шары;"},
    {"Varnok", "the ratio Cp/Cv of air: pump, bottle and water manometer", "теплоёмкость;газ;манометр;адиабата;"},
    {"Pellim", "the Atwood machine: two loads over a pulley", "Атвуд;ускорение;блок;грузы;"},
    {"Dravin", "the physical pendulum: periods and moment of inertia", "маятник;колебания;период;момент инерции;"},
    {"Mirtel", "a falling load turning a flywheel: its moment of inertia", "маховик;вращение;момент инерции;"},
    {shell::kJournalProgram, "the teachers' journal: every student's results checked, charted and exported",
     "журнал;результаты;преподаватель;"},
};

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

DesktopProgram Describe(std::string_view program, std::string_view name, std::string_view genericName,
                        std::string_view comment, std::filesystem::path icon, std::string_view menuOption = {})
{
    const MenuWords& words = MenuWordsOf(program);
    return {.program = std::string(program),
            .menuOption = std::string(menuOption),
            .id = shell::DesktopId(program),
            .name = std::string(name),
            .genericName = std::string(genericName),
            .comment = std::string(comment),
            .englishName = std::string(words.englishName),
            .keywords = std::string(program) + ";физика;лабораторная работа;" + std::string(words.keywords),
            .icon = std::move(icon)};
}

}  // namespace

std::vector<DesktopProgram> SuitePrograms(const std::filesystem::path& sourceDir)
{
    std::vector<DesktopProgram> programs{Describe(shell::kChooserProgram, shell::kSuiteTitle, "Лабораторные работы по физике",
                                                  shell::kSuiteComment, sourceDir / "chooser/resources/icon_128.svg")};
    for (const shell::LabEntry& lab : shell::kLabs)
        programs.push_back(Describe(lab.program, lab.title, "Лабораторная работа по физике", lab.measures,
                                    sourceDir / Lowercase(lab.program) / "resources/icon_128.svg", lab.menuOption));
    programs.push_back(Describe(shell::kJournalProgram, shell::kJournalTitle, "Журнал результатов лабораторных работ",
                                shell::kJournalComment, sourceDir / "journal/resources/icon_128.svg"));
    return programs;
}

}  // namespace packaging
