// Numerical integration by the composite Simpson rule: the variable is driven
// through the points and the whole equation evaluated at each.

#include <cmath>

#include "engine/equation.h"
#include "engine/error.h"
#include "engine/evaluation_meter.h"
#include "engine/sweep.h"

// The step gives the size of the intervals only: a negative step is the
// same size. From a greater `from` to a smaller `to` the intervals are
// negative and the integral comes out with the opposite sign, as it should.
// Every point is from + i * h, one multiplication from the start, so a point
// that should be 0 (or any value the grid is meant to reach) is exactly that
// value and a pole there is reported.
double Equation::integrate(CalcRange range, int var, WorkMonitor* monitor) {
    double n = std::floor(std::fabs(range_width(range)) / (2 * std::fabs(range.step)));
    if (n == 0) n = 1;
    EvaluationMeter meter(*this, monitor, 2 * n + 1);
    Sweep f(*this, var, &meter);
    const double h = (range.to - range.from) / (2 * n);

    double sum = f(range.from);
    for (double i = 1; i <= n; ++i) {
        sum += 4 * f(range.from + (2 * i - 1) * h);
        if (i < n) sum += 2 * f(range.from + 2 * i * h);
    }
    sum += f(range.to);
    return finite_result(sum * h / 3);
}
