#include "quiz/Contrast.h"

#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace Contrast {
namespace {

double linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.red()) + 0.7152 * linear(rgb.green()) + 0.0722 * linear(rgb.blue());
}

QColor mixed(const QColor& from, const QColor& to, double share) {
    auto channel = [share](int a, int b) { return int(std::lround(a + (b - a) * share)); };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()));
}

}  // namespace

double ratio(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor& colour, const QColor& ground) {
    if (ratio(colour, ground) >= kReadable) {
        return colour;
    }
    // Towards black or white, whichever lies farther from the ground, in small steps.
    const QColor end = ratio(Qt::black, ground) >= ratio(Qt::white, ground) ? Qt::black : Qt::white;
    constexpr int kSteps = 64;
    for (int step = 1; step <= kSteps; ++step) {
        const QColor shade = mixed(colour.toRgb(), end, double(step) / kSteps);
        if (ratio(shade, ground) >= kReadable) {
            return shade;
        }
    }
    return end;
}

void mendSelection(QWidget* list) {
    QPalette palette = list->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Highlight,
                         readableOn(palette.color(group, QPalette::Highlight),
                                    palette.color(group, QPalette::HighlightedText)));
    }
    list->setPalette(palette);
}

}  // namespace Contrast
