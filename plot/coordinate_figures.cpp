/*
 * Snaps near-zero coordinates to 0, then counts significant figures from the decimal exponents of
 * value and pixel.
 */
#include "plot/coordinate_figures.h"

#include <algorithm>
#include <cmath>

#include "engine/print/number_format.h"

namespace zym {

double shown_coordinate(double value, double pixel) {
    return std::fabs(value) < std::fabs(pixel) ? 0.0 : value;
}

int coordinate_figures(double value, double pixel) {
    value = shown_coordinate(value, pixel);
    // Zero must leave here, since log10(0) is minus infinity.
    if (value == 0 || !std::isfinite(value)) return MIN_SIG_FIGS;
    if (!(std::fabs(pixel) > 0) || !std::isfinite(pixel)) return MAX_SIG_FIGS;
    // For 123.4 with pixel 0.5 the exponents are 2 and -1, giving 4 figures.
    const double figures = std::floor(std::log10(std::fabs(value))) - std::floor(std::log10(std::fabs(pixel))) + 1;
    return static_cast<int>(std::clamp(figures, double(MIN_SIG_FIGS), double(MAX_SIG_FIGS)));
}

}  // namespace zym
