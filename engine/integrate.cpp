// Numerical integration by the composite Simpson rule: the variable is driven
// through the points and the whole equation evaluated at each.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/equation.h"
#include "engine/error.h"
#include "engine/evaluation_meter.h"
#include "engine/sweep.h"

// The step gives the size of the intervals only: a negative step is the
// same size. From a greater `from` to a smaller `to` the intervals are
// negative and the integral comes out with the opposite sign, as it should.
// Every point is from + i * h, one multiplication from the start, so a point
// that should be 0 (or any value the grid is meant to reach) is exactly that
// value and a pole there is reported. The points are known in advance, so
// they are evaluated in blocks by one prepared evaluation; the work bound
// keeps their count far below 2^53, so a point's number is exact as a double.
double Equation::integrate(CalcRange range, int var, WorkMonitor* monitor) {
    double n = std::floor(std::fabs(range_width(range)) / (2 * std::fabs(range.step)));
    if (n == 0) n = 1;
    EvaluationMeter meter(*this, monitor, 2 * n + 1);
    Sweep f(*this, var, &meter);
    const double h = (range.to - range.from) / (2 * n);

    // Weights 1, 4, 2, 4, ..., 2, 4, 1, summed in the order of the points.
    const auto last = static_cast<int64_t>(2 * n);
    constexpr int64_t BLOCK = 256;
    double xs[BLOCK];
    double values[BLOCK];
    double sum = 0;
    for (int64_t first = 0; first <= last; first += BLOCK) {
        const int64_t size = std::min(BLOCK, last + 1 - first);
        for (int64_t k = 0; k < size; ++k) {
            const int64_t j = first + k;
            xs[k] = j == 0 ? range.from : j == last ? range.to : range.from + static_cast<double>(j) * h;
        }
        f.at_points(xs, values, static_cast<std::size_t>(size));
        for (int64_t k = 0; k < size; ++k) {
            const int64_t j = first + k;
            if (j == 0) sum = values[k];
            else if (j == last) sum += values[k];
            else if (j % 2 == 1) sum += 4 * values[k];
            else sum += 2 * values[k];
        }
    }
    return finite_result(sum * h / 3);
}
