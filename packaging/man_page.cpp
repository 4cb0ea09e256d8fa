#include "man_page.h"

#include "shell/core/suite.h"

#include <optional>
#include <stdexcept>

namespace packaging {

namespace {

// Text set as troff prints it: backslashes and hyphens escaped, no line taken for a request.
std::string Troff(const std::string& text)
{
    std::string out;
    for (char c : text) {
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

std::string HelpOf(const std::string& program)
{
    const char* argv[] = {program.c_str(), "--help"};
    const std::optional<std::string> help = shell::CommandLineAnswer(program, 2, argv);
    if (!help)
        throw std::runtime_error(program + " gives no answer to --help");
    std::string text = *help;
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}

}  // namespace

std::string ManPage(const DesktopProgram& program, const std::string& version, const std::string& date)
{
    const std::string name = Troff(program.program);
    return ".TH " + name + " 1 \"" + date + "\" \"" + name + " " + version + "\" \"" + Troff(std::string(shell::kSuiteTitle)) +
           "\"\n"
           ".SH NAME\n" +
           name + " \\- " + Troff(program.name) +
           "\n"
           ".SH SYNOPSIS\n"
           ".B " + name +
           "\n"
           "[\\fB\\-h\\fR|\\fB\\-\\-help\\fR|\\fB\\-v\\fR|\\fB\\-\\-version\\fR]\n"
           ".SH DESCRIPTION\n" +
           Troff(HelpOf(program.program)) +
           "\n"
           ".PP\n"
           "Без параметров программа открывает своё окно; клавиша F1 в нём показывает методические указания.\n"
           ".SH OPTIONS\n"
           ".TP\n"
           "\\fB\\-h\\fR, \\fB\\-\\-help\\fR\n"
           "краткое описание программы.\n"
           ".TP\n"
           "\\fB\\-v\\fR, \\fB\\-\\-version\\fR\n"
           "версия программы.\n"
           ".SH DIAGNOSTICS\n"
           "Запущенная без экрана, программа говорит об этом одной строкой и завершается с кодом 1.\n";
}

}  // namespace packaging
