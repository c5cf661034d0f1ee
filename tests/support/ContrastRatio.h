#pragma once

#include <QColor>

#include <algorithm>
#include <cmath>

// The tests' own reckoning of the contrast ratio of the Web Content Accessibility
// Guidelines, kept apart from the programs' so that a fault there does not hide itself.
namespace ContrastRatio {

inline constexpr double kReadable = 4.5;

// The relative luminance of a colour, 0 for black to 1 for white.
inline double luminance(const QColor& colour) {
    auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.red()) + 0.7152 * linear(rgb.green()) + 0.0722 * linear(rgb.blue());
}

// (L1 + 0.05) / (L2 + 0.05), the lighter over the darker.
inline double of(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace ContrastRatio
