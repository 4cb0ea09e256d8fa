#include "toolkit_translations.h"

#include "shell/lab_text.h"
#include "toolkit_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdlib>
#include <memory>
#include <utility>
#include <string>
#include <vector>

namespace shell {

namespace {

const QString kTranslationFolder = ":/i18n";
const QString kSuiteCatalogue = "fizlab";

// The languages of the suite's catalogues built in.
std::vector<std::string> TranslatedLanguages()
{
    std::vector<std::string> languages;
    const QString prefix = kSuiteCatalogue + "_";
    for (const QString& file : QDir(kTranslationFolder).entryList({prefix + "*.qm"}, QDir::Files))
        languages.push_back(file.mid(prefix.size()).chopped(3).toStdString());
    return languages;
}

// The suite's catalogue for the language, or nothing for Russian, which needs none.
std::unique_ptr<QTranslator> SuiteCatalogue(const QString& language)
{
    auto translator = std::make_unique<QTranslator>();
    if (language == "ru" || !translator->load(kTranslationFolder + "/" + kSuiteCatalogue + "_" + language + ".qm"))
        return nullptr;
    return translator;
}

std::unique_ptr<QTranslator> ToolkitCatalogue(const QString& language)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QLocale(language), "qt", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return nullptr;
    return translator;
}

// The catalogues installed, owned by the application, so that a second load replaces them.
std::vector<QTranslator*>& Installed()
{
    static std::vector<QTranslator*> installed;
    return installed;
}

// True while a catalogue of the suite's texts is installed: in Russian no text is looked up.
bool g_labTextsTranslated = false;

std::function<void(std::string_view)>& ShownTextsWatch()
{
    static std::function<void(std::string_view)> watch;
    return watch;
}

}  // namespace

QString SuiteLanguage()
{
    return QString::fromStdString(ChooseLanguage([](const char* name) { return std::getenv(name); }, TranslatedLanguages()));
}

void LoadToolkitTranslations()
{
    for (QTranslator* translator : Installed()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    Installed().clear();
    const QString language = SuiteLanguage();
    std::unique_ptr<QTranslator> catalogues[] = {SuiteCatalogue(language), ToolkitCatalogue(language)};
    g_labTextsTranslated = catalogues[0] != nullptr;
    for (std::unique_ptr<QTranslator>& translator : catalogues)
        if (translator && QCoreApplication::installTranslator(translator.get())) {
            translator->setParent(QCoreApplication::instance());
            Installed().push_back(translator.release());
        }
}

QString Translated(const char* context, std::string_view source)
{
    return QCoreApplication::translate(context, std::string(source).c_str());
}

std::string LabText(std::string_view russian)
{
    std::string shown = !g_labTextsTranslated || russian.empty() ? std::string(russian)
                                                                 : Translated("Lab", russian).toStdString();
    if (ShownTextsWatch())
        ShownTextsWatch()(shown);
    return shown;
}

std::string LabLanguage()
{
    return SuiteLanguage().toStdString();
}

std::string RunFieldName(const char* heading, int run)
{
    return FillIn(LabText(QT_TRANSLATE_NOOP("Lab", "%1, опыт %2")), {LabText(heading), std::to_string(run)});
}

void WatchShownTexts(std::function<void(std::string_view shown)> watch)
{
    ShownTextsWatch() = std::move(watch);
}

QString ShownText(std::string_view text)
{
    return ToQString(LabText(text));
}

Translate SuiteTranslation()
{
    const std::shared_ptr<QTranslator> catalogue = SuiteCatalogue(SuiteLanguage());
    return [catalogue](const char* context, const char* source) {
        const QString translated = catalogue ? catalogue->translate(context, source) : QString();
        return translated.isEmpty() ? std::string(source) : translated.toStdString();
    };
}

}  // namespace shell
