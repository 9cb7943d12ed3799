/*
 * Measures how far two colours stand apart and moves one in lightness until they do. Channels are
 * made linear and weighted into a luminance, on which the ratio, the dark test and the search all
 * rest.
 */
#include "picture/contrast.h"

#include <QPalette>

#include <algorithm>
#include <cmath>

namespace zym {

namespace {
double linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}
}  // namespace

double relative_luminance(const QColor& colour) {
    const QColor c = colour.toRgb();
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

double contrast_ratio(const QColor& a, const QColor& b) {
    const double la = relative_luminance(a);
    const double lb = relative_luminance(b);
    // White on black gives 1.05 / 0.05 = 21, equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool is_dark(const QPalette& palette) {
    return relative_luminance(palette.color(QPalette::Window)) < relative_luminance(palette.color(QPalette::WindowText));
}

QColor with_contrast(const QColor& colour, const QColor& ground, double ratio) {
    if (contrast_ratio(colour, ground) >= ratio) return colour;
    // Lighter on a dark ground, darker on a light one; the hue and the
    // saturation stay, so a red curve stays red.
    const bool lighter = relative_luminance(ground) < 0.18;
    // At a ground luminance of 0.18 black reaches 0.23 / 0.05 = 4.6 and white 1.05 / 0.23 = 4.57,
    // so that limit picks the side with more room.
    const QColor hsl = colour.toHsl();
    QColor moved = colour;
    for (int step = 1; step <= 100; ++step) {
        // Lightness 0.5 at step 10 becomes 0.55 or 0.45; step 100 is white or black, returned even
        // if short of the ratio.
        const double l = lighter ? hsl.lightnessF() + (1.0 - hsl.lightnessF()) * step / 100.0
                                 : hsl.lightnessF() * (1.0 - step / 100.0);
        moved = QColor::fromHslF(hsl.hslHueF(), hsl.hslSaturationF(), std::clamp(l, 0.0, 1.0)).toRgb();
        if (contrast_ratio(moved, ground) >= ratio) break;
    }
    return moved;
}

}  // namespace zym
