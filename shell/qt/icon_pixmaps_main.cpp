// Draws a program's icon from its SVG at the sizes it is shown at (those a window sends the
// window manager, or those of the chooser's rows), as the toolkit draws it, for the programs
// to read instead of drawing them at each start:
//   fizlab_icon_pixmaps ICON.svg FOLDER SIZE...     writes FOLDER/SIZE.argb for each SIZE
// Each holds the picture's pixels as the toolkit keeps them (premultiplied ARGB, 32 bits a
// pixel in the machine's order, row after row), so that reading one needs no image format
// and gives the same pixels; a program reads them beside the SVG's resource, :/icons/128.svg's
// as :/icons/128/16.argb and so on (shell::PreparedIcon).
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fputs("usage: fizlab_icon_pixmaps ICON.svg FOLDER SIZE...\n", stderr);
        return 2;
    }
    QGuiApplication application(argc, argv);
    const QString svg = QString::fromLocal8Bit(argv[1]);
    const QString folder = QString::fromLocal8Bit(argv[2]);
    const QIcon icon(svg);
    if (icon.isNull() || !QDir().mkpath(folder)) {
        std::fprintf(stderr, "fizlab_icon_pixmaps: cannot draw %s into %s\n", argv[1], argv[2]);
        return 1;
    }
    for (int argument = 3; argument < argc; ++argument) {
        const int size = std::atoi(argv[argument]);
        if (size < 1 || size > 1024) {
            std::fprintf(stderr, "fizlab_icon_pixmaps: a size from 1 to 1024, not %s\n", argv[argument]);
            return 2;
        }
        const QString file = QString("%1/%2.argb").arg(folder).arg(size);
        const QImage pixels = icon.pixmap(QSize(size, size), 1.0).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QFile out(file);
        const auto bytes = static_cast<qint64>(pixels.sizeInBytes());
        if (pixels.size() != QSize(size, size) || !out.open(QIODevice::WriteOnly) ||
            out.write(reinterpret_cast<const char*>(pixels.constBits()), bytes) != bytes || !out.flush()) {
            std::fprintf(stderr, "fizlab_icon_pixmaps: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
