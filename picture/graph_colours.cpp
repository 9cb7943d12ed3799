#include "picture/graph_colours.h"

#include <QPalette>

#include <algorithm>

#include "picture/contrast.h"

namespace zym {

namespace {
/// Red, blue, green, orange, purple: each at least 3:1 on white and on the
/// light window colours of the desktop styles.
constexpr QRgb CURVES[5] = {0xff0000, 0x0000ff, 0x008000, 0xc05800, 0xa000a0};
}  // namespace

QColor GraphColours::curve(int p) const { return curves[static_cast<std::size_t>(std::clamp(p, 0, 4))]; }

// A smoothed glyph's edges are lighter than its pen: the pen is chosen with
// some room to spare, so the text still reads at 4.5:1.
QColor GraphColours::legend(int p) const { return with_contrast(curve(p), ground, TEXT_CONTRAST + 0.5); }

GraphColours paper_colours() {
    GraphColours c{QColor(Qt::white), QColor(Qt::black), {}};
    for (std::size_t p = 0; p < c.curves.size(); ++p) c.curves[p] = QColor(CURVES[p]);
    return c;
}

GraphColours screen_colours(const QPalette& palette) {
    GraphColours c = paper_colours();
    c.ground = palette.color(QPalette::Window);
    c.ink = with_contrast(palette.color(QPalette::WindowText), c.ground, TEXT_CONTRAST);
    for (QColor& curve : c.curves) {
        // A light palette keeps the colours as they are; they were chosen
        // for a light ground.
        if (is_dark(palette) || contrast_ratio(curve, c.ground) < LINE_CONTRAST)
            curve = with_contrast(curve, c.ground, LINE_CONTRAST + 0.5);
    }
    return c;
}

}  // namespace zym
