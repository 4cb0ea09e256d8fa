#include "typeface.h"

#include <QFontDatabase>
#include <QResource>
#include <QStringList>

namespace shell {

namespace {

constexpr int kDialogFontPixels = 12;
constexpr int kSurfaceFontPixels = 14;
const QString kFamily = QStringLiteral("PT Sans");

// Adds a face built into the program, read where it lies in the program's image (it is stored
// uncompressed): loading it by name would copy the file once for the font database and again
// for the face, 1.3 MB in all.
int AddBuiltInFace(const char* path)
{
    return QFontDatabase::addApplicationFontFromData(QResource(path).uncompressedData());
}

}  // namespace

QString UiFontFamily()
{
    static const QString family = [] {
        // The system's own copy of the face, where it has one (the package depends on it), is
        // known to the font database from fontconfig's cache; a face built in is read through
        // at each start to be registered, which keeps half a megabyte of it in memory.
        if (const QStringList styles = QFontDatabase::styles(kFamily);
            styles.contains("Regular") && styles.contains("Bold"))
            return kFamily;
        const int regular = AddBuiltInFace(":/fonts/PTS55F.ttf");
        AddBuiltInFace(":/fonts/PTS75F.ttf");
        const QStringList families = QFontDatabase::applicationFontFamilies(regular);
        return families.isEmpty() ? QString("Sans Serif") : families.first();
    }();
    return family;
}

QFont UiFont(int pixelSize, int weight)
{
    QFont font(UiFontFamily());
    font.setPixelSize(pixelSize);
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

QFont DialogFont()
{
    return UiFont(kDialogFontPixels);
}

QFont SurfaceFont()
{
    return UiFont(kSurfaceFontPixels);
}

}  // namespace shell
