#include "plot/robust_range.h"

#include <algorithm>
#include <cmath>

namespace zym {

namespace {

/// How much wider than the bulk's reach the whole range must be before
/// outliers are left out.
constexpr double OUTLIER_RATIO = 10.0;

double percentile(const std::vector<double>& sorted, double share) {
    const auto last = static_cast<double>(sorted.size() - 1);
    return sorted[static_cast<std::size_t>(std::lround(share * last))];
}

}  // namespace

Bounds robust_bounds(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const Bounds all{values.front(), values.back()};
    const double p5 = percentile(values, 0.05), p95 = percentile(values, 0.95);
    // Halves first, so that the reach of values near the double limit
    // stays finite.
    const double half = p95 / 2 - p5 / 2;
    const Bounds reach{p5 - 2 * half, p95 + 2 * half};
    if (!(all.hi / 2 - all.lo / 2 > OUTLIER_RATIO * (reach.hi / 2 - reach.lo / 2))) return all;
    const auto first = std::lower_bound(values.begin(), values.end(), reach.lo);
    const auto past = std::upper_bound(values.begin(), values.end(), reach.hi);
    const auto kept = past - first;
    const auto left_out = static_cast<double>(values.size()) - static_cast<double>(kept);
    if (kept == 0 || left_out > MAX_OUTLIER_SHARE * static_cast<double>(values.size())) return all;
    return {*first, *(past - 1)};
}

}  // namespace zym
