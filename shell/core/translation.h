#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// Marks a text of a table for the translators' catalogue: the text stays as it is, and the
// catalogue's tool finds it by this name, with its context. The same as the toolkit's macro of
// this name, so that code seeing both builds.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace shell {

// Turns a marked text into the language the programs speak: its context and its Russian text,
// as marked (a string literal, so it ends in a NUL).
using Translate = std::function<std::string(const char* context, const char* source)>;

// The Russian text as written.
std::string Untranslated(const char* context, const char* source);

// `text` with %1, %2, ... %9 replaced by the values in their order.
std::string FillIn(std::string_view text, std::initializer_list<std::string_view> values);

// The language the programs speak, chosen as a GNU program chooses the language of its
// messages. The locale is the first of LC_ALL, LC_MESSAGES and LANG that is set and not empty;
// when there is none, or it is C or POSIX, the programs speak their own Russian. Otherwise the
// first of the languages LANGUAGE lists (separated by colons), or else the locale's, that the
// suite speaks: Russian, or one of `translated` ("en"); a name with a country ("en_GB.UTF-8")
// takes its country's translation, else its language's. Russian when none of them is.
// `variable` reads the environment, giving nullptr for a variable that is not set.
std::string ChooseLanguage(const std::function<const char*(const char*)>& variable,
                           const std::vector<std::string>& translated);

}  // namespace shell
