#include "app/output_tint.h"

#include <QPalette>

#include "picture/contrast.h"

namespace zym {

namespace {
/// How much of the light tint goes into a dark window colour.
constexpr double DARK_TINT_SHARE = 0.25;

QColor mixed(const QColor& a, const QColor& b, double share_of_b) {
    const auto mix = [share_of_b](double x, double y) { return x + (y - x) * share_of_b; };
    return QColor::fromRgbF(float(mix(a.redF(), b.redF())), float(mix(a.greenF(), b.greenF())),
                            float(mix(a.blueF(), b.blueF())));
}
}  // namespace

QColor output_tint(const QPalette& palette) {
    const QColor light(LIGHT_OUTPUT_TINT);
    if (!is_dark(palette)) return light;
    const QColor text = palette.color(QPalette::WindowText);
    const QColor tint = mixed(palette.color(QPalette::Window), light, DARK_TINT_SHARE);
    // The ground moves away from the text until the text reads on it.
    return with_contrast(tint, text, TEXT_CONTRAST);
}

}  // namespace zym
