#pragma once

#include "shell/core/translation.h"

#include <string>
#include <string_view>

namespace shell {

// The labs' own texts are marked with QT_TRANSLATE_NOOP("Lab", ...) and turned into the
// language the programs speak where they reach the screen or a screen reader: the shell does
// it for every text a lab hands it. A lab calls this itself only for a format, before its
// numbers go in, and for a part of a text it joins with others. The text as given where the
// catalogue has none, and always in Russian.
std::string LabText(std::string_view russian);

// LabText as a Translate, for the core's texts made of a marked format and its values.
inline Translate LabTranslation()
{
    return [](const char*, const char* russian) { return LabText(russian); };
}

// The language the programs speak ("ru", "en"), for what a lab builds once per language.
std::string LabLanguage();

// The name screen readers give a field of a results table: its column's heading and its run
// ("T10, опыт 3"), in the language the programs speak.
std::string RunFieldName(const char* heading, int run);

}  // namespace shell
