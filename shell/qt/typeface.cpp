#include "typeface.h"

#include <QFontDatabase>
#include <QStringList>

namespace shell {

namespace {

constexpr int kDialogFontPixels = 12;
constexpr int kSurfaceFontPixels = 14;

}  // namespace

QString UiFontFamily()
{
    static const QString family = [] {
        const int regular = QFontDatabase::addApplicationFont(":/fonts/PTS55F.ttf");
        QFontDatabase::addApplicationFont(":/fonts/PTS75F.ttf");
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
