#include "widgets/PluginFreeStyle.h"

#include "widgets/LazyIcon.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QGroupBox>
#include <QImageReader>
#include <QPainter>
#include <QPen>
#include <QStyleOption>
#include <qdrawutil.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString kGroupBoxFrame = u":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"_s;

// Fusion's frame starts this far below the title line.
constexpr int kFusionGroupBoxTopMargin = 3;
const QMargins kFusionGroupBoxBorder(6, 6, 6, 6);

bool isOverflowButton(QStyle::StandardPixmap icon) {
    return icon == QStyle::SP_ToolBarHorizontalExtensionButton ||
           icon == QStyle::SP_ToolBarVerticalExtensionButton;
}

}  // namespace

QImage ReadPngPicture(const QString& path) {
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

PluginFreeStyle::PluginFreeStyle(QStyle* base)
    : QProxyStyle(base), m_fusion(base->name().compare(u"fusion"_s, Qt::CaseInsensitive) == 0) {}

void PluginFreeStyle::install() {
    if (dynamic_cast<PluginFreeStyle*>(QApplication::style()) == nullptr) {
        QApplication::setStyle(new PluginFreeStyle(QApplication::style()));
    }
}

QIcon PluginFreeStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                    const QWidget* widget) const {
    if (!isOverflowButton(standardIcon)) {
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    }
    // The picture depends on the direction, which is taken now, as the base style would.
    QStyleOption asked;
    asked.direction = option != nullptr ? option->direction : QGuiApplication::layoutDirection();
    const QStyle* base = baseStyle();
    return LazyIcon(
        [base, standardIcon, asked] { return base->standardIcon(standardIcon, &asked); });
}

void PluginFreeStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                    QPainter* painter, const QWidget* widget) const {
    if (element == PE_FrameGroupBox && m_fusion) {
        drawFusionGroupBoxFrame(option, painter, widget);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void PluginFreeStyle::drawControl(ControlElement element, const QStyleOption* option,
                                  QPainter* painter, const QWidget* widget) const {
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element == CE_ShapedFrame && (option->state & State_HasFocus) &&
        qobject_cast<const QAbstractItemView*>(widget) != nullptr) {
        drawListFocusFrame(option, painter);
    }
}

// Fusion marks the focus of a list only on its current item, so a list with none (a file
// list before a file is chosen) or whose current item is selected showed no focus at all.
// Its frame is drawn in the highlight colour instead, as Fusion draws a focused edit's.
void PluginFreeStyle::drawListFocusFrame(const QStyleOption* option, QPainter* painter) const {
    painter->save();
    QPen pen(option->palette.color(QPalette::Highlight));
    pen.setWidth(2);
    pen.setJoinStyle(Qt::MiterJoin);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(QRectF(option->rect).adjusted(1, 1, -1, -1));
    painter->restore();
}

void PluginFreeStyle::drawFusionGroupBoxFrame(const QStyleOption* option, QPainter* painter,
                                              const QWidget* widget) const {
    if (m_groupBoxFrame.isNull()) {
        m_groupBoxFrame = QPixmap::fromImage(ReadPngPicture(kGroupBoxFrame));
    }
    // A box with neither title nor check box has no title line above its frame.
    const auto* box = qobject_cast<const QGroupBox*>(widget);
    const bool titleLine = box == nullptr || box->isCheckable() || !box->title().isEmpty();
    const int title =
        titleLine ? std::max(pixelMetric(PM_ExclusiveIndicatorHeight), option->fontMetrics.height())
                  : 0;
    qDrawBorderPixmap(painter, option->rect.adjusted(0, title + kFusionGroupBoxTopMargin, 0, 0),
                      kFusionGroupBoxBorder, m_groupBoxFrame);
}
