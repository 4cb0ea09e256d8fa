#include "metainfo.h"

#include <string_view>

namespace packaging {

namespace {

struct Screenshot {
    std::string_view file;  // in docs/
    std::string_view english;
    std::string_view russian;
};

constexpr Screenshot kScreenshots[] = {
    {"chooser.png", "The window that lists the five laboratory works", "Окно выбора лабораторной работы"},
    {"dravin.png", "Dravin, the physical pendulum, during a run", "Dravin, физический маятник, во время опыта"},
};

std::string Escaped(std::string_view text)
{
    std::string escaped;
    for (char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

// An element in English and again in Russian.
std::string BothLanguages(std::string_view indent, std::string_view tag, std::string_view english, std::string_view russian)
{
    const std::string name(tag);
    return std::string(indent) + "<" + name + ">" + Escaped(english) + "</" + name + ">\n" + std::string(indent) + "<" +
           name + " xml:lang=\"ru\">" + Escaped(russian) + "</" + name + ">\n";
}

// A program of the list: its name, file and what it does.
std::string ListItem(const DesktopProgram& program, const ProgramTexts& texts, std::string_view language)
{
    return "      <li" + std::string(language) + ">" + Escaped(texts.name + " (" + program.program + "). " + texts.comment) +
           ".</li>\n";
}

std::string Description(const std::vector<DesktopProgram>& programs)
{
    std::string english = "    <ul>\n";
    std::string russian = "    <ul>\n";
    for (const DesktopProgram& program : programs) {
        english += ListItem(program, program.english, "");
        russian += ListItem(program, program.russian, " xml:lang=\"ru\"");
    }
    english += "    </ul>\n";
    russian += "    </ul>\n";
    return "  <description>\n"
           "    <p>Five programs for the students of the physics course, one laboratory work each, and a window to "
           "choose among them. In each work the student sets up the apparatus on the screen, takes the measurements "
           "and works out the result, as in the laboratory.</p>\n" +
           english +
           "    <p xml:lang=\"ru\">Пять программ для студентов курса физики, по одной лабораторной работе в каждой, "
           "и окно выбора между ними. В каждой работе студент собирает установку на экране, проводит измерения и "
           "вычисляет результат, как в лаборатории.</p>\n" +
           russian + "  </description>\n";
}

}  // namespace

std::string Metainfo(const std::vector<DesktopProgram>& programs, const Release& release, const std::string& screenshotsUrl)
{
    std::string launchables;
    std::string binaries;
    for (const DesktopProgram& program : programs) {
        launchables += "  <launchable type=\"desktop-id\">" + program.id + ".desktop</launchable>\n";
        binaries += "    <binary>" + program.program + "</binary>\n";
    }
    std::string screenshots;
    for (const Screenshot& screenshot : kScreenshots) {
        screenshots += screenshots.empty() ? "    <screenshot type=\"default\">\n" : "    <screenshot>\n";
        screenshots += BothLanguages("      ", "caption", screenshot.english, screenshot.russian);
        screenshots += "      <image>" + Escaped(screenshotsUrl + "/" + std::string(screenshot.file)) + "</image>\n";
        screenshots += "    </screenshot>\n";
    }
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<component type=\"desktop-application\">\n"
           "  <id>" + programs.front().id + "</id>\n"
           "  <metadata_license>CC0-1.0</metadata_license>\n" +
           BothLanguages("  ", "name", programs.front().english.name, programs.front().russian.name) +
           BothLanguages("  ", "summary", "Five virtual laboratory works of the physics course",
                         "Пять виртуальных лабораторных работ по физике") +
           Description(programs) + launchables + "  <provides>\n" + binaries + "  </provides>\n" +
           "  <categories>\n    <category>Education</category>\n    <category>Science</category>\n"
           "    <category>Physics</category>\n  </categories>\n" +
           (screenshotsUrl.empty() ? std::string() : "  <screenshots>\n" + screenshots + "  </screenshots>\n") +
           "  <content_rating type=\"oars-1.1\"/>\n"
           "  <releases>\n    <release version=\"" + release.version + "\" date=\"" + release.date + "\"/>\n  </releases>\n"
           "</component>\n";
}

}  // namespace packaging
