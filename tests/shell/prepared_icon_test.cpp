#include "shell/qt/toolkit_text.h"

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QResource>
#include <gtest/gtest.h>

namespace {

QImage Pixels(const QPixmap& pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The program's icon, its pictures read from those drawn when it was built, is the SVG's own
// to the pixel: at the sizes prepared and between them, at every ratio, in every mode, and as
// painted; it names the same sizes, none, and measures the same.
TEST(PreparedIcon, IsTheSvgsOwnToThePixel)
{
    const QIcon prepared = shell::ProgramIcon(shell::kProgramIconId);
    const QIcon drawn(":/icons/128.svg");
    ASSERT_FALSE(drawn.pixmap(16).isNull());
    // Stored as they are, the pictures are read in place; compressed, they would be drawn.
    ASSERT_EQ(QResource(":/icons/128/16.argb").compressionAlgorithm(), QResource::NoCompression);
    EXPECT_EQ(prepared.availableSizes(), drawn.availableSizes());
    for (const int size : {16, 24, 32, 48, 64, 96, 128, 256})
        for (const double ratio : {1.0, 1.5, 2.0})
            for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
                SCOPED_TRACE(testing::Message() << size << " px at " << ratio << ", mode " << mode);
                const QPixmap read = prepared.pixmap(QSize(size, size), ratio, mode);
                const QPixmap own = drawn.pixmap(QSize(size, size), ratio, mode);
                EXPECT_EQ(read.devicePixelRatio(), own.devicePixelRatio());
                EXPECT_EQ(Pixels(read), Pixels(own));
            }
    for (const QSize asked : {QSize(64, 48), QSize(48, 48), QSize(24, 24)})
        EXPECT_EQ(prepared.actualSize(asked), drawn.actualSize(asked));
    // Painted, as the chooser paints its rows, at sizes prepared and not, on either ratio.
    for (const int side : {48, 32, 40})
        for (const double ratio : {1.0, 2.0}) {
            SCOPED_TRACE(testing::Message() << "painted " << side << " px at " << ratio);
            QImage painted(QSize(side + 8, side + 8) * ratio, QImage::Format_ARGB32_Premultiplied);
            painted.setDevicePixelRatio(ratio);
            painted.fill(Qt::transparent);
            QImage ownPainted = painted.copy();
            {
                QPainter onPrepared(&painted), onOwn(&ownPainted);
                prepared.paint(&onPrepared, QRect(4, 4, side, side));
                drawn.paint(&onOwn, QRect(4, 4, side, side));
            }
            EXPECT_EQ(painted, ownPainted);
        }
}

}  // namespace
