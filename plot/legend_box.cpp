#include "plot/legend_box.h"

#include <algorithm>

namespace zym {

namespace {

/// Pixels between the box and the plot area's edges.
constexpr double CORNER_MARGIN = 4;
/// The narrowest text room, in text heights: a few letters and the ellipsis.
constexpr double MIN_TEXT_HEIGHTS = 3;

Box in_corner(const Box& area, Corner c, double w, double h) {
    const bool right = c == Corner::TopRight || c == Corner::BottomRight;
    const bool top = c == Corner::TopRight || c == Corner::TopLeft;
    const double left = right ? area.right - CORNER_MARGIN - w : area.left + CORNER_MARGIN;
    const double upper = top ? area.top + CORNER_MARGIN : area.bottom - CORNER_MARGIN - h;
    return {left, upper, left + w, upper + h};
}

}  // namespace

LegendPlace place_legend(const LegendInput& in, const CoverOf& cover) {
    LegendPlace p;
    if (in.lines <= 0 || !(in.text_height > 0)) return p;
    const double h = in.text_height;
    p.line_height = 1.1 * h;
    p.padding = h / 4;
    p.sample = 2 * h;
    const double fixed = 2 * p.padding + p.sample + h / 2;  // padding, sample and the gap after it
    const double height = in.lines * p.line_height + 2 * p.padding;
    // A tenth of the area, and no wider than half of it.
    const double widest = std::min(MAX_LEGEND_SHARE * in.area.area() / height, in.area.width() / 2);
    const double width = std::min(fixed + in.widest_text, widest);
    // Cut short, the texts keep at least a few letters.
    if (width - fixed < std::min(in.widest_text, MIN_TEXT_HEIGHTS * h) || height > in.area.height() / 2) return p;
    p.shown = true;
    p.text_room = width - fixed;
    double best = 0;
    for (Corner c : {Corner::TopRight, Corner::TopLeft, Corner::BottomRight, Corner::BottomLeft}) {
        const Box b = in_corner(in.area, c, width, height);
        const double used = cover(b);
        if (c == Corner::TopRight || used < best) {
            best = used;
            p.box = b;
            p.corner = c;
        }
    }
    return p;
}

}  // namespace zym
