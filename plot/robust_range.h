#pragma once
// The range of a set of values without the few outliers that a pole
// gives (tan x near pi/2, 1/x near 0): the spread of the bulk of the
// values decides which lie too far out to be part of the view.

#include <vector>

namespace zym {

/// The lower and upper bound of a set of values.
struct Bounds {
    double lo = 0.0;
    double hi = 0.0;
};

/// The share of values that may be left out as outliers.
inline constexpr double MAX_OUTLIER_SHARE = 0.1;

/// The smallest and largest value, unless that range is more than ten
/// times the reach of the bulk (the 5th to 95th percentile, widened by its
/// own width each way) and at most MAX_OUTLIER_SHARE of the values lie
/// beyond that reach: then the bounds of the values within it. The values
/// must be finite and not empty.
Bounds robust_bounds(std::vector<double> values);

}  // namespace zym
