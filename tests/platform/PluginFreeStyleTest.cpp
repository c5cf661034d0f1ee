// The style's pictures against the base style's own: what a window shows is the same.
#include "widgets/PluginFreeStyle.h"

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

QImage drawn(QStyle& style, QStyle::PrimitiveElement element, const QStyleOption& option,
             const QSize& canvas) {
    QImage image(canvas, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(230, 220, 210));
    QPainter painter(&image);
    style.drawPrimitive(element, &option, &painter);
    return image;
}

QImage grabbed(QWidget& widget, QStyle* style) {
    widget.setStyle(style);
    for (QWidget* child : widget.findChildren<QWidget*>()) {
        child->setStyle(style);
    }
    return widget.grab().toImage();
}

// Fusion draws its group-box frame from a picture it reads itself; this one draws it from
// the same picture read as PNG by name, in the same place, for any box, title and font.
TEST(PluginFreeStyle, DrawsFusionsGroupBoxFrameAsFusionDoes) {
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(u"fusion"_s));
    ASSERT_NE(fusion, nullptr);
    PluginFreeStyle style(QStyleFactory::create(u"fusion"_s));
    const QFont fonts[] = {QApplication::font(), QFont(u"Tahoma"_s, 8),
                           QFont(u"DejaVu Serif"_s, 20)};
    const QRect rects[] = {{0, 0, 393, 206}, {3, 5, 200, 58}, {1, 2, 12, 40}, {0, 0, 98, 38}};
    for (const QFont& font : fonts) {
        for (const QRect& rect : rects) {
            SCOPED_TRACE((font.toString() + u" "_s + QString::number(rect.width())).toStdString());
            QStyleOptionFrame option;
            option.rect = rect;
            option.fontMetrics = QFontMetrics(font);
            for (int round = 0; round < 2; ++round) {
                EXPECT_EQ(drawn(style, QStyle::PE_FrameGroupBox, option, {420, 240}),
                          drawn(*fusion, QStyle::PE_FrameGroupBox, option, {420, 240}));
            }
        }
    }
}

TEST(PluginFreeStyle, GroupBoxesLookAsUnderTheBaseStyle) {
    for (const char* name : {"fusion", "windows"}) {
        SCOPED_TRACE(name);
        std::unique_ptr<QStyle> base(QStyleFactory::create(QLatin1StringView(name)));
        ASSERT_NE(base, nullptr);
        PluginFreeStyle style(QStyleFactory::create(QLatin1StringView(name)));
        for (const QString& title : {u"Select Topic"_s, QString()}) {
            for (bool checkable : {false, true}) {
                QGroupBox box(title);
                box.setCheckable(checkable);
                box.setFont(QFont(u"Tahoma"_s, 8));
                box.resize(200, 58);
                new QLabel(u"Set Time Limit"_s, &box);
                const QImage own = grabbed(box, base.get());
                const QImage proxied = grabbed(box, &style);
                EXPECT_EQ(proxied, own) << title.toStdString() << " " << checkable;
            }
        }
    }
}

// The menu bar's overflow button: the base style's icon, made when first asked about.
TEST(PluginFreeStyle, OverflowIconsAreTheBaseStylesOwn) {
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(u"fusion"_s));
    PluginFreeStyle style(QStyleFactory::create(u"fusion"_s));
    for (QStyle::StandardPixmap which :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
            QStyleOption option;
            option.direction = direction;
            const QIcon own = fusion->standardIcon(which, &option);
            const QIcon lazy = style.standardIcon(which, &option);
            EXPECT_EQ(lazy.availableSizes(), own.availableSizes());
            for (const QSize& size : {QSize(8, 5), QSize(16, 16), QSize(16, 10), QSize(40, 40)}) {
                EXPECT_EQ(lazy.actualSize(size), own.actualSize(size));
                EXPECT_EQ(lazy.pixmap(size).toImage(), own.pixmap(size).toImage());
            }
        }
    }
    // Other icons are the base style's as they come.
    const QIcon own = fusion->standardIcon(QStyle::SP_ArrowUp);
    EXPECT_EQ(style.standardIcon(QStyle::SP_ArrowUp).pixmap(16, 16).toImage(),
              own.pixmap(16, 16).toImage());
}

TEST(PluginFreeStyle, InstallsOnce) {
    QStyle* before = QApplication::style();
    const QString name = before->name();
    PluginFreeStyle::install();
    QStyle* installed = QApplication::style();
    EXPECT_NE(dynamic_cast<PluginFreeStyle*>(installed), nullptr);
    EXPECT_EQ(static_cast<QProxyStyle*>(installed)->baseStyle()->name(), name);
    PluginFreeStyle::install();
    EXPECT_EQ(QApplication::style(), installed);
    // The application's own style again, for the tests that follow in this process.
    QApplication::setStyle(QStyleFactory::create(name));
    EXPECT_EQ(dynamic_cast<PluginFreeStyle*>(QApplication::style()), nullptr);
}

}  // namespace
