#include "icon_files.h"

#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <stdexcept>

namespace packaging {

namespace {

namespace fs = std::filesystem;

constexpr int kPngSizes[] = {48, 256};

QString QtPath(const fs::path& path)
{
    return QString::fromStdString(path.string());
}

QImage Render(QSvgRenderer& renderer, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    renderer.render(&painter);
    return image;
}

}  // namespace

void WriteThemeIcons(const fs::path& svg, const std::string& id, const fs::path& themeDir)
{
    QSvgRenderer renderer(QtPath(svg));
    if (!renderer.isValid())
        throw std::runtime_error("cannot read the icon " + svg.string());

    const fs::path scalable = themeDir / "scalable/apps";
    fs::create_directories(scalable);
    fs::copy_file(svg, scalable / (id + ".svg"), fs::copy_options::overwrite_existing);

    for (const int size : kPngSizes) {
        const std::string dimensions = std::to_string(size) + "x" + std::to_string(size);
        const fs::path folder = themeDir / dimensions / "apps";
        fs::create_directories(folder);
        const fs::path png = folder / (id + ".png");
        if (!Render(renderer, size).save(QtPath(png), "PNG"))
            throw std::runtime_error("cannot write the icon " + png.string());
    }
}

}  // namespace packaging
