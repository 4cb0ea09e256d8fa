#include "shell/qt/lab_style.h"

#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleFactory>
#include <gtest/gtest.h>

#include <memory>

namespace {

// The icon drawn into a rectangle of `size` logical pixels at a device pixel ratio.
QImage Drawn(const QIcon& icon, int size, double ratio)
{
    QImage image(QSize(size, size) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    icon.paint(&painter, QRect(0, 0, size, size));
    return image;
}

// The menu bar's extension icon, read only when it is first used, is Fusion's own: drawn,
// as a pixmap at any ratio, and in its sizes.
TEST(LabStyle, TheDeferredExtensionIconIsFusionsOwn)
{
    const std::unique_ptr<QStyle> lab(shell::MakeLabStyle());
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
    const QIcon deferred = lab->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    const QIcon own = fusion->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    ASSERT_FALSE(deferred.isNull());
    EXPECT_EQ(deferred.availableSizes(), own.availableSizes());
    for (const double ratio : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(ratio);
        EXPECT_EQ(Drawn(deferred, 16, ratio), Drawn(own, 16, ratio));
        const QPixmap pixmap = deferred.pixmap(QSize(16, 16), ratio);
        EXPECT_EQ(pixmap.toImage(), own.pixmap(QSize(16, 16), ratio).toImage());
        EXPECT_EQ(pixmap.devicePixelRatio(), own.pixmap(QSize(16, 16), ratio).devicePixelRatio());
    }
    EXPECT_EQ(lab->standardIcon(QStyle::SP_DialogOkButton).availableSizes(),
              fusion->standardIcon(QStyle::SP_DialogOkButton).availableSizes());
}

}  // namespace
