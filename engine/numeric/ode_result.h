#pragma once
// What the Runge-Kutta solution found: y at the end of the range, the steps
// it took, and how far that y may be from the solution.

#include <cstdint>

#include "engine/numeric/error_estimate.h"

namespace zym {

struct OdeResult {
    double value = 0.0;      ///< y at the end of the range
    double step_used = 0.0;  ///< the width h of each step, signed as the range runs
    int64_t steps = 0;       ///< how many steps of width h cover the range
    /// The size of the error that a second run with twice the step
    /// suggests; infinity when that run could not be finished.
    double error_estimate = 0.0;
    double scale = 0.0;       ///< the largest |y| at the start and at the end of each step
    double largest_at = 0.0;  ///< the x at which that largest |y| was met

    /// True when the estimated error is a large part of the scale.
    bool may_be_wrong() const { return error_is_doubtful(error_estimate, scale); }
};

}  // namespace zym
