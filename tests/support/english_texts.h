#pragma once

// Every text a lab hands the shell for the screen or a screen reader, collected while the
// programs speak English: what it draws, its controls' and window's captions, its hints and
// what screen readers are told. A field's contents are a value, not a text, and are left out.

#include "shell/qt/toolkit_translations.h"
#include "tests/support/scoped_language.h"

#include <QAccessible>
#include <QWidget>

#include <set>
#include <string>
#include <string_view>

namespace testing_support {

class EnglishTexts {
public:
    EnglishTexts()
    {
        shell::WatchShownTexts([this](std::string_view shown) { m_shown.emplace(shown); });
    }
    ~EnglishTexts() { shell::WatchShownTexts(nullptr); }
    EnglishTexts(const EnglishTexts&) = delete;
    EnglishTexts& operator=(const EnglishTexts&) = delete;

    // Reads the window as a screen reader does: every name, value and description of every
    // element, drawn controls and tables' cells included.
    static void ReadAloud(QWidget* window)
    {
        QAccessible::setActive(true);
        Read(QAccessible::queryAccessibleInterface(window), 0);
    }

    // The texts seen that hold a Cyrillic letter.
    std::set<std::string> Cyrillic() const
    {
        std::set<std::string> found;
        for (const std::string& text : m_shown)
            for (std::size_t at = 0; at + 1 < text.size(); ++at) {
                const auto lead = static_cast<unsigned char>(text[at]);
                // U+0400 to U+04FF take the lead bytes D0 to D3.
                if (lead >= 0xD0 && lead <= 0xD3 && (static_cast<unsigned char>(text[at + 1]) & 0xC0) == 0x80) {
                    found.insert(text);
                    break;
                }
            }
        return found;
    }

    std::size_t Count() const { return m_shown.size(); }

private:
    static void Read(QAccessibleInterface* element, int depth)
    {
        if (element == nullptr || depth > 8)
            return;
        for (QAccessible::Text kind : {QAccessible::Name, QAccessible::Value, QAccessible::Description})
            element->text(kind);
        for (int child = 0; child < element->childCount(); ++child)
            Read(element->child(child), depth + 1);
    }

    ScopedLanguage m_language{"en_US.UTF-8"};
    std::set<std::string> m_shown;
};

}  // namespace testing_support
