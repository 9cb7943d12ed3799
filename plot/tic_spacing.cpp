#include "plot/tic_spacing.h"

#include <cmath>

#include "plot/view_range.h"

namespace zym {

namespace {

double automatic_spacing(double width) { return std::pow(10.0, std::floor(std::log10(width)) - 1.0); }

/// x cut toward zero, but a quotient that misses a whole number only by the
/// rounding of its division counts as that number: -0.3 / 0.1 is
/// -2.9999999999999996 and 0.7 / 0.1 + 1 is 7.999999999999999, and the tics
/// at -0.3 and 0.7 would otherwise go missing.
double whole_part(double x) {
    const double nearest = std::round(x);
    if (std::fabs(x - nearest) <= 1e-9 * std::fmax(1.0, std::fabs(x))) return nearest;
    return std::trunc(x);
}

/// The tic line for a spacing, or count -1 when it would pass the bound.
TicLine place(double from, double to, double spacing) {
    TicLine line;
    line.spacing = spacing;
    line.first = whole_part(from / spacing) * spacing;
    const double count = whole_part((to - line.first) / spacing + 1.0);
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

}  // namespace zym
