#include "shell/qt/lab_style.h"

#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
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

// The icons read only when first used, the menu bar's extension and the line edit's clear
// button, are Fusion's own: drawn, as a pixmap at any ratio, and in their sizes, in either
// direction.
TEST(LabStyle, TheDeferredIconsAreFusionsOwn)
{
    const std::unique_ptr<QStyle> lab(shell::MakeLabStyle());
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
    for (const QStyle::StandardPixmap which : {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_LineEditClearButton})
        for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
            SCOPED_TRACE(testing::Message() << "icon " << which << ", direction " << direction);
            QStyleOption option;
            option.direction = direction;
            const QIcon deferred = lab->standardIcon(which, &option);
            const QIcon own = fusion->standardIcon(which, &option);
            ASSERT_FALSE(deferred.isNull());
            EXPECT_EQ(deferred.availableSizes(), own.availableSizes());
            for (const double ratio : {1.0, 1.5, 2.0}) {
                SCOPED_TRACE(ratio);
                EXPECT_EQ(Drawn(deferred, 16, ratio), Drawn(own, 16, ratio));
                const QPixmap pixmap = deferred.pixmap(QSize(16, 16), ratio);
                EXPECT_EQ(pixmap.toImage(), own.pixmap(QSize(16, 16), ratio).toImage());
                EXPECT_EQ(pixmap.devicePixelRatio(), own.pixmap(QSize(16, 16), ratio).devicePixelRatio());
            }
        }
    EXPECT_EQ(lab->standardIcon(QStyle::SP_DialogOkButton).availableSizes(),
              fusion->standardIcon(QStyle::SP_DialogOkButton).availableSizes());
}

}  // namespace
