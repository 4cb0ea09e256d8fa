#pragma once

#include "shell/core/translation.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace records {

// The texts the records make for the teacher (reasons, notes, messages) are written in
// Russian in the catalogue's context "Journal", marked where they are written with
// QT_TRANSLATE_NOOP("Journal", …), and said in the language `translation` gives: the window's,
// or Russian (shell::Untranslated) for what goes into a file.
inline std::string Said(const shell::Translate& translation, const char* marked)
{
    return translation("Journal", marked);
}

// The same with its values in place of %1, %2, …
inline std::string Said(const shell::Translate& translation, const char* marked, std::initializer_list<std::string_view> values)
{
    return shell::FillIn(translation("Journal", marked), values);
}

// A text made of marked parts joined by ": " (a reason and its cause), said whole where it is
// marked whole, else part by part.
inline std::string SaidInParts(const shell::Translate& translation, std::string_view russian)
{
    const std::string text(russian);
    std::string whole = translation("Journal", text.c_str());
    const std::size_t colon = russian.find(": ");
    if (whole != text || colon == std::string_view::npos)
        return whole;
    return Said(translation, text.substr(0, colon).c_str()) + ": " + SaidInParts(translation, russian.substr(colon + 2));
}

}  // namespace records
