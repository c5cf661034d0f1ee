#pragma once

#include <QImage>
#include <QPixmap>
#include <QProxyStyle>

// The application's style as Qt chose it, with the pictures it shows before a window's first
// frame read without the image plugins. Qt's image reader, given a picture without its
// format, loads every image plugin (and the codec libraries they link) to ask each whether it
// can read the data before it tries its own PNG reader; a menu bar's overflow button and
// Fusion's group-box frame are such pictures, and that loading cost the setup window's first
// frame some 2 million instructions and 0.4 MB. Here the overflow button's icon is made when
// first drawn or measured (it shows only when the menus do not fit), and Fusion's group-box
// frame is drawn as Fusion draws it, from the same picture read as PNG by name.
// A picture read as PNG by its name, with no image plugin loaded: given no format, Qt's
// reader would first load every plugin to ask each whether it can read the file. Null when
// the file is missing or is no PNG.
QImage ReadPngPicture(const QString& path);

class PluginFreeStyle : public QProxyStyle {
public:
    // Takes the style, and ownership of it, as QProxyStyle does.
    explicit PluginFreeStyle(QStyle* base);

    // Wraps the application's style, once.
    static void install();

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;

private:
    void drawListFocusFrame(const QStyleOption* option, QPainter* painter) const;
    void drawFusionGroupBoxFrame(const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const;

    const bool m_fusion;
    mutable QPixmap m_groupBoxFrame;
};
