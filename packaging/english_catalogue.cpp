#include "english_catalogue.h"

#include <QTranslator>

#include <memory>
#include <stdexcept>

namespace packaging {

shell::Translate EnglishCatalogue()
{
    auto catalogue = std::make_shared<QTranslator>();
    if (!catalogue->load(":/i18n/fizlab_en.qm"))
        throw std::runtime_error("the English catalogue :/i18n/fizlab_en.qm is not built in");
    return [catalogue](const char* context, const char* source) {
        const QString translated = catalogue->translate(context, source);
        if (translated.isEmpty())
            throw std::runtime_error(std::string("the English catalogue has no translation of \"") + source + "\"");
        return translated.toStdString();
    };
}

}  // namespace packaging
