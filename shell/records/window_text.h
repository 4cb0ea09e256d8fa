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

}  // namespace records
