#include "plot/tic_spacing.h"

#include <cmath>

#include "plot/view_range.h"

namespace {

double automatic_spacing(double width) { return std::pow(10.0, std::floor(std::log10(width)) - 1.0); }

/// The tic line for a spacing, or count -1 when it would pass the bound.
TicLine place(double from, double to, double spacing) {
    TicLine line;
    line.spacing = spacing;
    line.first = std::trunc(from / spacing) * spacing;
    const double count = std::trunc((to - line.first) / spacing + 1.0);
    // Compared as a double, before any conversion to int can overflow.
    if (!(count <= MAX_TIC_COUNT)) {
        line.count = -1;
        return line;
    }
    line.count = count < 0 ? 0 : static_cast<int>(count);
    return line;
}

}  // namespace

TicLine tic_spacing(double from, double to, double spacing) {
    widen_bounds(from, to);
    const double width = to - from;
    if (!std::isfinite(width) || !std::isfinite(spacing)) return {};
    if (spacing == 0.0) spacing = automatic_spacing(width);
    else if (spacing > width || spacing < 0.0) spacing = width;
    TicLine line = place(from, to, spacing);
    if (line.count >= 0) return line;
    line = place(from, to, automatic_spacing(width));
    if (line.count < 0) return {};
    return line;
}
