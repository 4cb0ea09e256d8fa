#include "man_page.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <vector>

namespace packaging {

namespace {

// The words of a page that are not the program's help, in each language.
struct PageWords {
    const char* name;
    const char* synopsis;
    const char* description;
    const char* options;
    const char* diagnostics;
    const char* withoutOptions;
    const char* helpOption;
    const char* versionOption;
    const char* withoutDisplay;
};

constexpr PageWords kEnglishWords{
    "NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "DIAGNOSTICS",
    "Without options the program opens its window; the key F1 there shows the method guide.",
    "a short description of the program.", "the program's version.",
    "Started without a display, the program says so in one line and ends with status 1."};

constexpr PageWords kRussianWords{
    "ИМЯ", "ОБЗОР", "ОПИСАНИЕ", "ПАРАМЕТРЫ", "ДИАГНОСТИКА",
    "Без параметров программа открывает своё окно; клавиша F1 в нём показывает методические указания.",
    "краткое описание программы.", "версия программы.",
    "Запущенная без экрана, программа говорит об этом одной строкой и завершается с кодом 1."};

// One line set as troff prints it: backslashes and hyphens escaped, not taken for a request.
std::string TroffLine(const std::string& line)
{
    std::string out;
    for (char c : line) {
        if (c == '\\')
            out += "\\e";
        else if (c == '-')
            out += "\\-";
        else
            out += c;
    }
    if (!out.empty() && (out.front() == '.' || out.front() == '\''))
        out.insert(0, "\\&");
    return out;
}

// Where a source line must end to keep within 80 bytes as mandoc counts them: a character
// beyond ASCII counts as its escape \[uXXXX], eight bytes.
std::size_t WidthLimit(const std::string& line)
{
    constexpr std::size_t kWidth = 80;
    std::size_t counted = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const auto byte = static_cast<unsigned char>(line[i]);
        if ((byte & 0xC0) == 0x80)
            continue;  // a continuation byte of the character counted already
        counted += byte < 0x80 ? 1 : 8;
        if (counted > kWidth)
            return i;
    }
    return line.size();
}

// A filled line broken at blanks into source lines of at most 80 bytes, as manual pages keep
// them; a word longer than that stays whole.
std::string Wrapped(const std::string& line)
{
    std::string out;
    std::string rest = line;
    while (WidthLimit(rest) < rest.size()) {
        std::size_t blank = rest.rfind(' ', WidthLimit(rest));
        if (blank == std::string::npos || blank == 0)
            blank = rest.find(' ');
        if (blank == std::string::npos)
            break;
        out += rest.substr(0, blank) + "\n";
        rest = rest.substr(blank + 1);
        if (rest.front() == '.' || rest.front() == '\'')
            rest.insert(0, "\\&");
    }
    return out + rest;
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The help as troff paragraphs, the first without its own paragraph macro as it follows a
// heading: a paragraph whose lines are all indented is a usage block and keeps its lines as
// they stand; any other is filled.
std::string HelpParagraphs(const std::string& help)
{
    std::string out;
    std::vector<std::string> paragraph;
    const auto flush = [&] {
        if (paragraph.empty())
            return;
        bool usage = true;
        for (const std::string& line : paragraph)
            usage = usage && line.starts_with("  ");
        if (!out.empty())
            out += ".PP\n";
        if (usage)
            out += ".nf\n";
        for (const std::string& line : paragraph)
            out += usage ? TroffLine(line.substr(2)) + "\n" : Wrapped(TroffLine(line)) + "\n";
        if (usage)
            out += ".fi\n";
        paragraph.clear();
    };
    for (const std::string& line : Lines(help)) {
        if (line.empty())
            flush();
        else
            paragraph.push_back(line);
    }
    flush();
    return out;
}

}  // namespace

std::string ManPage(const DesktopProgram& program, const DesktopProgram& suite, ManLanguage language, const std::string& version,
                    const std::string& date)
{
    const bool english = language == ManLanguage::English;
    const PageWords& words = english ? kEnglishWords : kRussianWords;
    const ProgramTexts& texts = english ? program.english : program.russian;
    const std::string name = TroffLine(program.program);
    std::string title = name;
    std::transform(title.begin(), title.end(), title.begin(), [](unsigned char c) { return std::toupper(c); });
    const std::string suiteName = TroffLine(english ? suite.english.name : suite.russian.name);
    return ".TH " + title + " 1 \"" + date + "\" \"" + name + " " + version + "\" \"" + suiteName + "\"\n" +
           // Paths and the names of settings are not to be split at a line's end.
           ".nh\n" +
           ".SH " + words.name + "\n" + Wrapped(name + " \\- " + TroffLine(texts.name)) +
           "\n" +
           ".SH " + words.synopsis + "\n" +
           ".B " + name + "\n"
           "[\\fB\\-h\\fR|\\fB\\-\\-help\\fR|\\fB\\-v\\fR|\\fB\\-\\-version\\fR]\n" +
           ".SH " + words.description + "\n" + HelpParagraphs(texts.help) +
           ".PP\n" + Wrapped(words.withoutOptions) + "\n" +
           ".SH " + words.options + "\n"
           ".TP\n"
           "\\fB\\-h\\fR, \\fB\\-\\-help\\fR\n" +
           words.helpOption + "\n"
           ".TP\n"
           "\\fB\\-v\\fR, \\fB\\-\\-version\\fR\n" +
           words.versionOption + "\n" +
           ".SH " + words.diagnostics + "\n" + Wrapped(words.withoutDisplay) + "\n";
}

}  // namespace packaging
