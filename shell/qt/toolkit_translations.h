#pragma once

#include "shell/core/translation.h"

#include <QString>

#include <functional>
#include <string_view>

namespace shell {

// The language the programs speak, by ChooseLanguage from the user's locale among the
// translations built into the program (":/i18n/fizlab_<language>.qm"): "ru" when it is their
// own Russian.
QString SuiteLanguage();

// Installs the suite's texts and the toolkit's own (the edit fields' menu, the standard
// buttons) in SuiteLanguage(), in place of those it installed before. Where the toolkit's are
// not installed on the system, the toolkit stays English.
void LoadToolkitTranslations();

// A text of the suite's tables, marked with QT_TRANSLATE_NOOP in `context`, in the language
// the installed translations speak.
QString Translated(const char* context, std::string_view source);

// A text a lab hands the shell for the screen or a screen reader, in the language the programs
// speak (LabText in shell/lab_text.h).
QString ShownText(std::string_view text);

// For tests: `watch` sees every text LabText gives, while it is set (nullptr ends it).
void WatchShownTexts(std::function<void(std::string_view shown)> watch);

// The suite's texts in SuiteLanguage() for code without the toolkit, before the application
// object exists too (the answer to --help).
Translate SuiteTranslation();

}  // namespace shell
