#pragma once
// What the Simpson integration found: the value, the grid it used, and how
// far the value may be from the integral.

#include <cstdint>
#include <limits>

#include "engine/numeric/error_estimate.h"

namespace zym {

struct IntegralResult {
    double value = 0.0;      ///< the composite Simpson value
    double step_used = 0.0;  ///< the width h of each interval, signed as the range runs
    int64_t intervals = 0;   ///< how many intervals of width h cover the range (even)
    /// The size of the error that the coarser rules on the same points
    /// suggest; NaN when the range has only two intervals, too few for one.
    double error_estimate = std::numeric_limits<double>::quiet_NaN();
    double scale = 0.0;       ///< Simpson's integral of |f| on the same points
    double largest_at = 0.0;  ///< the point at which |f| was largest

    /// True when the estimated error is a large part of the scale.
    bool may_be_wrong() const { return error_is_doubtful(error_estimate, scale); }
};

}  // namespace zym
